#pragma once
// The XML document of the study file: a tree of elements, each with a name,
// a text and ordered children (no attributes are kept). It offers the small
// set of operations the study reader and writer need: append a named child,
// set and get an element's text, find a direct child by name, get a child
// that is created empty when missing, list the children, and load and save
// the whole document with its declaration.
//
// The tree is stored flat (one array of nodes, names interned once, texts in
// one buffer), which keeps a study of thousands of floors quick to build,
// read and write. Texts are held as UTF-8. Reading parses the text in place
// with pugixml (which expands no entity), then checks and decodes the texts
// in the same buffer: the texts read point into the text parsed.
#include "Platform/Core/GrandesPages.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QIODevice>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TDocumentXml;
class TEnfantsXml;

// A handle on one element of a document; a default-constructed handle is
// "no element" (every lookup on it gives no element, every text is empty).
// Handles stay valid while their document lives and is not emptied.
class TElementXml {
public:
    TElementXml() = default;

    bool EstNul() const { return FDocument == nullptr; }
    explicit operator bool() const { return FDocument != nullptr; }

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
    TElementXml(TDocumentXml *document, int32_t index) : FDocument(document), FIndex(index) {}

    TDocumentXml *FDocument = nullptr;
    int32_t FIndex = -1;
};

// Repeated lookups among the children of one element, as a reader of a
// table of fields makes them: the children are indexed once, and when no two
// of them share a name each lookup starts where the previous one matched (a
// file written in the table's order is then read in one pass). The result is
// always the first child of that name, as TElementXml::Enfant gives it.
class TEnfantsXml {
public:
    explicit TEnfantsXml(TElementXml parent);
    TElementXml Enfant(QByteArrayView nom);

private:
    TDocumentXml *FDocument = nullptr;
    std::vector<int32_t> FNoeuds;   // the children
    std::vector<int32_t> FNoms;     // their name ids
    bool FNomsUniques = true;
    std::size_t FCurseur = 0;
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
    // Room for that many elements and bytes of text, for a writer that
    // knows the size of what it builds.
    void Reserve(std::size_t elements, qsizetype octetsTextes);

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
    // "ligne L, colonne C" of a byte offset (the column counts the characters
    // of a UTF-8 line, the bytes of a line in another encoding).
    static QString PositionDansTexte(QByteArrayView texte, qsizetype position);

    // The document as UTF-8 text, laid out as TEcrivainXml writes it.
    QByteArray Sauve() const;
    // The same text written to the device piece by piece (no copy of the
    // whole text in memory); false when the device refused part of it.
    bool Sauve(QIODevice &appareil) const;

private:
    friend class TElementXml;
    friend class TEnfantsXml;
    friend class TLecteurXml;

    bool Ecrit(TEcrivainXml &ecrivain) const;

    enum TStockageTexte : uint8_t { SansTexte, DansSource, DansTextes };
    struct TNoeud {
        int32_t nom = -1;
        int32_t premier = -1;     // first child
        int32_t dernier = -1;     // last child
        int32_t suivant = -1;     // next sibling
        int32_t nbEnfants = 0;
        uint32_t texteDebut = 0;
        uint32_t texteLongueur = 0;
        TStockageTexte stockage = SansTexte;
    };

    int32_t InterneNom(QByteArrayView nom);
    int32_t ChercheNom(QByteArrayView nom) const;   // -1 when no element has that name
    int32_t AjouteNoeud(int32_t parent, int32_t nom);
    QByteArrayView TexteNoeud(const TNoeud &noeud) const;
    void RemplaceTexte(int32_t index, QByteArrayView texte);
    void AjouteTexte(int32_t index, QByteArrayView texte);
    void AjouteTexteSource(int32_t index, qsizetype debut, qsizetype longueur);

    QByteArray FSource;                 // the text parsed (texts point into it)
    QByteArray FTextes;                 // texts set or decoded
    std::vector<TNoeud, Platform::AllocateurGrandesPages<TNoeud>> FNoeuds;
    std::vector<QByteArray> FNoms;
    QHash<QByteArray, int32_t> FIndexNoms;
    // Direct-mapped cache in front of FIndexNoms (name hash -> id, -1 empty).
    static constexpr std::size_t kTailleCacheNoms = 1024;
    mutable std::array<int32_t, kTailleCacheNoms> FCacheNoms = CacheNomsVide();
    static constexpr std::array<int32_t, kTailleCacheNoms> CacheNomsVide()
    {
        std::array<int32_t, kTailleCacheNoms> c{};
        for (int32_t &x : c)
            x = -1;
        return c;
    }
    static std::size_t CleCacheNom(QByteArrayView nom);
    // Scratch marks of name ids, for TEnfantsXml's duplicate test.
    std::vector<uint32_t> FMarquesNoms;
    uint32_t FMarque = 0;
    int32_t FRacine = -1;
};
