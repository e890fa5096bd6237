/*
 * Keeps a quote's articles with two successive percentage discounts. It merges repeated codes,
 * totals the list prices and applies the discounts. It also holds the program-wide current quote
 * and price tables. PrixNet() without an argument takes its discounts from DevisCourantIT().
 */
#include "CloudServices/Engine/Ws/DevisIT.h"

namespace {
// The second discount applies to the result of the first: a price of 100 with 10 and 5 gives 100 ×
// 0.9 × 0.95 = 85.5. When the first discount is 0 or less, neither discount applies, even a
// positive second one.
double remise(double prix, double remise1, double remise2)
{
    if (remise1 <= 0)
        return prix;
    return prix * (100 - remise1) / 100 * (100 - remise2) / 100;
}
} // namespace

void TArticleIT::Assign(const TArticleIT &pSource)
{
    FCode = pSource.FCode;
    FQuantite = pSource.FQuantite;
    FDescription = pSource.FDescription;
    FPrixTarif = pSource.FPrixTarif;
}

double TArticleIT::PrixNet(const TDevisIT &devisCourant) const
{
    return remise(FPrixTarif, devisCourant.FRemise1, devisCourant.FRemise2);
}

double TArticleIT::PrixNet() const { return PrixNet(DevisCourantIT()); }

void TDevisIT::ajouteArticle(const QString &pCode, int pQuantite, const QString &pDesignation)
{
    // Adding the same code again raises the quantity of the existing line: "A" with 2 and then "A"
    // with 3 gives one line of 5, and the first designation stays.
    if (TArticleIT *a = getArticleFromCode(pCode)) {
        a->FQuantite += pQuantite;
        return;
    }
    auto a = std::make_unique<TArticleIT>();
    a->FCode = pCode;
    a->FQuantite = pQuantite;
    a->FDescription = pDesignation;
    Articles.push_back(std::move(a));
}

TArticleIT *TDevisIT::getArticleFromCode(const QString &pCode) const
{
    for (const auto &a : Articles)
        if (a->FCode == pCode)
            return a.get();
    return nullptr;
}

TArticleIT *TDevisIT::getArticleFromListOfCode(const QStringList &pCodes) const
{
    // When several listed codes are in the quote, the last one found in the list order is
    // returned, not the first.
    TArticleIT *trouve = nullptr;
    for (const QString &code : pCodes)
        if (TArticleIT *a = getArticleFromCode(code))
            trouve = a;
    return trouve;
}

double TDevisIT::PrixTotalTarif() const
{
    double total = 0;
    for (const auto &a : Articles)
        total += a->FPrixTarif;
    return total;
}

double TDevisIT::PrixTotalNet() const { return remise(PrixTotalTarif(), FRemise1, FRemise2); }

void TDevisIT::Assign(const TDevisIT &pSource)
{
    if (&pSource == this)
        return;
    FRemise1 = pSource.FRemise1;
    FRemise2 = pSource.FRemise2;
    FError = pSource.FError;
    Articles.clear();
    // Each copy carries code, quantity, description and list price, through TArticleIT::Assign.
    for (const auto &a : pSource.Articles) {
        auto copie = std::make_unique<TArticleIT>();
        copie->Assign(*a);
        Articles.push_back(std::move(copie));
    }
}

TDevisIT &DevisCourantIT()
{
    // One quote for the whole program, built on the first call; PrixNet() without an argument
    // reads its two discounts.
    static TDevisIT devis;
    return devis;
}

TTarifsVmcMonoIT &TarifsVmcMonoIT()
{
    static TTarifsVmcMonoIT tarifs;
    return tarifs;
}

TTarifZifaIT &TarifZifaIT()
{
    static TTarifZifaIT tarif;
    return tarif;
}
