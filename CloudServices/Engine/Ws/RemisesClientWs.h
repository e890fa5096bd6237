#pragma once
// A customer's discounts (by article family and by article) and the search
// of customers for discount extraction.
#include <QString>

#include <memory>
#include <vector>

class TRemiseParFamilles_WsCloud {
public:
    QString fIdRemises;
    QString fLabelleRemise;
    double fRemise = 0;
};
using TListeRemisesParFamilles_WsCloud = std::vector<std::unique_ptr<TRemiseParFamilles_WsCloud>>;

class TRemiseParArticles_WsCloud {
public:
    QString fCode;
    QString fDesignation;
    double fRemise = 0;
};
using TListeRemisesParArticles_WsCloud = std::vector<std::unique_ptr<TRemiseParArticles_WsCloud>>;

class TRemisesKelvo_WsCloud {
public:
    TListeRemisesParFamilles_WsCloud listeRemisesParFamilles;
    TListeRemisesParArticles_WsCloud listeRemisesParArticles;

    // Position (from 0) of the first family discount of that identifier
    // (exact, case-sensitive); -1 when none.
    int getIndexListeFromIdRemise(const QString &pIdRemise) const;
};

class TResultatRechercheClient_WsCloud {
public:
    int fIdClient = -1;
    QString fEmail;
    QString fSociete;
    QString fSiren;
    bool fBloque = false;
    std::unique_ptr<TRemisesKelvo_WsCloud> remisesKelvo = std::make_unique<TRemisesKelvo_WsCloud>();
};
using TListeResultatsRechercheClient_WsCloud = std::vector<std::unique_ptr<TResultatRechercheClient_WsCloud>>;

class TResultatsRechercheClient_WsCloud {
public:
    TListeResultatsRechercheClient_WsCloud listeResultatsRechercheClient;
};
