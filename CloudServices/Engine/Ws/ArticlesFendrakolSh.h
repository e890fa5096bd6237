#pragma once
// The article lists that the quick-quote services return (France, and
// Belgium without the "present in the distributor's range" flag).
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Article families of the two quick-quote tools. The first eight are
// shared; the 213 that follow (values 8 to 220) name the maker's ducts,
// kits, units and accessories, in an order of each tool, and travel by value.
enum class TFamillesFendrakolSh : uint8_t {
    Aucun,
    Ventilateur,
    Bouche,
    Conduit,
    Sortie,
    EntreeDAir,
    VentilateurExtracteur,
    Commentaire,
};
enum class TFamillesFendrakolShBe : uint8_t {
    Aucun,
    Ventilateur,
    Bouche,
    Conduit,
    Sortie,
    EntreeDAir,
    VentilateurExtracteur,
    Commentaire,
};
inline constexpr int kNombreFamillesFendrakolSh = 221;

template <class Famille>
class TArticleFendrakolShCommun {
public:
    TArticleFendrakolShCommun(int pPays, int pLangue)
        : FPays(pPays)
        , FLangue(pLangue)
    {
    }
    QString FCodeArticle;
    double FPrixUnite = 0; // unit price
    QString FLibelle;
    int FQuantite = 0;
    Famille FFamille = Famille::Aucun;
    Famille FSousFamille = Famille::Aucun;
    int FPays = 0;
    int FLangue = 0;

    // Code, price, label, quantity, family, sub-family, country, language.
    void AssignCommun(const TArticleFendrakolShCommun &pSource) { *this = pSource; }
};

class TArticleFendrakolSh : public TArticleFendrakolShCommun<TFamillesFendrakolSh> {
public:
    using TArticleFendrakolShCommun::TArticleFendrakolShCommun;
    bool FPresentFabDis = true;
    // Every field but FPresentFabDis.
    void Assign(const TArticleFendrakolSh &pSource) { AssignCommun(pSource); }
};

class TArticleFendrakolShBe : public TArticleFendrakolShCommun<TFamillesFendrakolShBe> {
public:
    using TArticleFendrakolShCommun::TArticleFendrakolShCommun;
    void Assign(const TArticleFendrakolShBe &pSource) { AssignCommun(pSource); }
};

template <class Article>
class TListeArticlesFendrakolShT {
public:
    TListeArticlesFendrakolShT(int pPays, int pLangue)
        : FPays(pPays)
        , FLangue(pLangue)
    {
    }
    int FPays = 0;
    int FLangue = 0;
    std::vector<std::unique_ptr<Article>> Articles;

    void ViderArticles() { Articles.clear(); }
    // Country and language, then a copy of each source article (made with
    // the source's country and language), in order.
    void Assign(const TListeArticlesFendrakolShT &pSource)
    {
        if (&pSource == this)
            return;
        FPays = pSource.FPays;
        FLangue = pSource.FLangue;
        ViderArticles();
        for (const auto &a : pSource.Articles) {
            auto copie = std::make_unique<Article>(pSource.FPays, pSource.FLangue);
            copie->Assign(*a);
            Articles.push_back(std::move(copie));
        }
    }
};
using TListeArticlesFendrakolSh = TListeArticlesFendrakolShT<TArticleFendrakolSh>;
using TListeArticlesFendrakolShBe = TListeArticlesFendrakolShT<TArticleFendrakolShBe>;
