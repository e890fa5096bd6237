#pragma once
// Descriptor table of the floor record: one entry per field of
// TableChampsEtage.h with its type (through a pointer to the member), its
// creation defaults per nature and conduit type, its reset value, its place
// in the floor's XML elements, and its comparison and copy rules. The
// constructor, InitStructure, EtagesIdentiques, CopieEtage and the study file
// all walk this table.
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Etude/MembreChamp.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

// One value of the defaults table: an integer (Booleans as 0/1), a text, a
// picture name, or a pair of integers chosen by the conduit type.
struct TValeurChamp {
    int entier = 0;             // the value (for an extraction conduit when parType)
    int entierAmenee = 0;       // with parType: the value for an air-supply conduit
    bool parType = false;       // any conduit type other than 0 and 1 gives 0
    const char *texte = nullptr;
    bool image = false;         // texte is a file name in the pictures folder

    constexpr TValeurChamp() = default;
    constexpr TValeurChamp(int v) : entier(v) {}
    constexpr TValeurChamp(const char *t) : texte(t) {}

    // The integer for a conduit type.
    constexpr int EntierPour(uint8_t typeEtage) const
    {
        if (!parType)
            return entier;
        return typeEtage == 0 ? entier : (typeEtage == 1 ? entierAmenee : 0);
    }
};

constexpr TValeurChamp ParType(int extraction, int amenee)
{
    TValeurChamp v(extraction);
    v.entierAmenee = amenee;
    v.parType = true;
    return v;
}

constexpr TValeurChamp Image(const char *nomFichier)
{
    TValeurChamp v(nomFichier);
    v.image = true;
    return v;
}

// Creation defaults: one value per nature 0 to 5 and one for the natures
// outside them.
struct TDefauts {
    std::array<TValeurChamp, 6> parNature{};
    TValeurChamp autre{};

    constexpr TDefauts en(std::initializer_list<int> natures, TValeurChamp v) const
    {
        TDefauts d = *this;
        for (int n : natures)
            if (n >= 0 && n < 6)
                d.parNature[static_cast<std::size_t>(n)] = v;
        return d;
    }
    constexpr const TValeurChamp &Pour(uint8_t nature) const
    {
        return nature < 6 ? parNature[nature] : autre;
    }
};

// v in natures 0 to 5; a nature outside them keeps 0.
constexpr TDefauts Defaut(TValeurChamp v)
{
    TDefauts d;
    for (TValeurChamp &x : d.parNature)
        x = v;
    return d;
}
// v in every nature: the common part of the constructor.
constexpr TDefauts Partout(TValeurChamp v)
{
    TDefauts d = Defaut(v);
    d.autre = v;
    return d;
}
constexpr TDefauts En(std::initializer_list<int> natures, TValeurChamp v)
{
    return Defaut(0).en(natures, v);
}
inline constexpr TDefauts Zero{};

// Value after InitStructure, or "unchanged".
struct TValeurInit {
    bool garde = false;
    TValeurChamp valeur;
    constexpr TValeurInit(int v) : valeur(v) {}
    constexpr TValeurInit(const char *t) : valeur(t) {}
    static constexpr TValeurInit Inchangee()
    {
        TValeurInit v(0);
        v.garde = true;
        return v;
    }
};
inline constexpr TValeurInit Garde = TValeurInit::Inchangee();

// The floor's XML elements, in the order of the table's columns.
enum TElementEtageXml : uint8_t {
    XmlEtage = 0,   // the floor element's own children
    XmlVolet,       // "Volet": smoke shutter
    XmlDefaut,      // "Defaut": conduit-defaults row
    XmlOuvrant,     // "Ouvrant": facade opening
    XmlHovimat,     // "HOVIMAT": ceiling shutter
    XmlTourelle,    // "Tourelle": fan row
    XmlZobu,        // "Zobu": tunnel shutter
    NbElementsEtageXml
};

enum class TModeXml : uint8_t {
    Absent,
    Normal,
    Arrondi2,           // written rounded to two decimals
    DecalageSelonType,  // read in an air-supply conduit only; 0 in an extraction one
    LuSeulement,        // read when present, never written
    EcritSeulement,     // written, never read
    Accesseur,          // written through the read accessor (the label)
};

// Position of a field's element among the children of one XML element.
struct TPosXml {
    int16_t rang = 0;                 // 1-based; 0 when not stored there
    TModeXml mode = TModeXml::Absent;
    constexpr TPosXml(int r) : rang(static_cast<int16_t>(r)), mode(r ? TModeXml::Normal : TModeXml::Absent) {}
    constexpr TPosXml(int r, TModeXml m) : rang(static_cast<int16_t>(r)), mode(m) {}
};
constexpr TPosXml Arr2(int r) { return TPosXml(r, TModeXml::Arrondi2); }
constexpr TPosXml SelonType(int r) { return TPosXml(r, TModeXml::DecalageSelonType); }
constexpr TPosXml EcritSeul(int r) { return TPosXml(r, TModeXml::EcritSeulement); }
constexpr TPosXml Accesseur(int r) { return TPosXml(r, TModeXml::Accesseur); }
inline constexpr TPosXml LuSeul = TPosXml(0, TModeXml::LuSeulement);

// Natures whose comparison list holds the field (bit n for nature n).
template <class... N>
constexpr uint8_t Cmp(N... natures)
{
    return static_cast<uint8_t>((0u | ... | (1u << natures)));
}

enum class TCopie : uint8_t { Copie, Conserve, Special };
inline constexpr TCopie Copie = TCopie::Copie;
inline constexpr TCopie Conserve = TCopie::Conserve;
inline constexpr TCopie Special = TCopie::Special;

using TMembreEtage = TMembreChamp<TEtage>;

struct TDescripteurChamp {
    const char *nom;       // the field's (property's) name
    const char *nomXml;    // the name of its XML element
    TMembreEtage membre;
    TDefauts defauts;
    TValeurInit init;
    std::array<TPosXml, NbElementsEtageXml> xml;
    uint8_t compare;       // Cmp(...) bits
    TCopie copie;
};

// Every field, in the table's order.
const std::vector<TDescripteurChamp> &DescripteursEtage();
// The field of that name (the property name, not the XML one); nullptr when none.
const TDescripteurChamp *DescripteurEtage(QStringView nom);

// Value of the field as text, for comparisons and test messages: integers in
// decimal, Booleans "1"/"0", Doubles with 17 significant digits.
QString ValeurChampEnTexte(const TEtage &etage, const TDescripteurChamp &champ);
// True when the field holds the same value in both rows (Doubles exactly).
bool ChampsEgaux(const TEtage &a, const TEtage &b, const TDescripteurChamp &champ);
// Copies the field from source into cible.
void CopieChamp(const TEtage &source, TEtage &cible, const TDescripteurChamp &champ);
// Stores a value of the defaults table into the field.
void AffecteValeurChamp(TEtage &etage, const TDescripteurChamp &champ, const TValeurChamp &valeur,
                        uint8_t typeEtage, const QString &dossierImages);
