// The detailed sheet's values on two known shutters: the Krabel of the
// shipped study's conduit VH1 and a Dujamir of the catalogue's first row.
// The positioning values are read from the labels the sheet writes over its
// drawing.
#include "ImpressionFixtures.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"

#include <gtest/gtest.h>

using namespace ImpressionFixtures;

namespace {

// Printable label texts of the sheet.
QStringList Textes(const TFeuilleImpression &f)
{
    QStringList t;
    for (const TElementFeuille &el : f.Elements())
        if (el.imprimable && el.genre == GenreElementFeuille::Libelle && !el.texte.isEmpty())
            t << el.texte;
    return t;
}
// The dimension labels, in the order the sheet numbered them.
QStringList Cotes(const TFeuilleImpression &f)
{
    QStringList t;
    for (int n = 1;; ++n) {
        const TElementFeuille *el = f.Element(QStringLiteral("QRlbCote%1").arg(n));
        if (!el)
            break;
        if (el->imprimable && !el->texte.isEmpty())
            t << el->texte;
    }
    return t;
}

} // namespace

TEST(FicheImpression, KrabelDuConduitVH1)
{
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    TColonne *vh1 = Conduit(*etude, QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    const TEtage *krabel = nullptr;
    for (const TEtage *e : *vh1)
        if (!krabel && e->ComposantPose && e->Nature == NatureVolet && e->FamilleVolet == 1)
            krabel = e;
    ASSERT_NE(krabel, nullptr);
    EXPECT_EQ(krabel->IndiceVolet, 36);
    const TFeuilleImpression f = Feuille(*krabel, TextesFicheEtage(*etude, *vh1, *krabel, TOptionsInitCol()));
    const QStringList textes = Textes(f);
    for (const char *attendu : {"Vitesse = 6,6 m/s", "PL avec grille = 20,70 dm²",
                                "Largeur hors tout = 580 mm, Hauteur hors tout = 720 mm"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(attendu))) << attendu;
    const QStringList cotes = Cotes(f);
    for (const char *attendu : {"2650", "660", "560", "220", "1770", "580 mm", "720 mm"})
        EXPECT_TRUE(cotes.contains(QLatin1String(attendu))) << attendu << " in " << cotes.join('|').toStdString();

    // Natural smoke extraction: no free area with the grille, whatever the setting.
    TParametresFiche naturel = Parametres();
    naturel.options.ImpressionDesenfumageNaturel = true;
    EXPECT_TRUE(Textes(Feuille(*krabel, {}, naturel)).filter(QStringLiteral("PL avec grille")).isEmpty());
}

TEST(FicheImpression, DujamirAvecEtSansContreCadre)
{
    ASSERT_FALSE(Volets().empty());
    TEtage e(1, NatureVolet, 0);
    e.ComposantPose = true;
    e.FamilleVolet = 0;
    e.IndiceVolet = 0;
    e.DimensionX = 400;
    e.DimensionY = 500;
    e.HauteurSousPlafond = 2700;
    e.Mecanisme = 0;
    e.ContreCadre = 0; // with the counter-frame
    const QStringList avec = Cotes(Feuille(e));
    for (const char *attendu : {"2700", "600", "510", "325", "1775"})
        EXPECT_TRUE(avec.contains(QLatin1String(attendu))) << attendu << " in " << avec.join('|').toStdString();
    e.ContreCadre = 1;
    const QStringList sans = Cotes(Feuille(e));
    for (const char *attendu : {"540", "450", "375", "1785"})
        EXPECT_TRUE(sans.contains(QLatin1String(attendu))) << attendu << " in " << sans.join('|').toStdString();

    // No catalogue row, no section: the sheet is still made.
    e.IndiceVolet = 9999;
    e.Section = 0;
    EXPECT_FALSE(Textes(Feuille(e)).isEmpty());
}
