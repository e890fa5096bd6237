/*
 * Reads the column settings from the page's inputs, builds the fan grid's lines from the current
 * selection, and shows or hides the roof fan's electrical options and kits from its
 * characteristics row. The three functions share no state: each works only on the page, context or
 * row handed to it. ReglagesDepuisPage copies the page as it stands, so it has to run once the
 * page holds the values the calculation should use.
 */
#include "ColumnDesign/Engine/ReglagesPage.h"

#include "ColumnDesign/Engine/CaracTourelles.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "DesignDialogs/Engine/CaracCol/CaracCol.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Utilitaires.h"

using C = TControleColonne;

void ReglagesDepuisPage(const TControlesColonne &page, int tauxFuite, PageVentilateur pageActive,
                        const TFiltresCaisson &filtres, TReglagesColonne &r)
{
    r.TauxFuite = tauxFuite;
    r.Page = pageActive;
    r.LargeurConduit = page.Entier(C::ed_dimX);
    r.ProfondeurConduit = page.Entier(C::Ed_dimY);
    // Both fan pages keep their extra pressure drops equal on an extraction
    // conduit; the box-fan one is the only one of a supply conduit.
    r.PdcTourelle = page.Entier(pageActive == PageVentilateur::Caisson ? C::edPDCSuppCaisson : C::ed_P_tourelle);
    r.DeuxVitesses = page.Coche(C::cb2Vitesses);
    r.PasDeTestSurPDC = page.Coche(C::cbAucunTestPDC);
    r.Refoulement = page.Coche(C::cbRefoulement);
    // The box-fan filters come from the caller's TFiltresCaisson, not from the page's controls.
    r.FiltreR = filtres.R;
    r.FiltreEL = filtres.EL;
    r.FiltreTA = filtres.TA;
    r.FiltreTR = filtres.TR;
}

std::vector<QStringList> LignesGrilleVentilateurs(const TContexteColonne &c)
{
    std::vector<QStringList> lignes;
    // With no fan selection the grid gets no lines.
    if (c.Selection == nullptr)
        return lignes;
    // Without a scenario summary the duty pressure drop counts as 0, so "P.sélect" shows only the
    // fan's connection pressure drop.
    const double pdc = c.Resume ? c.Resume->PdcDefavorable() : 0.0;
    // The value is rounded to 0 decimals before the cast, so the cast has no fraction left to
    // drop.
    const auto entier = [](double v) { return QString::number(static_cast<long long>(Arrondi(0, v))); };
    const int n = NombreLignesVentilateurs(c);
    // The selection is read from index 1 up to n, so its entry 0 never becomes a grid line.
    for (int i = 1; i <= n; ++i) {
        const TEnr_Vent_Selec &v = (*c.Selection)[i];
        // Example: a duty drop of 120 and a connection drop of 15 give "135" in the third column.
        lignes.push_back(QStringList{v.FDesignation, entier(v.pres_min), entier(pdc + static_cast<double>(v.PDCRaccordement))});
    }
    return lignes;
}

void ChargerOptionsElectriquesTourelle(TControlesColonne &page, const TCaracTourelle *carac)
{
    if (carac == nullptr)
        return;
    struct TListeOption {
        C caseOption, liste;
        QString code;
        QStringList codesConnus;
    };
    const TListeOption listes[] = {
        {C::cb_tout, C::cb_toutL, carac->ToutEnUn, {"SOBU1", "FEKLO2", "GIWRA2", "SOBU2"}},
        {C::cb_inter, C::cb_interL, carac->Interrupteur, {"XAMO1", "XAMO2"}},
        {C::cb_press, C::cb_pressL, carac->Pressostat, {"RUDO1", "RUDO2"}},
        {C::cb_press2, C::cb_press2L, carac->SecondPressostat, {"RUDO12", "RUDO22"}},
    };
    for (const TListeOption &o : listes) {
        // Codes are compared trimmed and upper-cased, so " sobu1 " matches "SOBU1".
        const QString code = o.code.trimmed().toUpper();
        const bool offerte = !code.isEmpty() && o.codesConnus.contains(code);
        page.DefinitVisible(o.caseOption, offerte);
        page.DefinitVisible(o.liste, offerte);
        // A list is refilled only when it is offered; a hidden list keeps whatever items it had.
        if (offerte)
            page.DefinitItems(o.liste, ListeAccessoire(code), 0);
    }
    const std::pair<std::pair<C, C>, QString> kits[] = {
        {{C::cb_kit, C::st_kit}, carac->KitVertical},
        {{C::cb_cadre, C::st_cadre}, carac->CadreASceller},
        {{C::cb_axe, C::st_axe}, carac->AxePivot},
        {{C::cb_clapet, C::st_clapet}, carac->ClapetAntiRetour},
        {{C::cb_cadre_c, C::st_cadre_c}, carac->CadreSurConduit},
        {{C::cb_souche, C::st_souche}, carac->SoucheTerrasse},
        {{C::cb_souche_t, C::st_souche_T}, carac->SoucheToiture},
        {{C::cbKitParePluie, C::lbKitParePluie}, carac->KitParePluie},
    };
    for (const auto &[controles, code] : kits) {
        // Kits have no list of known codes: any code that is not blank shows the kit.
        const bool offert = !code.trimmed().isEmpty();
        page.DefinitVisible(controles.first, offert);
        page.DefinitVisible(controles.second, offert);
        // The label is written even for a hidden kit, so a blank code clears it.
        page.DefinitTexte(controles.second, code.trimmed());
    }
}
