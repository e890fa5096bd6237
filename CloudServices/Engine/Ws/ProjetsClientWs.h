#pragma once
// The lists of a customer's projects kept on the application server: the
// dwelling-service projects and the desktop quoting tool's projects.
#include <QString>

#include <memory>
#include <vector>

class TProjetWsFendrakolMh {
public:
    int FIndexProjet = 0;
    QString FNom;
    int FNombreLogements = 0; // number of dwellings
    QString FTechnique;
    double FEstimatif = 0;    // estimated amount
    QString FDateCreation;
    QString FCommentaires;
};
using TListeProjetsWs = std::vector<std::unique_ptr<TProjetWsFendrakolMh>>;

// Result of the server method GetListeProjetsDuClient.
class TProjetsWsZelbor {
public:
    TListeProjetsWs ListeProjetsWs;
};

class TProjetSimpleGrumalet {
public:
    int fIndexProjet = 0;
    int fIndexLogiciel = 0;
    QString fReference;
    QString fNom;
    QString fDateModification;
    QString fNomDest;
    double fTotal = 0;
    QString fDevise;
    int fNbPartage = 0;
};
using TListeProjetsSimplesGrumalet = std::vector<std::unique_ptr<TProjetSimpleGrumalet>>;

// Result of the server method GetListeProjetsGrumaletDuClient.
class TProjetsSimplesGrumalet {
public:
    TListeProjetsSimplesGrumalet listeProjetsSimpleGrumalet;
};
