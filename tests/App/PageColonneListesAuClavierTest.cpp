// The column page's lists from the keyboard alone, on both samples, each key
// sent where the keyboard is:
// - Tab and Shift+Tab leave the floor list, a size grid and the fan list for
//   the next and previous widgets of the page's tab order (the first that
//   takes Tab, shown and enabled, outside the list), the floor selected and
//   the study unchanged; from the floor list Tab goes into the product panel
//   of the floor, Shift+Tab back to the side column; the product panel reads
//   as it lies: the last input above a list leads to that list;
// - Enter on a size grid's row leaves the floor as a double click on it does;
// - Enter in the fan list leaves the fan row as a double click on the line
//   does;
// - ↓ in the fan list shows the curve of the fan reached, as a click on its
//   line shows it.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "Clavier.h"
#include "ProgrammeColonne.h"

#include "Platform/Ui/Grille.h"

#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include <functional>
#include <string>

using namespace ProgrammeColonne;

namespace {

const char *const kBelvedere = "Centre_Affaires_Le_Belvedere.etx";
const char *const kTilleuls = "Residence_Les_Tilleuls.etx";

QByteArray Etude() { return EcritEtude(*BatimentEnCours, QString::fromLatin1(Platform::kVersionText), false); }

// The program on a sample's conduit, its window active, row `ligne` clicked.
struct TPage {
    Programme p{true};
    explicit TPage(const char *etude, const char *conduit, int ligne)
    {
        p.principale->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(p.principale.get()));
        EXPECT_NE(p.ouvre(QLatin1String(etude), QLatin1String(conduit)), nullptr) << etude << " " << conduit;
        ClicCellule(*p.page->GrilleEtages(), ligne, 0);
    }
    // The result grid of the floor's product page.
    Platform::Grille *grilleTailles() const
    {
        const int onglet = p.page->OngletActif();
        return onglet >= 0 && onglet < kNombreGrillesColonne ? p.page->GrilleResultats(static_cast<TGrilleColonne>(onglet))
                                                             : nullptr;
    }
    QImage courbe() const
    {
        for (const char *nom : {"imgDebitPressionCaisson", "imgDebitPressionTourelle"})
            if (auto *l = p.page->findChild<QLabel *>(QLatin1String(nom)); l && l->isVisible())
                return l->pixmap().toImage();
        return {};
    }
};

struct TConduit {
    const char *etude;
    const char *conduit;
    int etage;   // a floor with a size grid
};
const TConduit kConduits[] = {{kBelvedere, "VH2", 2}, {kTilleuls, "VH2", 9}};

std::string Ou(const TConduit &c) { return std::string(c.etude) + " " + c.conduit; }

} // namespace

// Tab and Shift+Tab from each list reach the page's next and previous stops,
// never another floor, never a change.
TEST(PageColonneListesAuClavier, TabEtMajTabQuittentLesListes)
{
    struct TListe {
        const char *nom;
        bool tourelle;   // on the fan row (the fan list), else on a floor
        std::function<QWidget *(TPage &)> liste;
    };
    const TListe listes[] = {
        {"floor list", false, [](TPage &t) { return static_cast<QWidget *>(t.p.page->GrilleEtages()); }},
        {"floor list, fan row", true, [](TPage &t) { return static_cast<QWidget *>(t.p.page->GrilleEtages()); }},
        {"size grid", false, [](TPage &t) { return static_cast<QWidget *>(t.grilleTailles()); }},
        {"fan list", true, [](TPage &t) { return static_cast<QWidget *>(t.p.page->GrilleVentilateurs()); }},
    };
    for (const TConduit &c : kConduits)
        for (const TListe &l : listes)
            for (const bool arriere : {false, true}) {
                SCOPED_TRACE(Ou(c) + ", " + l.nom + (arriere ? ", Shift+Tab" : ", Tab"));
                TPage t(c.etude, c.conduit, l.tourelle ? 0 : c.etage);
                QWidget *liste = l.liste(t);
                ASSERT_TRUE(liste && liste->isVisible());
                const int etage = t.p.page->NumEtageSelectionne();
                liste->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                QWidget *attendu = ClavierListe::Voisin(*liste, arriere);
                ASSERT_NE(attendu, nullptr);
                const QByteArray avant = Etude();
                Clavier::Touche(Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
                EXPECT_EQ(Clavier::Nom(Clavier::Focus()), Clavier::Nom(attendu));
                EXPECT_TRUE(Clavier::Sur(attendu));
                EXPECT_EQ(t.p.page->NumEtageSelectionne(), etage);
                EXPECT_TRUE(Etude() == avant);
                // The floor list's neighbours: the product panel of the row
                // after it, the side column before it.
                if (liste == t.p.page->GrilleEtages()) {
                    QWidget *panneau = t.p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"));
                    if (arriere)
                        EXPECT_EQ(Clavier::Nom(Clavier::Focus()), "AdvGlowButton2");
                    else
                        EXPECT_TRUE(panneau->isAncestorOf(Clavier::Focus())) << Clavier::Nom(Clavier::Focus());
                }
                t.p.page->Fermer();
            }
}

// The product panel's inputs lead to what lies under them: the floor's
// velocity to its search, the fan pages' last field of the duty to the fan
// list, the outlet's kind to its sizes.
TEST(PageColonneListesAuClavier, LesSaisiesMenentALaListeEnDessous)
{
    const struct {
        const char *etude, *conduit;
        int ligne;
        const char *depuis, *vers;
    } cas[] = {
        {kBelvedere, "VH2", 2, "ed_vitesse_onglet", "bt_rech"},
        {kBelvedere, "VH2", 0, "edRefoulement", "sgCaisson"},
        {kBelvedere, "VH1", 0, "cb2Vitesses", "Adv_tourelle"},
        {kTilleuls, "VB2", 0, "rgSelectionSouche_2", "cbLargeurSG"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.etude) + " " + c.conduit + ", " + c.depuis);
        TPage t(c.etude, c.conduit, c.ligne);
        auto *depuis = t.p.page->findChild<QWidget *>(QLatin1String(c.depuis));
        ASSERT_TRUE(depuis && depuis->isVisible() && depuis->isEnabled());
        EXPECT_EQ(Clavier::Nom(Clavier::Voisin(depuis, false)), c.vers);
        t.p.page->Fermer();
    }
}

// Enter on a row of a size grid places that size, and Enter on a line of the
// fan list chooses that fan: the study is what a double click on the same
// row leaves, from the same start.
TEST(PageColonneListesAuClavier, EntreeChoisitCommeLeDoubleClic)
{
    struct TChoix {
        const char *nom;
        bool tourelle;
        std::function<Platform::Grille *(TPage &)> grille;
    };
    const TChoix choix[] = {
        {"size grid", false, [](TPage &t) { return t.grilleTailles(); }},
        {"fan list", true, [](TPage &t) { return t.p.page->GrilleVentilateurs(); }},
    };
    for (const TConduit &c : kConduits)
        for (const TChoix &ch : choix) {
            SCOPED_TRACE(Ou(c) + ", " + ch.nom);
            // The first row, other than the one the floor (or the fan row)
            // holds, that a double click takes (the box-fan page takes no
            // Mafru, say): a double click on another changes nothing.
            int ligne = -1;
            QByteArray avant, parDoubleClic;
            {
                TPage t(c.etude, c.conduit, ch.tourelle ? 0 : c.etage);
                Platform::Grille *g = ch.grille(t);
                ASSERT_TRUE(g && g->isVisible() && g->rowCount() >= 2);
                avant = Etude();
                const int tenue = g->currentRow();
                for (int l = 0; l < g->rowCount() && parDoubleClic.isEmpty(); ++l) {
                    if (l == tenue)
                        continue;
                    ClicCellule(*g, l, 0, true);
                    if (!(Etude() == avant)) {
                        ligne = l;
                        parDoubleClic = Etude();
                    }
                }
                t.p.page->Fermer();
            }
            ASSERT_GE(ligne, 0) << "no row the double click takes";
            TPage t(c.etude, c.conduit, ch.tourelle ? 0 : c.etage);
            Platform::Grille *g = ch.grille(t);
            ASSERT_TRUE(g && g->isVisible());
            ASSERT_TRUE(Etude() == avant);
            g->setFocus(Qt::TabFocusReason);
            g->setCurrentCell(ligne, 0);
            Clavier::Touche(Qt::Key_Return);
            EXPECT_TRUE(Etude() == parDoubleClic) << "Enter did not choose as the double click";
            t.p.page->Fermer();
        }
}

// ↓ in the fan list shows the curve of the fan it reaches: the picture a
// click on that line draws.
TEST(PageColonneListesAuClavier, FlecheMontreLaCourbeDuVentilateur)
{
    for (const TConduit &c : kConduits) {
        SCOPED_TRACE(Ou(c));
        TPage t(c.etude, c.conduit, 0);
        Platform::Grille *g = t.p.page->GrilleVentilateurs();
        ASSERT_TRUE(g && g->isVisible() && g->rowCount() >= 2);
        ClicCellule(*g, 0, 0);
        const QImage premiere = t.courbe();
        ASSERT_FALSE(premiere.isNull());
        Clavier::Touche(Qt::Key_Down);
        EXPECT_EQ(g->currentRow(), 1);
        const QImage parFleche = t.courbe();
        ClicCellule(*g, 1, 0);
        const QImage parClic = t.courbe();
        ASSERT_FALSE(parClic == premiere) << "the first two fans have the same curve";
        EXPECT_TRUE(parFleche == parClic) << "↓ left the curve of the first fan";
        t.p.page->Fermer();
    }
}
