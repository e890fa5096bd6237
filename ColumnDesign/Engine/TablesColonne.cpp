/*
 * Builds calculation contexts over tables owned by one TTablesColonne, with all contexts sharing
 * the program's catalogues.
 */
#include "ColumnDesign/Engine/TablesColonne.h"

#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "StudyModel/Engine/Utilitaires.h"

TCataloguesColonne CataloguesProgramme()
{
    QStringList &libelles = ListeLibellesComposants();
    // Labels are loaded only while the shared list is empty, so a load that leaves it empty is
    // tried again on the next call.
    if (libelles.isEmpty())
        ChargeLibellesComposants(GetRepertoireDonnees() + QStringLiteral("Lib_comp.csv"), libelles);
    return {&Lst_Volets(), &Lst_Grilles(), BaseZelbor().get(), &TableVentilateurs, &libelles};
}

// The context points into this object's members and into the object Selection owns, so it must not
// outlive these tables. The call also sets the engine's labels as a side effect.
TContexteColonne TTablesColonne::Contexte(TColonne *colonne, const TBatimentTmx *etude,
                                          const TCataloguesColonne &catalogues)
{
    Moteur.Libelles = catalogues.Libelles;
    TContexteColonne c;
    c.Colonne = colonne;
    c.Etude = etude;
    c.Volets = catalogues.Volets;
    c.Grilles = catalogues.Grilles;
    c.Catalogue = catalogues.Catalogue;
    c.TableVentilateurs = catalogues.TableVentilateurs;
    c.Hypotheses = &Hypotheses;
    c.Elements = &Elements;
    c.Moteur = &Moteur;
    c.Scenarios = &Scenarios;
    c.Resume = &Resume;
    c.ListeResultats = &Resultats;
    c.Selection = Selection.get();
    c.VentilateurSelectionne = &VentilateurSelectionne;
    return c;
}
