// Commands on the conduits of the project page's lists: new, open, delete,
// copy and paste, rename, the hand-over to the other forms, the limits, and
// the organisation and range replacement run from the page.
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"

using namespace GestionProjetFixtures;
using Platform::Answer;

namespace {

// A new study in its lists, with a fake set-up dialog and column page.
struct Banc : BancControleur {
    QStringList appels; // "init VH1 0", "prepare VH1 0", "ouvre VH1 0"
    bool initialisationValidee = true;

    explicit Banc(bool avecPages = true)
    {
        if (avecPages) {
            const auto trace = [this](const char *quoi, const TColonne &c, uint8_t type) {
                appels << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(quoi), c.NomColonne).arg(type).arg(NumColonneEnCours);
            };
            commandes.definitInitialisationConduit([this, trace](TColonne &c, uint8_t type) {
                trace("init", c, type);
                if (initialisationValidee)
                    AjouteEtage(c, NatureTourelle, false);
                return initialisationValidee;
            });
            commandes.definitPreparationConduit([trace](TColonne &c, uint8_t type) { trace("prepare", c, type); });
            commandes.definitOuvertureConduit([trace](TColonne &c, uint8_t type) { trace("ouvre", c, type); });
        }
        controleur->NouveauProjet();
        controleur->EtapeSuivante();
        controleur->DefinitProjetModifie(false);
    }
};

} // namespace

TEST(ProjetConduits, NouveauEtOuverture)
{
    Banc b;
    // A new conduit goes through the set-up dialog; cancelled, it goes
    // again: the study, the hand-over pair and the changed state are those
    // before the command, and the next new conduit takes the same number.
    b.controleur->SelectionneConduit(1, 4);
    b.initialisationValidee = false;
    EXPECT_EQ(b.controleur->NouveauConduit(0), 0);
    EXPECT_EQ(b.appels, QStringList{"init VH1 0 1"});
    EXPECT_EQ(b.controleur->NombreConduits(0), 0);
    EXPECT_EQ(BatimentEnCours->Count(), 0);
    EXPECT_FALSE(b.controleur->ProjetModifie());
    EXPECT_EQ(NumColonneEnCours, 4);
    EXPECT_EQ(TypeColonneEnCours, 1);
    // Validated, it is opened on the column page.
    b.appels.clear();
    b.initialisationValidee = true;
    EXPECT_EQ(b.controleur->NouveauConduit(0), 1);
    EXPECT_TRUE(b.controleur->ProjetModifie());
    EXPECT_EQ(b.appels, (QStringList{"init VH1 0 1", "ouvre VH1 0 1"}));
    EXPECT_EQ(BatimentEnCours->GetItem(0)->IndexConduit, 1);
    // A conduit with floors opens straight on the column page.
    b.appels.clear();
    EXPECT_TRUE(b.controleur->OuvreConduit(0, 1));
    EXPECT_EQ(b.appels, (QStringList{"prepare VH1 0 1", "ouvre VH1 0 1"}));
    // A conduit without floors that the study already holds: set-up
    // cancelled, it stays as it is and nothing is marked changed; the next
    // double click asks again.
    AjouteConduit(*BatimentEnCours, 0);
    b.controleur->DefinitProjetModifie(false);
    b.appels.clear();
    b.initialisationValidee = false;
    EXPECT_FALSE(b.controleur->OuvreConduit(0, 2));
    EXPECT_FALSE(b.controleur->ProjetModifie());
    EXPECT_EQ(b.controleur->NombreConduits(0), 2);
    b.initialisationValidee = true;
    EXPECT_TRUE(b.controleur->OuvreConduit(0, 2));
    EXPECT_EQ(b.appels, (QStringList{"init VH2 0 2", "init VH2 0 2", "ouvre VH2 0 2"}));
    // The next number, and the other list's own numbering.
    EXPECT_EQ(b.controleur->NouveauConduit(0), 3);
    EXPECT_EQ(b.controleur->NouveauConduit(1), 1);
    EXPECT_EQ(Conduits(BatimentEnCours), (QStringList{"VH1(0:1)", "VH2(0:2)", "VH3(0:3)", "VB1(1:1)"}));
    EXPECT_EQ(NumColonneEnCours, 1);
    EXPECT_EQ(TypeColonneEnCours, 1);
    EXPECT_EQ(BatimentEnCours->GetItem(3)->IndexConduit, 4);
    // No such conduit: nothing.
    b.appels.clear();
    EXPECT_FALSE(b.controleur->OuvreConduit(1, 5));
    EXPECT_TRUE(b.appels.isEmpty());

    // Without the column page a conduit is still created, never opened, and
    // opening changes nothing.
    Banc sansPages(false);
    EXPECT_FALSE(sansPages.controleur->OuvertureConduitDisponible());
    EXPECT_EQ(sansPages.controleur->NouveauConduit(0), 1);
    sansPages.controleur->DefinitProjetModifie(false);
    EXPECT_FALSE(sansPages.controleur->OuvreConduit(0, 1));
    EXPECT_FALSE(sansPages.controleur->ProjetModifie());
    // With the set-up dialog alone, a new conduit is set up all the same.
    sansPages.commandes.definitInitialisationConduit([](TColonne &c, uint8_t) {
        AjouteEtage(c, NatureTourelle, false);
        return true;
    });
    EXPECT_FALSE(sansPages.controleur->OuvreConduit(0, 1));
    EXPECT_TRUE(sansPages.controleur->ProjetModifie());
    EXPECT_EQ(sansPages.controleur->Conduit(0, 1)->Count(), 1);
}

TEST(ProjetConduits, SupprimerCopierColler)
{
    Banc b;
    for (int i = 0; i < 4; ++i)
        b.controleur->NouveauConduit(0);
    b.controleur->NouveauConduit(1);
    // The 1st and 3rd extraction conduits in the print order.
    b.controleur->AjouteConduitsOrdre({1, 3});
    b.controleur->CopieConduit(0, 4);
    EXPECT_TRUE(b.controleur->ConduitCopie(0));
    EXPECT_FALSE(b.controleur->ConduitCopie(1));

    // Deleting conduit 2 of 4: the later ones move down; the hand-over pair is cleared.
    b.controleur->SelectionneConduit(0, 2);
    b.demandeur.reponses = {Answer::Yes};
    EXPECT_TRUE(b.controleur->SupprimeConduit(0, 2));
    EXPECT_EQ(Conduits(BatimentEnCours), (QStringList{"VH1(0:1)", "VH3(0:2)", "VH4(0:3)", "VB1(1:1)"}));
    EXPECT_EQ(NumColonneEnCours, 0);
    EXPECT_EQ(b.controleur->NombreConduits(0), 3);

    // The mark names the conduit, not its row: VH4 is now number 3.
    b.controleur->DefinitProjetModifie(false);
    b.appels.clear();
    const int colle = b.controleur->ColleConduit(0);
    EXPECT_EQ(colle, 4);
    EXPECT_TRUE(b.controleur->ProjetModifie());
    EXPECT_EQ(b.controleur->Conduit(0, 4)->NomColonne, "Copie de VH4");
    EXPECT_EQ(b.controleur->Conduit(0, 4)->Count(), b.controleur->Conduit(0, 3)->Count());
    // Pasting opens nothing and leaves the pair.
    EXPECT_EQ(b.appels.filter("ouvre").size(), 0);
    EXPECT_EQ(NumColonneEnCours, 0);
    // Nothing to paste in the other list.
    EXPECT_EQ(b.controleur->ColleConduit(1), 0);

    // Deleting the copied conduit clears the mark.
    b.demandeur.reponses = {Answer::Yes};
    EXPECT_TRUE(b.controleur->SupprimeConduit(0, 3));
    EXPECT_FALSE(b.controleur->ConduitCopie(0));
    EXPECT_EQ(b.controleur->ColleConduit(0), 0);
    // The numberings of the print order and of the index list have no gap.
    QStringList numeros;
    for (const TColonne *c : *BatimentEnCours)
        numeros << QStringLiteral("%1/%2").arg(c->IndexConduit).arg(c->OrdreConduit);
    EXPECT_EQ(numeros, (QStringList{"0/1", "0/2", "1/0", "2/0"}));
    // Deleting a conduit of the print order closes the gap of that order
    // only: the index list keeps its numbers.
    b.demandeur.reponses = {Answer::Yes};
    EXPECT_TRUE(b.controleur->SupprimeConduit(0, 1));
    numeros.clear();
    for (const TColonne *c : *BatimentEnCours)
        numeros << QStringLiteral("%1/%2").arg(c->IndexConduit).arg(c->OrdreConduit);
    EXPECT_EQ(numeros, (QStringList{"0/1", "1/0", "2/0"}));

    // A new study forgets the mark and the pair (the changes discarded).
    b.controleur->CopieConduit(0, 1);
    b.controleur->SelectionneConduit(0, 1);
    b.demandeur.reponses = {Answer::No};
    EXPECT_TRUE(b.controleur->NouveauProjet());
    EXPECT_FALSE(b.controleur->ConduitCopie(0));
    EXPECT_EQ(NumColonneEnCours, 0);
}

TEST(ProjetConduits, RenommerEtLimites)
{
    Banc b;
    b.controleur->NouveauConduit(0);
    b.controleur->NouveauConduit(0);
    b.controleur->SelectionneConduit(0, 2);
    EXPECT_TRUE(b.controleur->RenommageDisponible(0));
    EXPECT_FALSE(b.controleur->RenommageDisponible(1));
    EXPECT_FALSE(b.controleur->RenommeConduit(1));

    struct Cas {
        std::optional<QString> reponse;
        const char *nom;
    };
    const Cas cas[] = {{QStringLiteral("Cage A"), "Cage A"}, {QStringLiteral("   "), "Cage A"}, {std::nullopt, "Cage A"}};
    for (const Cas &c : cas) {
        b.demandeur.saisies = {c.reponse};
        b.demandeur.journal.clear();
        EXPECT_TRUE(b.controleur->RenommeConduit(0));
        EXPECT_EQ(b.controleur->Conduit(0, 2)->NomColonne, QLatin1String(c.nom));
    }
    EXPECT_EQ(b.demandeur.journal, QStringList{"R:Renommer le conduit|Saisir le nouveau nom du conduit Cage A|Cage A"});

    // 127 conduits of a type at most; the other type keeps its own count.
    for (int i = 3; i <= 127; ++i)
        AjouteConduit(*BatimentEnCours, 0);
    b.demandeur.journal.clear();
    EXPECT_EQ(b.controleur->NouveauConduit(0), 0);
    b.controleur->CopieConduit(0, 1);
    EXPECT_EQ(b.controleur->ColleConduit(0), 0);
    EXPECT_EQ(b.demandeur.genres(), (QStringList{"W", "W"}));
    EXPECT_TRUE(b.demandeur.journal[0].contains("127 conduits d'extraction"));
    EXPECT_TRUE(b.demandeur.journal[1].contains("« VH1 »"));
    EXPECT_EQ(b.controleur->NombreConduits(0), 127);
    EXPECT_EQ(b.controleur->NouveauConduit(1), 1);
}

TEST(ProjetConduits, OrganisationEtRemplacementDepuisLaPage)
{
    Banc b;
    b.controleur->NouveauConduit(0);
    b.controleur->NouveauConduit(0);
    b.controleur->DefinitProjetModifie(false);
    b.controleur->ToutAjouterOrdre();
    EXPECT_TRUE(b.controleur->ProjetModifie());
    b.controleur->DefinitProjetModifie(false);
    b.controleur->DefinitConduitsInverses({{1, true}, {2, false}, {0, true}});
    EXPECT_TRUE(b.controleur->ProjetModifie());
    EXPECT_TRUE(BatimentEnCours->GetItem(0)->ConduitInverse);
    EXPECT_FALSE(BatimentEnCours->GetItem(1)->ConduitInverse);
    b.controleur->DefinitProjetModifie(false);
    b.controleur->AjouteConduitsOrdre({}); // no row selected
    EXPECT_FALSE(b.controleur->ProjetModifie());

    // Only Krabel shutters: nothing to replace.
    TEtage &krabel = AjouteEtage(*b.controleur->Conduit(0, 1), NatureVolet);
    krabel.FamilleVolet = 1;
    TListesResultatsVolets resultats;
    const TLstVolets catalogue;
    b.demandeur.journal.clear();
    EXPECT_FALSE(b.controleur->RemplaceDujamirs(catalogue, resultats).has_value());
    EXPECT_EQ(b.demandeur.journal, QStringList{"I:Pas de Dujamirs."});
    // A Dujamir, the question answered No: nothing changes.
    TEtage &dujamir = AjouteEtage(*b.controleur->Conduit(0, 2), NatureVolet);
    dujamir.FamilleVolet = 0;
    dujamir.NombreVantail = 1;
    b.demandeur.journal.clear();
    b.demandeur.reponses = {Answer::No};
    EXPECT_FALSE(b.controleur->RemplaceDujamirs(catalogue, resultats).has_value());
    EXPECT_EQ(b.demandeur.journal,
              QStringList{"QON:Remplacer automatiquement toutes les Dujamirs par des Krabels ?"});
    EXPECT_FALSE(b.controleur->ProjetModifie());
    // Yes, with an empty catalogue: the floor is counted, the study marked
    // modified and the warning shown.
    b.demandeur.journal.clear();
    b.demandeur.reponses = {Answer::Yes};
    const auto bilan = b.controleur->RemplaceDujamirs(catalogue, resultats);
    ASSERT_TRUE(bilan.has_value());
    EXPECT_EQ(bilan->nonTrouves, 1);
    EXPECT_TRUE(b.controleur->ProjetModifie());
    EXPECT_EQ(b.demandeur.genres(), (QStringList{"QON", "W"}));
    EXPECT_TRUE(b.demandeur.journal[1].contains("\"1\" Dujamirs n'ont pu être retrouvées"));
    // Without conduits, nothing at all.
    b.controleur->DefinitProjetModifie(false);
    b.controleur->NouveauProjet();
    b.demandeur.journal.clear();
    EXPECT_FALSE(b.controleur->RemplaceDujamirs(catalogue, resultats).has_value());
    EXPECT_TRUE(b.demandeur.journal.isEmpty());
}
