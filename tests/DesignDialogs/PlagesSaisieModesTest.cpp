// The ranges of the number fields of the expert parameters, the shutter
// selection mode, the fan mode and the fan module, each written out as the
// design decided it: caption, unit, both bounds from both sides; the
// quantities they share with the set-up dialog keep its bounds; the ranges
// that follow other inputs; the searches that refuse a field out of its
// range, by name.
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "ModeVoletSurCatalogue.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using C = TControleInitCol;

namespace {

// Each screen's number fields with their ranges as the design decided them:
// the shutter mode at its start values (a 600 mm duct in extraction, a
// 30 mm wall against a 110 mm shutter), the fan module with a maximum flow
// of 10 000 m3/h typed.
const TPlageAttendue kPlagesExpert[] = {
    {"ed_taux_fuite", "Taux de fuite volet", 0, 100, "%"},
    {"Edit3", "Epaisseur volet", 1, 1500, "mm"},
    {"edVitesseMaxi", "Vitesse Maxi autorisée", 1, 20, "m/s"},
};
const TPlageAttendue kPlagesModeVolet[] = {
    {"ed_l", "Largeur veine d'air", 250, 1500, "mm"},
    {"ed_h", "Profondeur veine d'air", 120, 1500, "mm"},
    {"ed_haut", "Hauteur sous plafond", 1, 65535, "mm"},
    {"edDecalageKrabel", "Hauteur corniche", 0, 1800, "mm"},
    {"edDebitKrabel", "Débit", 1, 70000, "m3/h"},
    {"edEpConduitKrabel", "Epaisseur conduit", 0, 110, "mm"},
    {"edEpLatKrabel", "Epaisseur latérale volet", 0, 175, "mm"},
    {"ed_deb_zobu", "Débit", 1, 70000, "m3/h"},
    {"ed_faux_plaf", "Hors tout", 260, 65535, "mm"},
    {"edEpaisseurConduitZobu", "Epaisseur conduit", 0, 110, "mm"},
    {"edDebitOuvrant", "Débit", 1, 70000, "m3/h"},
    {"edDecalageO", "Hauteur plinthe", 0, 1000, "mm"},
    {"edLargeurOuvrant", "Largeur hors tout disponible", 450, 1500, "mm"},
    {"edHauteurOuvrant", "Hauteur hors tout disponible", 380, 1500, "mm"},
    {"edJeuSouhaite", "Jeu souhaité (scellement)", 0, 1500, "mm"},
    {"edLargeurReservation", "Largeur réservation", 0, 1500, "mm"},
    {"edHauteurReservation", "Hauteur réservation", 0, 1500, "mm"},
    {"ed_deb_volet", "Débit", 1, 70000, "m3/h"},
    {"Edit4", "Epaisseur conduit", 0, 110, "mm"},
    {"edDecalageV", "Hauteur corniche", 0, 1800, "mm"},
    {"edELV", "Epaisseur latérale volet", 0, 175, "mm"},
};
const TPlageAttendue kPlagesTourelle[] = {
    {"ed_deb_tourelle", "Débit Max au Ventilo", 1, 70000, "m3/h"},
    {"edPdcReseau", "Pdc Réseau", 0, 1200, "Pa"},
    {"ed_P_tourelle", "Pdc Supp", 0, 80, "Pa"},
    {"edRefoulement", "PDC Refoulement", 0, 1200, "Pa"},
};
const TPlageAttendue kPlagesModule[] = {
    {"edDebitMax", "Débit MAX au ventilateur", 1, 70000, "m³/h"},
    {"edPdcReseau", "Perte de charge du réseau", 0, 1200, "Pa"},
    {"edPdcSupp", "Perte de charge supplémentaire", 0, 80, "Pa"},
    {"edRefoulement", "Pertes de charge du refoulement", 0, 1200, "Pa"},
    {"edDebitMin", "Débit MIN au ventilateur", 1, 10000, "m³/h"},
    {"edPressionMin", "Pression MIN totale", 0, 1200, "Pa"},
    {"edTauxDeFuite", "Taux de fuite", 0, 100, "%"},
};

struct PlagesSaisieModes : ModeVoletSurCatalogue {
    TEntreeModuleVentilateur entree;

    TPlageSaisie Volet(const char *nom) const
    {
        return PlageModeVolet(QString::fromLatin1(nom), mode.s, mode.Options());
    }
};

void VerifieBornes(const TPlageSaisie &p, double mini, double maxi, const char *quoi)
{
    EXPECT_EQ(p.Minimum, mini) << quoi;
    EXPECT_EQ(p.Maximum, maxi) << quoi;
}

} // namespace

TEST_F(PlagesSaisieModes, ChaqueChampNumeriqueDesEcransALaTable)
{
    const auto nom = [](const TPlageAttendue &a) { return QString::fromLatin1(a.nom); };
    for (const TPlageAttendue &a : kPlagesExpert)
        VerifiePlageAttendue(a, PlageModeExpert(nom(a)));
    for (const TPlageAttendue &a : kPlagesModeVolet)
        VerifiePlageAttendue(a, Volet(a.nom));
    for (const TPlageAttendue &a : kPlagesTourelle)
        VerifiePlageAttendue(a, PlageModeTourelle(nom(a)));
    entree.debitMax = QStringLiteral("10000");
    for (const TPlageAttendue &a : kPlagesModule)
        VerifiePlageAttendue(a, PlageModuleVentilateur(nom(a), entree));
    // Another name is no number field of theirs.
    EXPECT_FALSE(PlageModeExpert(QStringLiteral("btValider2")).Valide());
    EXPECT_FALSE(PlageModeVolet(QStringLiteral("edRefCli"), mode.s, mode.Options()).Valide());
    EXPECT_FALSE(PlageModeTourelle(QStringLiteral("lb_pdc_")).Valide());
    EXPECT_FALSE(PlageModuleVentilateur(QStringLiteral("cbRefoulement"), entree).Valide());
}

// The same quantity has the same bounds on every screen: a flow, a conduit
// size, a ceiling height, a site room, a leak rate, a velocity, a pressure.
TEST_F(PlagesSaisieModes, MemesBornesQueLeDialogueDeMiseEnPlace)
{
    TOptionsInitCol initCol{&expert};
    const TPlageSaisie debit = PlageInitCol(C::ed_deb_volet, initCol);
    const TPlageSaisie largeur = PlageInitCol(C::ed_l, initCol);
    const TPlageSaisie profondeur = PlageInitCol(C::ed_h, initCol);
    struct Cas {
        const char *quoi;
        TPlageSaisie ecran, reference;
    };
    const Cas cas[] = {
        {"débit Krabel", Volet("edDebitKrabel"), debit},
        {"débit ouvrant", Volet("edDebitOuvrant"), debit},
        {"débit du mode ventilateur", PlageModeTourelle(QStringLiteral("ed_deb_tourelle")), debit},
        {"débit du module", PlageModuleVentilateur(QStringLiteral("edDebitMax"), entree), debit},
        {"largeur de veine", Volet("ed_l"), largeur},
        {"profondeur de veine", Volet("ed_h"), profondeur},
        {"hauteur sous plafond", Volet("ed_haut"), PlageInitCol(C::ed_haut, initCol)},
        {"hors tout", Volet("ed_faux_plaf"), PlageInitCol(C::ed_faux_plaf, initCol)},
        {"paroi", Volet("Edit4"), PlageInitCol(C::Edit4, initCol)},
        {"paroi du tunnel", Volet("edEpaisseurConduitZobu"), PlageInitCol(C::Edit4, initCol)},
        {"largeur d'ouvrant", Volet("edLargeurOuvrant"), PlageInitCol(C::edLargeurOuvrant, initCol)},
        {"vitesse maxi", PlageModeExpert(QStringLiteral("edVitesseMaxi")),
         TPlageSaisie::De(QStringLiteral("v"), DescripteurControle(C::ed_vit_volet).mini,
                          DescripteurControle(C::ed_vit_volet).maxi, QString())},
        {"pdc supp", PlageModeTourelle(QStringLiteral("ed_P_tourelle")),
         PlageModuleVentilateur(QStringLiteral("edPdcSupp"), entree)},
        {"pdc refoulement", PlageModeTourelle(QStringLiteral("edRefoulement")),
         PlageModuleVentilateur(QStringLiteral("edRefoulement"), entree)},
        {"taux de fuite", PlageModeExpert(QStringLiteral("ed_taux_fuite")),
         PlageModuleVentilateur(QStringLiteral("edTauxDeFuite"), entree)},
    };
    for (const Cas &c : cas)
        VerifieBornes(c.ecran, c.reference.Minimum, c.reference.Maximum, c.quoi);
    EXPECT_EQ(Volet("ed_l").Champ, QStringLiteral("Largeur veine d'air"));
    EXPECT_EQ(PlageModeExpert(QStringLiteral("Edit3")).Maximum, PlagesSaisie::kConduitMaxi);
}

TEST_F(PlagesSaisieModes, PlagesQuiSuiventLesAutresSaisies)
{
    struct Cas {
        const char *quoi;
        std::function<void()> prepare;
        std::function<TPlageSaisie()> plage;
        const char *nom;
        double maxi;
    };
    const Cas cas[] = {
        // No wall thicker than the expert shutter thickness.
        {"paroi Krabel", [] {}, [this] { return Volet("edEpConduitKrabel"); }, "Epaisseur conduit", 110},
        {"paroi d'un volet épais", [this] { expert.DefinitEpaisseurVolet(QStringLiteral("150")); },
         [this] { return Volet("Edit4"); }, "Epaisseur conduit", 150},
        {"paroi du tunnel", [this] { expert.DefinitEpaisseurVolet(QStringLiteral("60")); },
         [this] { return Volet("edEpaisseurConduitZobu"); }, "Epaisseur conduit", 60},
        // The offsets by their caption: a cornice in extraction, a plinth in
        // supply air; the openings' is always a plinth.
        {"corniche", [] {}, [this] { return Volet("edDecalageKrabel"); }, "Hauteur corniche", 1800},
        {"plinthe Krabel", [this] { mode.Amenee(); }, [this] { return Volet("edDecalageKrabel"); }, "Hauteur plinthe",
         1000},
        {"plinthe Dujamir", [this] {
             mode.ChangePage(PageMvDujamir);
             mode.Amenee();
         },
         [this] { return Volet("edDecalageV"); }, "Hauteur plinthe", 1000},
        {"plinthe d'ouvrant", [] {}, [this] { return Volet("edDecalageO"); }, "Hauteur plinthe", 1000},
        // Both sides leave the narrowest shutter with its frame.
        {"côtés d'une veine de 600", [] {}, [this] { return Volet("edELV"); }, "Epaisseur latérale volet", 175},
        {"côtés d'une veine vide", [this] { mode.s.ed_l.clear(); }, [this] { return Volet("edEpLatKrabel"); },
         "Epaisseur latérale volet", 625},
        // The low-speed flow lies below the high-speed one.
        {"débit MIN sous le débit MAX", [this] { entree.debitMax = QStringLiteral("8000"); },
         [this] { return PlageModuleVentilateur(QStringLiteral("edDebitMin"), entree); }, "Débit MIN au ventilateur",
         8000},
        {"débit MIN sans débit MAX", [this] { entree.debitMax.clear(); },
         [this] { return PlageModuleVentilateur(QStringLiteral("edDebitMin"), entree); }, "Débit MIN au ventilateur",
         PlagesSaisie::kDebitMaxi},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        expert.DefinitEpaisseurVolet(QStringLiteral("110"));
        mode.FormShow();
        entree = {};
        c.prepare();
        const TPlageSaisie p = c.plage();
        EXPECT_EQ(p.Champ, QString::fromUtf8(c.nom));
        EXPECT_EQ(p.Maximum, c.maxi);
        const QString maxi = QString::number(static_cast<qint64>(c.maxi));
        EXPECT_EQ(AvisSaisie(p, maxi).Etat, TEtatSaisie::Acceptee);
        const TAvisSaisie refus = AvisSaisie(p, QString::number(static_cast<qint64>(c.maxi) + 1));
        EXPECT_EQ(refus.Etat, TEtatSaisie::Refusee);
        EXPECT_TRUE(refus.Message.contains(QStringLiteral("le maximum est"))) << refus.Message.toStdString();
    }
}

// The shutter mode's search reads only values: a field the page shows with a
// text out of its range (0 as a flow, 5 mm as a duct width, an emptied field)
// stops it, by name; a hidden field does not.
TEST_F(PlagesSaisieModes, LaRechercheDuModeVoletRefuseUnChampHorsPlage)
{
    struct Cas {
        const char *quoi;
        int page;
        std::function<void()> saisie;
        const char *champ; // nullptr: the search runs
    };
    const Cas cas[] = {
        {"débit nul", PageMvKrabel, [this] { mode.s.edDebitKrabel = QStringLiteral("0"); }, "edDebitKrabel"},
        {"veine de 5 mm", PageMvDujamir, [this] { mode.s.ed_l = QStringLiteral("5"); }, "ed_l"},
        {"hauteur vidée", PageMvZobu, [this] { mode.s.ed_haut.clear(); }, "ed_haut"},
        {"paroi plus épaisse que le volet", PageMvDujamir, [this] { mode.s.Edit4 = QStringLiteral("111"); }, "Edit4"},
        {"hors tout trop bas en trainasse", PageMvZobu,
         [this] {
             mode.MontageTrainasse();
             mode.s.ed_faux_plaf = QStringLiteral("100");
         },
         "ed_faux_plaf"},
        {"ouverture trop étroite", PageMvOuvrant,
         [this] { mode.Options().DefinitTexte(C::edLargeurOuvrant, QStringLiteral("300")); }, "edLargeurOuvrant"},
        {"réservation utilisée et vide", PageMvOuvrant,
         [this] {
             mode.ChangeOuvrant(OuvrantFenlurkPanneau);
             mode.Options().Clique(C::cbUtiliserReservation, true);
             mode.Options().DefinitTexte(C::edLargeurReservation, QString());
         },
         "edLargeurReservation"},
        // Not read by the search, or not shown: no reason to stop.
        {"réservation non utilisée", PageMvOuvrant,
         [this] {
             mode.ChangeOuvrant(OuvrantFenlurkPanneau);
             mode.Options().DefinitTexte(C::edLargeurReservation, QString());
         },
         nullptr},
        {"hors tout en pied de colonne", PageMvZobu, [this] { mode.s.ed_faux_plaf = QStringLiteral("100"); }, nullptr},
        {"corniche cachée en extraction", PageMvKrabel, [this] { mode.s.edDecalageKrabel = QStringLiteral("9999"); },
         nullptr},
        {"débit d'une autre page", PageMvKrabel, [this] { mode.s.ed_deb_volet = QStringLiteral("0"); }, nullptr},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        mode.FormShow();
        mode.ChangePage(c.page);
        c.saisie();
        const TChampRefuse refus = mode.SaisieRefusee();
        const QString message = mode.Recherche();
        if (!c.champ) {
            EXPECT_TRUE(refus.Aucun()) << refus.Message.toStdString();
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            continue;
        }
        EXPECT_EQ(refus.Nom, QString::fromLatin1(c.champ));
        EXPECT_EQ(message, refus.Message);
        const TPlageSaisie p = PlageModeVolet(refus.Nom, mode.s, mode.Options());
        EXPECT_TRUE(message.contains(QStringLiteral("« %1 »").arg(p.Champ))) << message.toStdString();
        EXPECT_TRUE(message.contains(TextePlage(p))) << message.toStdString();
        // Nothing searched: no grid holds a size.
        for (int onglet = 0; onglet < kNombreOngletsResultat; ++onglet)
            EXPECT_FALSE(mode.Grille(onglet).AResultats()) << onglet;
    }
}

// The fan mode searches only values; its discharge's drop counts only when
// it is ticked; a total pressure of 0 is said under the network's field.
TEST(PlagesSaisieTourelle, LaRechercheRefuseUnChampHorsPlage)
{
    struct Cas {
        const char *debit, *reseau, *supp, *refoulement;
        bool refoulementCompte;
        const char *champ; // nullptr: the search runs
        const char *raison;
    };
    const Cas cas[] = {
        {"12000", "220", "80", "0", false, nullptr, ""},
        {"0", "220", "80", "0", false, "ed_deb_tourelle", "« Débit Max au Ventilo »"},
        {"", "220", "80", "0", false, "ed_deb_tourelle", "est vide"},
        {"12000", "1201", "80", "0", false, "edPdcReseau", "« Pdc Réseau »"},
        {"12000", "220", "81", "0", false, "ed_P_tourelle", "« Pdc Supp »"},
        {"12000", "220", "80", "", false, nullptr, ""},
        {"12000", "220", "80", "", true, "edRefoulement", "« PDC Refoulement »"},
        {"12000", "0", "0", "40", true, "edPdcReseau", "perte de charge totale est nulle"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.debit << " / " << c.reseau << " / " << c.supp << " / " << c.refoulement);
        const TChampRefuse refus =
            SaisieRefuseeTourelle(QString::fromLatin1(c.debit), QString::fromLatin1(c.reseau),
                                  QString::fromLatin1(c.supp), QString::fromLatin1(c.refoulement), c.refoulementCompte);
        EXPECT_EQ(refus.Nom, QString::fromLatin1(c.champ ? c.champ : ""));
        EXPECT_TRUE(refus.Message.contains(QString::fromUtf8(c.raison))) << refus.Message.toStdString();
    }
}
