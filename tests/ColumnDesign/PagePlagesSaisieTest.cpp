// The column page's number fields: each has its range (or shows a result and
// takes no typing), and on screen each case of the table is refused with a
// note naming the field and its range, or taken exactly as typed. The ranges
// drawn from the catalogues hold for the shipped ones.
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

TEST(PagePlagesSaisie, ChaqueChampNumeriqueDeLaPage)
{
    TControlesColonne page;
    QWidget fenetre;
    TWidgetsPageColonne widgets(page, &fenetre);
    fenetre.resize(400, 300);
    fenetre.show();
    int champs = 0;
    for (const TDescripteurControleColonne &d : DescripteursColonne()) {
        if (d.genre != TGenreControleColonne::Nombre && d.genre != TGenreControleColonne::Spin)
            continue;
        QWidget *w = widgets.Widget(d.id);
        w->show();
        if (ChampResultatColonne(d.id)) {
            // The duty flows are results: shown, not typed.
            EXPECT_TRUE(qobject_cast<QLineEdit *>(w)->isReadOnly()) << d.nom.toStdString();
            continue;
        }
        const TPlageSaisie p = PlageColonne(d.id, page);
        ASSERT_TRUE(p.Valide()) << d.nom.toStdString();
        ++champs;
        VerifieTableSaisie(d.nom, p);
        if (auto *champ = qobject_cast<QLineEdit *>(w)) {
            const QString depart = QString::number(std::llround(p.Minimum));
            VerifieChampEcran(ChampEcran(champ), p, depart, [&page, &d] { return page.Texte(d.id); });
        } else {
            auto *spin = qobject_cast<QSpinBox *>(w);
            ASSERT_NE(spin, nullptr);
            VerifieChampEcran(ChampEcran(spin), p, QString::number(spin->minimum()),
                              [&page, &d] { return QString::number(page.Valeur(d.id)); });
        }
        w->hide();
    }
    // Flow, velocity, conduit width and depth, two extra pressure drops, the
    // discharge's, two tolerable leaks, the roof slope.
    EXPECT_EQ(champs, 10);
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
