#pragma once
// The XML document of the study file: a tree of elements, each with a name,
// a text and ordered children (no attributes are kept). It offers the small
// set of operations the study reader needs: find a direct child by name, get
// a child that is created empty when missing, list the children, get an
// element's text, and load and save the whole document with its
// declaration; a document can also be built (append a named child, set an
// element's text).
//
// The tree is pugixml's: reading parses the text in place (pugixml expands
// no entity), then checks the tree and decodes the texts in the same buffer,
// so that the names and texts read point into the text parsed and nothing is
// copied. A large study is then held once, in its text and the parser's
// nodes. Texts are held as UTF-8.
#include "StudyModel/Engine/Etude/EcrivainXml.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TDocumentXml;

// A handle on one element of a document; a default-constructed handle is
// "no element" (every lookup on it gives no element, every text is empty).
// Handles stay valid while their document lives and is not emptied.
class TElementXml {
public:
    TElementXml() = default;

    bool EstNul() const { return !FNoeud; }
    explicit operator bool() const { return static_cast<bool>(FNoeud); }

    QByteArrayView NomUtf8() const;
    QString Nom() const;

    // Appends a child named nom (ASCII or UTF-8) and returns it.
    TElementXml AjouteEnfant(QByteArrayView nom) const;
    void SetTexte(const QString &texte) const;
    void SetTexteUtf8(QByteArrayView texte) const;
    // The element's own text (its character data, entities decoded).
    QString Texte() const;
    QByteArrayView TexteUtf8() const;

    // The first direct child of that name; no element when there is none.
    TElementXml Enfant(QByteArrayView nom) const;
    // The first direct child of that name, appended empty when missing.
    TElementXml EnfantOuCree(QByteArrayView nom) const;
    // The children in order.
    std::vector<TElementXml> Enfants() const;
    int NombreEnfants() const;
    TElementXml PremierEnfant() const;
    TElementXml Suivant() const;

private:
    friend class TDocumentXml;
    friend class TEnfantsXml;
    explicit TElementXml(pugi::xml_node noeud) : FNoeud(noeud) {}

    // An element. Its text is its value, or a text node among its children
    // (which lookups pass over).
    pugi::xml_node FNoeud;
};

// Repeated lookups among the children of one element, as a reader of a
// table of fields makes them: the children are listed once, and when no two
// of them share a name each lookup starts where the previous one matched (a
// file written in the table's order is then read in one pass). The result is
// always the first child of that name, as TElementXml::Enfant gives it.
class TEnfantsXml {
public:
    explicit TEnfantsXml(TElementXml parent);
    ~TEnfantsXml();
    TEnfantsXml(const TEnfantsXml &) = delete;
    TEnfantsXml &operator=(const TEnfantsXml &) = delete;
    TElementXml Enfant(QByteArrayView nom);
    // The same for a null-terminated name (a table's): its length is not
    // needed.
    TElementXml Enfant(const char *nom);

    struct TEnfant {
        const char *nom;
        std::size_t longueur;
        pugi::xml_node noeud;
    };

private:
    template <class Correspond>
    TElementXml Cherche(Correspond correspond);

    std::vector<TEnfant> FEnfants;
    bool FNomsUniques = true;
    std::size_t FCurseur = 0;
};

// A text held in memory of its own, aligned on large pages and given in
// them from its first byte (a large file read there costs the system a few
// large pages rather than thousands of small ones), followed by a null
// character. Move-only.
class TTamponTexte {
public:
    TTamponTexte() = default;
    // Room for taille bytes; the null character follows them.
    explicit TTamponTexte(qsizetype taille);
    TTamponTexte(TTamponTexte &&autre) noexcept;
    TTamponTexte &operator=(TTamponTexte &&autre) noexcept;
    TTamponTexte(const TTamponTexte &) = delete;
    TTamponTexte &operator=(const TTamponTexte &) = delete;
    ~TTamponTexte();

    char *Donnees() { return FDonnees; }
    qsizetype Taille() const { return FTaille; }
    QByteArrayView Vue() const { return QByteArrayView(FDonnees, FTaille); }
    // Shortens the text (the null character moves with its end).
    void Tronque(qsizetype taille);

private:
    char *FDonnees = nullptr;
    qsizetype FTaille = 0;
};

// Why a text is not a document this reader takes, and where: the position is
// a byte offset into the text given to the parser.
struct TErreurXml {
    qsizetype position = 0;
    QString raison;
};

class TDocumentXml {
public:
    // Largest document read (bytes).
    static constexpr qsizetype kTailleMaximale = 1024 * 1024 * 1024;
    // Deepest nesting of elements read.
    static constexpr int kProfondeurMaximale = 256;

    TDocumentXml() = default;
    TDocumentXml(const TDocumentXml &) = delete;
    TDocumentXml &operator=(const TDocumentXml &) = delete;

    // Removes every node: the document has no root.
    void Vide();
    // Empties the document and gives it a root element of that name.
    TElementXml CreeRacine(QByteArrayView nom);
    // The root element; no element for an empty document.
    TElementXml Racine();

    // Parses UTF-8 text (a byte-order mark is skipped; the declaration's
    // encoding is not looked at). The document must be well-formed; a
    // document type declaration is refused. On failure the document is empty
    // and erreur holds a French message with the line and column.
    bool Charge(const QByteArray &octets, QString *erreur);
    // The same, parsing the text in its own buffer (no copy when the array is
    // not shared): the document keeps it, and on failure the buffer is left
    // changed, so the caller finds the line and column in its own copy of the
    // text with PositionDansTexte.
    bool ChargeEnPlace(QByteArray &&octets, TErreurXml *erreur);
    bool ChargeEnPlace(TTamponTexte &&texte, TErreurXml *erreur);
    // "ligne L, colonne C" of a byte offset (the column counts the characters
    // of a UTF-8 line, the bytes of a line in another encoding).
    static QString PositionDansTexte(QByteArrayView texte, qsizetype position);

    // The document as UTF-8 text, laid out as TEcrivainXml writes it.
    QByteArray Sauve() const;
    // The same text written to the device piece by piece (no copy of the
    // whole text in memory); false when the device refused part of it.
    bool Sauve(QIODevice &appareil) const;

private:
    friend class TLecteurXml;

    bool Ecrit(TEcrivainXml &ecrivain) const;
    // Parses the text of FSource or FTampon, n bytes followed by a null.
    bool ChargeTexte(char *texte, qsizetype n, TErreurXml *erreur);

    // The text parsed (names and texts point into it): one or the other.
    QByteArray FSource;
    TTamponTexte FTampon;
    std::unique_ptr<pugi::xml_document> FArbre;
    pugi::xml_node FRacine;
};
