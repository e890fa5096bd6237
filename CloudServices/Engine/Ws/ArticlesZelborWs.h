#pragma once
// The answer of the fan-line pricing service: its priced articles, each of
// an article family, and the server's error message. Fields under their wire
// names (MarshallingAutresWs.h).
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Article families, in their order (ordinals 0 to 8).
enum class TFamilles : uint8_t {
    familleAucune,
    familleBouches,
    familleEntreesDAir,
    familleReseaux,
    familleVentilateur,
    familleWuxen,
    familleReseauxVertical,
    familleIngredients,
    familleMax,
};

class TArticleWsZelbor {
public:
    QString FCode;
    double FPrixUnitaire = 0;
    QString FDesignation;
    double FQuantite = 0;
    TFamilles FFamille = TFamilles::familleAucune;
};
using TListeArticlesWs = std::vector<std::unique_ptr<TArticleWsZelbor>>;

class TDevisWsZelbor {
public:
    QString MsgErreurHtml;
    TListeArticlesWs ListeArticlesWs;
};
