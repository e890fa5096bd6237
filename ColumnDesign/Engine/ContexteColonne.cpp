#include "ColumnDesign/Engine/ContexteColonne.h"

#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "PressureDrop/Engine/MoteurColonne.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"

void ReglagesDepuisTourelle(const TEtage &t, TReglagesColonne &r)
{
    r.PdcTourelle = static_cast<int>(t.PDCSup);
    r.DeuxVitesses = t.CBVentilo2Vitesses;
    r.PasDeTestSurPDC = t.CBPasDeTestSurPDC;
    r.Refoulement = t.CBRefoulement;
    r.TransfoRectCircAspi = t.CbWistorelagRTRANSFORECTCIRCASPI;
    r.Aspiration = t.CbWistorelagTRaccordementAspi;
    r.IndiceAspiration = t.IIWistorelagTRaccordementAspi;
    r.PlenumAspiration = t.CBMafruPlenumAspi;
    r.Raccordement = t.CbMorbuliRaccordement;
    r.IndiceRaccordement = t.IIMorbuliRaccordement;
}

bool TContexteColonne::TransfoPlenum() const { return Etude ? Etude->TransfoPlenum : true; }

uint8_t TContexteColonne::TypeColonne() const { return Colonne ? Colonne->TypeColonne : 0; }

TContexteColonne &ContexteColonneEnCours()
{
    static TBaseZelbor resultats;
    static TContexteColonne contexte = [] {
        TContexteColonne c;
        c.ListeResultats = &resultats;
        return c;
    }();
    QStringList &libelles = ListeLibellesComposants();
    if (libelles.isEmpty())
        ChargeLibellesComposants(GetRepertoireDonnees() + QStringLiteral("Lib_comp.csv"), libelles);
    contexte.Colonne = ColonneEnCours();
    contexte.Etude = BatimentEnCours;
    contexte.Volets = &Lst_Volets();
    contexte.Grilles = &Lst_Grilles();
    contexte.Catalogue = BaseZelbor().get();
    contexte.TableVentilateurs = &TableVentilateurs;
    contexte.Hypotheses = Hypotheses().get();
    contexte.Elements = &ElementsColonne();
    contexte.Moteur = &ContexteMoteurEnCours();
    contexte.Scenarios = &TableScenarios();
    contexte.Resume = &ResumeScenarios();
    contexte.Selection = &VentilateursSelectionnes;
    contexte.VentilateurSelectionne = &VentilateurSelectionne;
    return contexte;
}
