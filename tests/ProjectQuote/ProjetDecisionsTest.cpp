// Decisions of the project page: the study commands against the modified
// flag, the conduits, the withdrawn products and the user's answers; opening
// damaged files; the page's states, folders and element labels.
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

using namespace GestionProjetFixtures;
using Platform::Answer;

namespace {

// Both the save in EcritEtudeOuverte and the reads in FichiersEndommagesOuvertsSurUneEtudeModifiee
// pass this same program version, so a study written here is read back as one of this version.
const QString kVersion = QStringLiteral("1.0.0.1");

using Banc = BancControleur;

// The study the commands find: "Base" with, on demand, a conduit, a Zobu
// tunnel shutter (check A) and a Brodimexa opening (check C).
TBatimentTmx &EtudeDeBase(bool conduit, bool retires)
{
    // The study is built apart, then moved into EtudeCourante, which makes it the current study;
    // tests then compare BatimentEnCours with the returned address. Each call replaces the study
    // installed by the previous one, which DevisRefuseSurProduitsRetires relies on.
    auto etude = std::make_unique<TBatimentTmx>(1);
    etude->NomEtude = QStringLiteral("Base");
    if (conduit)
        AjouteEtage(AjouteConduit(*etude, 0, "VH1"), NatureVolet);
    if (retires) {
        // The floor mark given to RepereVolet is the text shown after "niveau" in the combined
        // withdrawn-product list, as in "VH2 : niveau « VH2-P1 »".
        AjouteEtage(AjouteConduit(*etude, 0, "VH2"), NatureZobu).RepereVolet = QStringLiteral("VH2-P1");
        TColonne &vb1 = AjouteConduit(*etude, 1, "VB1");
        // Openings of format 5 are what check C reports. The two marks appear in the list in the
        // order the floors were added.
        for (const char *repere : {"VB1-R+1", "VB1-RDC"}) {
            TEtage &ouvrant = AjouteEtage(vb1, NatureOuvrant);
            ouvrant.FormatVentil = 5;
            ouvrant.RepereVolet = QString::fromUtf8(repere);
        }
    }
    // The returned reference points into the study now owned as current, not into the moved-from
    // pointer.
    return EtudeCourante(std::move(etude));
}

// Writes a study named "Ouverte" with one conduit VH9 and expects the save to succeed. It returns
// the path so a call can fill a path directly, as with FichierEtudeLigneDeCommande. The
// Etude::Ouverte outcome and the command-line case recognise the opened study by this name.
QString EcritEtudeOuverte(const QString &chemin)
{
    TBatimentTmx etude(1);
    etude.NomEtude = QStringLiteral("Ouverte");
    AjouteConduit(etude, 0, "VH9");
    EXPECT_TRUE(EnregistreEtude(etude, chemin, kVersion, true, nullptr));
    return chemin;
}

// Commande picks which controller method a table row runs. Etude is the expected fate of the
// current study: Gardee means the same pointer as before; Remplacee means an empty "Nouvelle
// Etude" at the header step; Ouverte means the file's study at the lists step; Liberee means null
// at the start step.
enum class Commande { Fermer, Nouveau, Ouvrir, Enregistrer };
enum class Etude { Gardee, Remplacee, Ouverte, Liberee };

} // namespace

TEST(ProjetDecisions, TableDesCommandes)
{
    // Each row is one scenario. modifie, conduit and retires set up the study before the command,
    // and the remaining fields say what must have happened after it.
    struct Ligne {
        const char *cas;
        Commande commande;
        bool modifie, conduit, retires;
        std::vector<Answer> reponses;
        QStringList fichiers;     // "ouvre": a readable study, "sauve": a free path, "ko": unwritable, "": cancelled
        QStringList journal;      // kinds of what was asked or shown, in order
        bool resultat;
        Etude etude;
        bool modifieApres;
        bool ecrit;               // the save path holds a study afterwards
    };
    // Short names keep the answer lists in the table readable. Answers are consumed in the order
    // the questions come.
    const Answer O = Answer::Yes, N = Answer::No, A = Answer::Cancel;
    // Example row, "fermer, Oui puis échec": the modified study with a conduit asks Q, and Yes
    // opens the save dialog S. The dialog returns a path under a folder that does not exist, so
    // the error E is shown, Fermer returns false, the study is kept and still modified, and
    // nothing is written.
    const Ligne lignes[] = {
        {"fermer sans changement", Commande::Fermer, false, true, false, {}, {}, {}, true, Etude::Liberee, false, false},
        {"fermer sans conduit", Commande::Fermer, true, false, false, {}, {}, {}, true, Etude::Liberee, false, false},
        {"fermer, Annuler", Commande::Fermer, true, true, false, {A}, {}, {"Q"}, false, Etude::Gardee, true, false},
        {"fermer, Non", Commande::Fermer, true, true, false, {N}, {}, {"Q"}, true, Etude::Liberee, false, false},
        {"fermer, Oui", Commande::Fermer, true, true, false, {O}, {"sauve"}, {"Q", "S"}, true, Etude::Liberee, false, true},
        {"fermer, Oui puis dialogue annulé", Commande::Fermer, true, true, false, {O}, {""}, {"Q", "S"}, false,
         Etude::Gardee, true, false},
        {"fermer, Oui puis échec", Commande::Fermer, true, true, false, {O}, {"ko"}, {"Q", "S", "E"}, false,
         Etude::Gardee, true, false},
        {"fermer, produit retiré, Non", Commande::Fermer, true, true, true, {N}, {}, {"QON"}, false, Etude::Gardee,
         true, false},
        {"fermer, produit retiré, Oui", Commande::Fermer, true, true, true, {O}, {}, {"QON"}, true, Etude::Liberee,
         false, false},
        {"fermer, produit retiré sans changement", Commande::Fermer, false, true, true, {}, {}, {}, true,
         Etude::Liberee, false, false},
        {"nouveau sans changement", Commande::Nouveau, false, true, false, {}, {}, {}, true, Etude::Remplacee, false,
         false},
        {"nouveau, Annuler garde l'étude", Commande::Nouveau, true, true, false, {A}, {}, {"Q"}, false, Etude::Gardee,
         true, false},
        {"nouveau, Non", Commande::Nouveau, true, true, false, {N}, {}, {"Q"}, true, Etude::Remplacee, false, false},
        {"nouveau, Oui", Commande::Nouveau, true, true, false, {O}, {"sauve"}, {"Q", "S"}, true, Etude::Remplacee,
         false, true},
        {"nouveau, Oui puis échec", Commande::Nouveau, true, true, false, {O}, {"ko"}, {"Q", "S", "E"}, false,
         Etude::Gardee, true, false},
        {"nouveau sans conduit", Commande::Nouveau, true, false, false, {}, {}, {}, true, Etude::Remplacee, false,
         false},
        // Zobu (check A) then Brodimexa (check C): each asked on its own,
        // both always, a No to either keeps the study; no save question.
        {"nouveau, produits retirés, Oui, Oui", Commande::Nouveau, true, true, true, {O, O}, {}, {"QON", "QON"}, true,
         Etude::Remplacee, false, false},
        {"nouveau, produits retirés, Non, Oui", Commande::Nouveau, true, true, true, {N, O}, {}, {"QON", "QON"}, false,
         Etude::Gardee, true, false},
        {"nouveau, produits retirés, Oui, Non", Commande::Nouveau, true, true, true, {O, N}, {}, {"QON", "QON"}, false,
         Etude::Gardee, true, false},
        {"nouveau, produits retirés sans changement, Non, Non", Commande::Nouveau, false, true, true, {N, N}, {},
         {"QON", "QON"}, false, Etude::Gardee, false, false},
        {"nouveau, produits retirés sans changement, Oui, Oui", Commande::Nouveau, false, true, true, {O, O}, {},
         {"QON", "QON"}, true, Etude::Remplacee, false, false},
        {"ouvrir sans changement", Commande::Ouvrir, false, true, false, {}, {"ouvre"}, {"O"}, true, Etude::Ouverte,
         false, false},
        {"ouvrir, Annuler annule l'ouverture", Commande::Ouvrir, true, true, false, {A}, {"ouvre"}, {"O", "Q"}, false,
         Etude::Gardee, true, false},
        {"ouvrir, Non", Commande::Ouvrir, true, true, false, {N}, {"ouvre"}, {"O", "Q"}, true, Etude::Ouverte, false,
         false},
        {"ouvrir, Oui", Commande::Ouvrir, true, true, false, {O}, {"ouvre", "sauve"}, {"O", "Q", "S"}, true,
         Etude::Ouverte, false, true},
        {"ouvrir, Oui puis dialogue annulé", Commande::Ouvrir, true, true, false, {O}, {"ouvre", ""}, {"O", "Q", "S"},
         false, Etude::Gardee, true, false},
        {"ouvrir, dialogue annulé", Commande::Ouvrir, true, true, false, {}, {""}, {"O"}, false, Etude::Gardee, true,
         false},
        {"ouvrir, produits retirés, Oui", Commande::Ouvrir, true, true, true, {O}, {"ouvre"}, {"QON", "O"}, true,
         Etude::Ouverte, false, false},
        {"ouvrir, produit retiré, Non", Commande::Ouvrir, true, true, true, {N}, {}, {"QON"}, false, Etude::Gardee,
         true, false},
        {"enregistrer", Commande::Enregistrer, true, true, false, {}, {"sauve"}, {"S"}, true, Etude::Gardee, false,
         true},
        {"enregistrer, dialogue annulé", Commande::Enregistrer, true, true, false, {}, {""}, {"S"}, false,
         Etude::Gardee, true, false},
        {"enregistrer, échec", Commande::Enregistrer, true, true, false, {}, {"ko"}, {"S", "E"}, false, Etude::Gardee,
         true, false},
        {"enregistrer, produits retirés", Commande::Enregistrer, true, true, true, {}, {}, {"W"}, false,
         Etude::Gardee, true, false},
    };
    // Each row gets a fresh bench, so answers, files, the modified flag and the current study
    // never carry from one row to the next.
    for (const Ligne &l : lignes) {
        SCOPED_TRACE(l.cas);
        Banc b;
        // The save path is only computed here, not created, so QFileInfo::exists afterwards tells
        // whether a save really happened. The study to open is written beforehand.
        const QString sauve = b.chemin("sauve.etx");
        const QString ouvre = EcritEtudeOuverte(b.chemin("ouvre.etx"));
        // The address is kept so the Gardee case can check that the very same study object is
        // still current.
        TBatimentTmx *avant = &EtudeDeBase(l.conduit, l.retires);
        b.controleur->DefinitProjetModifie(l.modifie);
        b.demandeur.reponses.assign(l.reponses.begin(), l.reponses.end());
        for (const QString &f : l.fichiers)
            b.demandeur.fichiers.push_back(f == "ouvre" ? ouvre
                                           : f == "sauve" ? sauve
                                           : f == "ko"    ? b.chemin("absent/sauve.etx")
                                                          : QString());
        bool resultat = false;
        switch (l.commande) {
        case Commande::Fermer: resultat = b.controleur->Fermer(); break;
        case Commande::Nouveau: resultat = b.controleur->NouveauProjet(); break;
        case Commande::Ouvrir: resultat = b.controleur->OuvrirProjet(); break;
        case Commande::Enregistrer: resultat = b.controleur->EnregistrerProjet(); break;
        }
        // genres reduces each journal entry to its kind, for example "QON" or "S", so the row
        // checks the order of dialogs without their texts.
        EXPECT_EQ(b.demandeur.genres(), l.journal);
        // Together, these two checks make the answers an exact script. A question beyond the
        // script sets manque, and any leftover answer or file means an expected dialog never came.
        EXPECT_FALSE(b.demandeur.manque) << "a question or dialog came that the case does not answer";
        EXPECT_TRUE(b.demandeur.reponses.empty() && b.demandeur.fichiers.empty()) << "an expected question never came";
        EXPECT_EQ(resultat, l.resultat);
        EXPECT_EQ(b.controleur->ProjetModifie(), l.modifieApres);
        EXPECT_EQ(QFileInfo::exists(sauve), l.ecrit);
        switch (l.etude) {
        case Etude::Gardee:
            EXPECT_EQ(BatimentEnCours, avant);
            break;
        case Etude::Remplacee:
            ASSERT_NE(BatimentEnCours, nullptr);
            EXPECT_EQ(BatimentEnCours->NomEtude, "Nouvelle Etude");
            EXPECT_EQ(BatimentEnCours->Count(), 0);
            // A replaced study is left at the header step, not the lists.
            EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Entete);
            break;
        case Etude::Ouverte:
            ASSERT_NE(BatimentEnCours, nullptr);
            EXPECT_EQ(BatimentEnCours->NomEtude, "Ouverte");
            EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);
            break;
        case Etude::Liberee:
            EXPECT_EQ(BatimentEnCours, nullptr);
            EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Depart);
            break;
        }
        // Every withdrawn product in one list, with its conduit and floors,
        // asked about once; the save refused says so and how to go on.
        const QString liste = QStringLiteral("Présence de Zobu dans les conduits suivants :\n- VH2 : niveau « VH2-P1 »\n\n"
                                             "Présence de Brodimexa dans les conduits suivants :\n"
                                             "- VB1 : niveaux « VB1-R+1 », « VB1-RDC »");
        // (A new study asks check by check: NouveauDemandeControleParControle.)
        if (!b.demandeur.journal.isEmpty() && b.demandeur.genres().first() == "QON"
            && l.commande != Commande::Nouveau) {
            // Close and open ask one combined question that lists every withdrawn product with its
            // floors. This list uses plain line feeds, unlike the per-check messages, which use
            // "\n\r".
            EXPECT_EQ(b.demandeur.journal.first(),
                      "QON:" + liste
                          + "\n\nCes produits ne sont plus proposés : le projet ne peut pas être enregistré tant qu'il "
                            "les contient.\n\nVoulez-vous tout de même fermer ce projet sans sauvegarder ?");
        }
        // A first entry of kind "W" happens only in the "enregistrer, produits retirés" row: the
        // save is refused outright, with the study's name, the same list and how to replace the
        // products.
        if (!b.demandeur.journal.isEmpty() && b.demandeur.genres().first() == "W") {
            EXPECT_EQ(b.demandeur.journal.first(),
                      "W:L'étude « Base » n'a pas été enregistrée : elle contient des produits qui ne sont plus "
                      "proposés.\n\n" + liste
                          + "\n\nPour l'enregistrer, remplacez ces produits : ouvrez chaque conduit cité (double-clic "
                            "sur sa ligne) et choisissez pour les niveaux cités un produit encore proposé.");
        }
    }
}

// "Nouveau" runs the three checks in the order A, C, B; each that finds shows
// its own list with the question, all of them ask even after a No, and the
// study is kept when any answer was No.
TEST(ProjetDecisions, NouveauDemandeControleParControle)
{
    // The per-check messages end with this question, separated by two line-feed plus
    // carriage-return pairs.
    const QString question = QStringLiteral("\n\r\n\rVoulez-vous tout de même fermer ce projet sans sauvegarder ?");
    // The expected order is check A, then C, then B. Check B names VB2 once per outlet, so its two
    // LT 514 and LH 514 outlets give VB2 twice.
    const QStringList attendu = {
        "QON:Présence de Zobu dans les conduits suivants :\n\r- VH2" + question,
        "QON:Présence de Brodimexa dans les conduits suivants :\n\r- VB1" + question,
        "QON:Présence de LT 514 et LH 514 dans les conduits suivants :\n\r- VB2\n\r- VB2" + question};
    // The first set answers Yes throughout; each later set answers No at a different position, so
    // every check's No is shown to keep the study.
    const std::vector<Answer> reponses[] = {{Answer::Yes, Answer::Yes, Answer::Yes},
                                            {Answer::No, Answer::Yes, Answer::Yes},
                                            {Answer::Yes, Answer::No, Answer::Yes},
                                            {Answer::Yes, Answer::Yes, Answer::No}};
    for (const auto &r : reponses) {
        // The trace is the index of the answer set, taken from its address within the array.
        SCOPED_TRACE(testing::PrintToString(static_cast<int>(&r - reponses)));
        Banc b;
        TBatimentTmx *avant = &EtudeDeBase(true, true);
        // VB2 gets two roof outlets, whose labels are what check B looks at, on top of the Zobu
        // and Brodimexa of EtudeDeBase.
        TColonne &vb2 = AjouteConduit(*avant, 1, "VB2");
        for (const char *sortie : {"Sortie LT 514 600x600", "Sortie LH 514 800x800"}) {
            TEtage &e = AjouteEtage(vb2, NatureTourelle);
            e.FormatVentil = 1; // a roof outlet: its label is its own
            e.SetLibelle(QString::fromLatin1(sortie));
        }
        b.controleur->DefinitProjetModifie(true);
        b.demandeur.reponses.assign(r.begin(), r.end());
        // Only when every answer is Yes is the study replaced and the modified flag cleared.
        const bool toutOui = std::all_of(r.begin(), r.end(), [](Answer a) { return a == Answer::Yes; });
        EXPECT_EQ(b.controleur->NouveauProjet(), toutOui);
        // The full journal is expected even when an early answer is No: all three questions are
        // still asked.
        EXPECT_EQ(b.demandeur.journal, attendu);
        EXPECT_FALSE(b.demandeur.manque);
        EXPECT_EQ(BatimentEnCours == avant, !toutOui);
        EXPECT_EQ(b.controleur->ProjetModifie(), !toutOui);
    }
}

// Changes with nothing withdrawn are not thrown away by "Nouveau" without a
// word: the save question comes first (Cancel keeps the study as it is), and
// only then is the new study made.
TEST(ProjetDecisions, NouveauDemandeAvantDeJeterLesChangements)
{
    Banc b;
    TBatimentTmx *avant = &EtudeDeBase(true, false);
    b.controleur->DefinitProjetModifie(true);
    // Cancel on the save question must stop NouveauProjet before anything is replaced.
    b.demandeur.reponses = {Answer::Cancel};
    EXPECT_FALSE(b.controleur->NouveauProjet());
    EXPECT_EQ(b.demandeur.journal, QStringList{"Q:Voulez-vous sauvegarder votre projet actuel ?"});
    EXPECT_EQ(BatimentEnCours, avant);
    EXPECT_EQ(Conduits(BatimentEnCours), QStringList{"VH1(0:1)"});
    EXPECT_TRUE(b.controleur->ProjetModifie());

    // Saved through the question, then replaced.
    b.demandeur.journal.clear();
    // Yes leads to the save dialog, which is given a path in the temporary folder; the file is
    // written before the new study replaces the old one.
    b.demandeur.reponses = {Answer::Yes};
    b.demandeur.fichiers = {b.chemin("base.etx")};
    EXPECT_TRUE(b.controleur->NouveauProjet());
    EXPECT_EQ(b.demandeur.genres(), (QStringList{"Q", "S"}));
    EXPECT_TRUE(QFileInfo::exists(b.chemin("base.etx")));
    EXPECT_EQ(BatimentEnCours->NomEtude, "Nouvelle Etude");
}

// Before quoting, the first check that finds a withdrawn product (Zobu
// before Brodimexa) lists its conduits, and the quote stops there; the study
// is not touched.
TEST(ProjetDecisions, DevisRefuseSurProduitsRetires)
{
    Banc b;
    EtudeDeBase(true, false);
    // Without withdrawn products, nothing blocks the quote and nothing is shown.
    EXPECT_FALSE(b.controleur->ProduitsRetiresBloquants());
    EXPECT_TRUE(b.demandeur.journal.isEmpty());

    EtudeDeBase(true, true);
    // Both Zobu and Brodimexa are present, yet only the first check that finds, A, is reported, as
    // information. The modified flag stays clear.
    EXPECT_TRUE(b.controleur->ProduitsRetiresBloquants());
    EXPECT_EQ(b.demandeur.journal, QStringList{"I:Présence de Zobu dans les conduits suivants :\n\r- VH2"});
    EXPECT_FALSE(b.controleur->ProjetModifie());

    b.demandeur.journal.clear();
    // Without the VH1 argument, item 0 is VH2 and its floor 0 is the Zobu. Unplacing it leaves
    // check A with nothing, so check C's Brodimexa in VB1 becomes the one reported.
    EtudeDeBase(false, true).GetItem(0)->GetItem(0)->ComposantPose = false;   // no Zobu left
    EXPECT_TRUE(b.controleur->ProduitsRetiresBloquants());
    EXPECT_EQ(b.demandeur.journal, QStringList{"I:Présence de Brodimexa dans les conduits suivants :\n\r- VB1"});
}

TEST(ProjetDecisions, QuestionsEtEchecDEnregistrement)
{
    Banc b;
    TBatimentTmx &etude = EtudeDeBase(true, false);
    // The name holds '/', ':' and '?', which the save dialog must not propose as they are. The
    // save folder points to a folder of another machine.
    etude.NomEtude = QStringLiteral("Tour A/B : « 12 »?");
    etude.RepSauvegarde = QStringLiteral("C:\\Users\\etudes\\Documents\\");
    b.controleur->DefinitProjetModifie(true);
    b.demandeur.reponses = {Answer::Cancel};
    EXPECT_FALSE(b.controleur->Fermer());
    EXPECT_EQ(b.demandeur.journal, QStringList{"Q:Voulez-vous sauvegarder votre projet actuel ?"});

    // A folder of another machine is not offered; the name is made fit for a file.
    b.demandeur.journal.clear();
    // This path lies under a folder that does not exist, so the save fails after the dialog.
    b.demandeur.fichiers = {b.chemin("absent/x.etx")};
    EXPECT_FALSE(b.controleur->EnregistrerProjet());
    ASSERT_EQ(b.demandeur.journal.size(), 2);
    // The dialog entry is "folder|name". The folder falls back to the studies folder because the
    // saved one does not exist here. In the name, '/', ':' and '?' each became '_', so "Tour A/B :
    // « 12 »?" becomes "Tour A_B _ « 12 »_", while « and » are kept.
    EXPECT_EQ(b.demandeur.journal[0], QStringLiteral("S:%1/|Tour A_B _ « 12 »_").arg(b.dossier.path()));
    EXPECT_TRUE(b.demandeur.journal[1].startsWith("E:"));
    EXPECT_TRUE(b.demandeur.journal[1].contains("x.etx"));
    // The failure kept the study's save folder and name and the last folder.
    EXPECT_EQ(etude.RepSauvegarde, "C:\\Users\\etudes\\Documents\\");
    EXPECT_TRUE(etude.NomSauvegarde.isEmpty());
    EXPECT_FALSE(TFichierIni(b.chemin("PreferenceUtilisateur.dat")).ValueExists("ParametresTx", "AncienRep"));

    // A save without extension gets ".etx"; the study then proposes its own
    // file name and folder, and the folder is kept as the last one.
    QDir(b.dossier.path()).mkdir("etudes");
    b.demandeur.journal.clear();
    // The path has no extension; the file lands as "tour.etx".
    b.demandeur.fichiers = {b.chemin("etudes/tour")};
    EXPECT_TRUE(b.controleur->EnregistrerProjet());
    EXPECT_TRUE(QFileInfo::exists(b.chemin("etudes/tour.etx")));
    EXPECT_EQ(etude.NomSauvegarde, "tour.etx");
    EXPECT_EQ(etude.RepSauvegarde, b.chemin("etudes/"));
    // A successful save updates the study's folder and name, the controller's last folder, and
    // AncienRep in PreferenceUtilisateur.dat, all with a trailing '/'.
    EXPECT_EQ(b.controleur->DernierRepertoire(), b.chemin("etudes/"));
    EXPECT_EQ(TFichierIni(b.chemin("PreferenceUtilisateur.dat")).ReadString("ParametresTx", "AncienRep", ""),
              b.chemin("etudes/"));
    b.demandeur.journal.clear();
    // The empty path cancels the dialog. The dialog's entry shows that the next save proposes the
    // study's own folder and its name without ".etx".
    b.demandeur.fichiers = {QString()};
    EXPECT_FALSE(b.controleur->EnregistrerProjet());
    EXPECT_EQ(b.demandeur.journal, QStringList{QStringLiteral("S:%1|tour").arg(b.chemin("etudes/"))});

    // The conduit's deletion asks with its name.
    b.demandeur.journal.clear();
    // No to the deletion question keeps the conduit, and SupprimeConduit returns false.
    b.demandeur.reponses = {Answer::No};
    EXPECT_FALSE(b.controleur->SupprimeConduit(0, 1));
    EXPECT_EQ(b.demandeur.journal, QStringList{"Q:Voulez-vous supprimer le conduit VH1 ?"});
    EXPECT_EQ(etude.Count(), 1);
}

TEST(ProjetDecisions, FichiersEndommagesOuvertsSurUneEtudeModifiee)
{
    // Every .etx file of the test data is listed in name order, plus a path that does not exist,
    // so a missing file counts as damaged too.
    QStringList fichiers = QDir(TestSupport::dataPath("etude")).entryList({"*.etx"}, QDir::Files, QDir::Name);
    for (QString &f : fichiers)
        f = TestSupport::dataPath("etude/") + f;
    fichiers << TestSupport::dataPath("etude/absent.etx");
    int endommages = 0;
    for (const QString &fichier : fichiers) {
        // LitFichierEtude decides which files are damaged; files it reads successfully are
        // skipped.
        const TResultatLectureEtude lecture = LitFichierEtude(fichier, kVersion);
        if (lecture.Reussi())
            continue;
        ++endommages;
        SCOPED_TRACE(fichier.toStdString());
        Banc b;
        // The study is made modified, placed at the lists step, with a copy mark and a selected
        // pair, so the checks below can show that none of it was lost.
        b.controleur->NouveauProjet();
        b.controleur->EtapeSuivante();
        TBatimentTmx *etude = BatimentEnCours;
        etude->NomEtude = QStringLiteral("En cours");
        AjouteConduit(*etude, 0, "VH1");
        b.controleur->CopieConduit(0, 1);
        b.controleur->SelectionneConduit(0, 1);
        b.demandeur.journal.clear();

        // OuvreProjet takes the path directly, so no file dialog and no save question come before
        // the read fails.
        EXPECT_FALSE(b.controleur->OuvreProjet(fichier));
        // Its own reason, once, and nothing asked.
        const QString genre = lecture.echec == TEchecEtude::VersionPlusRecente ? "I:" : "E:";
        EXPECT_EQ(b.demandeur.journal, QStringList{genre + lecture.message});
        // This ties kMessageVersionPlusRecente to exactly the VersionPlusRecente failure.
        EXPECT_EQ(lecture.echec == TEchecEtude::VersionPlusRecente, lecture.message == kMessageVersionPlusRecente);
        // Nothing changed.
        EXPECT_EQ(BatimentEnCours, etude);
        EXPECT_EQ(Conduits(BatimentEnCours), QStringList{"VH1(0:1)"});
        EXPECT_TRUE(b.controleur->ProjetModifie());
        EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);
        EXPECT_EQ(b.controleur->Titre(), "Gestion projet : En cours");
        EXPECT_TRUE(b.controleur->ConduitCopie(0));
        EXPECT_EQ(NumColonneEnCours, 1);
    }
    // The loop must have exercised at least six damaged files; otherwise an empty data folder
    // would pass unnoticed.
    EXPECT_GE(endommages, 6);
}

TEST(ProjetDecisions, EtatsDossiersEtLibelles)
{
    Banc b;
    // Element labels: a short file is named with its count; the page works.
    TestSupport::writeFile(b.chemin("Lib_comp.csv"), "Conduit droit\r\nCoude\r\n");
    b.controleur->Afficher(true);
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Depart);
    EXPECT_EQ(b.controleur->Titre(), "Tromalyxe");
    ASSERT_EQ(b.demandeur.journal.size(), 1);
    EXPECT_TRUE(b.demandeur.journal[0].startsWith("W:"));
    EXPECT_TRUE(b.demandeur.journal[0].contains(QDir::toNativeSeparators(b.chemin("Lib_comp.csv"))));
    // The warning gives both the number of lines read and the number expected.
    EXPECT_TRUE(b.demandeur.journal[0].contains("2 lignes sur 149"));
    EXPECT_EQ(ListeLibellesComposants(), (QStringList{"Conduit droit", "Coude"}));
    // An index beyond the loaded labels yields an empty label, not a failure.
    EXPECT_EQ(LibelleElement(ListeLibellesComposants(), 3), "");
    // No last folder yet: the studies folder.
    EXPECT_EQ(b.controleur->DernierRepertoire(), b.dossier.path() + "/");

    // A new study: header step, its own defaults, the other forms told.
    int remplacements = 0;
    // The check runs when the other forms are told of the new study, so the new study's defaults,
    // such as TauxDeFuite 5, must already be set by then.
    b.commandes.definit(CommandeGestionProjet::EtudeRemplacee, [&] {
        ++remplacements;
        EXPECT_EQ(BatimentEnCours->TauxDeFuite, 5);
    });
    // NouveauProjet sets OptionKrabelsUniquement back to true even after it was cleared.
    OptionKrabelsUniquement = false;
    EXPECT_TRUE(b.controleur->NouveauProjet());
    EXPECT_EQ(remplacements, 1);
    EXPECT_TRUE(OptionKrabelsUniquement);
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Entete);
    EXPECT_EQ(b.controleur->Titre(), "Gestion projet : Nouvelle Etude");
    EXPECT_FALSE(b.controleur->ProjetModifie());
    // The empty first field leaves the study's name as "Nouvelle Etude", as checked at the lists
    // step, while the comment "c" is stored and the last field clears TransfoPlenum.
    b.controleur->ModifieEntete({"", "c", "1/2/2025", "moi", "lui", false});
    EXPECT_TRUE(b.controleur->ProjetModifie());
    EXPECT_FALSE(BatimentEnCours->TransfoPlenum);
    b.controleur->EtapeSuivante();
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);
    EXPECT_EQ(BatimentEnCours->NomEtude, "Nouvelle Etude");
    EXPECT_EQ(BatimentEnCours->Commentaire, "c");

    // Coming back from the column page keeps the lists.
    b.controleur->Afficher(false);
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);

    // The last folder: kept from the preferences when it exists here.
    TFichierIni(b.chemin("PreferenceUtilisateur.dat")).WriteString("ParametresTx", "AncienRep", b.chemin(""));
    b.controleur->Afficher(false);
    EXPECT_EQ(b.controleur->DernierRepertoire(), b.chemin(""));
    TFichierIni(b.chemin("PreferenceUtilisateur.dat"))
        .WriteString("ParametresTx", "AncienRep", "C:\\Users\\etudes\\Mes Projets Tromalyxe\\");
    b.controleur->Afficher(false);
    EXPECT_EQ(b.controleur->DernierRepertoire(), b.dossier.path() + "/");

    // Leaving releases the study and the labels.
    b.controleur->DefinitProjetModifie(false);
    // With the modified flag clear, Fermer asks nothing; it frees the study and empties the label
    // list.
    EXPECT_TRUE(b.controleur->Fermer());
    EXPECT_EQ(BatimentEnCours, nullptr);
    EXPECT_TRUE(ListeLibellesComposants().isEmpty());

    // A missing label file: named, the page still works.
    QFile::remove(b.chemin("Lib_comp.csv"));
    b.demandeur.journal.clear();
    b.controleur->Afficher(true);
    ASSERT_EQ(b.demandeur.genres(), QStringList{"W"});
    EXPECT_TRUE(b.demandeur.journal[0].contains("Lib_comp.csv"));
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Depart);

    // A study named on the command line opens at the first display, once,
    // and a second display keeps it.
    b.controleur->Fermer();
    // The path is consumed at the first display: the variable is cleared and the study opened at
    // the lists step. A second display neither reopens nor replaces it.
    FichierEtudeLigneDeCommande = EcritEtudeOuverte(b.chemin("ligne.etx"));
    b.demandeur.journal.clear();
    b.controleur->Afficher(true);
    EXPECT_TRUE(FichierEtudeLigneDeCommande.isEmpty());
    ASSERT_NE(BatimentEnCours, nullptr) << b.demandeur.journal.join("\n").toStdString();
    EXPECT_EQ(BatimentEnCours->NomEtude, "Ouverte");
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);
    TBatimentTmx *ouverte = BatimentEnCours;
    b.controleur->Afficher(true);
    EXPECT_EQ(BatimentEnCours, ouverte);
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);
    EXPECT_EQ(b.demandeur.genres(), QStringList{"W"}); // the short label file, nothing else
}
