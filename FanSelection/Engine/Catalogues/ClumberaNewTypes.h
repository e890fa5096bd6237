#pragma once
// Rows of the maker's product-information catalogue: picture-folder mapping,
// dimensional-data layouts, section titles, article columns, pictures,
// accessories, articles, energy labels, prescriptions and products. Lists
// own their items (held by value).
#include <QString>
#include <QStringList>

#include <vector>

struct TClumberaNewMappingItem {
    QString IdString; // short folder id, the prefix of local picture names
    QString chemin;   // folder path as written in the export
};

struct TClumberaNewMappingTable {
    std::vector<TClumberaNewMappingItem> items;
    // First item whose chemin equals pPath exactly; nullptr when none.
    const TClumberaNewMappingItem *GetItemFromPath(const QString &pPath) const;
};

struct TClumberaNewLayoutDonneeDimensionnelle {
    QString DicoId;    // "DicoID_" followed by the number read
    int sectionId = 0;
    QString unite;
};

// Column titles used as section headings, catalogue-wide.
struct TClumberaNewTitre {
    QString ERPVentilation;
    QString ERPECS;
    QString ERPRafraichissement;
    QString CertifiePassivhaus;
    QString CertifieNF;
    QString PrincipeFonctionnement;
    QString ServicesAssocies;
    QString Conception;
    QString Fabrication;
};

struct TClumberaNewField {
    QString DicoId; // column key
    QString Texte;
    void CopyFrom(const TClumberaNewField &source) { *this = source; }
};

// Column keys and titles of the article export.
struct TClumberanewEnteteArticle {
    std::vector<TClumberaNewField> fields;
    // Texte of the first field with that key; empty when none.
    QString GetTitreByDicoId(const QString &pDicoId) const;
};

struct TClumberaNewVisuel {
    QString NomImageFull;  // the picture's path in the export
    QString NomImageShort; // local picture name; empty when its folder is not mapped
    QString legende;
};

struct TClumberaNewArticleAccessoire {
    QString RID;
    int CodeArticle = 0;
    QString LibellePrint;
    QString VisuelPrincipalReferenceShort;
    QString VisuelPrincipalReferenceLong;
};

struct TClumberaNewArticle {
    int PID = 0;
    QString Abrege;
    int codeArticle = 0;
    QString libellePrint;
    std::vector<TClumberaNewVisuel> visuelPrincipalProduits;
    std::vector<TClumberaNewVisuel> visuelPrincipalReferences;
    std::vector<TClumberaNewVisuel> visuelPrincipalEncombrements;
    std::vector<TClumberaNewArticleAccessoire> Accessoires; // always ten after loading
    std::vector<TClumberaNewField> fields;                  // every column of its export line

    // First field whose key equals pDicoId exactly; nullptr when none.
    const TClumberaNewField *GetFieldByDicoId(const QString &pDicoId) const;
    // True when an accessory has an article code above 0.
    bool HasAccessoires() const;
};

struct TClumberaNewERP {
    QString IsCertifie;
    QString ClasseEnergetique;
    std::vector<TClumberaNewVisuel> Pictos;
    QStringList Texte;
};

struct TClumberaNewProduitPrescription {
    QString TypePrescription;
    QString IdDoc;
    QString DesignationDoc;
};

struct TClumberaNewProduit {
    QString CodeLang;
    int FMID1 = 0, FMID2 = 0, FMID3 = 0, FMID4 = 0;
    QString FMName1, FMName2, FMName3, FMName4;
    QString Pname;
    int PID = 0;
    QString gamme;
    QString accroche;
    QStringList DomaineApplication;
    QString PrincipeFonctionnement;
    QStringList DescriptionProduit;
    QString DescriptionDifferenciante;
    QStringList CaracteristiquesPrincipales;
    QStringList caracteristiquesCOmplementaires;
    QStringList plusProduit;
    QStringList PlusProduitComplementaire;
    QStringList miseEnOeuvre;
    QStringList servicesAssocies;
    QString Conception;
    QString Fabrication;
    std::vector<TClumberaNewVisuel> photovisuelEnSituations;
    std::vector<TClumberaNewVisuel> photovisuelPrincipals;
    QString nomvisuelPrincipal;
    QString kelvoCadLibrary;
    std::vector<TClumberaNewVisuel> photovisuelEncombrements;
    QString ExplicatifEncombrement;
    QString CertifieNF;
    std::vector<TClumberaNewVisuel> PictoCertifieNF;
    QString CertifieEurovent;
    QString NoCertificationEurovent;
    std::vector<TClumberaNewVisuel> PictoCertifieEurovent;
    QString CertifieQB;
    QString NoIdentificationQB37;
    std::vector<TClumberaNewVisuel> PictoCertifieQB;
    QString CertifieVDI;
    std::vector<TClumberaNewVisuel> PictoCertifieVDI;
    QString CertifiePassivhausInstitut;
    QString NoCertificationPassivHausInstitut;
    std::vector<TClumberaNewVisuel> PictoCertifiePassivHaus;
    QString ConformiteCE;
    std::vector<TClumberaNewVisuel> PictoConformiteCE;
    QString NumeroPVCE;
    TClumberaNewERP ErpVentilation;
    TClumberaNewERP ErpRafraichissement;
    TClumberaNewERP ErpECS;
    std::vector<TClumberaNewProduitPrescription> Prescriptions; // always four after loading
};
