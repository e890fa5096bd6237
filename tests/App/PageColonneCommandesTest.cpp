// The column page's conduit commands driven on the sample conduits: the
// section optimisation and the automatic Krabel replacement (both behind
// buttons the page keeps hidden), the outlet page of a supply conduit, and
// the fan row's network buttons on every fan format.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "ColumnDesign/Engine/OptimisationConduit.h"
#include "ColumnDesign/Engine/RemplacementKrabel.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

using namespace ProgrammeColonne;

namespace {

const QString kVersion = QString::fromLatin1(Platform::kVersionText);

QByteArray Etude() { return EcritEtude(*BatimentEnCours, kVersion, false); }

QPushButton *Bouton(const Programme &p, const char *nom) { return p.page->findChild<QPushButton *>(QLatin1String(nom)); }

// The floor row's background as the user sees it (invalid: none).
QColor Fond(const Programme &p, int ligne)
{
    const QTableWidgetItem *item = p.page->GrilleEtages()->item(ligne, 0);
    return item && item->background().style() != Qt::NoBrush ? item->background().color() : QColor();
}

// A copy of the conduit as it stands, to run an engine road on.
std::unique_ptr<TColonne> Copie(const TColonne &c)
{
    auto copie = std::make_unique<TColonne>(c.NumColonne, c.TypeColonne);
    CopieColonne(c, *copie);
    return copie;
}

} // namespace

// "Optimisation de la taille du conduit." on Tilleuls VH1: the section
// proposed for its shutters; No recomputes and changes nothing; Yes writes
// it into the page's fields, the conduit's defaults, the conduit and every
// shutter floor, whose sizes are chosen again with it.
TEST(PageColonneCommandes, OptimisationDuConduitNonPuisOui)
{
    Programme p(true);
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    QPushButton *optimisation = Bouton(p, "bt_optimisation_conduit");
    ASSERT_NE(optimisation, nullptr);
    EXPECT_FALSE(optimisation->isVisible());
    const TPropositionConduit attendue = PropositionSectionConduit(*vh1, Lst_Volets());
    ASSERT_TRUE(attendue.Proposee);
    ASSERT_NE(attendue.Largeur, vh1->LargeurConduit);

    const QByteArray avant = Etude();
    p.messages.clear();
    p.reponse = Platform::Answer::No;
    optimisation->click();
    ASSERT_EQ(p.messages, QStringList{attendue.Question()});
    EXPECT_TRUE(Etude() == avant);
    EXPECT_EQ(p.page->findChild<QLineEdit *>(QStringLiteral("ed_dimX"))->text(), QString::number(vh1->LargeurConduit));

    std::vector<TEtage *> volets;
    for (TEtage *e : *vh1)
        if (e->ComposantPose && (e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat))
            volets.push_back(e);
    ASSERT_FALSE(volets.empty());
    p.messages.clear();
    p.reponse = Platform::Answer::Yes;
    p.page->SelectionnerEtage(3);
    optimisation->click();
    ASSERT_FALSE(p.messages.isEmpty());
    EXPECT_EQ(p.messages.front(), attendue.Question());
    EXPECT_EQ(p.page->findChild<QLineEdit *>(QStringLiteral("ed_dimX"))->text(), QString::number(attendue.Largeur));
    EXPECT_EQ(p.page->findChild<QLineEdit *>(QStringLiteral("Ed_dimY"))->text(), QString::number(attendue.Profondeur));
    EXPECT_EQ(vh1->LargeurConduit, attendue.Largeur);
    EXPECT_EQ(vh1->ProfondeurConduit, attendue.Profondeur);
    for (const TEtage *e : *vh1)
        if (e->Nature == NatureDefaut || e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureHovimat) {
            EXPECT_EQ(e->LargeurConduit, attendue.Largeur) << int(e->NumEtage);
            EXPECT_EQ(e->ProfondeurConduit, attendue.Profondeur) << int(e->NumEtage);
        }
    // Every shutter is chosen again in its list for the new section: kept,
    // with a size that list offers (flagged when it is not its former one).
    for (const TEtage *e : volets)
        EXPECT_TRUE(e->ComposantPose) << int(e->NumEtage);
    // The floor selected before is clicked again, and the conduit's worst
    // scenario is shown for the new section.
    EXPECT_EQ(p.page->NumEtageSelectionne(), 3);
    EXPECT_FALSE(p.page->findChild<QLabel *>(QStringLiteral("lbScenarioDefavorise"))->text().isEmpty());
    Capture(p.principale.get(), QStringLiteral("commande_optimisation_conduit"));
}

// "Remplacer Dujamirs par Krabels": a conduit without a Dujamir is told so
// and asked nothing; No changes nothing, colours included; Yes replaces each
// Dujamir as the engine decides from the floor's own data, paints the floors
// left with their Dujamir light red, warns with the counts, and the conduit
// is chosen again and recomputed.
TEST(PageColonneCommandes, RemplacementDesDujamirsParDesKrabels)
{
    Programme p(true);
    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2")), nullptr);
    QPushButton *krabels = Bouton(p, "btKrabelAuto");
    ASSERT_NE(krabels, nullptr);
    EXPECT_FALSE(krabels->isVisible());
    p.messages.clear();
    p.reponse = Platform::Answer::Yes;
    krabels->click();
    EXPECT_EQ(p.messages, QStringList{MessagePasDeDujamirs()});

    TColonne *vh2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH2"));
    ASSERT_NE(vh2, nullptr);
    const int lignes = p.page->GrilleEtages()->rowCount();
    const QByteArray avant = Etude();
    std::vector<QColor> fonds;
    for (int r = 0; r < lignes; ++r)
        fonds.push_back(Fond(p, r));
    p.messages.clear();
    p.reponse = Platform::Answer::No;
    krabels->click();
    EXPECT_EQ(p.messages, QStringList{QuestionRemplacementKrabels()});
    EXPECT_TRUE(Etude() == avant);
    for (int r = 0; r < lignes; ++r)
        EXPECT_EQ(Fond(p, r), fonds[static_cast<std::size_t>(r)]) << r;

    // One Dujamir stored with a flow no size of either range passes: it is
    // found in neither and stays, painted and counted. What the engine makes
    // of the conduit's Dujamirs:
    for (TEtage *e : *vh2)
        if (e->NumEtage == 4)
            e->Debit = 400000;
    auto copie = Copie(*vh2);
    TListesResultatsVolets listes;
    const TRemplacementKrabel attendu = RemplaceDujamirsParKrabels(*copie, Lst_Volets(), listes);
    std::vector<int> dujamirs;
    for (const TEtage *e : *vh2)
        if (e->Nature == NatureVolet && e->ComposantPose && e->FamilleVolet == 0)
            dujamirs.push_back(e->NumEtage);
    ASSERT_FALSE(dujamirs.empty());
    ASSERT_EQ(attendu.EtagesSignales, std::vector<int>{4});
    ASSERT_EQ(attendu.NonTrouvees, 1);

    p.messages.clear();
    p.reponse = Platform::Answer::Yes;
    krabels->click();
    ASSERT_GE(p.messages.size(), 1);
    EXPECT_EQ(p.messages.front(), QuestionRemplacementKrabels());
    EXPECT_TRUE(p.messages.contains(QString(attendu.Avertissement()).remove(QLatin1Char('\r'))))
        << p.messages.join(QLatin1Char('|')).toStdString();
    // The row the user had (the lowest floor, selected on opening) is
    // clicked again once every shutter was chosen again.
    EXPECT_EQ(p.page->NumEtageSelectionne(), lignes - 1);
    // For the picture: the painted floor in view below the floor above it.
    p.page->SelectionnerEtage(3);
    p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"))->hide();
    Capture(p.principale.get(), QStringLiteral("commande_remplacement_krabels"));
    const QColor rouge(0xFF, 0xB7, 0xB7);
    for (int n : dujamirs) {
        const TEtage *e = Etage(*vh2, n);
        ASSERT_NE(e, nullptr);
        const bool signale = std::find(attendu.EtagesSignales.begin(), attendu.EtagesSignales.end(), n)
                             != attendu.EtagesSignales.end();
        EXPECT_EQ(e->FamilleVolet, signale ? 0 : 1) << n;
        EXPECT_TRUE(e->ComposantPose) << n;
        EXPECT_EQ(Fond(p, n), signale ? rouge : QColor(Qt::white)) << n;
    }
    for (int r = 0; r < lignes; ++r) {
        if (std::find(dujamirs.begin(), dujamirs.end(), r) == dujamirs.end()) {
            EXPECT_EQ(Fond(p, r), QColor(Qt::white)) << r;
        }
    }
}

namespace {

// The outlet page of the fan row shown.
void PageSouche(Programme &p)
{
    p.page->SelectionnerEtage(0);
    QTabWidget *pager = p.page->Pager();
    for (int i = 0; i < pager->count(); ++i)
        if (pager->tabText(i) == QStringLiteral("Souche"))
            pager->setCurrentIndex(i);
}

void Choisit(Programme &p, const char *liste, int indice)
{
    auto *c = p.page->findChild<QComboBox *>(QLatin1String(liste));
    ASSERT_NE(c, nullptr) << liste;
    ASSERT_LT(indice, c->count()) << liste;
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

QString Liste(const Programme &p, const char *liste)
{
    return p.page->findChild<QComboBox *>(QLatin1String(liste))->currentText();
}

// Tilleuls VB2 opened: its fan row, which holds a roof outlet.
const TEtage *TourelleVB2(Programme &p)
{
    TColonne *vb2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2"));
    return vb2 ? Etage(*vb2, 0) : nullptr;
}

} // namespace

// Looking at other outlets is not choosing one: every size of each of the
// outlet page's five lists and each outlet kind tried on Tilleuls VB2, the
// page left without "Valider la sélection", and the study is as it was.
TEST(PageColonneCommandes, ListesDeLaSoucheSansValiderEtudeInchangee)
{
    Programme p(true);
    const TEtage *tourelle = TourelleVB2(p);
    ASSERT_NE(tourelle, nullptr);
    ASSERT_TRUE(tourelle->ComposantPose);
    const QByteArray avant = Etude();
    PageSouche(p);
    for (const char *liste : {"cbLargeurSG", "cbHauteurSG", "cbLargeurSP", "cbHauteurSP", "cbProfondeurSP"}) {
        const int n = p.page->findChild<QComboBox *>(QLatin1String(liste))->count();
        ASSERT_GT(n, 1) << liste;
        for (int i = n - 1; i >= 0; --i)
            Choisit(p, liste, i);
        EXPECT_TRUE(Etude() == avant) << liste;
    }
    for (int i : {0, 2, 1}) {
        auto *bouton = p.page->findChild<QRadioButton *>(QStringLiteral("rgSelectionSouche_%1").arg(i));
        ASSERT_NE(bouton, nullptr) << i;
        bouton->click();
        EXPECT_TRUE(Etude() == avant) << "kind " << i;
    }
    p.page->Fermer();
    EXPECT_TRUE(Etude() == avant);
}

// The outlet stored in the fan row is what the check after a recalculation
// computes, not the size the outlet page's lists show: another size looked
// at (its total pressure drop shown beside it) and not validated, a floor
// selected and its « Option de l'étage » abandoned (the conduit computed
// again, the lists still holding that size) leaves the study as it was.
TEST(PageColonneCommandes, SoucheNonValideeHorsDeLaVerification)
{
    Programme p(true);
    const TEtage *tourelle = TourelleVB2(p);
    ASSERT_NE(tourelle, nullptr);
    ASSERT_TRUE(tourelle->ComposantPose);
    ASSERT_GE(tourelle->FormatVentil, 1);
    ASSERT_LE(tourelle->FormatVentil, 3);
    const QByteArray avant = Etude();
    const long long pdc = static_cast<long long>(tourelle->Pdc);
    PageSouche(p);
    const char *liste = tourelle->FormatVentil == 1 ? "cbLargeurSP" : "cbLargeurSG";
    auto *largeurs = p.page->findChild<QComboBox *>(QLatin1String(liste));
    ASSERT_NE(largeurs, nullptr);
    ASSERT_GT(largeurs->count(), 1);
    const int autre = largeurs->itemText(0) == QString::number(tourelle->DimensionX) ? largeurs->count() - 1 : 0;
    Choisit(p, liste, autre);
    const QString montree = Liste(p, liste);
    const auto *total = p.page->findChild<QLabel *>(QStringLiteral("lbPDCTotalSouche"));
    ASSERT_NE(total, nullptr);
    ASSERT_NE(total->text(), QString::number(pdc)) << "the size shown gives another drop";
    p.page->SelectionnerEtage(2);
    p.page->GrilleEtages()->setCurrentCell(2, 2);
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    p.page->miOptionEtageClick();
    ASSERT_EQ(Liste(p, liste), montree);
    EXPECT_TRUE(Etude() == avant);
}

// The outlet's figures follow the size lists and the kind clicked at once,
// from the conduit's duty as it stands: no scenario is computed again for
// them (the scenario summary is not rebuilt), and what is shown is the
// outlet of the lists (its total the conduit's vertical network plus the
// outlet's own pressure drop).
TEST(PageColonneCommandes, SoucheSuitSesListesSansCalculDesScenarios)
{
    Programme p(true);
    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2")), nullptr);
    PageSouche(p);
    QSignalSpy calculs(&ResumeScenarios(), &QAbstractItemModel::modelReset);
    const auto texte = [&p](const char *nom) { return p.page->findChild<QLabel *>(QLatin1String(nom))->text(); };
    const int reseau = texte("lbPDCReseauSouche").toInt();
    QStringList souches;
    for (const char *liste : {"cbLargeurSG", "cbHauteurSG"}) {
        const int n = p.page->findChild<QComboBox *>(QLatin1String(liste))->count();
        ASSERT_GT(n, 1) << liste;
        for (const int i : {0, n - 1}) {
            Choisit(p, liste, i);
            EXPECT_EQ(calculs.count(), 0) << liste << " " << i;
            bool nombre = false;
            const int souche = texte("lbPDCSouche").toInt(&nombre);
            EXPECT_TRUE(nombre) << texte("lbPDCSouche").toStdString();
            EXPECT_NEAR(texte("lbPDCTotalSouche").toInt(), reseau + souche, 1);
            souches << texte("lbPDCSouche");
        }
    }
    souches.removeDuplicates();
    EXPECT_GT(souches.size(), 1) << "the figures did not follow the lists";
    for (int i : {0, 2, 1}) {
        p.page->findChild<QRadioButton *>(QStringLiteral("rgSelectionSouche_%1").arg(i))->click();
        EXPECT_EQ(calculs.count(), 0) << "kind " << i;
    }
}

// On the supply conduits under a box fan (Belvédère VB1 to VB3) the outlet
// page shows figures beside its captions: the flow, the vertical network,
// the outlet's pressure drop and the total, as numbers.
TEST(PageColonneCommandes, SoucheDesConduitsACaissonMontreSesChiffres)
{
    Programme p(true);
    for (const char *conduit : {"VB1", "VB2", "VB3"}) {
        TColonne *c = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QLatin1String(conduit));
        ASSERT_NE(c, nullptr) << conduit;
        ASSERT_GT(Etage(*c, 0)->FormatVentil, 3) << conduit;
        PageSouche(p);
        for (const char *nom : {"lbPDCReseauSouche", "lbPDCSouche", "lbPDCTotalSouche"}) {
            const QString t = p.page->findChild<QLabel *>(QLatin1String(nom))->text();
            bool nombre = false;
            t.toInt(&nombre);
            EXPECT_TRUE(nombre) << conduit << " " << nom << ": " << t.toStdString();
        }
        EXPECT_GT(p.page->findChild<QLineEdit *>(QStringLiteral("edDebitMaxSouche"))->text().toInt(), 0) << conduit;
        EXPECT_TRUE(p.page->findChild<QLabel *>(QStringLiteral("lbVitesseSoucheTexte"))->text().startsWith(QStringLiteral("Vitesse (m/s) = ")))
            << conduit;
        p.page->Fermer();
    }
}

// On a fan row without a product the outlet kind clicked proposes its
// smallest size within 5 m/s; "Valider la sélection" stores the outlet
// shown. Over a supply fan, the stored outlet takes the fan's place and the
// fan's "Débit au volet" and "Détails des calculs" go.
TEST(PageColonneCommandes, SoucheProposeeParSonTypeEtValidee)
{
    Programme p(true);
    TColonne *vb2 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VB2"));
    ASSERT_NE(vb2, nullptr);
    p.page->SelectionnerEtage(0);
    p.page->miReinitEtageClick();
    TEtage *tourelle = Etage(*vb2, 0);
    ASSERT_FALSE(tourelle->ComposantPose);
    PageSouche(p);
    const int Q = p.page->findChild<QLineEdit *>(QStringLiteral("edDebitMaxSouche"))->text().toInt();
    ASSERT_GT(Q, 0);
    const TListesTaillesSorties &tailles = ListesTaillesSorties();
    for (const auto type : {TypeSouche::KH514Seule, TypeSouche::DeuxKH514, TypeSouche::KT514}) {
        TDimensionsSouche attendue;
        double vitesse = 0.0;
        ASSERT_TRUE(DimensionnerSoucheGrille(*vb2, Lst_Grilles(), type, Q, tailles.cbLargeurSP, tailles.cbHauteurSP,
                                             tailles.cbProfondeurSP, attendue, vitesse));
        // Another size shown first, as the user left it.
        const bool kt = type == TypeSouche::KT514;
        Choisit(p, kt ? "cbLargeurSP" : "cbLargeurSG", 0);
        p.page->findChild<QRadioButton *>(QStringLiteral("rgSelectionSouche_%1").arg(static_cast<int>(type)))->click();
        EXPECT_EQ(Liste(p, kt ? "cbLargeurSP" : "cbLargeurSG"), QString::number(attendue.Largeur));
        EXPECT_EQ(Liste(p, kt ? "cbHauteurSP" : "cbHauteurSG"), QString::number(attendue.Hauteur));
        if (kt) {
            EXPECT_EQ(Liste(p, "cbProfondeurSP"), QString::number(attendue.Profondeur));
        } else {
            // The figures shown are those of the size proposed: a KH 514 of
            // W x H passes q = Q / 2 (two grilles) or Q through
            // (W/1000 - 0.04) x (H/1000 - 0.14) m2, for q² x 5.015e-7 / S² Pa.
            const double S = (attendue.Largeur / 1000.0 - 0.04) * (attendue.Hauteur / 1000.0 - 0.14);
            const double q = type == TypeSouche::DeuxKH514 ? Q / 2.0 : Q;
            EXPECT_NEAR(p.page->findChild<QLabel *>(QStringLiteral("lbPDCSouche"))->text().toDouble(),
                        q * q * 5.015e-7 / (S * S), 0.5);
        }
        EXPECT_FALSE(tourelle->ComposantPose);
    }
    p.page->findChild<QRadioButton *>(QStringLiteral("rgSelectionSouche_1"))->click();
    Bouton(p, "btValiderSouche")->click();
    EXPECT_TRUE(tourelle->ComposantPose);
    EXPECT_EQ(tourelle->FormatVentil, 2);
    EXPECT_EQ(QString::number(tourelle->DimensionX), Liste(p, "cbLargeurSG"));
    Capture(p.principale.get(), QStringLiteral("commande_souche_validee"));

    // Belvédère VB1's supply fan replaced by the outlet validated over it.
    TColonne *vb1 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VB1"));
    ASSERT_NE(vb1, nullptr);
    ASSERT_TRUE(Etage(*vb1, 0)->ComposantPose);
    ASSERT_GT(Etage(*vb1, 0)->FormatVentil, 3);
    QPushButton *debit = Bouton(p, "btDebitOptimise");
    QPushButton *details = Bouton(p, "btDetailsCalculs");
    ASSERT_TRUE(debit->isEnabled());
    ASSERT_TRUE(details->isEnabled());
    PageSouche(p);
    Bouton(p, "btValiderSouche")->click();
    EXPECT_GE(Etage(*vb1, 0)->FormatVentil, 1);
    EXPECT_LE(Etage(*vb1, 0)->FormatVentil, 3);
    EXPECT_FALSE(debit->isEnabled());
    EXPECT_FALSE(details->isEnabled());
    EXPECT_EQ(debit->text(), QStringLiteral("Débit au volet"));
}

// "Réseau de raccordement" refuses only a fan row of format 0, with the
// message; every other format, and "Réseau de refoulement" on every format,
// opens the editor, which abandoned leaves the study as it was.
TEST(PageColonneCommandes, ReseauxDuVentilateurSelonSonFormat)
{
    Programme p(true);
    TColonne *vh1 = p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    TEtage *tourelle = Etage(*vh1, 0);
    p.page->SelectionnerEtage(0);
    for (const bool pose : {true, false})
        for (const uint8_t format : {0, 1, 2, 3, 4, 7, 8, 9, 11, 12, 14, 15, 16, 17}) {
            tourelle->ComposantPose = pose;
            tourelle->FormatVentil = format;
            const QByteArray avant = Etude();
            for (const uint8_t mode : {4, 5}) {
                bool ouvert = false;
                QTimer t;
                t.setInterval(10);
                QObject::connect(&t, &QTimer::timeout, [&] {
                    if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                        ouvert = true;
                        d->reject();
                    }
                });
                t.start();
                p.messages.clear();
                p.page->EditeReseauTourelle(mode);
                t.stop();
                const bool refuse = mode == 4 && format == 0;
                EXPECT_EQ(ouvert, !refuse) << int(format) << " mode " << int(mode) << " placed " << pose;
                EXPECT_EQ(p.messages, refuse ? QStringList{QStringLiteral(
                                                   "Veuillez sélectionner un caisson pour la saisie d'un réseau de "
                                                   "raccordement")}
                                             : QStringList{})
                    << int(format) << " mode " << int(mode);
                EXPECT_TRUE(Etude() == avant) << int(format) << " mode " << int(mode);
            }
        }
}
