/*
 * Builds the printed forms of the maker's identity from one record made on first use: the bare
 * site, the three address lines and the one-line report footer.
 */
#include "StudyModel/Engine/IdentiteFabricant.h"

QString TIdentiteFabricant::SiteAffiche() const
{
    // Everything up to and including "://" is dropped, and a site without a scheme is kept whole;
    // then one trailing slash at most is removed.
    const qsizetype schema = Site.indexOf(QLatin1String("://"));
    QString affiche = schema >= 0 ? Site.mid(schema + 3) : Site;
    if (affiche.endsWith(QLatin1Char('/')))
        affiche.chop(1);
    return affiche;
}

QStringList TIdentiteFabricant::AdressePostale() const
{
    return {Nom, Rue, Ville + QStringLiteral(" – ") + Pays};
}

QString TIdentiteFabricant::LignePiedDePage() const
{
    const QString separateur = QStringLiteral("  –  ");
    return Nom + separateur + Rue + QStringLiteral(", ") + Ville + separateur + SiteAffiche();
}

const TIdentiteFabricant &IdentiteFabricant()
{
    static const TIdentiteFabricant identite{
        QStringLiteral("KELVO SAS"),
        QStringLiteral("ZA des Quatre Vents, 14 rue Gustave Eiffel"),
        QStringLiteral("71360 Épinac-la-Forge"),
        QStringLiteral("France"),
        QStringLiteral("03 85 00 47 20"),
        QStringLiteral("https://www.trobanik-zelbor.fr"),
    };
    return identite;
}
