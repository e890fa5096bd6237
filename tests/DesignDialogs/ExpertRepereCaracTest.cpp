// Expert parameters, the shutter mark rule, the floor dialog's checks and
// networks, and the fixed lists of the conduit characteristics.
#include "DesignDialogs/Engine/CaracCol/CaracCol.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/DocumentsInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "FauxPageColonne.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using C = TControleInitCol;

// The defaults (velocity 20, thickness 110, leak rate 5) are checked first. Then a valid Valider
// with rate 7, thickness 100 and velocity 15 must reach three places: the options the signal is
// connected to, the fake column page registered by its constructor, and the study's leak rate.
TEST(ParametresExpert, ValiderLimiteLesVitessesEtLeTauxDeFuiteDeLEtude)
{
    TParametresExpert expert;
    EXPECT_EQ(expert.VitesseMaxi(), 20);
    EXPECT_EQ(expert.EpaisseurVolet(), 110);
    EXPECT_EQ(expert.TauxDeFuite(), 5);
    // Without this connection, a validated maximum would never reach the options' field limits
    // read through Etat.
    TOptionsInitCol options{&expert};
    QObject::connect(&expert, &TParametresExpert::vitesseMaxiAppliquee, &options, &TOptionsInitCol::AppliqueVitesseMaxi);
    QTemporaryDir dossier;
    // The path lies in the temporary folder, so any file the options read or write goes away with
    // it.
    options.InitAffichage(1, dossier.filePath(QStringLiteral("p.dat")));
    TFauxPageColonne page;
    TBatimentTmx etude(1);
    // Arguments go in the order rate, thickness, velocity, study. An empty string means accepted;
    // otherwise the text names the refused field.
    ASSERT_EQ(expert.Valide(QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("15"), &etude), QString());
    for (C id : {C::ed_vit_volet, C::ed_vit_zobu, C::seVitesseKrabel})
        EXPECT_EQ(options.Etat(id).maxi, 15);
    // The opening velocity keeps its own limit of 5 while the three other velocity fields take 15.
    EXPECT_EQ(options.Etat(C::seVitesseOuvrant).maxi, 5);
    EXPECT_EQ(page.vitesseMaxi, 15);
    EXPECT_EQ(etude.TauxDeFuite, 7);
    EXPECT_EQ(expert.EpaisseurVolet(), 100);
    // A later air-supply conduit still limits all four to 5.
    options.InitAffichage(1, dossier.filePath(QStringLiteral("p.dat")));
    EXPECT_EQ(options.Etat(C::seVitesseKrabel).maxi, 5);
    // Showing reads the study's leak rate.
    etude.TauxDeFuite = 9;
    // Affiche reads the study's TauxDeFuite into the rate text, so 9 becomes "9".
    expert.Affiche(&etude);
    EXPECT_EQ(expert.TexteTauxFuite(), QStringLiteral("9"));
}

// Each case breaks one field's range, with the other two valid. The ranges shown here are an
// integer rate from 0 to 100, an integer thickness from 1 to 1500 with no leading space, and an
// integer velocity from 1 to 20.
TEST(ParametresExpert, LesValeursInutilisablesSontRefuseesEnNommantLeChamp)
{
    struct Cas {
        const char *taux, *epaisseur, *vitesse, *champ;
    };
    const Cas cas[] = {
        {"256", "110", "20", "Taux de fuite volet"}, {"101", "110", "20", "Taux de fuite volet"},
        {"2.5", "110", "20", "Taux de fuite volet"}, {"", "110", "20", "Taux de fuite volet"},
        {"5", "0", "20", "Epaisseur volet"},          {"5", "110.5", "20", "Epaisseur volet"},
        {"5", "1501", "20", "Epaisseur volet"},       {"5", " 110", "20", "Epaisseur volet"},
        {"5", "110", "0", "Vitesse Maxi autorisée"},  {"5", "110", "abc", "Vitesse Maxi autorisée"},
        {"5", "110", "21", "Vitesse Maxi autorisée"},
    };
    for (const Cas &c : cas) {
        TParametresExpert expert;
        TFauxPageColonne page;
        TBatimentTmx etude(1);
        // -1 stays only if vitesseMaxiAppliquee is never emitted. So a refused Valider must emit
        // nothing.
        int appliquee = -1;
        QObject::connect(&expert, &TParametresExpert::vitesseMaxiAppliquee, [&](int v) { appliquee = v; });
        const QString erreur = expert.Valide(QString::fromLatin1(c.taux), QString::fromLatin1(c.epaisseur),
                                             QString::fromLatin1(c.vitesse), &etude);
        EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.champ))) << erreur.toStdString();
        // A refusal leaves everything as it was: the study's rate 5, the thickness text "110",
        // velocity 20 and the page's unset -1.
        EXPECT_EQ(etude.TauxDeFuite, 5);
        EXPECT_EQ(expert.TexteEpaisseurVolet(), QStringLiteral("110"));
        EXPECT_EQ(expert.VitesseMaxi(), 20);
        EXPECT_EQ(appliquee, -1);
        EXPECT_EQ(page.vitesseMaxi, -1);
    }
    TParametresExpert expert;
    // The lowest bound of each range is accepted, and a null study is allowed.
    EXPECT_EQ(expert.Valide(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), nullptr), QString());
    // The velocity no higher than the spins' designed 20 m/s, the velocity
    // the largest flow is drawn at.
    EXPECT_EQ(expert.Valide(QStringLiteral("100"), QStringLiteral("1500"), QStringLiteral("20"), nullptr), QString());
    // An accepted Valider keeps the thickness as its text, so 1500 reads back as "1500".
    EXPECT_EQ(expert.TexteEpaisseurVolet(), QStringLiteral("1500"));
}

// "Abandon" keeps what was typed: the fields are the settings. A text that
// is not a value of its range is not taken (both sides of each bound), the
// velocity maximum reaches no spin until a "Valider", and the study is not
// changed. While a study is open its leak rate stays the study's: the
// column page computes that study's real flows with it, and only "Valider"
// writes it into the study.
TEST(ParametresExpert, AbandonGardeLesValeursSaisies)
{
    // Each case gives the three typed texts, whether a study is passed, and the texts expected to
    // remain after Abandonne.
    struct Cas {
        const char *taux, *epaisseur, *vitesse;
        bool avecEtude;
        const char *tauxGarde, *epaisseurGardee, *vitesseGardee;
    };
    // An out-of-range or unreadable text falls back to that field's default alone. So "101",
    // "1501" and "21" give back "5", "110" and "20". With a study, the rate text returns to the
    // study's 5 while the other two keep what was typed.
    const Cas cas[] = {
        {"8", "150", "15", false, "8", "150", "15"},
        {"8", "150", "15", true, "5", "150", "15"},
        {"100", "1500", "20", false, "100", "1500", "20"},
        {"101", "1501", "21", false, "5", "110", "20"},
        {"0", "1", "1", false, "0", "1", "1"},
        {"", "0", "0", false, "5", "110", "20"},
        {"2.5", "abc", " 15", false, "5", "110", "20"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.taux << " / " << c.epaisseur << " / " << c.vitesse
                                          << (c.avecEtude ? " with a study" : ""));
        TParametresExpert expert;
        TFauxPageColonne page;
        TBatimentTmx etude(1);
        int appliquee = -1;
        QObject::connect(&expert, &TParametresExpert::vitesseMaxiAppliquee, [&](int v) { appliquee = v; });
        expert.Abandonne(QString::fromLatin1(c.taux), QString::fromLatin1(c.epaisseur), QString::fromLatin1(c.vitesse),
                         c.avecEtude ? &etude : nullptr);
        EXPECT_EQ(expert.TexteTauxFuite(), QString::fromLatin1(c.tauxGarde));
        EXPECT_EQ(expert.TexteEpaisseurVolet(), QString::fromLatin1(c.epaisseurGardee));
        EXPECT_EQ(expert.TexteVitesseMaxi(), QString::fromLatin1(c.vitesseGardee));
        // The study stays at 5 in every case, whether or not it was passed.
        EXPECT_EQ(etude.TauxDeFuite, 5);
        EXPECT_EQ(appliquee, -1);
        EXPECT_EQ(page.vitesseMaxi, -1);
    }
}

// Each case gives the mark before the dialog, the conduit, the typed denomination, the mark
// expected after it, and the mark after the denomination is erased.
TEST(RepereVolet, LeRepereSuitLaDenomination)
{
    struct Cas {
        const char *repere, *conduit, *denomination, *attendu, *videAttendu;
    };
    // A mark beginning with the conduit's name keeps its marker after the dash and gets it back
    // when the denomination is erased: "VH1-RDC" becomes "VH1-Hall", then "VH1-RDC" again. An
    // empty mark, or one not built on the conduit ("Porte A"), becomes the conduit plus a dash.
    const Cas cas[] = {
        {"VH1-RDC", "VH1", "Hall", "VH1-Hall", "VH1-RDC"},
        {"VH12-R+3", "VH12", "Bureaux", "VH12-Bureaux", "VH12-R+3"},
        {"", "VB2", "Cave", "VB2-Cave", "VB2-"},
        {"Porte A", "VH3", "Hall", "VH3-Hall", "VH3-"},
    };
    for (const Cas &c : cas) {
        TDefinitionEtage d;
        d.edRepereVolet = QString::fromLatin1(c.repere);
        const QString conduit = QString::fromLatin1(c.conduit);
        // FormShow receives the conduit's name, which is the prefix of every expected mark.
        d.FormShow(&conduit);
        d.DenominationSaisie(QString::fromLatin1(c.denomination));
        EXPECT_EQ(d.edRepereVolet, QString::fromLatin1(c.attendu));
        d.DenominationSaisie(QString());
        EXPECT_EQ(d.edRepereVolet, QString::fromLatin1(c.videAttendu));
    }
    // "VH12-R+3" splits at the dash into the prefix "VH12" and the marker "R+3".
    const TRepereVolet r = AnalyseRepere(QStringLiteral("VH12-R+3"), QStringLiteral("X"));
    EXPECT_EQ(r.prefixe, QStringLiteral("VH12"));
    EXPECT_EQ(r.marqueur, QStringLiteral("R+3"));
}

// Each case makes one size unusable (zero, empty or decimal), and the error must name that field.
// The last case, with all three valid, must give an empty error.
TEST(DefinitionEtage, UneTailleNulleOuIllisibleEstNommee)
{
    struct Cas {
        const char *larg, *prof, *haut, *champ;
    };
    const Cas cas[] = {{"0", "400", "2700", "Largeur"}, {"600", "", "2700", "Profondeur"},
                       {"600", "400", "2.7", "Hauteur"}, {"600", "400", "2700", nullptr}};
    for (const Cas &c : cas) {
        TDefinitionEtage d;
        d.ed_larg = QString::fromLatin1(c.larg);
        d.ed_prof = QString::fromLatin1(c.prof);
        d.ed_haut = QString::fromLatin1(c.haut);
        const QString erreur = d.Verifie();
        if (c.champ)
            EXPECT_TRUE(erreur.contains(QString::fromLatin1(c.champ))) << erreur.toStdString();
        else
            EXPECT_TRUE(erreur.isEmpty());
        d.TaillesActives = false; // an opening floor's sizes are not checked
        EXPECT_TRUE(d.Verifie().isEmpty());
    }
}

// The helpers return networks filled from the floor without writing to it. For this floor at index
// 2, its flow of 4200 and its 800×500 sizes go into the copy's start and end, while the floor's
// own network keeps flow 10.
TEST(DefinitionEtage, LesReseauxAEditerSontDesCopies)
{
    TEtage etage(2, NatureHovimat, 0);
    etage.Debit = 4200;
    etage.ComposantPose = true;
    etage.DimensionX = 800;
    etage.DimensionY = 500;
    etage.ReseauZobuGrille.Debit = 10;
    const int composants = etage.ReseauZobuGrille.Liste.Count();
    TReseau r = ReseauZobuAEditer(etage, 2);
    EXPECT_EQ(r.Debit, 4200u);
    EXPECT_EQ(r.Depart.Largeur, 800u);
    EXPECT_EQ(r.Arrivee.Hauteur, 500u);
    EXPECT_EQ(r.Liste.Count(), composants);
    EXPECT_EQ(etage.ReseauZobuGrille.Debit, 10u); // untouched until validated
    // Once the floor is a shutter floor, index 1 gives a copy whose start width stays 0.
    etage.Nature = NatureVolet;
    EXPECT_EQ(ReseauZobuAEditer(etage, 1).Depart.Largeur, 0u);
    // The offset network takes the width and height passed in, 600×400, and the floor's own offset
    // network keeps width 0.
    TReseau d = ReseauDevoiementAEditer(etage, 600, 400);
    EXPECT_EQ(d.Depart.Largeur, 600u);
    EXPECT_EQ(d.Arrivee.Hauteur, 400u);
    EXPECT_EQ(etage.ReseauDevoiement.Depart.Largeur, 0u);
    // ReseauEtage returns a reference, not a copy: index 3 is the floor's offset network itself.
    EXPECT_EQ(&ReseauEtage(etage, 3), &etage.ReseauDevoiement);

    // PremierEtageNumero looks up conduit number, conduit type and floor number. It returns null
    // for an unknown floor (5), an unknown conduit (2) or a null study.
    TBatimentTmx etude(1);
    TColonne *c = etude.GetItem(etude.Add(std::make_unique<TColonne>(1, 0, &etude)));
    c->Add(std::make_unique<TEtage>(4, NatureVolet, 0));
    EXPECT_EQ(PremierEtageNumero(&etude, 1, 0, 4), c->GetItem(0));
    EXPECT_EQ(PremierEtageNumero(&etude, 1, 0, 5), nullptr);
    EXPECT_EQ(PremierEtageNumero(&etude, 2, 0, 4), nullptr);
    EXPECT_EQ(PremierEtageNumero(nullptr, 1, 0, 4), nullptr);
}

// The fixed lists are checked by key, count and first entries. An unknown accessory key, or a RAL
// list index of 4, gives an empty list.
TEST(CaracteristiquesColonne, ListesFixes)
{
    EXPECT_EQ(kEpaisseurConduitCarac, QStringLiteral("30"));
    EXPECT_EQ(kProfondeurManchonCarac, QStringLiteral("80"));
    EXPECT_EQ(ListeAccessoire(QStringLiteral("XAMO2")), QStringList{QStringLiteral("INTER.7.5KW 2V TRI GURBIX")});
    EXPECT_EQ(ListeAccessoire(QStringLiteral("RUDO12")), QStringList{QStringLiteral("PRESSOST.PV.40-300PA GURBIX")});
    EXPECT_EQ(ListeAccessoire(QStringLiteral("FEKLO2")).size(), 2);
    EXPECT_TRUE(ListeAccessoire(QStringLiteral("INCONNU")).isEmpty());
    EXPECT_EQ(NomsListesAccessoires().size(), 10);
    EXPECT_EQ(ListeRal(1).size(), 166);
    EXPECT_EQ(ListeRal(2).size(), 94);
    EXPECT_EQ(ListeRal(3).size(), 51);
    EXPECT_EQ(ListeRal(1).first(), QStringLiteral("9018 mat (30%?5%)"));
    EXPECT_EQ(ListeRal(2).first(), QStringLiteral("9021 sat (70%?5%)"));
    EXPECT_EQ(ListeRal(1).at(2), QStringLiteral("9010 std (55%?5%)"));
    EXPECT_TRUE(ListeRal(3).contains(QStringLiteral("1036 sat (80%?5%)")));
    EXPECT_TRUE(ListeRal(4).isEmpty());
    EXPECT_EQ(PremierRalAffiche(3), QStringLiteral("3001 sat (70%?5%)"));
    // Row 499 is written, then the table is emptied twice. The second call on an already empty
    // table must also leave every row with an empty label and zero values.
    TableauDimensions()[499] = {QStringLiteral("1200x600"), 3.5, 42};
    ViderTableauDimensions();
    ViderTableauDimensions();
    for (const TLigneDimension &l : TableauDimensions()) {
        EXPECT_TRUE(l.libelle.isEmpty());
        EXPECT_EQ(l.valeur1, 0);
        EXPECT_EQ(l.valeur2, 0);
    }
}

TEST(DocumentsInitCol, UnDocumentAbsentEstSignaleParSonNom)
{
    // A document that cannot be found gives back an error naming the file and containing
    // "introuvable".
    const QString erreur = OuvreDocumentInitCol(QStringLiteral("/nulle/part/volet_degre_coupe_feu_batiment_ERP.pdf"));
    EXPECT_TRUE(erreur.contains(QStringLiteral("volet_degre_coupe_feu_batiment_ERP.pdf")));
    EXPECT_TRUE(erreur.contains(QStringLiteral("introuvable")));
    // The shipped documents are where the buttons look for them.
    for (const QString &chemin :
         {CheminSynthesePedagogique(), CheminAideDegreCoupeFeu(), CheminAideMontage(), CheminCatalogueMoteur()})
        EXPECT_TRUE(QFileInfo(chemin).isFile()) << chemin.toStdString();
}
