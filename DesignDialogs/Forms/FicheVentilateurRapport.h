#pragma once
// The fan module's data sheets written by the study printing layer: the HTML
// technical page and the PDF data sheet, with the program's folders.
#include "DesignDialogs/Engine/FicheVentilateur.h"

class TFicheVentilateurRapport : public TFicheVentilateur {
public:
    bool EcrirePageTechnique(const TBaseVentilateur &ventilateur, const TSaisie &saisie, bool refoulementRaccorde,
                             QString &chemin, QString &erreur) override;
    QString NomFichierRapport() override;
    QString ImprimerRapport(const TBaseZelbor &ventilateurs, const TSaisie &saisie, int indiceVignette,
                            const QString &chemin, bool refoulementRaccorde, const QString &nomEtude) override;
};
