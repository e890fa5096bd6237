// The range of every number field of the conduit set-up dialog (wizard,
// conduit options, floor options) and of the floor definition dialog: 0, a
// negative value, one above the range, more digits than the field holds, a
// comma and a point are each refused with a message naming the field and its
// range, or accepted exactly as typed; the ranges that follow other inputs;
// the steps and "Valider" that refuse a field out of its range.
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/AssistantInitCol.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "common/TableSaisie.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using C = TControleInitCol;

namespace {

struct PlagesSaisieInitCol : ::testing::Test {
    TParametresExpert expert;
    TOptionsInitCol options{&expert};
    QTemporaryDir dossier;

    void SetUp() override
    {
        options.InitAffichage(0, dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
        options.DefinitTexte(C::ed_l, QStringLiteral("600"));
        options.DefinitTexte(C::ed_h, QStringLiteral("400"));
    }
};

} // namespace

namespace {

// Every number field of the dialog, with its range as the design decided it
// for an extraction conduit 600 mm wide, at the start values (mounting 1,
// a 30 mm wall against a 110 mm shutter).
const TPlageAttendue kPlagesInitCol[] = {
    {"Edit2", "Nombre de niveaux", 1, 127, ""},
    {"ed_haut", "Hauteur sous plafond", 1, 65535, "mm"},
    {"ed_l", "Largeur du conduit", 250, 1500, "mm"},
    {"ed_h", "Profondeur du conduit", 120, 1500, "mm"},
    {"ed_deb_volet", "Débit", 1, 70000, "m3/h"},
    {"edDebitKrabel", "Débit", 1, 70000, "m3/h"},
    {"ed_deb_zobu", "Débit", 1, 70000, "m3/h"},
    {"edDebitOuvrant", "Débit", 1, 70000, "m3/h"},
    {"ed_vit_volet", "Vitesse", 1, 20, "m/s"},
    {"seVitesseKrabel", "Vitesse", 1, 20, "m/s"},
    {"ed_vit_zobu", "Vitesse", 1, 20, "m/s"},
    {"seVitesseOuvrant", "Vitesse", 1, 5, "m/s"},
    {"Edit4", "Epaisseur conduit", 0, 110, "mm"},
    {"edEpConduitKrabel", "Epaisseur conduit", 0, 110, "mm"},
    {"seManchon", "Profondeur manchon", 80, 3000, "mm"},
    {"seEpManchonKrabel", "Profondeur manchon", 80, 3000, "mm"},
    {"edDecalageV", "Hauteur corniche", 0, 1800, "mm"},
    {"edDecalageKrabel", "Hauteur corniche", 0, 1800, "mm"},
    {"edDecalageO", "Hauteur corniche", 0, 1800, "mm"},
    {"edELV", "Epaisseur latérale volet", 0, 175, "mm"},
    {"edEpLatKrabel", "Epaisseur latérale volet", 0, 175, "mm"},
    {"ed_faux_plaf", "Hors tout", 260, 65535, "mm"},
    {"edLargeurOuvrant", "Largeur hors tout disponible", 450, 1500, "mm"},
    {"edHauteurOuvrant", "Hauteur hors tout disponible", 380, 1500, "mm"},
    {"edJeuSouhaite", "Jeu souhaité (scellement)", 0, 1500, "mm"},
    {"edLargeurReservation", "Largeur réservation", 0, 1500, "mm"},
    {"edHauteurReservation", "Hauteur réservation", 0, 1500, "mm"},
};

// The floor definition dialog's sizes.
const TPlageAttendue kPlagesDefinitionEtage[] = {
    {"ed_larg", "Largeur", 250, 1500, "mm"},
    {"ed_prof", "Profondeur", 120, 1500, "mm"},
    {"ed_haut", "Hauteur", 1, 65535, "mm"},
};

} // namespace

TEST_F(PlagesSaisieInitCol, ChaqueChampNumeriqueDuDialogueALaTable)
{
    // Every number field of the dialog has its range, but the run inputs of
    // the trailing mountings, which no page shows.
    const std::set<QString> caches{QStringLiteral("ed_long"), QStringLiteral("ed_coud"),
                                   QStringLiteral("ed_long_lin_zobu"), QStringLiteral("ed_nb_coud_zobu")};
    std::set<QString> ecrits;
    for (const TPlageAttendue &a : kPlagesInitCol)
        ecrits.insert(QString::fromLatin1(a.nom));
    for (const TDescripteurControle &d : DescripteursInitCol()) {
        const bool nombre = d.genre == TGenreControle::Entier || d.genre == TGenreControle::Nombre
            || d.genre == TGenreControle::Spin;
        EXPECT_EQ(PlageInitCol(d.id, options).Valide(), nombre && !caches.count(d.nom)) << d.nom.toStdString();
        EXPECT_EQ(ecrits.count(d.nom) == 1, nombre && !caches.count(d.nom)) << d.nom.toStdString();
    }
    for (const TPlageAttendue &a : kPlagesInitCol) {
        const TDescripteurControle *d = DescripteurControle(QString::fromLatin1(a.nom));
        ASSERT_NE(d, nullptr) << a.nom;
        VerifiePlageAttendue(a, PlageInitCol(d->id, options));
    }
    for (const TPlageAttendue &a : kPlagesDefinitionEtage)
        VerifiePlageAttendue(a, PlageDefinitionEtage(QString::fromLatin1(a.nom)));
    EXPECT_FALSE(PlageDefinitionEtage(QStringLiteral("edDenomination")).Valide());
}

TEST_F(PlagesSaisieInitCol, PlagesQuiSuiventLesAutresSaisies)
{
    struct Cas {
        const char *quoi;
        std::function<void()> prepare;
        C champ;
        const char *accepte, *refuse, *nom;
    };
    const Cas cas[] = {
        // No wall thicker than the shutter: 150 is refused, not turned into 110.
        {"paroi", [] {}, C::Edit4, "110", "111", "Epaisseur conduit"},
        {"paroi d'un volet épais", [this] { expert.DefinitEpaisseurVolet(QStringLiteral("150")); }, C::edEpConduitKrabel,
         "150", "151", "Epaisseur conduit"},
        {"corniche", [] {}, C::edDecalageV, "1800", "1801", "Hauteur corniche"},
        {"plinthe", [this] { options.InitAffichage(1, dossier.filePath(QStringLiteral("p.dat"))); }, C::edDecalageO,
         "1000", "1001", "Hauteur plinthe"},
        {"côtés d'un conduit de 600", [] {}, C::edELV, "175", "176", "Epaisseur latérale volet"},
        {"côtés d'un conduit sans largeur", [this] { options.DefinitTexte(C::ed_l, QString()); }, C::edEpLatKrabel,
         "625", "626", "Epaisseur latérale volet"},
        {"manchon du montage 1", [this] { options.Rb_ArrasClick(); }, C::seManchon, "3000", "3001", "Profondeur manchon"},
        {"manchon du montage 3", [this] { options.rbIntermediaireClick(); }, C::seEpManchonKrabel, "80", "81",
         "Profondeur manchon"},
        {"vitesse d'amenée d'air", [this] { options.InitAffichage(1, dossier.filePath(QStringLiteral("p.dat"))); },
         C::seVitesseOuvrant, "5", "6", "Vitesse"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        SetUp();
        expert.DefinitEpaisseurVolet(QStringLiteral("110"));
        c.prepare();
        const TPlageSaisie p = PlageInitCol(c.champ, options);
        EXPECT_EQ(p.Champ, QString::fromUtf8(c.nom));
        EXPECT_EQ(AvisSaisie(p, QString::fromLatin1(c.accepte)).Etat, TEtatSaisie::Acceptee);
        const TAvisSaisie refus = AvisSaisie(p, QString::fromLatin1(c.refuse));
        EXPECT_EQ(refus.Etat, TEtatSaisie::Refusee);
        EXPECT_EQ(p.Maximum, QString::fromLatin1(c.accepte).toDouble());
        EXPECT_TRUE(refus.Message.contains(QStringLiteral("le maximum est"))) << refus.Message.toStdString();
    }
}

// The wizard's steps and "Valider" of the conduit and floor options refuse a
// field out of its range, by name: a flow of 0 (which would set every floor
// at 0 m3/h and drop the fan) and a width of 5 mm among them.
TEST_F(PlagesSaisieInitCol, EtapesEtValiderRefusentUnChampHorsPlage)
{
    TBatimentTmx etude(1);
    TColonne *colonne = etude.GetItem(etude.Add(std::make_unique<TColonne>(1, 0, &etude)));
    NumColonneEnCours = 1;
    TypeColonneEnCours = 0;
    TAssistantInitCol assistant(options);
    struct Cas {
        const char *quoi;
        uint8_t nature;
        int page;
        C champ;
        const char *texte, *nom;
    };
    const Cas cas[] = {
        {"débit nul à l'étape 3", NatureAssistant, PageKrabel, C::edDebitKrabel, "0", "« Débit »"},
        {"débit nul dans les options du conduit", NatureOptionsConduit, PageDujamir, C::ed_deb_volet, "0", "« Débit »"},
        {"débit nul dans les options de l'étage", NatureOptionsEtage, PageTunnel, C::ed_deb_zobu, "0", "« Débit »"},
        {"largeur de 5 mm dans les options du conduit", NatureOptionsConduit, PageKrabel, C::ed_l, "5",
         "« Largeur du conduit »"},
        {"hors tout trop bas", NatureOptionsEtage, PageTunnel, C::ed_faux_plaf, "100", "« Hors tout »"},
        {"ouverture trop étroite", NatureOptionsEtage, PageOuvrant, C::edLargeurOuvrant, "300",
         "« Largeur hors tout disponible »"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        SetUp();
        assistant.Nature = c.nature;
        assistant.Etape = 3;
        options.DefinitOngletVisible(c.page, true);
        options.ChangePage(c.page, false);
        options.DefinitTexte(c.champ, QString::fromLatin1(c.texte));
        const QString message = c.nature == NatureAssistant ? assistant.Suivant() : assistant.Valider(&etude).message;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.nom))) << message.toStdString();
        EXPECT_EQ(colonne->Count(), 0);
        if (c.nature == NatureAssistant) {
            EXPECT_EQ(assistant.Etape, 3);
        } else {
            EXPECT_EQ(assistant.Valider(&etude).resultat, 0); // the dialog stays open
        }
    }
    // The floor definition's sizes.
    TDefinitionEtage d;
    d.ed_larg = QStringLiteral("600");
    d.ed_prof = QStringLiteral("400");
    d.ed_haut = QStringLiteral("2700");
    EXPECT_TRUE(d.Verifie().isEmpty());
    d.ed_larg = QStringLiteral("5");
    EXPECT_TRUE(d.Verifie().contains(QStringLiteral("« Largeur »"))) << d.Verifie().toStdString();
    d.TaillesActives = false; // an opening floor of a supply conduit: sizes not asked
    EXPECT_TRUE(d.Verifie().isEmpty());
}

// A field the page switches off is not checked: on the tunnel page, a
// « Hors tout » of 100 stops the step and « Valider » while the trailing run
// is chosen; with the foot mounting the field is disabled, left out, and
// both go through.
TEST_F(PlagesSaisieInitCol, ChampDesactiveLaisseHorsDuControle)
{
    TBatimentTmx etude(1);
    etude.Add(std::make_unique<TColonne>(1, 0, &etude));
    NumColonneEnCours = 1;
    TypeColonneEnCours = 0;
    TAssistantInitCol assistant(options);
    for (const uint8_t nature : {NatureAssistant, NatureOptionsEtage}) {
        SCOPED_TRACE(static_cast<int>(nature));
        SetUp();
        assistant.Nature = nature;
        assistant.Etape = 3;
        options.DefinitOngletVisible(PageTunnel, true);
        options.ChangePage(PageTunnel, false);
        options.cb_grille_zobuClick();
        options.DefinitTexte(C::ed_faux_plaf, QStringLiteral("100"));
        const auto message = [&] {
            return nature == NatureAssistant ? assistant.Suivant() : assistant.Valider(&etude).message;
        };
        EXPECT_TRUE(message().contains(QStringLiteral("« Hors tout »"))) << message().toStdString();
        EXPECT_EQ(assistant.Etape, 3);
        options.cb_mont_piedClick();
        EXPECT_FALSE(options.Etat(C::ed_faux_plaf).actif);
        EXPECT_EQ(message(), QString());
        if (nature == NatureAssistant) {
            EXPECT_EQ(assistant.Etape, 4);
        }
    }
}
