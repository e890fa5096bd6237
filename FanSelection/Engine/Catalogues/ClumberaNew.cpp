/*
 * Answers queries on the product-information catalogue held in memory: linear look-ups over its
 * article and product lists, fan descriptions built by chaining an article search to its product,
 * and small text helpers for abbreviations, list items, language codes and picture names. The
 * look-ups return pointers into the vectors, so those pointers stay usable only until the lists
 * are refilled. A single instance lives for the whole process.
 */
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

#include <algorithm>

namespace {

// Scans in order and returns the address of the first element that pred accepts, so any duplicate
// after it is never reached.
template <class T, class Pred>
const T *premier(const std::vector<T> &liste, Pred pred)
{
    for (const T &item : liste)
        if (pred(item))
            return &item;
    return nullptr;
}

} // namespace

const TClumberaNewArticle *TClumberaNew::GetArticleByAbregeAndCodeArticle(const QString &pAbrege,
                                                                          int pCodeArticle) const
{
    return premier(articles, [&](const TClumberaNewArticle &a) {
        return a.Abrege == pAbrege && a.codeArticle == pCodeArticle;
    });
}

const TClumberaNewArticle *TClumberaNew::GetArticleByCodeArticle(int pCodeArticle) const
{
    return premier(articles, [&](const TClumberaNewArticle &a) { return a.codeArticle == pCodeArticle; });
}

const TClumberaNewArticle *TClumberaNew::GetArticleByAbrege(const QString &pAbrege) const
{
    return premier(articles, [&](const TClumberaNewArticle &a) { return a.Abrege == pAbrege; });
}

const TClumberaNewProduit *TClumberaNew::GetProduitByProductId(int pId) const
{
    return premier(produits, [&](const TClumberaNewProduit &p) { return p.PID == pId; });
}

QString TClumberaNew::getNouvelAbregeFromGurbix400(const QString &abrege)
{
    // Example: "F400_56_T" gives "F400_56", and "_A__B" gives "A_B" because empty parts are
    // dropped.
    const QStringList parties = abrege.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parties.size() >= 2)
        return parties.at(0) + QLatin1Char('_') + parties.at(1);
    return abrege;
}

void TClumberaNew::GetEnum(const QString &pString, QStringList &pst)
{
    pst = TexteEnListe(pString);
    for (QString &item : pst) {
        if (item.size() > 1 && item.startsWith(QLatin1String("> ")))
            item.remove(0, 2);
        else if (item.startsWith(QLatin1Char('>')))
            item.remove(0, 1);
        // Only the first "##COMMA##" is replaced: "a##COMMA##b##COMMA##c" becomes "a;b##COMMA##c".
        const qsizetype p = item.indexOf(u"##COMMA##");
        if (p >= 0)
            item.replace(p, 9, QLatin1Char(';'));
    }
}

void TClumberaNew::GetChamp(const QString &chChamp, const QString &chSousTitre, QString &pchValue,
                            QString &pchTitreDansTableau, bool &pIsValue)
{
    pchValue = chChamp;
    pchTitreDansTableau = chSousTitre;
    pIsValue = !chChamp.isEmpty();
}

int TClumberaNew::GetCodeLangue(const QString &pCodeLang)
{
    static const char *const codes[] = {"fr", "en", "de", "nl", "es", "it"};
    // The match is exact and case-sensitive, so "FR" gives -1.
    for (int i = 0; i < 6; ++i)
        if (pCodeLang == QLatin1String(codes[i]))
            return i + 1;
    return -1;
}

QString TClumberaNew::NomImageLocale(const QString &nomImageFull) const
{
    // The folder ends at the last '\' or ':', and '/' does not count: "C:\img\pompe.v2.png" looks
    // up "C:\img\" and yields the mapped id + ".pompe.v2.jpg", with only the last extension cut.
    const qsizetype fin = std::max(nomImageFull.lastIndexOf(QLatin1Char('\\')), nomImageFull.lastIndexOf(QLatin1Char(':')));
    const QString dossier = fin >= 0 ? nomImageFull.left(fin + 1) : QString();
    const TClumberaNewMappingItem *item = MappingTable.GetItemFromPath(dossier);
    if (!item)
        return QString();
    QString fichier = nomImageFull.mid(fin + 1);
    const qsizetype point = fichier.lastIndexOf(QLatin1Char('.'));
    if (point >= 0)
        fichier.truncate(point);
    return item->IdString + QLatin1Char('.') + fichier + QStringLiteral(".jpg");
}

const TClumberaNewProduit *TClumberaNew::produitDuVentilateur(const QString &abrege, const QString &codeArticleFert,
                                                             const QString &codeArticle1) const
{
    // CodeArticleFert is used when it is not empty. The abbreviation-and-code match is tried
    // first, then the code alone, which can land on the article of another abbreviation.
    const int code = evalueEntier(codeArticleFert.isEmpty() ? codeArticle1 : codeArticleFert);
    const TClumberaNewArticle *article = GetArticleByAbregeAndCodeArticle(abrege, code);
    if (!article)
        article = GetArticleByCodeArticle(code);
    return article ? GetProduitByProductId(article->PID) : nullptr;
}

QString TClumberaNew::GetDescriptionVentilateur(const QString &abrege, const QString &codeArticleFert,
                                                const QString &codeArticle1) const
{
    const TClumberaNewProduit *produit = produitDuVentilateur(abrege, codeArticleFert, codeArticle1);
    if (!produit)
        return QStringLiteral("-");
    QString texte = produit->accroche;
    // Each application line follows the tagline after a carriage return.
    for (const QString &ligne : produit->DomaineApplication)
        texte += QLatin1Char('\r') + ligne;
    return texte;
}

QString TClumberaNew::GetDescriptionVentilateurLight(const QString &abrege, const QString &codeArticleFert,
                                                     const QString &codeArticle1) const
{
    const TClumberaNewProduit *produit = produitDuVentilateur(abrege, codeArticleFert, codeArticle1);
    if (!produit)
        return QStringLiteral("-");
    // With two lines or fewer only the tagline is returned; otherwise the tagline is left out and
    // each line is preceded by a space, so ["a","b","c"] gives " a b c".
    if (produit->DomaineApplication.size() <= 2)
        return produit->accroche;
    QString texte;
    for (const QString &ligne : produit->DomaineApplication)
        texte += QLatin1Char(' ') + ligne;
    return texte;
}

TClumberaNew &ClumberaNew()
{
    // Function-local static: it is built on the first call, its initialisation is thread-safe
    // under C++11, and every caller shares it.
    static TClumberaNew catalogue;
    return catalogue;
}
