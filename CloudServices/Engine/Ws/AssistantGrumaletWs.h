#pragma once
// The fans that the assistant of the desktop quoting tool proposes.
#include <QString>

#include <memory>
#include <vector>

class TVentilateurAssistantGrumalet {
public:
    QString fCode;
    QString fNom;
    QString fVisuel; // picture
};
using TListeVentilateurAssistantGrumalet = std::vector<std::unique_ptr<TVentilateurAssistantGrumalet>>;

class TVentilateursAssistantGrumalet {
public:
    TListeVentilateurAssistantGrumalet listeVentilateurs;

    // Appends the fan; the list takes it over.
    void ajouterVentilateur(std::unique_ptr<TVentilateurAssistantGrumalet> pVentilo)
    {
        listeVentilateurs.push_back(std::move(pVentilo));
    }
};
