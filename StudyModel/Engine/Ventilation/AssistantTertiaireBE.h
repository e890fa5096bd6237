#pragma once
// Belgian tertiary assistant: rooms with their occupancy, and the sanitary
// counts.
#include <QString>

#include <memory>
#include <vector>

class TLocalBe
{
public:
    // 22 m3/h per person, for the larger of the stated occupancy and the
    // occupancy by floor area (rounded up), times Quantite. A floor area per
    // person that is not positive gives no occupancy by area.
    double GetDebit() const;

    QString TypeLocalTitre;
    QString TypeLocal;
    double SurfaceAuSolParPersonne = 0.0;   // m2 per person
    double Surface = 0.0;                   // m2
    QString Nom;
    int Quantite = 0;
    int NombrePersonnes = 0;
};

class TAssistantTertiaireBE
{
public:
    std::vector<std::unique_ptr<TLocalBe>> locals;
    int nbWC = 0;
    int nbUrinoir = 0;
    int nbDouche = 0;
    int nbSanitaire = 0;
};
