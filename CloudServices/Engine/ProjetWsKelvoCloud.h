#pragma once
// The quote objects of the application server: a quote project with its
// articles, each article's options, the groups and discount families that
// the server adds when it prices a project, and the print options of a quote
// document. Their declared fields, under these names and in this order, are
// the JSON members on the wire (JsonKelvoCloud.h). A project owns its lists
// and everything in them; an article owns its options.
#include <QString>

#include <memory>
#include <vector>

class TOptionWsKelvoCloud {
public:
    QString FNomCarac;    // the characteristic's code
    QString FDesCarac;
    QString FValCarac;    // the chosen value
    QString FDesValCarac;
    double FPrix = 0;
    QString FUnite;

    void Assign(const TOptionWsKelvoCloud &pSource) { *this = pSource; }
};

class TGroupeWsKelvoCloud {
public:
    QString FIndexGroupe;
    double FTotalGroupe = 0;

    void Assign(const TGroupeWsKelvoCloud &pSource) { *this = pSource; }
};

class TFamilleRemiseWsKelvoCloud {
public:
    QString FIdFamille;
    QString FLabelleFamille;
    double FRemiseFamille = 0;
    double FTotalPrixTarif = 0;

    void Assign(const TFamilleRemiseWsKelvoCloud &pSource) { *this = pSource; }
};

using TListeOptionsWsKelvoCloud = std::vector<std::unique_ptr<TOptionWsKelvoCloud>>;

class TArticleWsKelvoCloud {
public:
    QString FCode;
    double FPrixUnitaire = 0;
    QString FDesignation;
    QString FDesignation240;
    double FQuantite = 0;
    QString FIndexGroupe;
    double FRemiseArticle = -1; // -1: no discount set
    QString FFamilleRemise;
    QString FLabelleRemise;
    QString FVisuel;
    QString FCommentaire;
    QString FRepereClient;      // the customer's marking of the line
    TListeOptionsWsKelvoCloud ListeOptionsWsKelvoCloud;

    void ajouterOption(std::unique_ptr<TOptionWsKelvoCloud> pOption)
    {
        ListeOptionsWsKelvoCloud.push_back(std::move(pOption));
    }
    void FreeListeOptions() { ListeOptionsWsKelvoCloud.clear(); }
};

using TListeArticlesWsKelvoCloud = std::vector<std::unique_ptr<TArticleWsKelvoCloud>>;
using TListeGroupesWsKelvoCloud = std::vector<std::unique_ptr<TGroupeWsKelvoCloud>>;
using TListeFamillesRemiseWsKelvoCloud = std::vector<std::unique_ptr<TFamilleRemiseWsKelvoCloud>>;

class TProjetWsKelvoCloud {
public:
    int FIndexProjet = 0;       // the server's number; 0 for a project it does not know yet
    int FIndexLogiciel = 0;
    QString FReference;         // the server's quote reference
    QString FReferenceProjet;
    QString FNom;
    QString FDateCreation;
    QString FDateModification;
    QString FVersion;
    QString FSocieteExp;
    QString FEmailExp;
    QString FTelephoneExp;
    QString FNomExp;
    QString FSocieteDest;
    QString FNomDest;
    QString FEmailDest;
    QString FVilleDest;
    QString FAdresseDest;
    QString FCodePostalDest;
    QString FTelephoneDest;
    QString FPaysDest;
    int FMarche = 0;
    int FPays = 0;
    int FLangue = 0;
    QString FDevise;            // "EUR", "PLN", "CZK", "MAD"
    double FTotal = 0;
    QString FCommentaires;
    QString MsgErreurHtml;
    TListeArticlesWsKelvoCloud ListeArticlesWsKelvoCloud;
    TListeGroupesWsKelvoCloud ListeGroupesWsKelvoCloud;
    TListeFamillesRemiseWsKelvoCloud ListeFamillesRemiseWsKelvoCloud;

    // Appends the article; the project takes it over.
    void ajouterArticle(std::unique_ptr<TArticleWsKelvoCloud> pArticle)
    {
        ListeArticlesWsKelvoCloud.push_back(std::move(pArticle));
    }
    void FreeListeArticles() { ListeArticlesWsKelvoCloud.clear(); }
    void FreeListeGroupes() { ListeGroupesWsKelvoCloud.clear(); }
    void FreeListeRemises() { ListeFamillesRemiseWsKelvoCloud.clear(); }
    // The currency symbol of FDevise: "EUR" "€", "PLN" "zł", "CZK" "Kč", "MAD"
    // "MAD" (exact case); empty for any other code.
    QString GetDevise() const;
};

// The print options of a quote document.
class TParametresEditionWsKelvoCloud {
public:
    int TypeEdition = 0;        // 1 plain, 2 detailed, 3 simplified by product family
    bool isColonneNoLigne = false;
    bool isColonnePhoto = false;
    bool isColonneCode = false;
    bool isColonneDesignation = false;
    bool isColonneQuantite = false;
    bool isColonnePUTarif = false;
    bool isColonneRemise = false;
    bool isColonnePtotNet = false;
    bool isMessageIngredient = false;

    // TypeEdition := pTypeEdition, then the columns of kinds 1 (line numbers,
    // codes, designations, quantities, list prices, net totals) and 2 (the
    // same with pictures instead of codes); any other kind keeps the flags.
    void InitForTromalyxe(int pTypeEdition);
    void InitForTrobanikQuote(int pTypeEdition) { InitForTromalyxe(pTypeEdition); }
    // The number of column flags set (the ingredient message not counted).
    int GetNbColonne() const;
};
