#pragma once
// The Spanish fan-line projects of a customer kept on the application server,
// and the priced quote the server returns for one.
#include "CloudServices/Engine/ProjetWsKelvoCloud.h"
#include "CloudServices/Engine/Ws/ArticlesZelborWs.h"

#include <QString>

#include <memory>
#include <vector>

class TProjetZelborEs {
public:
    int fIdProjet = 0;
    QString fReference, fIndiceProjet, fNomProjet, fCodePostal, fVille, fProvince, fAdresse_01, fAdresse_02;
    int fAltitude = 0;
    QString fZoneClimatic;
    int fNombreDEtage = 0, fPresence = 0, fSysteme = 0, fTauxDeFuite = 0, fTypeDeBouche = 0, fTypeDeVentilateur = 0,
        fTypeDeConduit = 0, fTypeDeConduitVertical = 0, fAcoustique = 0, fRejet = 0, fAmmenee = 0;
    QString fTypeEntreeDAir;
    int fTotalDeLogements = 0;
    double fTotalDesDebits_l_s = 0, fTotalDesDebits_m3_h = 0, fTotalDeConso = 0;
    QString fDateDeCreation, fDateDeModification, fNomExp, fEmailExp, fNomDest, fEmailDest, fCodePostalDest,
        fVilleDest, fProvinceDest, fAdresse_01Dest, fAdresse_02Dest, fTelephoneExp, fTelephoneDest, fSocieteDest,
        fPaysDest;
};

class TProjetsZelborEs {
public:
    std::vector<std::unique_ptr<TProjetZelborEs>> listeProjetsZelborEs;
};

// A quote article of a Spanish project: the dwelling it belongs to, its
// article family and its reference on the Spanish portal.
class TArticleWsKelvoCloudFendrakolEs : public TArticleWsKelvoCloud {
public:
    QString FIndexLogement;
    TFamilles FFamille = TFamilles::familleAucune;
    QString FPortal;
};

using TListeArticlesWsKelvoCloudFendrakolEs = std::vector<std::unique_ptr<TArticleWsKelvoCloudFendrakolEs>>;

// The priced quote of a Spanish project. It owns everything in its lists.
class TDevisZelborEs {
public:
    QString fDateTarif; // the date of the price list
    TListeArticlesWsKelvoCloudFendrakolEs ListeArticlesWsKelvoCloud;
    TListeGroupesWsKelvoCloud ListeGroupesWsKelvoCloud;
    TListeFamillesRemiseWsKelvoCloud ListeFamillesRemiseWsKelvoCloud;
    QString MessageErreur;

    // Appends the article; the quote takes it over.
    void ajouterArticle(std::unique_ptr<TArticleWsKelvoCloudFendrakolEs> pArticleDevis)
    {
        ListeArticlesWsKelvoCloud.push_back(std::move(pArticleDevis));
    }
};
