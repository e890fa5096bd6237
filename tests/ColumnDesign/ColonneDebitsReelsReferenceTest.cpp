// The real-flow pass against the pass it replaced (bench/reference), which
// computed every closed shutter's leak at every trial and looked each floor
// up in the conduit: on every conduit of the shipped samples and on the
// 50-floor conduit of the benchmark, at high and low speed, with the roof
// fan and the box-fan pages, both give the same results to the bit.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "bench/reference/ColonneCinquanteEtages.h"
#include "bench/reference/DebitsReelsReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ColonneFixtures;

namespace {

// Every result the pass writes, as bytes: the floors' real flows, leaks
// (kept and trial), error bytes, and the fan row's duty record.
std::string Resultats(const TColonne &colonne, const TResultatDebitsReels &r)
{
    std::string octets;
    auto ajoute = [&octets](const auto &valeur) {
        octets.append(reinterpret_cast<const char *>(&valeur), sizeof valeur);
    };
    ajoute(r.Calcule);
    ajoute(r.Avertissement);
    for (const TEtage *e : colonne) {
        ajoute(e->DebitOptimise);
        ajoute(e->DebitOptimisePetiteVitesse);
        ajoute(e->ErreurDebitOptimise);
        ajoute(e->ErreurDebitOptimisePetiteVitesse);
        ajoute(e->DebitDeFuite);
        ajoute(e->DebitDeFuitePetiteVitesse);
        ajoute(e->DebitDeFuiteTemp);
        ajoute(e->DebitDeFuitePetiteVitesseTemp);
        octets += e->abrege.toStdString();
        for (double v : {e->qExtMax, e->qExtMin, e->qSoufMax, e->qSoufMin, e->pressionExtMax, e->pressionExtMin,
                         e->pressionSoufMax, e->pressionSoufMin})
            ajoute(v);
        ajoute(e->typeVentilation);
        ajoute(e->isRefoulementRaccorde);
    }
    return octets;
}

// Runs both passes on the bench, the earlier one first, and compares.
void CompareAuxDeuxPasses(TBanc &banc, const std::string &trace)
{
    SCOPED_TRACE(trace);
    const TResultatDebitsReels avant = ReferenceDebitsReels::CalculerDebitsAuxVolets(banc.c);
    const std::string attendu = Resultats(banc.colonne(), avant);
    const TResultatDebitsReels apres = CalculerDebitsAuxVolets(banc.c);
    EXPECT_EQ(Resultats(banc.colonne(), apres), attendu);
    // The smoke path's need alone, at flows around each floor's design flow.
    for (const TEtage *e : banc.colonne())
        for (bool pv : {false, true})
            for (double facteur : {0.5, 1.0, 1.37})
                EXPECT_EQ(CalculerPdcScenarioAuDebit(banc.c, e->NumEtage, pv, facteur * e->Debit),
                          ReferenceDebitsReels::CalculerPdcScenarioAuDebit(banc.c, e->NumEtage, pv, facteur * e->Debit))
                    << "étage " << static_cast<int>(e->NumEtage);
}

} // namespace

TEST(ColonneDebitsReelsReference, ConduitsDesExemples)
{
    int conduitsCalcules = 0;
    for (const char *fichier : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        const int nombre = ExempleLivre(QLatin1String(fichier))->Count();
        for (int i = 0; i < nombre; ++i) {
            TBanc banc(ExempleLivre(QLatin1String(fichier)), i, true);
            TReglagesColonne &r = banc.c.Reglages;
            const TEtage &t = banc.tourelle();
            ReglagesDepuisTourelle(t, r);
            r.Page = (t.FormatVentil == 0 || t.FormatVentil == 12) ? PageVentilateur::Tourelle
                                                                     : PageVentilateur::Caisson;
            r.TauxFuite = banc.etude->TauxDeFuite;
            RechercheVentilateurs(banc.c);
            VerifierVentilateurApresCalcul(banc.c);
            const std::string nom = std::string(fichier) + " " + banc.colonne().NomColonne.toStdString();
            CompareAuxDeuxPasses(banc, nom);
            // The same conduit computed at both speeds.
            banc.tourelle().CBVentilo2Vitesses = !banc.tourelle().CBVentilo2Vitesses;
            CompareAuxDeuxPasses(banc, nom + " (autre nombre de vitesses)");
            if (CalculerDebitsAuxVolets(banc.c).Calcule)
                ++conduitsCalcules;
        }
    }
    EXPECT_GE(conduitsCalcules, 4);
}

TEST(ColonneDebitsReelsReference, ConduitDeCinquanteEtages)
{
    auto etude = std::make_unique<TBatimentTmx>(1);
    etude->Add(ColonneCinquanteEtages(etude.get()));
    TBanc banc(std::move(etude), 0, true);
    // Roof fans: the first two of the list, each at one and two speeds. Box
    // fans: the first, at one and two speeds, with and without a ducted
    // discharge.
    struct Cas {
        PageVentilateur page;
        int lignes;
        std::vector<bool> refoulements;
    };
    for (const Cas &cas : {Cas{PageVentilateur::Tourelle, 2, {false}}, Cas{PageVentilateur::Caisson, 1, {false, true}}}) {
        banc.c.Reglages.Page = cas.page;
        RechercheVentilateurs(banc.c);
        // The first fans of the list the page can fit.
        int choisis = 0;
        for (int ligne = 1; ligne <= NombreLignesVentilateurs(banc.c) && choisis < cas.lignes; ++ligne) {
            RechercheVentilateurs(banc.c);
            if (!ChoixVentilateur(banc.c, ligne).Enregistre)
                continue;
            ++choisis;
            for (bool deuxVitesses : {false, true})
                for (bool refoulement : cas.refoulements) {
                    banc.tourelle().CBVentilo2Vitesses = deuxVitesses;
                    banc.c.Reglages.Refoulement = refoulement;
                    CompareAuxDeuxPasses(banc, "ligne " + std::to_string(ligne) + (deuxVitesses ? " 2V" : " 1V")
                                                   + (refoulement ? " refoulement" : ""));
                }
        }
        EXPECT_EQ(choisis, cas.lignes);
    }
}
