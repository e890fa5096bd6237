#pragma once
// The maker's product-information catalogue as its export files give it:
// "MappingTable.csv" (picture folders) in the catalogue folder,
// "VentilateursDonneeDimensionnelleUnit.csv" (layouts), and the article and
// product exports "export_abr_g_<lang>_.csv" and "export_produit_<lang>_.csv"
// in the resource folder (UTF-8; line 0 the column keys, line 1 the column
// titles, data from line 2; columns found by key, never by position).
#include "FanSelection/Engine/Catalogues/ClumberaNewTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

class TClumberaNew {
public:
    TClumberaNewMappingTable MappingTable;
    std::vector<TClumberaNewLayoutDonneeDimensionnelle> layouts;
    TClumberaNewTitre Titre;
    TClumberanewEnteteArticle EnteteArticle;
    std::vector<TClumberaNewProduit> produits;
    std::vector<TClumberaNewArticle> articles;

    // Empties everything, then reads the four files. A missing or too short
    // file leaves its table empty. Folders may end with '/' or not.
    void LoadFromCsv(int CurrentLanguage, const QString &pathRessource, const QString &pathCatalogueZelbor);
    // The article and product export files of a language, in the resource
    // folder ("export_abr_g_fr_.csv", "export_produit_fr_.csv" for French).
    static QString FichierArticles(int CurrentLanguage);
    static QString FichierProduits(int CurrentLanguage);

    // Look-ups: the first match in file order, nullptr when none.
    const TClumberaNewArticle *GetArticleByAbregeAndCodeArticle(const QString &pAbrege, int pCodeArticle) const;
    const TClumberaNewArticle *GetArticleByCodeArticle(int pCodeArticle) const;
    const TClumberaNewArticle *GetArticleByAbrege(const QString &pAbrege) const;
    const TClumberaNewProduit *GetProduitByProductId(int pId) const;

    // Catalogue abbreviation of a Gurbix F400 fan: its abbreviation cut at
    // '_' (empty parts dropped), the first two parts joined by '_' when there
    // are at least two; the abbreviation unchanged otherwise.
    static QString getNouvelAbregeFromGurbix400(const QString &abrege);
    template <class TVentilateur>
    static QString getNouvelAbregeFromGurbix400(const TVentilateur &baseVentilateur)
    {
        return getNouvelAbregeFromGurbix400(baseVentilateur.Abrege);
    }

    // A catalogue list text as items: "##NewLine##"/"##NewItem##" break
    // items, a leading "> " (or ">") goes, the first "##COMMA##" becomes ';'.
    static void GetEnum(const QString &pString, QStringList &pst);
    static void GetChamp(const QString &chChamp, const QString &chSousTitre, QString &pchValue,
                         QString &pchTitreDansTableau, bool &pIsValue);
    // "fr" 1, "en" 2, "de" 3, "nl" 4, "es" 5, "it" 6, any other -1.
    static int GetCodeLangue(const QString &pCodeLang);

    // Short descriptions of a fan from its abbreviation and article codes
    // (CodeArticleFert, or CodeArticle1 when that is empty); "-" without
    // article or product.
    QString GetDescriptionVentilateur(const QString &abrege, const QString &codeArticleFert,
                                      const QString &codeArticle1) const;
    QString GetDescriptionVentilateurLight(const QString &abrege, const QString &codeArticleFert,
                                           const QString &codeArticle1) const;
    template <class TVentilateur>
    QString GetDescriptionVentilateur(const TVentilateur &v) const
    {
        return GetDescriptionVentilateur(v.Abrege, v.CodeArticleFert, v.CodeArticle1);
    }
    template <class TVentilateur>
    QString GetDescriptionVentilateurLight(const TVentilateur &v) const
    {
        return GetDescriptionVentilateurLight(v.Abrege, v.CodeArticleFert, v.CodeArticle1);
    }

    // Local name of an export picture (see the mapping table): mapped folder
    // id, '.', the file name with the extension ".jpg"; empty when the
    // folder is not mapped.
    QString NomImageLocale(const QString &nomImageFull) const;

private:
    void chargeMapping(const QString &pathCatalogueZelbor);
    void chargeLayouts(const QString &pathRessource);
    // Local picture names of one load, each worked out once.
    class TNomsImages;
    void chargeArticles(const QString &chemin, TNomsImages &noms);
    void chargeProduits(const QString &chemin, TNomsImages &noms);
    const TClumberaNewProduit *produitDuVentilateur(const QString &abrege, const QString &codeArticleFert,
                                                    const QString &codeArticle1) const;
};

// The process-wide product catalogue, created empty; start-up loads it.
TClumberaNew &ClumberaNew();
