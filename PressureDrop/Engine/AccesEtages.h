#pragma once
// Data of one floor of a column, fetched by its floor number: the first
// floor whose NumEtage matches (for the fan row, the first of nature 1).
// When the column or the floor is missing nothing is written and the result
// is false: the caller's values stay as they were.
#include <QString>

#include <cstdint>

class TColonne;

struct TDonneesVoletEtage {
    int32_t SansGrille = 0;     // 1 when Grille is 0
    int32_t GrilleQWA = 0;      // 1 when Grille is 1
    int32_t GrilleQZH = 0;      // 1 when Grille is 2
    int32_t TypeMontage = 0;
    int32_t NombreVantail = 0;
    bool CBDCU = false, CBFCU = false, CBDCB = false, CBFCB = false;
    QString CodeArticle;
    QString CodeArticleQWA;     // only with a QWA grille
    QString CodeArticleCC;      // only when a counter-frame is fitted (ContreCadre 0)
    int32_t IIDeclancheur = 0;
    bool CBAdaptateur = false;
    int32_t IIAdaptateur = 0;
    bool CBSerrureCarree = false;
    int32_t IISerrureCarree = 0;
    int32_t IIQWAModeDeFixation = 0, IIQWAKitCharniere = 0;
    bool CBQWARalGroupe1 = false;
    int32_t IIQWARalGroupe1 = 0;
    bool CBQWARalGroupe2 = false;
    int32_t IIQWARalGroupe2 = 0;
    bool CBQWARalGroupe3 = false;
    int32_t IIQWARalGroupe3 = 0;
    int32_t IIQZHNoyauDemontable = 0, IIQZHRalGroupe1 = 0, IIQZHRalGroupe2 = 0, IIQZHRalGroupe3 = 0;
    int32_t Motorisation = 0, NombreDeCoude = 0, Longeur = 0;
};

struct TDonneesTourelleEtage {
    bool CBInterrupteur = false;
    int32_t IIInterrupteur = 0;
    bool CBPressostat = false;
    int32_t IIPressostat = 0;
    bool CBToutEnUn = false;
    int32_t IIToutEnUn = 0;
    bool CBSecondPressostat = false;
    int32_t IISecondPressostat = 0;
    bool CBKitVertical = false;
    QString SKitVertical;
    bool CBCadreASceller = false;
    QString SCadreASceller;
    bool CBAxePivot = false;
    QString SAxePivot;
    bool CBClapetAntiRetour = false;
    QString SClapetAntiRetour;
    bool CBSoucheTerrasse = false;
    QString SSoucheTerrasse;
    bool CBSoucheToiture = false;
    QString SSoucheToiture;
    QString EditSoucheToiture;
    QString CodeArticle;
    QString Libelle;
};

bool GetDonneesConduitEtage(const TColonne *colonne, int32_t numEtage, int32_t &numero, int32_t &largeurConduit,
                            int32_t &profondeurConduit, int32_t &hauteurSousPlafond);
bool GetDonneesVoletEtage(const TColonne *colonne, int32_t numEtage, TDonneesVoletEtage &donnees);
bool GetDonneesTourelleEtage(const TColonne *colonne, int32_t numEtage, TDonneesTourelleEtage &donnees);

// The column of the current study designated by NumColonneEnCours and
// TypeColonneEnCours; nullptr when there is none.
TColonne *ColonneEnCours();
