/*
 * Turns the line table into the XML quote. Each valid line becomes a TArticle. A comment or
 * paragraph line gets a fixed code; any other line becomes an article, and the option lines that
 * follow it are folded into its option list. DocumentDevisXml builds the document and encodes it
 * as ISO-8859-1. DevToDostramekin removes the old XML, writes the new one through a save file, and
 * returns a failure as reason text rather than an exception. The name helpers derive the .xml path
 * and refuse a quote that would overwrite itself.
 */
#include "QuoteConverter/Engine/u_DevToDostramekin.h"

#include "QuoteConverter/Engine/EConversionDevis.h"
#include "QuoteConverter/Engine/RaisonsFichierDevis.h"
#include "QuoteConverter/Engine/TexteDevis.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

const QByteArray TagCommentaire = QByteArrayLiteral("<COMM>");
const QByteArray TagParagraphe = QByteArrayLiteral("<PARA>");
const QByteArray TagOption = QByteArrayLiteral("<CARAC>");

// Tags of the lines that never become an article of their own.
const std::array<QByteArray, 12> TagsNonConvertis = {
    QByteArrayLiteral("<SOUS>"),  QByteArrayLiteral("<TOTAL>"), QByteArrayLiteral("<LIGNE>"),
    QByteArrayLiteral("<PAGE>"),  QByteArrayLiteral("<DEVIS>"), QByteArrayLiteral("<CARAC>"),
    QByteArrayLiteral("<DELAI>"), QByteArrayLiteral("<PORT>"),  QByteArrayLiteral("<SPORT>"),
    QByteArrayLiteral("<LEVEL>"), QByteArrayLiteral("<TOTTVA>"), QByteArrayLiteral("<SD3E>"),
};

// A signed decimal integer that fits 32 bits, nothing else around it.
std::optional<qint32> entierDecimal(const QByteArray &texte)
{
    const char *const debut = texte.constBegin();
    const char *const fin = texte.constEnd();
    // The sign and digits are checked by hand, so blanks, empty text or a lone sign are refused
    // before from_chars runs.
    const bool signe = debut != fin && (*debut == '+' || *debut == '-');
    const char *const chiffres = signe ? debut + 1 : debut;
    if (chiffres == fin || !std::all_of(chiffres, fin, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    qint32 valeur = 0;
    // from_chars accepts a minus but not a plus, so a plus is skipped and a minus is passed on.
    // Overflow, such as "3000000000", gives nullopt.
    const auto [arret, erreur] = std::from_chars(*debut == '+' ? chiffres : debut, fin, valeur);
    if (erreur != std::errc() || arret != fin)
        return std::nullopt;
    return valeur;
}

QDomElement ajouteElement(QDomElement &parent, const QString &nom, const QString &texte = QString())
{
    QDomDocument document = parent.ownerDocument();
    QDomElement element = document.createElement(nom);
    // Characters XML cannot carry are dropped first; if nothing is left, the element gets no text
    // node, as in <FComm/>.
    const QString propre = TexteXmlValide(texte);
    if (!propre.isEmpty())
        element.appendChild(document.createTextNode(propre));
    parent.appendChild(element);
    return element;
}

bool suivanteEstOption(const tabdevis &devis, int v)
{
    // Entry 1000 has no next line, so v + 1 never leaves the table.
    return v < tabdevis::NbLignes && devis.ligne(v + 1).CodimpDev == TagOption;
}

// Characteristic and value of an option line: from Rens0Dev
// ("characteristic;value") when it is filled, else the characteristic from
// ValCaracDev and the value from CommDev, as the main program writes them.
void ajouteOption(QDomElement &listeOptions, const TenrdevisSAP &ligne)
{
    QString caracteristique;
    QString valeur;
    // Example: "Couleur; rouge " gives characteristic "Couleur" and value "rouge". Without ";" the
    // characteristic is empty and the whole trimmed text is the value. Only the value is trimmed.
    if (!ligne.Rens0Dev.isEmpty()) {
        const QString rens = DecodeAnsi(ligne.Rens0Dev);
        const qsizetype pointVirgule = rens.indexOf(QLatin1Char(';'));
        caracteristique = pointVirgule < 0 ? QString() : rens.left(pointVirgule);
        valeur = SupprimeBlancs(pointVirgule < 0 ? rens : rens.mid(pointVirgule + 1));
    } else {
        caracteristique = DecodeAnsi(ligne.ValCaracDev);
        valeur = DecodeAnsi(ligne.CommDev);
    }
    QDomElement option = ajouteElement(listeOptions, QStringLiteral("TOption"));
    // Every option gets type 3, quantity 0, code 0 and an empty description.
    ajouteElement(option, QStringLiteral("FTypeArticle"), QStringLiteral("3"));
    ajouteElement(option, QStringLiteral("FQte"), QStringLiteral("0"));
    ajouteElement(option, QStringLiteral("FCodDevis"), QStringLiteral("0"));
    ajouteElement(option, QStringLiteral("FDescription"));
    ajouteElement(option, QStringLiteral("FComm"), caracteristique);
    ajouteElement(option, QStringLiteral("FValCarac"), valeur);
}

} // namespace

bool IsLigneValide(const TenrdevisSAP &pLigne)
{
    // Example: code "1234" is valid. "0" is valid only with a tag outside TagsNonConvertis, such
    // as "<COMM>". "A12" or " 12" is never valid. <CARAC> lines are not valid on their own; only
    // the article they follow takes them.
    const std::optional<qint32> code = entierDecimal(pLigne.CodDevis);
    if (!code)
        return false;
    if (*code != 0)
        return true;
    if (pLigne.CodimpDev.isEmpty())
        return false;
    return std::find(TagsNonConvertis.begin(), TagsNonConvertis.end(), pLigne.CodimpDev) == TagsNonConvertis.end();
}

bool IsLigneCommentaire(const TenrdevisSAP &pLigne, QDomElement &pNoeud)
{
    QString code;
    if (pLigne.CodimpDev == TagCommentaire)
        code = QStringLiteral("20000");
    else if (pLigne.CodimpDev == TagParagraphe)
        code = QStringLiteral("10000");
    else
        return false;
    ajouteElement(pNoeud, QStringLiteral("FTypeArticle"), QStringLiteral("1"));
    ajouteElement(pNoeud, QStringLiteral("FQte"), QStringLiteral("1"));
    ajouteElement(pNoeud, QStringLiteral("FComm"));
    ajouteElement(pNoeud, QStringLiteral("FValCarac"));
    ajouteElement(pNoeud, QStringLiteral("FCodDevis"), code);
    ajouteElement(pNoeud, QStringLiteral("FDescription"), DecodeAnsi(pLigne.CommDev));
    return true;
}

// vLigneActuelle is moved past every option line taken here, so the caller's loop resumes after
// them.
bool IsLigneArticle(const tabdevis &pDevis, QDomElement &pNoeud, int &vLigneActuelle)
{
    const TenrdevisSAP &ligne = pDevis.ligne(vLigneActuelle);
    ajouteElement(pNoeud, QStringLiteral("FQte"), QString::number(ligne.QteDev));
    ajouteElement(pNoeud, QStringLiteral("FComm"));
    ajouteElement(pNoeud, QStringLiteral("FValCarac"));
    ajouteElement(pNoeud, QStringLiteral("FCodDevis"), DecodeAnsi(ligne.CodDevis));
    ajouteElement(pNoeud, QStringLiteral("FDescription"), DecodeAnsi(ligne.CommDev));
    // Type 1 is for an article with no option; type 2 is used when at least one <CARAC> line
    // follows, and the option list is then added.
    if (!suivanteEstOption(pDevis, vLigneActuelle)) {
        ajouteElement(pNoeud, QStringLiteral("FTypeArticle"), QStringLiteral("1"));
        return true;
    }
    ajouteElement(pNoeud, QStringLiteral("FTypeArticle"), QStringLiteral("2"));
    QDomElement listeOptions = ajouteElement(pNoeud, QStringLiteral("TListeOptions"));
    while (suivanteEstOption(pDevis, vLigneActuelle)) {
        ++vLigneActuelle;
        ajouteOption(listeOptions, pDevis.ligne(vLigneActuelle));
    }
    return true;
}

QString NomFichierXmlDevis(const QString &pFichierDev)
{
    // Both separators are checked so that a dot in a folder name is not taken for an extension.
    // Example: "/a.b/devis" gives "/a.b/devis.xml", and "/d/devis.DEV" gives "/d/devis.xml".
    const qsizetype separateur =
        std::max(pFichierDev.lastIndexOf(QLatin1Char('/')), pFichierDev.lastIndexOf(QDir::separator()));
    const qsizetype point = pFichierDev.lastIndexOf(QLatin1Char('.'));
    return (point > separateur ? pFichierDev.left(point) : pFichierDev) + QStringLiteral(".xml");
}

bool EstSonPropreDevisXml(const QString &pFichierDev)
{
    const QFileInfo dev(pFichierDev);
    const QFileInfo xml(NomFichierXmlDevis(pFichierDev));
    // Absolute paths catch "devis.xml" even when it does not exist; canonical paths need both
    // files to exist and also catch links.
    if (dev.absoluteFilePath() == xml.absoluteFilePath())
        return true;
    return dev.exists() && xml.exists() && dev.canonicalFilePath() == xml.canonicalFilePath();
}

QString MessageSonPropreDevisXml(const QString &pFichierDev)
{
    return QStringLiteral("Le fichier %1 porte le nom du devis XML à écrire : il n'est pas converti.")
        .arg(NomCite(pFichierDev));
}

QByteArray DocumentDevisXml(const tabdevis &pDevis, const QString &pNomDuProjet, const QDate &pDate)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"ISO-8859-1\"")));
    QDomElement racine = document.createElement(QStringLiteral("TDevis"));
    document.appendChild(racine);
    ajouteElement(racine, QStringLiteral("FDate"), pDate.toString(QStringLiteral("yyyyMMdd")));
    ajouteElement(racine, QStringLiteral("FNomChantier"), pNomDuProjet);
    QDomElement articles = ajouteElement(racine, QStringLiteral("TListeArticles"));
    // IsLigneArticle can advance v over option lines, so the loop does not visit them again.
    for (int v = 1; v <= tabdevis::NbLignes; ++v) {
        if (!IsLigneValide(pDevis.ligne(v)))
            continue;
        QDomElement article = ajouteElement(articles, QStringLiteral("TArticle"));
        if (!IsLigneCommentaire(pDevis.ligne(v), article))
            IsLigneArticle(pDevis, article, v);
    }
    // The document is serialised with an indent of 2 and encoded afterwards, so characters outside
    // ISO-8859-1 become character references.
    return EncodeIso88591(document.toString(2));
}

void SupprimeDevisXml(const QString &pFichierXml)
{
    const QFileInfo info(pFichierXml);
    // A dangling link does not exist for QFileInfo, yet it is still removed.
    if (!info.exists() && !info.isSymLink())
        return;
    // A failed removal throws, so the conversion stops rather than leave an old XML quote in
    // place.
    if (!QFile::remove(pFichierXml))
        throw EConversionDevis(QStringLiteral("Impossible de supprimer l'ancien devis %1.")
                                   .arg(NomCite(pFichierXml))
                                   .toStdString());
}

bool DevToDostramekin(const tabdevis &pDevis, const QString &pFichierDev, const QString &pNomDuProjet,
                      bool pEffacerFichierDev, QString *pRaison)
{
    const auto echec = [pRaison](const QString &raison) {
        if (pRaison != nullptr)
            *pRaison = raison;
        return false;
    };
    try {
        // Checked here as well, so a direct call gets the same refusal as ConvertitDevis gives.
        if (EstSonPropreDevisXml(pFichierDev))
            return echec(MessageSonPropreDevisXml(pFichierDev));
        const QString nomXml = NomFichierXmlDevis(pFichierDev);
        SupprimeDevisXml(nomXml);
        const QByteArray xml = DocumentDevisXml(pDevis, pNomDuProjet, QDate::currentDate());
        QSaveFile fichier(nomXml);
        // An uncommitted save file leaves nothing behind.
        if (!fichier.open(QIODevice::WriteOnly) || fichier.write(xml) != xml.size() || !fichier.commit())
            return echec(QStringLiteral("Le devis XML %1 n'a pas pu être écrit : %2.")
                             .arg(NomCite(nomXml), RaisonEcritureDevis(nomXml)));
        if (pEffacerFichierDev)
            QFile::remove(pFichierDev);
        return true;
    } catch (const std::exception &e) {
        // Exceptions from DecodeAnsi or SupprimeDevisXml become the reason text, so no
        // std::exception leaves this function.
        return echec(QString::fromUtf8(e.what()));
    }
}
