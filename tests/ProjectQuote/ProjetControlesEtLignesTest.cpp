// Withdrawn-product checks, fan status of a conduit and the texts of a
// conduit row.
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"
#include "ProjectQuote/Engine/LignesConduits.h"
#include "ProjectQuote/Engine/ProduitsRetires.h"

using namespace GestionProjetFixtures;

namespace {

TEtage &Sortie(TColonne &c, const QString &libelle, bool pose = true)
{
    TEtage &e = AjouteEtage(c, NatureTourelle, pose);
    e.FormatVentil = 1; // a roof outlet: its label is its own
    e.SetLibelle(libelle);
    return e;
}

} // namespace

TEST(ProjetControles, ConduitsTrouvesParControle)
{
    TBatimentTmx etude(1);
    TColonne &vh1 = AjouteConduit(etude, 0, "VH1");
    AjouteEtage(vh1, NatureZobu);
    AjouteEtage(vh1, NatureZobu); // two tunnel shutters: listed once
    TColonne &vh2 = AjouteConduit(etude, 0, "VH2");
    AjouteEtage(vh2, NatureZobu, false); // not placed
    AjouteEtage(vh2, NatureVolet);
    TColonne &vb1 = AjouteConduit(etude, 1, "VB1");
    AjouteEtage(vb1, NatureZobu); // a tunnel shutter of the air supply is not looked at
    Sortie(vb1, "Sortie LT 514 600x600");
    Sortie(vb1, "Sortie LH 514 800x800"); // check B names the conduit per outlet
    TColonne &vb2 = AjouteConduit(etude, 1, "VB2");
    Sortie(vb2, "Sortie lt 514");          // the name in lower case is not the product
    Sortie(vb2, "Sortie LT 514", false);   // not placed
    TEtage &brodimexa = AjouteEtage(vb2, NatureOuvrant);
    brodimexa.FormatVentil = 5;
    TColonne &vb3 = AjouteConduit(etude, 1, "VB3");
    AjouteEtage(vb3, NatureOuvrant).FormatVentil = 4; // another opening range
    AjouteEtage(vb3, NatureOuvrant).FormatVentil = 5;
    AjouteEtage(vb3, NatureOuvrant).FormatVentil = 5;

    EXPECT_EQ(ConduitsProduitsRetires(&etude, TControleRetire::A), QStringList{"VH1"});
    EXPECT_EQ(ConduitsProduitsRetires(&etude, TControleRetire::B), (QStringList{"VB1", "VB1"}));
    EXPECT_EQ(ConduitsProduitsRetires(&etude, TControleRetire::C), (QStringList{"VB2", "VB3"}));

    TBatimentTmx vide(1);
    for (const TControleRetire c : kOrdreControlesRetires) {
        EXPECT_TRUE(ConduitsProduitsRetires(nullptr, c).isEmpty());
        EXPECT_TRUE(ConduitsProduitsRetires(&vide, c).isEmpty());
    }
}

TEST(ProjetControles, TextesDesMessages)
{
    struct Cas {
        TControleRetire controle;
        QStringList conduits;
        bool question;
        QString attendu;
    };
    const Cas cas[] = {
        {TControleRetire::A, {"VH1", "VH 3"}, false,
         "Présence de Zobu dans les conduits suivants :\n\r- VH1\n\r- VH 3"},
        {TControleRetire::B, {"VB1"}, true,
         "Présence de LT 514 et LH 514 dans les conduits suivants :\n\r- VB1\n\r\n\r"
         "Voulez-vous tout de même fermer ce projet sans sauvegarder ?"},
        {TControleRetire::C, {"VB2"}, false, "Présence de Brodimexa dans les conduits suivants :\n\r- VB2"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(MessageProduitsRetires(c.controle, c.conduits, c.question), c.attendu);
    // Line feed first, then carriage return.
    EXPECT_TRUE(MessageProduitsRetires(TControleRetire::A, {"X"}, false).contains(QStringLiteral("\n\r- X")));
}

namespace {

// A conduit with one placed fan of that format and shutter floors
// (Debit, DebitOptimise, DebitOptimisePetiteVitesse, ErreurDebitOptimise).
struct Volet {
    uint8_t nature;
    uint32_t debit, optimise, petiteVitesse;
    int8_t erreur;
    bool pose = true;
};

int Etat(uint8_t format, bool deuxVitesses, std::initializer_list<Volet> volets, bool ventilateurPose = true)
{
    TBatimentTmx etude(1);
    TColonne &c = AjouteConduit(etude, 0);
    TEtage &ventilo = AjouteEtage(c, NatureTourelle, ventilateurPose);
    ventilo.FormatVentil = format;
    ventilo.CBVentilo2Vitesses = deuxVitesses;
    for (const Volet &v : volets) {
        TEtage &e = AjouteEtage(c, v.nature, v.pose);
        e.Debit = v.debit;
        e.DebitOptimise = v.optimise;
        e.DebitOptimisePetiteVitesse = v.petiteVitesse;
        e.ErreurDebitOptimise = v.erreur;
    }
    TEtage &defaut = AjouteEtage(c, NatureDefaut, false);
    defaut.Debit = 99999; // the default row's flow is no shutter's
    return EtatVentilateursColonne(c);
}

} // namespace

TEST(ProjetLignes, EtatVentilateursColonne)
{
    // Format 1 to 3 (roof outlets) give no status.
    EXPECT_EQ(Etat(2, false, {{NatureVolet, 5000, 5100, 0, 0}}), 0);
    EXPECT_EQ(Etat(0, false, {{NatureVolet, 5000, 5100, 0, 0}}, false), 0); // no placed fan
    // All computed: 1; one not computed: 0; an error: 2, even when not all are computed.
    EXPECT_EQ(Etat(0, false, {{NatureVolet, 5000, 5100, 0, 0}, {NatureZobu, 6000, 6100, 0, 0}}), 1);
    EXPECT_EQ(Etat(4, false, {{NatureVolet, 5000, 5100, 0, 0}, {NatureHovimat, 6000, 0, 0, 0}}), 0);
    EXPECT_EQ(Etat(4, false, {{NatureVolet, 5000, 0, 0, 0}, {NatureVolet, 6000, 6100, 0, -1}}), 2);
    // An unplaced shutter and an opening do not count.
    EXPECT_EQ(Etat(0, false, {{NatureVolet, 5000, 5100, 0, 0}, {NatureVolet, 6000, 0, 0, -3, false}}), 1);
    // Two speeds: a low-speed flow below the duty is a problem, except on the
    // floor of the largest flow.
    EXPECT_EQ(Etat(0, true, {{NatureVolet, 5000, 5100, 4900, 0}, {NatureVolet, 6000, 6100, 6100, 0}}), 2);
    EXPECT_EQ(Etat(0, true, {{NatureVolet, 5000, 5100, 5200, 0}, {NatureVolet, 6000, 6100, 5000, 0}}), 1);
    EXPECT_EQ(Etat(0, false, {{NatureVolet, 5000, 5100, 4900, 0}, {NatureVolet, 6000, 6100, 5000, 0}}), 1);
}

TEST(ProjetLignes, TextesDUneLigne)
{
    TBatimentTmx etude(1);
    // A placed fan with its computed shutters.
    TColonne &vh1 = AjouteConduit(etude, 0, "VH1");
    vh1.NombreEtage = 8;
    TEtage &ventilo = AjouteEtage(vh1, NatureTourelle);
    ventilo.FormatVentil = 4;
    ventilo.SetLibelle("Zumerak F400 315 1V");
    ventilo.Debit = 6480;
    TEtage &volet = AjouteEtage(vh1, NatureVolet);
    volet.DebitOptimise = 5000;
    volet.ErreurDebitOptimise = 0;
    TLigneConduit l = LigneConduit(vh1);
    EXPECT_EQ(l.nom, "VH1");
    EXPECT_EQ(l.nombreEtage, "8");
    EXPECT_TRUE(l.ventilateurConnu);
    EXPECT_EQ(l.ventilateur, "Zumerak F400 315 1V");
    EXPECT_EQ(l.debit, "6480 m3/h");
    EXPECT_FALSE(l.sansVentilateur);
    EXPECT_EQ(l.image, EtatVentilateursCalcule);

    // No product on the fan row: the warning, no picture.
    TColonne &vh2 = AjouteConduit(etude, 0, "VH2");
    AjouteEtage(vh2, NatureTourelle, false);
    l = LigneConduit(vh2);
    EXPECT_EQ(l.ventilateur, "Pas de Ventilateur");
    EXPECT_TRUE(l.sansVentilateur);
    EXPECT_TRUE(l.debit.isEmpty());
    EXPECT_EQ(l.image, 0);
    EXPECT_EQ(kCouleurSansVentilateur, QColor(227, 0, 27));

    // Openings of an air-supply conduit win over its fan row.
    TColonne &vb1 = AjouteConduit(etude, 1, "VB1");
    TEtage &sortie = AjouteEtage(vb1, NatureTourelle);
    sortie.FormatVentil = 4;
    sortie.Debit = 3000;
    AjouteEtage(vb1, NatureOuvrant);
    l = LigneConduit(vb1);
    EXPECT_EQ(l.ventilateur, "Ouvrants de désenfumage");
    EXPECT_TRUE(l.debit.isEmpty());
    EXPECT_EQ(l.image, 0);

    // A conduit not set up yet writes nothing beyond its name and floors.
    TColonne &vh3 = AjouteConduit(etude, 0, "VH3");
    l = LigneConduit(vh3);
    EXPECT_FALSE(l.ventilateurConnu);
    EXPECT_EQ(l.nombreEtage, "3");
    EXPECT_TRUE(l.ventilateur.isEmpty());
}
