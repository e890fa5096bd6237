#pragma once
// The floor record: one row of a conduit (a smoke shutter, the fan row, the
// conduit-defaults row, a tunnel shutter, a facade opening or a ceiling
// shutter). One flat record carries the data of every kind; which fields
// matter depends on Nature. The fields and their defaults, reset values,
// comparison and copy rules and XML elements are listed once, in
// TableChampsEtage.h.
#include "StudyModel/Engine/Etude/Reseau.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Natures of a floor row.
enum : uint8_t {
    NatureVolet = 0,         // smoke shutter
    NatureTourelle = 1,      // fan row
    NatureDefaut = 2,        // conduit-defaults row
    NatureZobu = 3,          // tunnel shutter
    NatureOuvrant = 4,       // facade opening
    NatureHovimat = 5,       // ceiling shutter
};

class TEtage {
public:
    // A new row with the creation defaults of its nature and of the conduit
    // type (0 extraction, 1 air supply) and its five networks.
    TEtage(int8_t pNumEtage, uint8_t pNature, uint8_t pTypeEtage);
    // The same row, with the pictures folder given (a reader making thousands
    // of rows asks for it once) and, without composantsInitiaux, its
    // networks' component lists left empty (for a reader that fills them).
    TEtage(int8_t pNumEtage, uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages, bool composantsInitiaux);
    TEtage(const TEtage &) = delete;
    TEtage &operator=(const TEtage &) = delete;

    // Floors come from a reserve of their own: a study holds thousands,
    // made together when it is read and freed together when it is closed.
    static void *operator new(std::size_t taille);
    static void operator delete(void *etage, std::size_t taille) noexcept;

#define TMX_CHAMP(type, nom, ...) type nom{};
#include "StudyModel/Engine/Etude/TableChampsEtage.h"
#undef TMX_CHAMP

    TReseau ReseauDevoiement;     // duct offset of the row (used when Devoiement)
    TReseau ReseauConduitZobu;    // tunnel and ceiling shutters: conduit to shutter
    TReseau ReseauZobuGrille;     // tunnel and ceiling shutters: shutter to grille
    TReseau ReseauRaccordement;   // fan row: conduit to fan
    TReseau ReseauRefoulement;    // fan row: fan discharge

    // Resets every field to its After-InitStructure value and empties the
    // component lists of the five networks; NumEtage, the departure and
    // arrival components and the networks themselves stay.
    void InitStructure();

    // The label: the stored one, or for a placed fan of the fan table the
    // designation of the last fan-table row whose abbreviation is `abrege`.
    QString Libelle() const;
    void SetLibelle(const QString &valeur) { FLibelle = valeur; }

    // Full paths of the row's pictures in the pictures folder, computed from
    // its fields on every read.
    QString Image() const;
    QString SmallImage() const;
    QString SmallImageInversee() const;

private:
    // A row holding only the creation defaults of its nature and conduit
    // type: the model the other rows copy their fields from.
    struct TModele {};
    TEtage(TModele, uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages);
    // Gives every field of the table its creation default.
    void InitialiseChamps(uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages);
    // Copies every field of the table from the model.
    void CopieChampsDe(const TEtage &modele);
    static const TEtage &Modele(uint8_t pNature, uint8_t pTypeEtage, const QString &dossierImages);
};
