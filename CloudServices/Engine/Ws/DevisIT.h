#pragma once
// The Italian quote: priced articles with two cascading discounts. One
// current quote serves the run: every Italian system fills it when priced,
// and the net price of an article takes that quote's discounts.
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class TDevisIT;

class TArticleIT {
public:
    QString FCode;
    int FQuantite = 0;
    QString FDescription;
    double FPrixTarif = 0; // list price of the whole line
    QString FErreur;

    // Code, quantity, description and list price (not the error text).
    void Assign(const TArticleIT &pSource);
    // The list price with the discounts of the given quote: both applied
    // in turn when Remise1 is above 0, none otherwise (even with Remise2 set).
    double PrixNet(const TDevisIT &devisCourant) const;
    // The same with the current quote of the run.
    double PrixNet() const;
};

class TDevisIT {
public:
    double FRemise1 = 0; // percent
    double FRemise2 = 0; // percent
    QString FError;
    std::vector<std::unique_ptr<TArticleIT>> Articles;

    // Adds the quantity to the article of exactly this code, or appends a
    // new article with this code, quantity and description.
    void ajouteArticle(const QString &pCode, int pQuantite, const QString &pDesignation = QString());
    // The first article of exactly this code; nullptr when none.
    TArticleIT *getArticleFromCode(const QString &pCode) const;
    // The article of the last code of the list that has one; nullptr when none.
    TArticleIT *getArticleFromListOfCode(const QStringList &pCodes) const;
    double PrixTotalTarif() const;
    // PrixTotalTarif with the two discounts in turn; unchanged when Remise1
    // is 0 or less.
    double PrixTotalNet() const;
    // Discounts, error text and a copy of each article, in order.
    void Assign(const TDevisIT &pSource);
};

// The current Italian quote of the run (created on first use).
TDevisIT &DevisCourantIT();

// Article codes and prices of the extractor and Zifa systems. Nothing in the
// program fills them: the articles carry empty codes and list price 0 until
// a price source sets them.
struct TTarifsVmcMonoIT {
    std::array<QString, 2> codesExtraction;
    std::array<double, 2> prixExtraction{};
    std::array<QString, 8> codesSoufflage;
    std::array<double, 8> prixSoufflage{};
};
struct TTarifZifaIT {
    QString code;
    double prix = 0;
};
TTarifsVmcMonoIT &TarifsVmcMonoIT();
TTarifZifaIT &TarifZifaIT();
