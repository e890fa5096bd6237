/*
 * Gives each control of the column page its input range and converts decimal texts between the
 * page and the study. PlageColonne is the only source of ranges. The two text functions ask it for
 * the field's decimals, so a field whose range has no decimals passes its text through unchanged.
 */
#include "ColumnDesign/Engine/PlagesColonne.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"

using C = TControleColonne;

TPlageSaisie PlageColonne(C id, const TControlesColonne &page)
{
    // A spin's range comes from its descriptor's mini and maxi and from its current state on the
    // page.
    const auto spin = [&page, id](const QString &champ, const QString &unite) {
        const TDescripteurControleColonne &d = DescripteurColonne(id);
        return PlageSpin(page.Etat(id), d.mini, d.maxi, champ, unite);
    };
    const QString pa = QStringLiteral("Pa");
    switch (id) {
    case C::ed_debit_onglet: return PlageDebit();
    case C::ed_vitesse_onglet: return spin(QStringLiteral("Vitesse"), QStringLiteral("m/s"));
    case C::ed_dimX: return PlageConduit(true);
    case C::Ed_dimY: return PlageConduit(false);
    // Both fields share one label and the same bound, from 0 to kPdcSuppMaxi Pa.
    case C::ed_P_tourelle:
    case C::edPDCSuppCaisson: return TPlageSaisie::De(QStringLiteral("Pdc supp"), 0, PlagesColonne::kPdcSuppMaxi, pa);
    case C::edRefoulement:
        return TPlageSaisie::De(QStringLiteral("Pdc refoulement"), 0, PlagesColonne::kPdcRefoulementMaxi, pa);
    case C::seDebitDeFuiteTolerableT:
    case C::seDebitDeFuiteTolerableC: return spin(QStringLiteral("Débit de fuite tolérable"), QStringLiteral("%"));
    case C::ed_souche_t:
        // This field runs from 0 to 90 degrees with one decimal.
        return TPlageSaisie::De(QStringLiteral("Inclin. toiture"), 0, PlagesColonne::kInclinaisonMaxi,
                                QStringLiteral("degrés"), 1);
    // Any other control gets a default-built range, which the header calls invalid.
    default: return {};
    }
}

bool ChampResultatColonne(C id)
{
    // These three duty-flow fields show results and take no typing.
    return id == C::ed_deb_tourelle || id == C::edDebMaxCaisson || id == C::edDebitMaxSouche;
}

QString TexteEtudeColonne(C id, const TControlesColonne &page, const QString &textePage)
{
    if (PlageColonne(id, page).Decimales <= 0)
        return textePage;
    QString texte = textePage;
    // The comma becomes a point, so "12,5" on the page is stored as "12.5".
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    return texte;
}

QString TextePageColonne(C id, const TControlesColonne &page, const QString &texteEtude)
{
    if (PlageColonne(id, page).Decimales <= 0)
        return texteEtude;
    // The reverse turns the study's point form back into the screen form.
    return TexteEcranDepuisEtude(texteEtude);
}
