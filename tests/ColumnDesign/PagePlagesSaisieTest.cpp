// The column page's number fields: each has the range written below (or
// shows a result and takes no typing), and on screen each text is taken
// exactly as typed or stays, marked, with a note naming the field and its
// range, never taken. The ranges drawn from the catalogues hold for the
// shipped ones.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/PlagesColonne.h"
#include "ColumnDesign/Forms/WidgetsPageColonne.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "common/TableSaisie.h"

#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace ColonneFixtures;
using P = TControleColonne;

namespace {

// Every number field of the page, with its range as the design decided it.
const TPlageAttendue kPlagesPage[] = {
    {"ed_debit_onglet", "Débit", 1, 70000, "m3/h"},
    {"ed_vitesse_onglet", "Vitesse", 1, 20, "m/s"},
    {"ed_dimX", "Largeur du conduit", 250, 1500, "mm"},
    {"Ed_dimY", "Profondeur du conduit", 120, 1500, "mm"},
    {"ed_P_tourelle", "Pdc supp", 0, 80, "Pa"},
    {"edPDCSuppCaisson", "Pdc supp", 0, 80, "Pa"},
    {"edRefoulement", "Pdc refoulement", 0, 1200, "Pa"},
    {"seDebitDeFuiteTolerableT", "Débit de fuite tolérable", 0, 100, "%"},
    {"seDebitDeFuiteTolerableC", "Débit de fuite tolérable", 0, 100, "%"},
    {"ed_souche_t", "Inclin. toiture", 0, 90, "degrés", 1},
};

const TDescripteurControleColonne *Descripteur(const char *nom)
{
    for (const TDescripteurControleColonne &d : DescripteursColonne())
        if (d.nom == QLatin1String(nom))
            return &d;
    return nullptr;
}

} // namespace

TEST(PagePlagesSaisie, ChaqueChampNumeriqueDeLaPage)
{
    TControlesColonne page;
    QWidget fenetre;
    TWidgetsPageColonne widgets(page, &fenetre);
    fenetre.resize(400, 300);
    fenetre.show();
    // No other number field: the duty flows show a result and take no typing.
    int champs = 0;
    for (const TDescripteurControleColonne &d : DescripteursColonne()) {
        if (d.genre != TGenreControleColonne::Nombre && d.genre != TGenreControleColonne::Spin)
            continue;
        const bool ecrit = std::any_of(std::begin(kPlagesPage), std::end(kPlagesPage),
                                       [&d](const TPlageAttendue &a) { return d.nom == QLatin1String(a.nom); });
        if (ecrit) {
            ++champs;
            continue;
        }
        EXPECT_TRUE(ChampResultatColonne(d.id)) << d.nom.toStdString();
        EXPECT_TRUE(qobject_cast<QLineEdit *>(widgets.Widget(d.id))->isReadOnly()) << d.nom.toStdString();
    }
    EXPECT_EQ(champs, static_cast<int>(std::size(kPlagesPage)));
    for (const TPlageAttendue &a : kPlagesPage) {
        const TDescripteurControleColonne *d = Descripteur(a.nom);
        ASSERT_NE(d, nullptr) << a.nom;
        VerifiePlageAttendue(a, PlageColonne(d->id, page));
        QWidget *w = widgets.Widget(d->id);
        w->show();
        const TPlageSaisie p = a.Plage();
        if (auto *champ = qobject_cast<QLineEdit *>(w)) {
            VerifieChampEcran(ChampEcran(champ), p, TexteTape(a.mini, 0), [&page, d] { return page.Texte(d->id); });
        } else {
            auto *spin = qobject_cast<QSpinBox *>(w);
            ASSERT_NE(spin, nullptr) << a.nom;
            VerifieChampEcran(ChampEcran(spin), p, TexteTape(a.mini, 0),
                              [&page, d] { return QString::number(page.Valeur(d->id)); });
        }
        w->hide();
    }
    // A slope typed either way is kept with a point in the study.
    EXPECT_EQ(TexteEtudeColonne(P::ed_souche_t, page, QStringLiteral("12,5")), QStringLiteral("12.5"));
    EXPECT_EQ(TextePageColonne(P::ed_souche_t, page, QStringLiteral("12.5")), QStringLiteral("12,5"));
}

// The bounds drawn from the catalogues hold for the shipped ones: the
// narrowest shutter with its frame, the shallowest leaf, the largest free
// area at the highest velocity, the highest fan pressure.
TEST(PagePlagesSaisie, BornesTireesDesCataloguesLivres)
{
    using namespace PlagesSaisie;
    int largeur = 1 << 30, profondeur = 1 << 30;
    double section = 0.0;
    for (const TVolet &v : VoletsLivres()) {
        for (const TPassage_Libre &pl : v.Passage_Libre)
            for (std::size_t i = 0; i < std::min(pl.Largeur.size(), pl.Section.size()); ++i) {
                if (v.Type_Trappe == 3)
                    continue; // a tunnel shutter's table holds article codes
                section = std::max(section, pl.Section[i]);
                if (v.Type_Trappe > 1 || (v.Nombre_Vantail != 1 && v.Nombre_Vantail != 2))
                    continue;
                largeur = std::min<int>(largeur, static_cast<int>(pl.Largeur[i]) + v.Cote_C_X);
                // The leaf opens into the depth, helped by a 30 mm wall and an
                // 80 mm sleeve, less the 10 mm the search keeps.
                profondeur = std::min<int>(
                    profondeur, static_cast<int>(pl.Largeur[i]) / v.Nombre_Vantail + v.Cote_G_X - (30 + 80 - 10));
            }
    }
    EXPECT_EQ(kLargeurConduitMini, largeur);
    EXPECT_EQ(kProfondeurConduitMini, profondeur);
    const double debit = section / 100.0 * 20.0 * 3600.0;
    EXPECT_LE(debit, kDebitMaxi);
    EXPECT_GT(debit, kDebitMaxi - 2000);
    double pression = 0.0;
    for (const TEnr_Vent_Selec &v : TableLivree())
        if (!v.FDesignation.isEmpty())
            pression = std::max({pression, v.a0, v.b0});
    EXPECT_LE(pression, PlagesColonne::kPdcRefoulementMaxi);
    EXPECT_GT(pression, PlagesColonne::kPdcRefoulementMaxi - 100);
}
