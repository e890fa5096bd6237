#pragma once
// Writing the study file's XML as it is produced, element after element,
// without building a tree first: a study of thousands of floors is written
// straight into its file, piece by piece, and memory stays small.
//
// The layout is the study file's: the declaration version "1.0" encoding
// "UTF-8", then one element a line, indented by two spaces a level, lines
// ending with CR LF, markup characters escaped. An element without text or
// children is written "<nom/>", one with a text and no children
// "<nom>texte</nom>", one with children "<nom>texte" (the text may be empty),
// its children, then "</nom>" on a line of its own.
//
// Elements are written in document order: a child is added to an element
// that is still open (adding it closes every element opened inside that one
// since), and an element's text is set once, before its first child. The
// names given must stay valid until their element is closed (the study's
// writers pass names from static tables).
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TEcrivainXml;

// One open element of a writer; a default-constructed handle is "no element"
// (adding to it or setting its text does nothing).
class TElementEcrit {
public:
    TElementEcrit() = default;
    bool EstNul() const { return FEcrivain == nullptr; }

    // Appends a child named nom (ASCII or UTF-8) and returns it.
    TElementEcrit AjouteEnfant(QByteArrayView nom) const;
    // Appends children already written, closed, at this element's depth
    // (the text of a fragment writer below); nothing for an empty text.
    void AjouteEcrits(QByteArrayView xml) const;
    // The element's text (UTF-8); an empty text is no text.
    void SetTexteUtf8(QByteArrayView texte) const;
    void SetTexte(const QString &texte) const;

private:
    friend class TEcrivainXml;
    TElementEcrit(TEcrivainXml *ecrivain, uint32_t niveau, uint32_t serie)
        : FEcrivain(ecrivain), FNiveau(niveau), FSerie(serie) {}

    TEcrivainXml *FEcrivain = nullptr;
    uint32_t FNiveau = 0;
    uint32_t FSerie = 0;
};

class TEcrivainXml {
public:
    // Into an array, sized for tailleAttendue bytes at first (grown when the
    // text is longer) and cut to the text's length by Termine.
    TEcrivainXml(QByteArray &octets, qsizetype tailleAttendue);
    // Into a device, in pieces of a fixed size.
    explicit TEcrivainXml(QIODevice &appareil);
    // A fragment into an array: the children of an element standing at depth
    // niveauParent of a document (written elsewhere), with the indentation
    // they have there, and no declaration. Parent() is that element.
    TEcrivainXml(QByteArray &octets, qsizetype tailleAttendue, std::size_t niveauParent);
    TEcrivainXml(const TEcrivainXml &) = delete;
    TEcrivainXml &operator=(const TEcrivainXml &) = delete;
    ~TEcrivainXml();

    // Writes the declaration and opens the root element.
    TElementEcrit Racine(QByteArrayView nom);
    // The element whose children a fragment writer writes.
    TElementEcrit Parent();
    // Closes every open element and writes out what is left; false when the
    // device refused part of the text. Only the declaration is written when
    // no root was opened. A fragment leaves its parent open.
    bool Termine();

private:
    friend class TElementEcrit;
    class TSortie;

    enum TEtat : uint8_t {
        EnAttente,     // nothing of it written yet
        TexteEcrit,    // its start tag and text written, no child yet
        AvecEnfants,   // its start tag written and a child opened
    };
    struct TOuvert {
        QByteArrayView nom;
        uint32_t serie;
        TEtat etat;
    };

    bool EstOuvert(const TElementEcrit &e) const;
    TElementEcrit AjouteEnfant(const TElementEcrit &parent, QByteArrayView nom);
    void AjouteEcrits(const TElementEcrit &parent, QByteArrayView xml);
    // Makes the element ready for a child: what it opened closed, its start
    // tag written.
    void PrepareEnfant(std::size_t niveau);
    void SetTexte(const TElementEcrit &e, QByteArrayView texte);
    // Closes the open elements from that level down.
    void FermeJusqua(std::size_t niveau);

    std::unique_ptr<TSortie> FSortie;
    std::vector<TOuvert> FOuverts;   // the open elements, the root first
    uint32_t FSerie = 0;
    bool FDeclaration = false;
    // A fragment: the depth of its parent in the document (the indentation
    // of every element is its place in FOuverts plus this).
    std::size_t FDecalage = 0;
    bool FFragment = false;
};
