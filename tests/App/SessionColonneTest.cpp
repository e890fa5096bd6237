// A whole working session on one program instance: conduits of both kinds
// opened one after the other, every dialog of every floor opened and
// abandoned, the wizard run for a supply conduit and then an extraction
// conduit, the extraction conduits opened again. Each dialog shows its own
// conduit's title and values, each floor offers the sizes it offered at the
// start, the wizard's fields are all open to input, and the study saves as
// the file it was opened from (apart from the conduits the wizard made).
#include <gtest/gtest.h>

#include "SaisieDialogue.h"
#include "SessionColonne.h"

#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "Platform/Ui/Grille.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <vector>

namespace {

const QString kBelvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");

QByteArray Fichier(const QString &exemple)
{
    QFile f(TestSupport::sourcePath(QStringLiteral("Exemples/") + exemple));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Texte(QDialog &d, const char *nom)
{
    const auto *e = d.findChild<QLineEdit *>(QLatin1String(nom));
    return e ? e->text() : QStringLiteral("<absent>");
}

int Valeur(QDialog &d, const char *nom)
{
    const auto *s = d.findChild<QSpinBox *>(QLatin1String(nom));
    return s ? s->value() : -1;
}

// Every cell of a result grid, as the user reads it.
QStringList Cellules(const Platform::Grille *g)
{
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList ligne;
        for (int c = 0; c < g->columnCount(); ++c)
            ligne << g->cellule(c, r);
        l << ligne.join(QLatin1Char(';'));
    }
    return l;
}

std::vector<TColonne *> Conduits(uint8_t type)
{
    std::vector<TColonne *> c;
    if (BatimentEnCours)
        for (TColonne *col : *BatimentEnCours)
            if (col->TypeColonne == type)
                c.push_back(col);
    return c;
}

struct TListesOffertes {
    std::map<int, QStringList> parEtage; // floor number -> the shown grid's cells
};

class SessionColonne : public ::testing::Test {
protected:
    TSessionColonne s;

    std::string ou(const TColonne &c, int n = -1) const
    {
        return c.NomColonne.toStdString() + (n >= 0 ? " floor " + std::to_string(n) : std::string());
    }

    // Each floor selected: the sizes its active grid offers.
    TListesOffertes listes(TColonne &c)
    {
        TListesOffertes l;
        for (const TEtage *e : c) {
            if (e->Nature == NatureDefaut || e->Nature == NatureTourelle)
                continue;
            s.page->SelectionnerEtage(e->NumEtage);
            const int onglet = s.page->OngletActif();
            if (onglet >= 0 && onglet < kNombreGrillesColonne)
                l.parEtage[e->NumEtage] = Cellules(s.page->GrilleResultats(static_cast<TGrilleColonne>(onglet)));
        }
        return l;
    }

    // Every dialog of every floor and of the conduit opened and abandoned,
    // each checked for its conduit's title and values.
    void dialogues(TColonne &c)
    {
        const QString titre = QStringLiteral("Initialisation Conduit : ") + c.NomColonne;
        const bool amenee = c.TypeColonne == 1;
        for (TEtage *e : c) {
            if (e->Nature == NatureDefaut || e->Nature == NatureTourelle)
                continue;
            const int n = e->NumEtage;
            s.page->SelectionnerEtage(n);
            s.page->GrilleEtages()->setCurrentCell(n, 2);
            EXPECT_TRUE(TSessionColonne::pendantDialogue([&] { s.page->AdvToolButton1Click(); }, [&](QDialog &d) {
                EXPECT_EQ(d.windowTitle(), titre) << ou(c, n);
                EXPECT_EQ(Texte(d, "ed_deb_volet"), QString::number(e->Debit)) << ou(c, n);
                EXPECT_EQ(Valeur(d, "ed_vit_volet"), static_cast<int>(e->Vitesse)) << ou(c, n);
                const auto *decalage = d.findChild<QLabel *>(QStringLiteral("lbDecalageV"));
                ASSERT_NE(decalage, nullptr);
                EXPECT_EQ(decalage->text().contains(QStringLiteral("plinthe")), amenee) << ou(c, n);
            })) << ou(c, n);
            EXPECT_TRUE(TSessionColonne::pendantDialogue([&] { s.page->miOptionEtageClick(); }, [&](QDialog &d) {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Définition de l'étage")) << ou(c, n);
                const QString repere = Texte(d, "edRepereVolet");
                EXPECT_TRUE(e->ComposantPose && !e->RepereVolet.isEmpty() ? repere == e->RepereVolet
                                                                           : repere.startsWith(c.NomColonne + QLatin1Char('-')))
                    << ou(c, n) << " " << repere.toStdString();
            })) << ou(c, n);
        }
        EXPECT_TRUE(TSessionColonne::pendantDialogue(
            [&] { s.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click(); }, [&](QDialog &d) {
                EXPECT_EQ(d.windowTitle(), titre) << ou(c);
                const TEtage *defauts = nullptr;
                for (const TEtage *e : c)
                    if (e->Nature == NatureDefaut)
                        defauts = e;
                ASSERT_NE(defauts, nullptr);
                EXPECT_EQ(Texte(d, "ed_deb_volet"), QString::number(defauts->Debit)) << ou(c);
                if (d.findChild<QWidget *>(QStringLiteral("ed_l"))->isVisible()) {
                    EXPECT_EQ(Texte(d, "ed_l"), QString::number(c.LargeurConduit)) << ou(c);
                    EXPECT_EQ(Texte(d, "ed_h"), QString::number(c.ProfondeurConduit)) << ou(c);
                }
            })) << ou(c);
        s.page->SelectionnerEtage(0);
        const TEtage *tourelle = TSessionColonne::etage(c, 0);
        if (tourelle && tourelle->ComposantPose)
            for (uint8_t mode : {uint8_t{4}, uint8_t{5}})
                TSessionColonne::pendantDialogue([&] { s.page->EditeReseauTourelle(mode); }, [](QDialog &) {});
    }

    // The wizard of a new conduit of that type, its fields checked at each
    // step and the conduit created with 3 levels.
    void assistant(uint8_t type)
    {
        const bool amenee = type == 1;
        const TColonne *nouveau = nullptr;
        // The project page opens the wizard of the conduit it creates.
        EXPECT_TRUE(TSessionColonne::pendantDialogue([&] { s.gestion->NouveauConduit(type); }, [&](QDialog &d) {
            nouveau = Conduits(type).back();
            ASSERT_EQ(nouveau->Count(), 0);
            const auto champsOuverts = [&d](const char *etape) {
                for (const QLineEdit *e : d.findChildren<QLineEdit *>())
                    if (e->isVisible() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())) {
                        EXPECT_TRUE(e->isEnabled() && !e->isReadOnly()) << etape << " " << e->objectName().toStdString();
                    }
                for (const QSpinBox *e : d.findChildren<QSpinBox *>())
                    if (e->isVisible()) {
                        EXPECT_TRUE(e->isEnabled()) << etape << " " << e->objectName().toStdString();
                    }
            };
            champsOuverts("step 1");
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Initialisation Conduit : ") + nouveau->NomColonne);
            SaisieDialogue::Tape(d, "Edit2", QStringLiteral("3"));
            SaisieDialogue::Clic(d, "btSuivant");
            champsOuverts("step 2");
            SaisieDialogue::Tape(d, "ed_l", QStringLiteral("600"));
            SaisieDialogue::Tape(d, "ed_h", QStringLiteral("400"));
            SaisieDialogue::Clic(d, "btSuivant");
            champsOuverts("step 3");
            // The start values of this conduit's type, not the last conduit's.
            EXPECT_EQ(Valeur(d, "seVitesseKrabel"), amenee ? 5 : 8);
            EXPECT_EQ(d.findChild<QSpinBox *>(QStringLiteral("seVitesseKrabel"))->maximum(),
                      amenee ? 5 : ParametresExpert().VitesseMaxi());
            EXPECT_EQ(Texte(d, "edDebitKrabel"), QStringLiteral("3600"));
            const auto *decalage = d.findChild<QLabel *>(QStringLiteral("lbDecalageV"));
            ASSERT_NE(decalage, nullptr);
            EXPECT_EQ(decalage->text().contains(QStringLiteral("plinthe")), amenee);
            SaisieDialogue::Clic(d, "btSuivant");
            SaisieDialogue::Clic(d, "bt_valid_col");
        }));
        ASSERT_NE(nouveau, nullptr);
        ASSERT_EQ(s.principale->FPage, TfrmPrincipale::kPageConduit);
        EXPECT_GT(nouveau->Count(), 4);
        if (!amenee) {
            // The new conduit's first shutter placed, then its fan row: both
            // fan pages offered, their tabs drawn.
            s.page->SelectionnerEtage(1);
            const int onglet = s.page->OngletActif();
            ASSERT_GE(onglet, 0);
            ASSERT_LT(onglet, kNombreGrillesColonne);
            s.page->ChoisitTaille(static_cast<TGrilleColonne>(onglet), 1);
            s.page->SelectionnerEtage(0);
            QApplication::processEvents();
            QTabWidget *pager = s.page->Pager();
            for (const char *legende : {"Tourelle", "Caisson"}) {
                int i = 0;
                while (i < pager->count() && pager->tabText(i) != QLatin1String(legende))
                    ++i;
                ASSERT_LT(i, pager->count()) << legende;
                EXPECT_TRUE(pager->isTabVisible(i)) << legende;
                EXPECT_GT(pager->tabBar()->tabRect(i).width(), 0) << legende;
            }
        }
        s.quitte();
    }
};

} // namespace

TEST_F(SessionColonne, ChaqueDialogueSonConduitEtLEtudeInchangee)
{
    ASSERT_TRUE(s.ouvreEtude(kBelvedere));
    const int conduitsAvant = BatimentEnCours->Count();
    std::map<QString, TListesOffertes> depart;
    // Every conduit of both kinds, every dialog on each.
    for (uint8_t type : {uint8_t{0}, uint8_t{1}})
        for (TColonne *c : Conduits(type)) {
            s.entre(*c);
            ASSERT_EQ(s.principale->FPage, TfrmPrincipale::kPageConduit) << ou(*c);
            if (type == 0)
                depart[c->NomColonne] = listes(*c);
            dialogues(*c);
            s.quitte();
        }
    // A new supply conduit, then a new extraction conduit.
    assistant(1);
    assistant(0);
    // Every extraction conduit again: its own sizes, its own dialogs.
    for (TColonne *c : Conduits(0)) {
        if (!depart.count(c->NomColonne))
            continue;
        s.entre(*c);
        const TListesOffertes l = listes(*c);
        for (const auto &[n, cellules] : depart[c->NomColonne].parEtage)
            EXPECT_EQ(l.parEtage.at(n), cellules) << ou(*c, n);
        dialogues(*c);
        s.quitte();
    }
    // The study without the two new conduits saves as the file it came from.
    while (BatimentEnCours->Count() > conduitsAvant)
        BatimentEnCours->Delete(BatimentEnCours->Count() - 1);
    EXPECT_TRUE(s.etude() == Fichier(kBelvedere)) << s.differences(kBelvedere).toStdString();
}
