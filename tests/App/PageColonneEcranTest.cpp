// The column page's layout at the main window's own size (1008 x 729) and
// at a large one (1600 x 1000), the program's interface texts loaded as at
// start-up: the product panels leave the selected floor in view and are not
// cut. With TMX_CAPTURES set to a folder, each state is saved there as a
// picture named with the window size (run under xvfb-run to look at them).
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "SaisieDialogue.h"
#include "SessionColonne.h"

#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModuleVentilateurTextes.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Forms/FrmDefEtage.h"
#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/Grille.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Principale.h"
#include "common/NotesSaisie.h"
#include "common/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTabWidget>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>

// Sizes in the failures as they are read.
static void PrintTo(const QSize &taille, std::ostream *os) { *os << taille.width() << "x" << taille.height(); }

namespace {

// The room the panels of the selected row are given, across the panels
// shown (the Krabel alternatives on the left of the product panel): over
// the last column of the row, the fan row's panel three rows high (fewer
// when the conduit has fewer); or in the band under the rows, across the
// grid, one row high for a floor, all the grid's height but the fan row's
// for the fan row (its fan pages are tall). A page's own size hint says
// nothing of this: its scroll areas keep it small.
void VerifiePlacePanneaux(const TFrm_mode_col &page, const std::string &cas)
{
    const Platform::Grille *g = page.GrilleEtages();
    const QWidget *cote = g->parentWidget();
    const int ligne = page.NumEtageSelectionne();
    const QRect vue(g->viewport()->mapTo(cote, QPoint(0, 0)), g->viewport()->size());
    QRect zone;
    for (const char *nom : {"pn_dimensions", "pnKrabels"})
        if (const auto *pn = page.findChild<QWidget *>(QLatin1String(nom)); pn && pn->isVisible())
            zone = zone.united(pn->geometry());
    ASSERT_FALSE(zone.isEmpty()) << cas;
    const std::string ou = cas + " panels at " + std::to_string(zone.x()) + "," + std::to_string(zone.y()) + " "
                           + std::to_string(zone.width()) + "x" + std::to_string(zone.height());
    EXPECT_EQ(zone.right(), vue.right()) << ou;
    if (zone.left() == vue.left() + g->columnViewportPosition(3)) {
        const int lignes = ligne == 0 ? std::min(3, g->rowCount()) : 1;
        int hauteur = 0;
        for (int r = ligne; r < ligne + lignes; ++r)
            hauteur += g->rowHeight(r);
        EXPECT_EQ(zone.top(), vue.top() + g->rowViewportPosition(ligne)) << ou << " over row " << ligne;
        EXPECT_EQ(zone.height(), hauteur) << ou << " over " << lignes << " rows from " << ligne;
        return;
    }
    EXPECT_EQ(zone.left(), vue.left()) << ou << ": neither over the last column nor across the grid";
    EXPECT_EQ(zone.top(), g->geometry().bottom() + 1) << ou << ": not right under the rows";
    EXPECT_EQ(zone.bottom(), cote->rect().bottom()) << ou << ": the band not down to the page's bottom";
    if (ligne == 0) {
        EXPECT_EQ(vue.height(), g->rowHeight(0)) << ou << ": the fan row's panel leaves more than the fan row above it";
    } else {
        EXPECT_EQ(zone.height(), g->rowHeight(ligne)) << ou << ": a floor's band one row high";
    }
}

// The selected floor's label, drawing and product text whole in view;
// no panel over any floor's label, drawing or product text (a panel
// lies over the last column of its rows, or in the band under the
// rows); every panel shown whole, the page shown on each of its tab bars
// given the room it needs, and every caption, value and button of the
// panel as wide as its text.
void VerifiePanneaux(const TFrm_mode_col &page, const std::string &cas)
{
    const Platform::Grille *g = page.GrilleEtages();
    const QWidget *cote = g->parentWidget();   // the grid and the band under it
    const int ligne = page.NumEtageSelectionne();
    const QRect vue(g->viewport()->mapTo(cote, QPoint(0, 0)), g->viewport()->size());
    const auto cellule = [&](int r, int colonne) {
        return g->visualRect(g->model()->index(r, colonne)).translated(vue.topLeft());
    };
    for (int colonne = 0; colonne < 3; ++colonne) {
        EXPECT_TRUE(vue.contains(cellule(ligne, colonne))) << cas << " column " << colonne;
    }
    int panneaux = 0;
    for (const char *nom : {"pn_dimensions", "pnKrabels"}) {
        const auto *pn = page.findChild<QWidget *>(QLatin1String(nom));
        ASSERT_NE(pn, nullptr) << nom;
        if (!pn->isVisible())
            continue;
        ++panneaux;
        const std::string ou = cas + " " + nom;
        EXPECT_TRUE(cote->rect().contains(pn->geometry()))
            << ou << " " << pn->x() << "," << pn->y() << " " << pn->width() << "x" << pn->height() << " in "
            << cote->width() << "x" << cote->height();
        for (const QTabWidget *pager : pn->findChildren<QTabWidget *>())
            if (const QWidget *montre = pager->currentWidget(); montre && montre->isVisible()) {
                EXPECT_GE(montre->width(), montre->minimumSizeHint().width()) << ou << " " << pager->tabText(pager->currentIndex()).toStdString();
                EXPECT_GE(montre->height(), montre->minimumSizeHint().height()) << ou << " " << pager->tabText(pager->currentIndex()).toStdString();
            }
        for (int r = 0; r < g->rowCount(); ++r)
            for (int colonne = 0; colonne < 3; ++colonne) {
                const QRect c = cellule(r, colonne).intersected(vue);
                EXPECT_FALSE(!c.isEmpty() && pn->geometry().intersects(c)) << ou << " row " << r << " column " << colonne;
            }
        for (const QLabel *l : pn->findChildren<QLabel *>())
            if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty()) {
                EXPECT_GE(l->width(), l->minimumSizeHint().width()) << ou << ": " << l->text().toStdString();
            }
        // A button's text within its frame (the style's smallest button
        // may be wider than its text needs).
        for (const QAbstractButton *b : pn->findChildren<QAbstractButton *>())
            if (b->isVisible() && !b->text().isEmpty()) {
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8) << ou << ": " << b->text().toStdString();
            }
    }
    EXPECT_GE(panneaux, 1) << cas;
    VerifiePlacePanneaux(page, cas);
}

struct PageALaTaille {
    std::function<Platform::Answer(Platform::MessageKind, const QString &, const QString &)> precedent;
    std::unique_ptr<TfrmPrincipale> principale;
    TFrm_mode_col *page = nullptr;
    QString taille;

    explicit PageALaTaille(QSize fenetre) : taille(QStringLiteral("%1x%2").arg(fenetre.width()).arg(fenetre.height()))
    {
        precedent = Platform::setMessageHandler(
            [](Platform::MessageKind, const QString &, const QString &) { return Platform::Answer::Ok; });
        principale = std::make_unique<TfrmPrincipale>(
            QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
        new Tfrm_init_col(OptionsInitCol(), AssistantInitCol(), QString(), principale.get());
        page = new TFrm_mode_col(*principale);
        TFrm_mode_col::TaillesSorties() = &ListesTaillesSorties();
        ChargeTableVentilateursScenarios();
        new Tfrm_scenario(principale.get());
        // The texts the curves' captions are made of, as the program loads them.
        InitTextesInterface();
        principale->resize(fenetre);
        principale->show();
        QApplication::processEvents();
    }
    ~PageALaTaille()
    {
        CommandesGestionProjet().vide();
        principale.reset();
        LibereBatiment();
        Platform::setMessageHandler(precedent);
    }

    // The sample's conduit opened as the project page opens it.
    bool ouvre(const QString &etude, const QString &conduit)
    {
        TResultatLectureEtude lu = LitFichierEtude(TestSupport::sourcePath(QStringLiteral("Exemples/") + etude),
                                                   QString::fromLatin1(Platform::kVersionText));
        if (!lu.Reussi())
            return false;
        DefinitBatimentEnCours(std::move(lu.etude));
        for (TColonne *c : *BatimentEnCours)
            if (c->NomColonne == conduit) {
                NumColonneEnCours = static_cast<uint8_t>(c->NumColonne);
                TypeColonneEnCours = c->TypeColonne;
                CommandesGestionProjet().PreparerConduit()(*c, c->TypeColonne);
                CommandesGestionProjet().OuvrirConduit()(*c, c->TypeColonne);
                QApplication::processEvents();
                return true;
            }
        return false;
    }

    void capture(const QString &nom, QWidget *w = nullptr) const
    {
        const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
        if (dossier.isEmpty())
            return;
        QDir().mkpath(dossier);
        QApplication::processEvents();
        (w ? w : principale.get())->grab().save(QDir(dossier).filePath(nom + QLatin1Char('_') + taille + QStringLiteral(".png")));
    }

    // See VerifiePanneaux.
    void verifiePanneaux(const std::string &cas) const { VerifiePanneaux(*page, cas + " " + taille.toStdString()); }
};

int IndexOnglet(const QTabWidget *pager, const QString &texte)
{
    for (int i = 0; i < pager->count(); ++i)
        if (pager->tabText(i) == texte && pager->isTabVisible(i))
            return i;
    return -1;
}

} // namespace

// On a shutter floor (with the Krabel panel beside a Dujamir choice or
// without it), on the fan row's two fan pages and on a supply conduit's
// outlet page, at both sizes.
TEST(PageColonneEcran, PanneauxLaissentVoirLEtageChoisi)
{
    const QString tilleuls = QStringLiteral("Residence_Les_Tilleuls.etx");
    const QString belvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        PageALaTaille p(fenetre);
        // The lowest floor, selected as the page opens.
        ASSERT_TRUE(p.ouvre(tilleuls, QStringLiteral("VH1")));
        p.verifiePanneaux("VH1 lowest floor");
        p.capture(QStringLiteral("etage_VH1"));
        p.page->SelectionnerEtage(6);
        QApplication::processEvents();
        p.verifiePanneaux("VH1 floor 6");

        // The fan row, on its roof-fan page and on its box-fan page.
        p.page->SelectionnerEtage(0);
        for (const QString &onglet : {QStringLiteral("Tourelle"), QStringLiteral("Caisson")}) {
            const int index = IndexOnglet(p.page->Pager(), onglet);
            ASSERT_GE(index, 0) << onglet.toStdString();
            p.page->Pager()->setCurrentIndex(index);
            QApplication::processEvents();
            if (p.page->GrilleVentilateurs()->rowCount() > 0)
                p.page->ClicVentilateur(1);
            QApplication::processEvents();
            p.verifiePanneaux("VH1 fan row " + onglet.toStdString());
            // The duty, the list and a readable curve without scrolling on a
            // large page; on the window's own size the panel lies under the
            // fan row, over no floor, and its selection page may scroll.
            if (fenetre.height() >= 1000)
                for (const QScrollArea *defilement : p.page->Pager()->currentWidget()->findChildren<QScrollArea *>())
                    if (defilement->isVisible()) {
                        EXPECT_FALSE(defilement->verticalScrollBar()->isVisible()) << onglet.toStdString() << " " << p.taille.toStdString();
                    }
            for (const QLabel *courbe : p.page->Pager()->currentWidget()->findChildren<QLabel *>())
                if (courbe->objectName().startsWith(QLatin1String("imgDebitPression")) && courbe->isVisible()) {
                    EXPECT_GE(courbe->width(), 400) << p.taille.toStdString();
                    EXPECT_GE(courbe->height(), 220) << p.taille.toStdString();
                }
            p.capture(QStringLiteral("ventilateur_") + onglet);
        }
        p.page->Fermer();

        // A Dujamir floor with its Krabel alternatives beside.
        ASSERT_TRUE(p.ouvre(belvedere, QStringLiteral("VH1")));
        EXPECT_TRUE(p.page->findChild<QWidget *>(QStringLiteral("pnKrabels"))->isVisible());
        p.verifiePanneaux("Belvedere VH1 lowest floor");
        p.capture(QStringLiteral("krabels_belvedere_VH1"));
        p.page->Fermer();

        // Long level labels ("Volet de désenfumage à deux vantaux") whole
        // in their column.
        ASSERT_TRUE(p.ouvre(tilleuls, QStringLiteral("VH2")));
        const Platform::Grille *g = p.page->GrilleEtages();
        bool longue = false;
        for (int r = 0; r < g->rowCount(); ++r) {
            QTextDocument d;
            d.setHtml(g->item(r, 0) ? g->item(r, 0)->text() : QString());
            for (const QString &ligne : d.toPlainText().split(QLatin1Char('\n'))) {
                longue = longue || ligne.contains(QStringLiteral("deux vantaux"));
                EXPECT_LE(g->fontMetrics().horizontalAdvance(ligne) + 4, g->columnWidth(0))
                    << ligne.toStdString() << " " << p.taille.toStdString();
            }
        }
        EXPECT_TRUE(longue);
        // The grid never scrolls sideways: the labels stay at its left edge.
        EXPECT_EQ(g->columnViewportPosition(0), 0) << p.taille.toStdString();
        EXPECT_LE(g->columnViewportPosition(3) + 60, g->viewport()->width()) << p.taille.toStdString();
        p.capture(QStringLiteral("etage_VH2"));
        p.page->Fermer();

        // A supply conduit's outlet; the outlet page of a supply conduit
        // under a box fan (Belvédère VB2), with its KT 514 sizes.
        ASSERT_TRUE(p.ouvre(tilleuls, QStringLiteral("VB2")));
        p.page->SelectionnerEtage(0);
        QApplication::processEvents();
        p.verifiePanneaux("VB2 outlet");
        p.capture(QStringLiteral("souche_VB2"));
        p.page->Fermer();
        ASSERT_TRUE(p.ouvre(belvedere, QStringLiteral("VB2")));
        p.page->SelectionnerEtage(0);
        const int souche = IndexOnglet(p.page->Pager(), QStringLiteral("Souche"));
        ASSERT_GE(souche, 0);
        p.page->Pager()->setCurrentIndex(souche);
        QApplication::processEvents();
        p.verifiePanneaux("Belvedere VB2 outlet");
        p.capture(QStringLiteral("souche_belvedere_VB2"));
        p.page->Fermer();

        // A flow no size passes: the reason of "Pas de résultats" whole,
        // wrapped within its grid.
        ASSERT_TRUE(p.ouvre(tilleuls, QStringLiteral("VH1")));
        auto *debit = p.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"));
        ASSERT_NE(debit, nullptr);
        debit->setFocus();
        debit->selectAll();
        QTest::keyClicks(debit, QStringLiteral("70000"));
        QTest::keyClick(debit, Qt::Key_Return);
        QApplication::processEvents();
        p.verifiePanneaux("VH1 no size");
        const int active = p.page->OngletActif();
        ASSERT_GE(active, 0);
        ASSERT_LT(active, kNombreGrillesColonne);
        const Platform::Grille *resultats = p.page->GrilleResultats(static_cast<TGrilleColonne>(active));
        const QString raison = resultats->item(0, 0) ? resultats->item(0, 0)->text() : QString();
        EXPECT_TRUE(raison.startsWith(QStringLiteral("Pas de résultats : "))) << raison.toStdString();
        const QRect ligne = resultats->visualRect(resultats->model()->index(0, 0));
        const QRect besoin =
            resultats->fontMetrics().boundingRect(QRect(0, 0, ligne.width() - 8, 100000), Qt::TextWordWrap, raison);
        EXPECT_TRUE(resultats->wordWrap());
        EXPECT_GE(ligne.height(), besoin.height()) << p.taille.toStdString();
        p.capture(QStringLiteral("pas_de_resultats_VH1"));
        p.page->Fermer();
    }
}

// "Options du conduit", opened from the column page of an extraction and of
// a supply conduit, on each of its product pages: no caption, choice or
// button narrower than its text.
TEST(PageColonneEcran, OptionsDuConduitSansTexteCoupe)
{
    PageALaTaille p(QSize(1008, 729));
    for (const char *conduit : {"VH1", "VB4"}) {
        ASSERT_TRUE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QLatin1String(conduit)));
        int pagesVues = 0;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            auto *pages = d->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"));
            ASSERT_NE(pages, nullptr);
            for (int i = 0; i < pages->count(); ++i) {
                if (!pages->isTabVisible(i))
                    continue;
                pages->setCurrentIndex(i);
                QApplication::processEvents();
                ++pagesVues;
                p.capture(QStringLiteral("options_du_conduit_%1_%2").arg(QLatin1String(conduit)).arg(i), d);
                for (const QAbstractButton *b : d->findChildren<QAbstractButton *>())
                    if (b->isVisible() && !b->text().isEmpty()) {
                        EXPECT_GE(b->width(), b->minimumSizeHint().width())
                            << conduit << " page " << i << ": " << b->text().toStdString();
                    }
                for (const QLabel *l : d->findChildren<QLabel *>())
                    if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty()) {
                        EXPECT_GE(l->width(), l->minimumSizeHint().width())
                            << conduit << " page " << i << ": " << l->text().toStdString();
                    }
            }
            d->reject();
        });
        p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
        EXPECT_GT(pagesVues, 0) << conduit;
        p.page->Fermer();
    }
}

// The floor drawings fit their column and keep one size whatever happens to
// the window: opened large then brought back to the main window's own size
// (1008 x 729), or the other way, every drawing follows the column at once,
// not only the floors selected afterwards; a 2-leaf floor's drawing is not
// cut on the right.
TEST(PageColonneEcran, DessinsDesEtagesALaTailleDeLeurColonne)
{
    // Checks the drawings and gives their size.
    const auto verifie = [](const PageALaTaille &p, const std::string &quand) {
        const Platform::Grille *g = p.page->GrilleEtages();
        int deuxVantaux = 0;
        QSize taille;
        for (int r = 0; r < g->rowCount(); ++r) {
            const QPixmap dessin = g->item(r, 1) ? g->item(r, 1)->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
            if (dessin.isNull())
                continue;
            EXPECT_LE(dessin.width(), g->columnWidth(1) - 12) << quand << " row " << r;
            EXPECT_LE(dessin.height(), g->rowHeight(r) - 12) << quand << " row " << r;
            if (taille.isEmpty())
                taille = dessin.size();
            EXPECT_EQ(dessin.size(), taille) << quand << " row " << r;
            if (g->item(r, 0) && g->item(r, 0)->text().contains(QStringLiteral("deux vantaux")))
                ++deuxVantaux;
        }
        EXPECT_GT(deuxVantaux, 0) << quand;
        return taille;
    };
    for (const auto &[debut, fin] : {std::pair{QSize(1600, 1000), QSize(1008, 729)}, std::pair{QSize(1008, 729), QSize(1600, 1000)}}) {
        PageALaTaille p(debut);
        ASSERT_TRUE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2")));
        verifie(p, "opened at " + p.taille.toStdString());
        p.principale->resize(fin);
        QApplication::processEvents();
        const QSize redimensionne = verifie(p, "resized to " + QStringLiteral("%1x%2").arg(fin.width()).arg(fin.height()).toStdString());
        p.page->SelectionnerEtage(2);
        QApplication::processEvents();
        EXPECT_EQ(verifie(p, "a floor selected"), redimensionne) << "the drawings changed size at the first selection";
        p.capture(QStringLiteral("dessins_apres_redimension"));
    }
}

// The note beside a number field covers no other field, button or row of
// the page, at both sizes: on a shutter floor (its flow and velocity), on
// the fan row's two fan pages and on a supply conduit's outlet.
TEST(PageColonneEcran, NotesDesChampsNeCouvrentRien)
{
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        PageALaTaille p(fenetre);
        const std::string taille = p.taille.toStdString();
        ASSERT_TRUE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1")));
        p.page->SelectionnerEtage(6);
        QApplication::processEvents();
        EXPECT_EQ(NotesSaisie::VerifieNotes(p.principale.get(), "VH1 floor 6 " + taille), 2);
        p.page->SelectionnerEtage(0);
        int champs = 0;
        for (const QString &onglet : {QStringLiteral("Tourelle"), QStringLiteral("Caisson")}) {
            p.page->Pager()->setCurrentIndex(IndexOnglet(p.page->Pager(), onglet));
            QApplication::processEvents();
            champs += NotesSaisie::VerifieNotes(p.principale.get(), "VH1 " + onglet.toStdString() + " " + taille);
        }
        // Pdc supp and the tolerable leak on each page, the discharge's on the box-fan page.
        EXPECT_EQ(champs, 5);
        p.page->Fermer();
    }
}

namespace {

// Counts the resizes of a widget; past `limite` it keeps the rest from the
// page, so that a layout that never settles ends the test instead of
// hanging it.
class CompteRedimensions : public QObject {
public:
    explicit CompteRedimensions(int limite) : m_limite(limite) {}
    int nombre = 0;
    bool depasse() const { return nombre > m_limite; }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && ++nombre > m_limite)
            return true;
        return QObject::eventFilter(objet, event);
    }

private:
    int m_limite;
};

} // namespace

// A conduit whose few floors fill the grid's height: putting the product
// panel in the band under the rows makes the grid scroll, and the scroll
// bar takes width from the grid. Whatever the window's width, the page
// settles after a few resizes, the panel leaving every floor in view, and
// where it lies depends on the width alone, not on the widths before.
TEST(PageColonneEcran, MiseEnPageDUnConduitCourtSeStabilise)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(QStringLiteral("Residence_Les_Tilleuls.etx")));
    CompteRedimensions compteur(200);
    s.page->GrilleEtages()->viewport()->installEventFilter(&compteur);
    // A new supply conduit of two facade-opening floors, through the wizard.
    auto *nouveau = s.gestion->findChild<QPushButton *>(QStringLiteral("bt_new_A"));
    ASSERT_NE(nouveau, nullptr);
    const bool assistant = TSessionColonne::pendantDialogue([&] { nouveau->click(); }, [](QDialog &d) {
        SaisieDialogue::Tape(d, "Edit2", QStringLiteral("2"));
        SaisieDialogue::Clic(d, "btSuivant");
        SaisieDialogue::Tape(d, "ed_l", QStringLiteral("450"));
        SaisieDialogue::Tape(d, "ed_h", QStringLiteral("700"));
        SaisieDialogue::Clic(d, "btSuivant");
        auto *pages = d.findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1"));
        ASSERT_NE(pages, nullptr);
        pages->setCurrentWidget(pages->findChild<QWidget *>(QStringLiteral("opOuvrant")));
        SaisieDialogue::Clic(d, "btSuivant");
        SaisieDialogue::Clic(d, "bt_valid_col");
    });
    ASSERT_TRUE(assistant);
    ASSERT_EQ(s.principale->FPage, TfrmPrincipale::kPageConduit);
    ASSERT_EQ(s.page->GrilleEtages()->rowCount(), 3);
    // A size chosen on the ground floor: its product text widens its column.
    ClicCellule(*s.page->GrilleEtages(), 2, 0);
    QTableWidget *tailles = nullptr;
    for (QTableWidget *g : s.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"))->findChildren<QTableWidget *>())
        if (g->isVisible() && g->rowCount() > 0 && g->item(0, 0) && !g->item(0, 0)->text().isEmpty())
            tailles = g;
    ASSERT_NE(tailles, nullptr);
    ClicCellule(*tailles, 0, 0, true);
    // Widened step by step, then narrowed back: at each width each floor's
    // panel lies where it lay at that width coming from the other side.
    std::map<std::pair<int, int>, QString> places;
    for (int pas : {4, -4})
        for (int largeur = pas > 0 ? 1180 : 1380; largeur >= 1180 && largeur <= 1380; largeur += pas) {
            compteur.nombre = 0;
            s.principale->resize(largeur, 1024);
            QApplication::processEvents();
            ASSERT_FALSE(compteur.depasse()) << "width " << largeur << ": the grid was resized without end";
            for (int ligne : {1, 2}) {
                const std::string cas = "width " + std::to_string(largeur) + " floor " + std::to_string(ligne);
                compteur.nombre = 0;
                ClicCellule(*s.page->GrilleEtages(), ligne, 0);
                ASSERT_FALSE(compteur.depasse()) << cas << ": the grid was resized without end";
                VerifiePanneaux(*s.page, cas);
                const QRect g = s.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"))->geometry();
                const QString place = QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
                if (pas > 0)
                    places[{largeur, ligne}] = place;
                else
                    EXPECT_EQ(place.toStdString(), places[std::pair(largeur, ligne)].toStdString()) << cas << ": narrowing and widening place it apart";
            }
        }
}

namespace {

// The ways the user scrolls a list: the mouse wheel over the floors'
// labels, a click in the scroll bar's trough, a drag of its thumb.
enum class Defilement { Molette, Couloir, Curseur };

const char *NomDefilement(Defilement d)
{
    switch (d) {
    case Defilement::Molette: return "wheel";
    case Defilement::Couloir: return "trough";
    case Defilement::Curseur: return "thumb";
    }
    return "";
}

QRect PartieBarre(const QScrollBar &barre, QStyle::SubControl partie)
{
    QStyleOptionSlider option;
    option.initFrom(&barre);
    option.orientation = barre.orientation();
    option.minimum = barre.minimum();
    option.maximum = barre.maximum();
    option.sliderPosition = barre.sliderPosition();
    option.sliderValue = barre.value();
    option.singleStep = barre.singleStep();
    option.pageStep = barre.pageStep();
    option.upsideDown = barre.invertedAppearance();
    option.subControls = QStyle::SC_All;
    return barre.style()->subControlRect(QStyle::CC_ScrollBar, &option, partie, &barre);
}

// One step of the user toward the first row (vers -1) or the last (+1),
// the events processed after it.
void PasDeDefilement(const TFrm_mode_col &page, Defilement moyen, int vers)
{
    const Platform::Grille *g = page.GrilleEtages();
    QScrollBar *barre = g->verticalScrollBar();
    switch (moyen) {
    case Defilement::Molette: {
        // Over the floors' labels, where the user reads: the widget the
        // wheel reaches there (a panel would keep it).
        QWidget *cote = g->parentWidget();
        const QPoint dansCote = g->viewport()->mapTo(cote, QPoint(20, g->viewport()->height() / 2));
        QWidget *cible = cote->childAt(dansCote);
        ASSERT_NE(cible, nullptr);
        const QPoint local = cible->mapFrom(cote, dansCote);
        QWheelEvent roue(local, cible->mapToGlobal(local), QPoint(), QPoint(0, -120 * vers), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(cible, &roue);
        break;
    }
    case Defilement::Couloir: {
        const QRect couloir = PartieBarre(*barre, vers < 0 ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage);
        ASSERT_FALSE(couloir.isEmpty());
        QTest::mouseClick(barre, Qt::LeftButton, {}, couloir.center());
        break;
    }
    case Defilement::Curseur: {
        // The thumb taken and carried in a few moves past the groove's end.
        const QRect curseur = PartieBarre(*barre, QStyle::SC_ScrollBarSlider);
        const QRect sillon = PartieBarre(*barre, QStyle::SC_ScrollBarGroove);
        const QPoint depart = curseur.center();
        const QPoint arrivee(depart.x(), vers < 0 ? sillon.top() - 20 : sillon.bottom() + 20);
        QTest::mousePress(barre, Qt::LeftButton, {}, depart);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(barre, depart + (arrivee - depart) * i / 4);
        QTest::mouseRelease(barre, Qt::LeftButton, {}, arrivee);
        break;
    }
    }
    QApplication::processEvents();
}

// The list scrolled by the user to its first (vers -1) or last row (+1):
// reached within a bound of steps, and still there once every event is
// processed.
void DefileJusquAuBout(const TFrm_mode_col &page, Defilement moyen, int vers, const std::string &cas)
{
    const Platform::Grille *g = page.GrilleEtages();
    const int bout = vers < 0 ? 0 : g->rowCount() - 1;
    const auto auBout = [&] {
        const int haut = g->rowViewportPosition(bout);
        return haut >= 0 && haut + g->rowHeight(bout) <= g->viewport()->height();
    };
    for (int pas = 0; pas < 2 * g->rowCount() && !auBout(); ++pas)
        PasDeDefilement(page, moyen, vers);
    EXPECT_TRUE(auBout()) << cas << ": row " << bout << " not reached, row " << g->rowAt(0) << " on top";
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QTest::qWait(20);
    EXPECT_TRUE(auBout()) << cas << ": row " << bout << " left after the events, row " << g->rowAt(0) << " on top";
}

// The lists scrolled: a tall conduit, and one with the Krabel panel beside
// a Dujamir choice.
const std::pair<const char *, const char *> kConduitsDefiles[] = {
    {"Residence_Les_Tilleuls.etx", "VH2"}, {"Centre_Affaires_Le_Belvedere.etx", "VH1"}};

} // namespace

// The floor list of a tall conduit (Tilleuls VH2) and of a conduit with
// the Krabel panel beside a Dujamir choice (Belvédère VH1), at the main
// window's own size and at a large one: the wheel, the scroll bar's trough
// and its thumb bring the first row and the last into view, with the
// lowest floor selected and with the fan row selected (its panel takes
// the band under the rows on a small page), and the list stays where the
// user left it.
TEST(PageColonneEcran, ListeDesEtagesDefileJusquAuxBouts)
{
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        PageALaTaille p(fenetre);
        for (const auto &[etude, nom] : kConduitsDefiles)
            for (const Defilement moyen : {Defilement::Molette, Defilement::Couloir, Defilement::Curseur}) {
                const std::string cas = std::string(nom) + " " + p.taille.toStdString() + " " + NomDefilement(moyen);
                ASSERT_TRUE(p.ouvre(QLatin1String(etude), QLatin1String(nom))) << cas;
                Platform::Grille *g = p.page->GrilleEtages();
                ASSERT_GT(g->rowCount(), 3) << cas;
                // Opened on the lowest floor; up to the fan row.
                DefileJusquAuBout(*p.page, moyen, -1, cas + " lowest floor selected, up");
                ClicCellule(*g, 0, 0);
                EXPECT_EQ(p.page->NumEtageSelectionne(), 0) << cas;
                p.verifiePanneaux(cas + " fan row");
                DefileJusquAuBout(*p.page, moyen, +1, cas + " fan row selected, down");
                ClicCellule(*g, g->rowCount() - 1, 0);
                EXPECT_EQ(p.page->NumEtageSelectionne(), g->rowCount() - 1) << cas;
                DefileJusquAuBout(*p.page, moyen, -1, cas + " lowest floor selected again, up");
                p.capture(QStringLiteral("defilement_%1_%2").arg(QLatin1String(nom), QLatin1String(NomDefilement(moyen))));
                p.page->Fermer();
            }
    }
}

// The user's first scroll after opening, straight to the top in one step
// (the thumb carried to the groove's top in a single move, or the scroll
// bar's own « top » command), on the two conduits at both sizes: the fan
// row comes into view and the list stays there; the lowest floor, selected
// on opening, is not brought back into view by the panel the scroll hides.
TEST(PageColonneEcran, PremierDefilementDUnCoupJusquEnHaut)
{
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        PageALaTaille p(fenetre);
        for (const auto &[etude, nom] : kConduitsDefiles)
            for (const bool commande : {false, true}) {
                const std::string cas = std::string(nom) + " " + p.taille.toStdString()
                                        + (commande ? " top command" : " thumb in one move");
                ASSERT_TRUE(p.ouvre(QLatin1String(etude), QLatin1String(nom))) << cas;
                Platform::Grille *g = p.page->GrilleEtages();
                QScrollBar *barre = g->verticalScrollBar();
                ASSERT_GT(g->rowCount(), 3) << cas;
                ASSERT_EQ(p.page->NumEtageSelectionne(), g->rowCount() - 1) << cas;
                ASSERT_GT(barre->value(), 0) << cas << ": opened with the fan row already in view";
                if (commande) {
                    barre->triggerAction(QAbstractSlider::SliderToMinimum);
                } else {
                    const QRect curseur = PartieBarre(*barre, QStyle::SC_ScrollBarSlider);
                    const QRect sillon = PartieBarre(*barre, QStyle::SC_ScrollBarGroove);
                    const QPoint depart = curseur.center();
                    const QPoint arrivee(depart.x(), sillon.top() - 20);
                    QTest::mousePress(barre, Qt::LeftButton, {}, depart);
                    QTest::mouseMove(barre, arrivee);
                    QTest::mouseRelease(barre, Qt::LeftButton, {}, arrivee);
                }
                for (int i = 0; i < 5; ++i)
                    QApplication::processEvents();
                EXPECT_EQ(barre->value(), barre->minimum()) << cas << ": row " << g->rowAt(0) << " on top";
                EXPECT_EQ(g->rowViewportPosition(0), 0) << cas << ": row " << g->rowAt(0) << " on top";
                p.page->Fermer();
            }
    }
}

// A dialog of the column page, abandoned or validated, or a command of its
// side column, leaves the page as it found it: from a list the user
// scrolled (which hid the product panel),
// the same rows in view and no panel over them; from an unscrolled one, the
// panel over its row; the same floor selected either way.
TEST(PageColonneEcran, DialogueLaissePageCommeIlLATrouvee)
{
    const struct {
        const char *nom;
        bool panneauRequis;   // reached from the product panel only
        std::function<void(TFrm_mode_col &)> ouvre;
    } dialogues[] = {
        {"Options du conduit", false, [](TFrm_mode_col &p) { p.AdvGlowButton1Click(); }},
        {"Option de l'étage", false, [](TFrm_mode_col &p) { p.miOptionEtageClick(); }},
        {"Options du volet pour cet étage", true, [](TFrm_mode_col &p) { p.AdvToolButton1Click(); }},
        {"Affichage des scénarii", false, [](TFrm_mode_col &p) { p.bt_visu_scenarioClick(); }},
        // A command of the side column that draws the page again.
        {"Débit au volet", false,
         [](TFrm_mode_col &p) { p.findChild<QPushButton *>(QStringLiteral("btDebitOptimise"))->click(); }},
    };
    PageALaTaille p(QSize(1008, 729));
    new Tfrm_def_etage(DefinitionEtage(), p.principale.get());
    for (const auto &d : dialogues)
        for (const bool defile : {true, false})
            for (const bool valide : {false, true}) {
                if (defile && d.panneauRequis)
                    continue;
                const std::string cas = std::string(d.nom) + (defile ? ", scrolled list" : ", unscrolled list")
                                        + (valide ? ", validated" : ", abandoned");
                ASSERT_TRUE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH1"))) << cas;
                Platform::Grille *g = p.page->GrilleEtages();
                QScrollBar *barre = g->verticalScrollBar();
                QWidget *panneau = p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"));
                QWidget *krabels = p.page->findChild<QWidget *>(QStringLiteral("pnKrabels"));
                const int etage = p.page->NumEtageSelectionne();
                ASSERT_GT(barre->value(), 0) << cas;
                if (defile) {
                    barre->triggerAction(QAbstractSlider::SliderToMinimum);
                    QApplication::processEvents();
                    ASSERT_FALSE(panneau->isVisible()) << cas;
                }
                const int avant = barre->value();
                const int premiere = g->rowAt(0);
                const bool panneauAvant = panneau->isVisible();
                const bool krabelsAvant = krabels->isVisible();
                QTimer::singleShot(0, [valide] {
                    if (auto *dialogue = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        valide ? dialogue->accept() : dialogue->reject();
                });
                d.ouvre(*p.page);
                for (int i = 0; i < 5; ++i)
                    QApplication::processEvents();
                EXPECT_EQ(p.page->NumEtageSelectionne(), etage) << cas;
                EXPECT_EQ(barre->value(), avant) << cas;
                EXPECT_EQ(g->rowAt(0), premiere) << cas;
                EXPECT_EQ(panneau->isVisible(), panneauAvant) << cas;
                EXPECT_EQ(krabels->isVisible(), krabelsAvant) << cas;
                // No panel over the floors' levels, drawings and labels: a
                // panel lies over the last column of its row or under the rows.
                const QRect textes(g->viewport()->mapTo(p.page, QPoint(0, 0)),
                                   QSize(g->columnViewportPosition(3), g->viewport()->height()));
                for (QWidget *w : {panneau, krabels}) {
                    if (w->isVisible()) {
                        EXPECT_FALSE(QRect(w->mapTo(p.page, QPoint(0, 0)), w->size()).intersects(textes))
                            << cas << ": " << w->objectName().toStdString();
                    }
                }
                p.page->Fermer();
            }
}

// The Krabel alternatives the user closed beside a Dujamir floor stay
// closed through every dialog of the page, validated or abandoned, and every
// command of the side column that keeps the floor; clicking the floor's row
// again shows them.
TEST(PageColonneEcran, AlternativesKrabelFermeesLeRestentApresUneCommande)
{
    enum class Fin { Aucune, Valide, Abandonne };
    // A command this installation or this screen does not offer (the fan
    // sheet of another module, more floors than the screen shows) is left.
    const auto bouton = [](const char *nom) {
        return [nom](TFrm_mode_col &p) {
            auto *b = p.findChild<QPushButton *>(QLatin1String(nom));
            ASSERT_TRUE(b && b->isVisible()) << nom;
            if (b->isEnabled())
                b->click();
        };
    };
    const struct {
        const char *nom;
        Fin fin;
        std::function<void(TFrm_mode_col &)> agit;
    } commandes[] = {
        {"Options du conduit", Fin::Valide, bouton("AdvGlowButton1")},
        {"Options du conduit", Fin::Abandonne, bouton("AdvGlowButton1")},
        {"Options du volet pour cet étage", Fin::Valide,
         [](TFrm_mode_col &p) { p.findChild<QAbstractButton *>(QStringLiteral("AdvToolButton1"))->click(); }},
        {"Options du volet pour cet étage", Fin::Abandonne,
         [](TFrm_mode_col &p) { p.findChild<QAbstractButton *>(QStringLiteral("AdvToolButton1"))->click(); }},
        {"Option de l'étage", Fin::Valide, [](TFrm_mode_col &p) { p.miOptionEtageClick(); }},
        {"Option de l'étage", Fin::Abandonne, [](TFrm_mode_col &p) { p.miOptionEtageClick(); }},
        {"Affichage des scénarii", Fin::Abandonne, [](TFrm_mode_col &p) { p.bt_visu_scenarioClick(); }},
        {"Imprimer le conduit", Fin::Abandonne, bouton("bt_imp")},
        {"Débit au volet", Fin::Aucune, bouton("btDebitOptimise")},
        {"Détails des calculs", Fin::Aucune, bouton("btDetailsCalculs")},
        {"Voir la fiche ventilateur", Fin::Aucune, bouton("btImprimerVentilo")},
        {"Etages à l'écran +", Fin::Aucune, bouton("btIncEtage")},
        {"Etages à l'écran −", Fin::Aucune, bouton("btDecEtage")},
        {"Ajouter un étage", Fin::Aucune, bouton("btAjouterEtage")},
        // Not a command: the page laid out again (the window resized, as a
        // window manager does when a dialog closes or the user drags it).
        {"window resized", Fin::Aucune,
         [](TFrm_mode_col &p) {
             QWidget *fenetre = p.window();
             const QSize taille = fenetre->size();
             fenetre->resize(taille + QSize(40, 24));
             QApplication::processEvents();
             fenetre->resize(taille);
         }},
    };
    PageALaTaille p(QSize(1008, 729));
    new Tfrm_def_etage(DefinitionEtage(), p.principale.get());
    for (const auto &c : commandes) {
        const std::string cas = std::string(c.nom)
            + (c.fin == Fin::Valide ? ", validated" : c.fin == Fin::Abandonne ? ", abandoned" : "");
        ASSERT_TRUE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH1"))) << cas;
        QWidget *panneau = p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"));
        QWidget *krabels = p.page->findChild<QWidget *>(QStringLiteral("pnKrabels"));
        ASSERT_TRUE(krabels->isVisible()) << cas << ": the floor selected at opening has no Krabel alternatives";
        QTest::mouseClick(krabels->findChild<QAbstractButton *>(QStringLiteral("imgClosePnKrabel")), Qt::LeftButton);
        ASSERT_FALSE(krabels->isVisible()) << cas;
        const int ligne = p.page->NumEtageSelectionne();
        bool dialogue = false;
        if (c.fin != Fin::Aucune)
            QTimer::singleShot(0, [valide = c.fin == Fin::Valide, &dialogue] {
                auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!d)
                    return;
                dialogue = true;
                // The dialog's own « Valider » or « Abandon », as the user
                // presses them: validating also does the dialog's own work.
                for (const char *nom : {valide ? "btValider2" : "btAbandon2", valide ? "bt_et_ok" : "bt_et_annul"})
                    if (auto *b = d->findChild<QPushButton *>(QLatin1String(nom)); b && b->isVisible()) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        return;
                    }
                valide ? d->accept() : d->reject();
            });
        c.agit(*p.page);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(dialogue, c.fin != Fin::Aucune) << cas << ": the dialog shown";
        // A command that went to another floor (a floor added) shows that
        // floor's own panels.
        if (p.page->NumEtageSelectionne() == ligne) {
            EXPECT_TRUE(panneau->isVisible()) << cas;
            EXPECT_FALSE(krabels->isVisible()) << cas;
        }
        ClicCellule(*p.page->GrilleEtages(), ligne, 0);
        QApplication::processEvents();
        EXPECT_TRUE(krabels->isVisible()) << cas << ": the floor clicked again";
        p.page->Fermer();
    }
}

// The fan row's pages (« Tourelle », « Caisson ») open at their top
// whatever an earlier fan row left them at: on another conduit, and on the
// same conduit once a floor was selected in between; their first field,
// the flow, whole in view. A fan chosen in the list leaves the page where
// the user scrolled it.
TEST(PageColonneEcran, PagesDuVentilateurOuvertesEnHaut)
{
    PageALaTaille p(QSize(1008, 729));
    struct PageVentilo {
        const char *onglet, *defilement, *debit;
    };
    const PageVentilo pages[] = {{"Tourelle", "defilementSelectionTourelle", "ed_deb_tourelle"},
                                 {"Caisson", "defilementSelectionCaisson", "edDebMaxCaisson"}};
    auto *pager = p.page->findChild<QTabWidget *>(QStringLiteral("adv_liste_dim_1V_2V"));
    ASSERT_NE(pager, nullptr);
    const auto montre = [&](const PageVentilo &v) {
        const int index = IndexOnglet(pager, QLatin1String(v.onglet));
        if (index >= 0)
            ClicOnglet(*pager, index);
        QApplication::processEvents();
        return index >= 0;
    };
    const auto defile = [&](const std::string &cas) {
        for (const PageVentilo &v : pages) {
            ASSERT_TRUE(montre(v)) << cas << " " << v.onglet;
            QScrollBar *barre = p.page->findChild<QScrollArea *>(QLatin1String(v.defilement))->verticalScrollBar();
            ASSERT_GT(barre->maximum(), 0) << cas << " " << v.onglet << ": nothing to scroll";
            barre->triggerAction(QAbstractSlider::SliderToMaximum);
        }
    };
    // As the fan row's panel opens, before any tab is clicked: both pages
    // at their top, the flow of the one shown whole in view.
    const auto verifieEnHaut = [&](const std::string &cas) {
        int montrees = 0;
        for (const PageVentilo &v : pages) {
            const auto *zone = p.page->findChild<QScrollArea *>(QLatin1String(v.defilement));
            EXPECT_EQ(zone->verticalScrollBar()->value(), 0) << cas << " " << v.onglet;
            if (!zone->isVisible())
                continue;
            ++montrees;
            const auto *debit = p.page->findChild<QWidget *>(QLatin1String(v.debit));
            const QRect place(debit->mapTo(zone->viewport(), QPoint(0, 0)), debit->size());
            EXPECT_TRUE(zone->viewport()->rect().contains(place)) << cas << " " << v.onglet << ": the flow not whole in view";
        }
        EXPECT_EQ(montrees, 1) << cas;
    };

    ASSERT_TRUE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2")));
    Platform::Grille *g = p.page->GrilleEtages();
    ClicCellule(*g, 0, 0);
    ASSERT_EQ(p.page->NumEtageSelectionne(), 0);
    defile("VH2");
    p.page->Fermer();
    ASSERT_TRUE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1")));
    g = p.page->GrilleEtages();
    ClicCellule(*g, 0, 0);
    ASSERT_EQ(p.page->NumEtageSelectionne(), 0);
    verifieEnHaut("VH1 after VH2");
    p.capture(QStringLiteral("pages_ventilateur_en_haut"));

    defile("VH1");
    ClicCellule(*g, 1, 0);
    ClicCellule(*g, 0, 0);
    verifieEnHaut("VH1 after a floor");

    // A fan chosen on the roof-fan page, scrolled down to its list.
    ASSERT_TRUE(montre(pages[0]));
    QScrollBar *barre = p.page->findChild<QScrollArea *>(QLatin1String(pages[0].defilement))->verticalScrollBar();
    barre->triggerAction(QAbstractSlider::SliderToMaximum);
    const int bas = barre->value();
    ASSERT_GT(bas, 0);
    auto *liste = p.page->findChild<QTableWidget *>(QStringLiteral("Adv_tourelle"));
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->rowCount(), 1);
    ClicCellule(*liste, 1, 0, true);
    QApplication::processEvents();
    EXPECT_EQ(p.page->NumEtageSelectionne(), 0);
    EXPECT_EQ(barre->value(), std::min(bas, barre->maximum())) << "the page scrolled back after a fan choice";
    p.page->Fermer();
}

// The keyboard moves the floor selected, not the highlight alone: from
// floor N5 of Tilleuls VH2, each key leaves highlighted the floor the
// product panel shows (its flow, the panel beside or under its row). So
// does the mouse, whatever happens between a press and its release.
TEST(PageColonneEcran, ClavierEtSourisChoisissentLEtageSurligne)
{
    const std::pair<int, Qt::KeyboardModifiers> touches[] = {
        {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_PageUp, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Home, Qt::ControlModifier}, {Qt::Key_End, Qt::ControlModifier},
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Tab, Qt::NoModifier}};
    for (const QSize fenetre : {QSize(1008, 729), QSize(1600, 1000)}) {
        PageALaTaille p(fenetre);
        ASSERT_TRUE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2")));
        Platform::Grille *g = p.page->GrilleEtages();
        // N5, by its reference line.
        int n5 = -1;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 2) && g->item(r, 2)->text().contains(QStringLiteral("VH2-N5")))
                n5 = r;
        ASSERT_GT(n5, 1);
        const TColonne *conduit = TSessionColonne::conduit(QStringLiteral("VH2"));
        ASSERT_NE(conduit, nullptr);
        // The keys reach the grid the click gave the focus to.
        p.principale->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.principale.get()));
        for (const auto &[touche, modificateurs] : touches) {
            const std::string cas = p.taille.toStdString() + " key " + QKeySequence(touche | modificateurs).toString().toStdString();
            ClicCellule(*g, n5, 0);
            ASSERT_EQ(p.page->NumEtageSelectionne(), n5) << cas;
            ASSERT_TRUE(g->hasFocus()) << cas;
            QTest::keyClick(g, static_cast<Qt::Key>(touche), modificateurs);
            QApplication::processEvents();
            const int surlignee = g->currentRow();
            const QModelIndexList lignes = g->selectionModel()->selectedRows();
            ASSERT_EQ(lignes.size(), 1) << cas;
            EXPECT_EQ(lignes.front().row(), surlignee) << cas;
            EXPECT_EQ(p.page->NumEtageSelectionne(), surlignee) << cas;
            if (surlignee > 0) {
                const TEtage *etage = TSessionColonne::etage(*conduit, surlignee);
                ASSERT_NE(etage, nullptr) << cas;
                EXPECT_EQ(p.page->findChild<QLineEdit *>(QStringLiteral("ed_debit_onglet"))->text(), QString::number(etage->Debit)) << cas;
            }
            p.verifiePanneaux(cas);
        }
        // The mouse: a press on a row taken across to the next row and
        // released there, or taken out of the grid; the press's row is the
        // floor selected and the one highlighted.
        for (const int arrivee : {+1, -1}) {
            const std::string cas = p.taille.toStdString() + (arrivee > 0 ? " drag to the next row" : " drag out of the grid");
            ClicCellule(*g, n5, 0);
            g->scrollTo(g->model()->index(n5 - 1, 0));
            QApplication::processEvents();
            const QRect depart = g->visualRect(g->model()->index(n5 - 1, 0));
            ASSERT_TRUE(g->viewport()->rect().contains(depart.center())) << cas;
            const QPoint fin = arrivee > 0 ? g->visualRect(g->model()->index(n5, 0)).center() : QPoint(depart.center().x(), -40);
            QTest::mousePress(g->viewport(), Qt::LeftButton, {}, depart.center());
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(g->viewport(), depart.center() + (fin - depart.center()) * i / 4);
            QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, fin);
            QApplication::processEvents();
            EXPECT_EQ(g->currentRow(), n5 - 1) << cas;
            EXPECT_EQ(p.page->NumEtageSelectionne(), n5 - 1) << cas;
            p.verifiePanneaux(cas);
        }
        p.page->Fermer();
    }
}

// The main window on the smallest screen the program is made for, a work
// area of 1008 x 729 under a window manager's title bar: its smallest size
// lets the whole window fit, maximised (the title bar alone) or not (a
// title bar and borders); on a screen with room it stays the designed
// 1008 x 729 (a 1024 x 768 window with a Windows frame). At those sizes the
// column page's commands are whole, « Valider le conduit » among them, on a
// floor and on the fan row, with a help text shown too. Opened by the
// program on a screen too small for its designed size, the window is
// brought within the work area.
TEST(PageColonneEcran, FenetreTientDansLaZoneDeTravail)
{
    struct Cas {
        QSize zone;
        QMargins cadre;
        QSize minimum;
    };
    const Cas tailles[] = {
        {{1008, 729}, {0, 19, 0, 0}, {1008, 710}},    // maximised under its title bar
        {{1008, 729}, {1, 20, 1, 5}, {1006, 704}},    // a title bar and borders
        {{1008, 729}, {}, {1008, 729}},               // no window manager
        {{1024, 768}, {8, 31, 8, 8}, {1008, 729}},    // the designed window, just held
        {{1024, 767}, {8, 31, 8, 8}, {1008, 728}},    // a pixel short in height
        {{1023, 768}, {8, 31, 8, 8}, {1007, 729}},    // a pixel short in width
        {{1920, 1080}, {8, 31, 8, 8}, {1008, 729}},
    };
    for (const Cas &c : tailles) {
        EXPECT_EQ(TfrmPrincipale::TailleMinimale(c.zone, c.cadre), c.minimum)
            << c.zone.width() << "x" << c.zone.height() << " frame " << c.cadre.left() << "," << c.cadre.top() << ","
            << c.cadre.right() << "," << c.cadre.bottom();
    }

    {
        // Opened as the program opens it on a screen smaller than the
        // designed window (the test screen): the whole window, frame
        // included, within the work area, at the largest size it holds.
        TfrmPrincipale f(QStringList{});
        f.montreDansLaZoneDeTravail();
        QApplication::processEvents();
        const QRect zone = f.screen()->availableGeometry();
        const QMargins cadre = f.windowHandle()->frameMargins();
        ASSERT_TRUE(zone.width() < 1008 + cadre.left() + cadre.right() || zone.height() < 729 + cadre.top() + cadre.bottom())
            << "the test screen holds the designed window: nothing to bring within it";
        EXPECT_TRUE(zone.contains(f.frameGeometry())) << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
                                                      << f.frameGeometry().width() << "x" << f.frameGeometry().height();
        EXPECT_EQ(f.size(), QSize(std::min(1008, zone.width() - cadre.left() - cadre.right()),
                                  std::min(729, zone.height() - cadre.top() - cadre.bottom())));
    }

    for (const QSize client : {QSize(1008, 710), QSize(1006, 704)}) {
        PageALaTaille p(QSize(1008, 729));
        // The window's own screen and frame give its smallest size.
        const QScreen *ecran = p.principale->screen();
        ASSERT_NE(ecran, nullptr);
        const QSize place = ecran->availableGeometry().size().shrunkBy(p.principale->windowHandle()->frameMargins());
        EXPECT_EQ(p.principale->minimumSize(), QSize(std::min(1008, place.width()), std::min(729, place.height())));
        // The test screen is not that small: the column page's host is
        // given the client area of the window at that smallest size.
        QWidget *hote = p.principale->hote(TfrmPrincipale::kPageConduit);
        hote->setMaximumSize(client);
        QApplication::processEvents();
        ASSERT_TRUE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2")));
        ASSERT_EQ(hote->size(), client);
        const QWidget *droite = p.page->findChild<QWidget *>(QStringLiteral("AdvGlowButton2"))->parentWidget();
        const auto verifie = [&](const std::string &quand) {
            const std::string cas = p.taille.toStdString() + " " + quand;
            int boutons = 0;
            for (const QAbstractButton *b : droite->findChildren<QAbstractButton *>())
                if (b->isVisible()) {
                    ++boutons;
                    EXPECT_EQ(b->visibleRegion().boundingRect(), b->rect()) << cas << ": " << b->text().toStdString() << " cut";
                }
            EXPECT_GE(boutons, 9) << cas;
        };
        verifie("lowest floor");
        p.page->SelectionnerEtage(0);
        QApplication::processEvents();
        verifie("fan row");
        // A help picture of the fan page shown.
        QAbstractButton *aide = nullptr;
        for (QAbstractButton *b : p.page->findChildren<QAbstractButton *>())
            if (!aide && b->isVisible() && b->objectName().startsWith(QLatin1String("Image")))
                aide = b;
        ASSERT_NE(aide, nullptr);
        aide->click();
        QApplication::processEvents();
        ASSERT_TRUE(p.page->findChild<QWidget *>(QStringLiteral("pnAide"))->isVisible());
        verifie("fan row, help shown");
        p.capture(QStringLiteral("plus_petite_fenetre_%1x%2").arg(client.width()).arg(client.height()), hote);
        p.page->Fermer();
    }
}
