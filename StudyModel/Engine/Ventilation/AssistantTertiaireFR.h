#pragma once
// French tertiary assistant: buildings made of rooms, with the retained and
// modulated flows of each side.
#include <QString>

#include <memory>
#include <vector>

// A room of a tertiary building.
class TLocal
{
public:
    bool isExtraction() const { return TypeVentilation == 2 || TypeVentilation == 5; }
    bool isSoufflage() const { return TypeVentilation == 3 || TypeVentilation == 5; }

    QString Nom;
    QString Destination;
    int TypeVentilation = 1;
    int Modulation = 1;
    int NbPersonne = 1;
    int Surface = 1;   // m2
    int Nombre = 1;
};

// A tertiary building of a family and sub-family of the flow table.
class TBatiment
{
public:
    // Name of the family NoFamille.
    QString GetNomBatiment() const;
    // Name of sub-family NoSousFamille of the family; empty when the family
    // has no such sub-family.
    QString GetNomSousFamille() const;
    // True when some room is extracted and the type is 2, or supplied and
    // the type is 3.
    bool HasLocalDuType(int pTypeVentilation) const;

    int NoFamille = 1;
    int NoSousFamille = 1;
    std::vector<std::unique_ptr<TLocal>> locals;
};

class TAssistantTertiaireFR
{
public:
    // Extraction value for type 2, supply value for type 3, else 0.
    double GetDebitRetenu(int pTypeVentilation) const;
    double GetDebitModule(int pTypeVentilation) const;
    double GetCrdbnr(int pTypeVentilation) const;
    // Rooms of all buildings (list entries, not their Nombre).
    int GetNbLocaux() const;

    std::vector<std::unique_ptr<TBatiment>> Batiments;
    double DebitRetenuExt = 0.0;
    double DebitModuleExt = 0.0;
    double CrdbnrExt = 0.0;
    double DebitRetenuSouf = 0.0;
    double DebitModuleSouf = 0.0;
    double CrdbnrSouf = 0.0;
    int TypeVentilation = -1;
};
