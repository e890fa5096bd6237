#pragma once
// Binary quote files built byte by byte for the converter's tests, and the XML
// quote flattened into one line per element for comparison in order.
#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace FichierDevisTest {

// One 256-byte record; the offsets are those of the file format.
class Enr
{
public:
    Enr() : m_octets(256, '\0') {}

    // A length-prefixed string: length byte at `position`, text after it.
    Enr &chaine(int position, const QByteArray &texte)
    {
        m_octets[position] = static_cast<char>(texte.size());
        m_octets.replace(position + 1, texte.size(), texte);
        return *this;
    }
    Enr &octet(int position, unsigned char valeur)
    {
        m_octets[position] = static_cast<char>(valeur);
        return *this;
    }
    Enr &entier32(int position, qint32 valeur)
    {
        qToLittleEndian(valeur, m_octets.data() + position);
        return *this;
    }
    Enr &codDevis(const QByteArray &t) { return chaine(0, t); }
    Enr &codimpDev(const QByteArray &t) { return chaine(19, t); }
    Enr &qteDev(qint32 q) { return entier32(38, q); }
    Enr &commDev(const QByteArray &t) { return chaine(58, t); }
    Enr &valCaracDev(const QByteArray &t) { return chaine(165, t); }
    Enr &rens0Dev(const QByteArray &t) { return chaine(196, t); }

    // Fills the fields the converter skips (five doubles, the class and
    // characteristic names) with values it must not pick up.
    Enr &champsIgnores()
    {
        for (int position : {42, 50, 99, 107, 115})
            qToLittleEndian(1234.5, m_octets.data() + position);
        chaine(123, "CLASSE IGNOREE");
        return chaine(154, "05/03/2025");
    }

    const QByteArray &octets() const { return m_octets; }

private:
    QByteArray m_octets;
};

inline Enr article(const QByteArray &code, const QByteArray &designation, qint32 qte)
{
    return Enr().champsIgnores().codDevis(code).commDev(designation).qteDev(qte);
}
inline Enr ligneTag(const QByteArray &tag, const QByteArray &texte = QByteArray())
{
    return Enr().champsIgnores().codDevis("0").codimpDev(tag).commDev(texte);
}
// An option as the main program writes it: characteristic in ValCaracDev, value in CommDev.
inline Enr option(const QByteArray &caracteristique, const QByteArray &valeur)
{
    return ligneTag("<CARAC>", valeur).valCaracDev(caracteristique);
}

// The three header records; `version` goes into the first header's CodimpDev.
inline QByteArray entetes(const QByteArray &version = "4.15;05/03/2025")
{
    return Enr().codDevis("header1").codimpDev(version).qteDev(1).octets()
           + Enr().codDevis("header2").commDev("FRANCE").octets()
           + Enr().codDevis("header3").chaine(154, "05/03/2025").octets();
}

inline QByteArray fichier(const QList<Enr> &lignes, const QByteArray &version = "4.15;05/03/2025")
{
    QByteArray octets = entetes(version);
    for (const Enr &ligne : lignes)
        octets += ligne.octets();
    return octets;
}

// One line per element in document order: "path=text" for a field ("F..."),
// "path" for a list or an object ("T...").
inline void aplatitElement(const QDomElement &element, const QString &parent, QStringList &lignes)
{
    const QString chemin = parent.isEmpty() ? element.tagName() : parent + QLatin1Char('/') + element.tagName();
    lignes.append(element.tagName().startsWith(QLatin1Char('F')) ? chemin + QLatin1Char('=') + element.text()
                                                                 : chemin);
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        aplatitElement(e, chemin, lignes);
}

inline QStringList aplatit(const QByteArray &xml)
{
    QDomDocument document;
    QStringList lignes;
    if (!document.setContent(xml)) {
        lignes.append(QStringLiteral("XML illisible"));
        return lignes;
    }
    aplatitElement(document.documentElement(), QString(), lignes);
    return lignes;
}

// Expected elements of the XML quote.
inline const QString CheminArticle = QStringLiteral("TDevis/TListeArticles/TArticle");

inline QStringList attenduEntete(const QString &nom, const QString &date)
{
    return {QStringLiteral("TDevis"), QStringLiteral("TDevis/FDate=") + date,
            QStringLiteral("TDevis/FNomChantier=") + nom, QStringLiteral("TDevis/TListeArticles")};
}

inline QStringList attenduCommentaire(const QString &code, const QString &texte)
{
    const QString a = CheminArticle + QLatin1Char('/');
    return {CheminArticle,
            a + "FTypeArticle=1",
            a + "FQte=1",
            a + "FComm=",
            a + "FValCarac=",
            a + "FCodDevis=" + code,
            a + "FDescription=" + texte};
}

// An article; with options (characteristic, value) it is of type 2.
inline QStringList attenduArticle(const QString &qte, const QString &code, const QString &designation,
                                  const QList<QPair<QString, QString>> &options = {})
{
    const QString a = CheminArticle + QLatin1Char('/');
    QStringList attendu{CheminArticle,
                        a + "FQte=" + qte,
                        a + "FComm=",
                        a + "FValCarac=",
                        a + "FCodDevis=" + code,
                        a + "FDescription=" + designation,
                        a + (options.isEmpty() ? "FTypeArticle=1" : "FTypeArticle=2")};
    if (options.isEmpty())
        return attendu;
    attendu.append(a + "TListeOptions");
    const QString o = a + "TListeOptions/TOption/";
    for (const auto &[caracteristique, valeur] : options)
        attendu += QStringList{a + "TListeOptions/TOption",
                               o + "FTypeArticle=3",
                               o + "FQte=0",
                               o + "FCodDevis=0",
                               o + "FDescription=",
                               o + "FComm=" + caracteristique,
                               o + "FValCarac=" + valeur};
    return attendu;
}

} // namespace FichierDevisTest
