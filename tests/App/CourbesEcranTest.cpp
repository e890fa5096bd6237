// The fan curve as the column page shows it, at the main window's own size
// (1008 x 729) and at a large one (1600 x 1000), on the page and enlarged:
// every value label stays legible over the curves, and the flow and pressure
// graduations keep their room. With TMX_CAPTURES set to a folder, each curve
// is saved there.
#include "ProgrammeColonne.h"

#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "ColumnDesign/Forms/ZoomGraph.h"
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "Platform/Ui/LabelCliquable.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace ProgrammeColonne;

namespace {

int IndexOnglet(const QTabWidget *pager, const QString &texte)
{
    for (int i = 0; i < pager->count(); ++i)
        if (pager->tabText(i) == texte && pager->isTabVisible(i))
            return i;
    return -1;
}

// The chart of the fan line shown, as the page draws it: its fan and duty.
std::unique_ptr<TGrapheVcl> ModeleCourbeAffichee()
{
    const TContexteColonne &c = ContexteColonneEnCours();
    const TEnr_Vent_Selec *ligne = c.Selection ? c.Selection->Ligne(c.LigneVentilateur) : nullptr;
    if (!ligne || !c.ListeResultats)
        return nullptr;
    const TBaseVentilateur *ventilateur = nullptr;
    for (int i = 0; i < c.ListeResultats->Count(); ++i)
        if (c.ListeResultats->Item(i)->Abrege == ligne->FAbrege)
            ventilateur = c.ListeResultats->Item(i);
    if (!ventilateur)
        return nullptr;
    TSaisie saisie;
    SaisieCourbe(c.Hypotheses, saisie);
    return ModeleGraphePressionVentilateur(*ventilateur, saisie, true, 1.0);
}

// A pixel inside a label box: the box's yellow, or the black of its text
// smoothed onto it; never a curve's colour, alone or mixed with the yellow.
bool PixelDEtiquette(QRgb c)
{
    const double t = qRed(c) / 255.0;
    return std::abs(qGreen(c) - t * 0xDB) <= 16 && std::abs(qBlue(c) - t * 0x52) <= 16;
}

bool SeCoupent(const TGrapheMarkBound &a, const TGrapheMarkBound &b)
{
    return a.Xmin < b.Xmax && b.Xmin < a.Xmax && a.Ymin < b.Ymax && b.Ymin < a.Ymax;
}

// The chart the page shows, drawn again from its fan and duty at the size
// and in the mode of the picture, is that picture; its value labels are
// legible (no curve through them, none over another label or the legend),
// its legend is whole, and its graduation labels stand every second step and
// on the scale's top, none running into its neighbour.
void VerifieCourbe(const QImage &vue, int mode, const std::string &ou, QStringList &titresVus)
{
    SCOPED_TRACE(ou);
    ASSERT_FALSE(vue.isNull());
    const std::unique_ptr<TGrapheVcl> g = ModeleCourbeAffichee();
    ASSERT_NE(g, nullptr);
    const QImage image = g->Draw(vue.width(), vue.height(), mode);
    ASSERT_EQ(image, vue.convertToFormat(image.format()));

    // The legend whole in the picture, its curve names in French.
    const TGrapheBound &l = g->Legende.bound;
    EXPECT_TRUE(QRectF(0, 0, image.width(), image.height()).contains(QRectF(l.Left, l.Top, l.Width(), l.height())));
    for (const auto &serie : g->Series)
        if (!serie->Titre.isEmpty()) {
            EXPECT_FALSE(serie->Titre.contains(QStringLiteral("poles"))) << serie->Titre.toStdString();
            titresVus << serie->Titre;
        }
    const TGrapheMarkBound legende{l.Left, l.Top, l.Right, l.Bottom};
    for (std::size_t i = 0; i < g->Marks.size(); ++i) {
        const TGrapheMarkEmplacement &e = g->Marks[i]->emplacement;
        if (!e.active)
            continue;
        const TGrapheMarkBound &b = e.boundEtiquetteOnly;
        int autres = 0;
        for (int x = int(std::ceil(b.Xmin)) + 2; x <= int(b.Xmax) - 2; ++x)
            for (int y = int(std::ceil(b.Ymin)) + 2; y <= int(b.Ymax) - 2; ++y)
                autres += !PixelDEtiquette(image.pixel(x, y));
        EXPECT_EQ(autres, 0) << "label " << g->Marks[i]->liste.join(QStringLiteral(", ")).toStdString();
        EXPECT_FALSE(SeCoupent(b, legende)) << "label " << i << " under the legend";
        for (std::size_t j = i + 1; j < g->Marks.size(); ++j)
            if (g->Marks[j]->emplacement.active) {
                EXPECT_FALSE(SeCoupent(b, g->Marks[j]->emplacement.boundEtiquetteOnly)) << "labels " << i << ", " << j;
            }
    }

    const TGrapheEchelle *echelles[] = {&g->EchelleBas, &g->EchelleGauche};
    for (const TGrapheEchelle *echelle : echelles) {
        const bool verticale = echelle == &g->EchelleGauche;
        const std::vector<TEtiquetteGraduation> &e = echelle->EtiquettesEcrites;
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e.front().valeur, 0.0);
        EXPECT_EQ(e.back().valeur, echelle->Max);
        const double pas = (echelle->Max - echelle->Min) / (echelle->NombreGraduation - 1);
        for (std::size_t k = 1; k < e.size(); ++k) {
            // On an odd-numbered graduation, or the scale's top.
            const long rang = std::lround((e[k].valeur - echelle->Min) / pas);
            EXPECT_TRUE(rang % 2 == 0 || rang == echelle->NombreGraduation - 1) << e[k].valeur;
            const double ecart =
                verticale ? e[k - 1].bound.Top - e[k].bound.Bottom : e[k].bound.Left - e[k - 1].bound.Right;
            EXPECT_GE(ecart, 0.0) << e[k - 1].valeur << " against " << e[k].valeur;
        }
    }
}

void Garde(const QImage &image, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (dossier.isEmpty())
        return;
    QDir().mkpath(dossier);
    image.save(QDir(dossier).filePath(nom + QStringLiteral(".png")));
}

} // namespace

// Belvédère VH4, at one and two speeds, every fan of its roof-fan and
// box-fan lists, on the page and enlarged.
TEST(CourbesEcran, EtiquettesEtGraduationsLisibles)
{
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        const QString taille = QStringLiteral("%1x%2").arg(fenetre.width()).arg(fenetre.height());
        Programme p;
        p.principale->resize(fenetre);
        QApplication::processEvents();
        ASSERT_NE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH4")), nullptr);
        p.page->SelectionnerEtage(0);
        QApplication::processEvents();
        int courbes = 0, deuxVitessesVues = 0;
        QStringList titres;
        for (const bool deuxVitesses : {false, true})
            for (const QString &onglet : {QStringLiteral("Tourelle"), QStringLiteral("Caisson")}) {
                const bool caisson = onglet == QStringLiteral("Caisson");
                const int index = IndexOnglet(p.page->Pager(), onglet);
                ASSERT_GE(index, 0) << onglet.toStdString();
                p.page->Pager()->setCurrentIndex(index);
                QApplication::processEvents();
                auto *vitesses = p.page->findChild<QCheckBox *>(caisson ? QStringLiteral("cb2VitessesCaissons")
                                                                        : QStringLiteral("cb2Vitesses"));
                ASSERT_NE(vitesses, nullptr);
                if (vitesses->isChecked() != deuxVitesses) {
                    if (!vitesses->isEnabled())
                        continue;
                    vitesses->click();
                    QApplication::processEvents();
                }
                auto *img = p.page->findChild<Platform::LabelCliquable *>(caisson ? QStringLiteral("imgDebitPressionCaisson")
                                                                : QStringLiteral("imgDebitPressionTourelle"));
                ASSERT_NE(img, nullptr);
                for (int ligne = 1; ligne <= p.page->GrilleVentilateurs()->rowCount(); ++ligne) {
                    p.page->ClicVentilateur(ligne);
                    QApplication::processEvents();
                    const QString nom = QStringLiteral("courbe_%1_%2v_%3_%4")
                                            .arg(onglet)
                                            .arg(deuxVitesses ? 2 : 1)
                                            .arg(ligne)
                                            .arg(taille);
                    const QImage vue = img->pixmap().toImage();
                    Garde(vue, nom);
                    VerifieCourbe(vue, 3, nom.toStdString(), titres);
                    // Enlarged over the page.
                    emit img->clicked();
                    auto *zoom = p.page->findChild<TfrmZoomGraph *>();
                    ASSERT_TRUE(zoom && zoom->isVisible()) << nom.toStdString();
                    Garde(zoom->Courbe(), nom + QStringLiteral("_zoom"));
                    VerifieCourbe(zoom->Courbe(), 1, nom.toStdString() + " enlarged", titres);
                    zoom->FermerClick();
                    ++courbes;
                    deuxVitessesVues += deuxVitesses;
                }
            }
        EXPECT_GE(courbes, 20) << taille.toStdString();
        EXPECT_GE(deuxVitessesVues, 1) << taille.toStdString();
        // The Wistorelag R motors' curves, named by their poles.
        EXPECT_TRUE(titres.contains(QStringLiteral("4 pôles")));
        EXPECT_TRUE(titres.contains(QStringLiteral("6 pôles")));
        p.page->Fermer();
    }
}
