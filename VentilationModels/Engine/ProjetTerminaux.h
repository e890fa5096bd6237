#pragma once
// Project of terminals of a collective-housing ventilation project: the
// terminals the dwelling configurations require (by name, with the number to
// install) and the columns of terminals laid out, each terminal with its
// regulatory flow range. Its column class is not the study's conduit class,
// hence the namespace.
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"
#include "StudyModel/Engine/Ventilation/TypesBouche.h"

#include <QString>

#include <memory>
#include <vector>

class TRT2005;
class TSaisie;

namespace ProjetTerminaux {

// Flow characteristics of a terminal laid out.
class TTerminalCpt : public TTypesBouche<TTerminalCpt>
{
public:
    // Flow at a humidity (%): Qmax without a humidity range; otherwise on the
    // line from (PourHRMin, Qmin) to (PourHRMax, Qmax), the humidity clamped
    // into the range (Qmax when the range is empty).
    double GetQHR(double Qmin, double Qmax, double Pourcentage) const;

    bool isHygro = false;
    bool isTemporise = false;
    bool isGaz = false;
    double QmaxTempo = 0.0;
    double PourHRMin = 0.0;
    double PourHRMax = 0.0;
    bool isAutoCommandeElec = false;
    bool isAutoDoubleFlux = false;
    bool HasHR = false;
    double QFoisonneMax = 0.0;   // the diversified range is the regulatory range
    double QFoisonneMin = 0.0;
};

class TTerminal
{
public:
    // (QFoisonneMin, QFoisonneMax) of its characteristics.
    TMinmax GetDebitReglementation() const;

    QString modele;
    int famille = 0;
    TMinmax Debit;
    int TypeReseau = 0;
    TTerminalCpt Lc_Cpt;
};

class TColonne
{
public:
    TTerminal *GetTerminalByModele(const QString &pModele) const;
    int GetNbTerminalsDuModele(const QString &pModele) const;
    // Sum of the terminals' regulatory ranges; (0, 0) without terminals.
    TMinmax GetSommeQ() const;

    std::vector<std::unique_ptr<TTerminal>> terminals;
    std::vector<TTerminal *> Lc_Liste;   // held for the column's users
    bool Lc_isFoisonnement = false;
    int Lc_N = 0;
    double Lc_k = 0.0;
};

// A required terminal name and the number to install.
class TBoucheDTU
{
public:
    // 1 kitchen ("C" in the name), 2 shared bathroom+WC ("BW"), 3 bathroom
    // ("B"), 4 WC ("W"), 5 other; case-sensitive.
    int GetOrdre() const;

    QString nom;
    int nb = 0;
};

class TProjet
{
public:
    // Rebuilds the required terminals from the dwellings of the entry's
    // collective-housing assistant (humidity-controlled systems only; a
    // dwelling without configuration adds nothing), sorted.
    void LoadListeBouchesDTU(const TRT2005 &rt2005, const TSaisie &saisie);
    // Adds nombre to the entry of that name (exact), or appends one; an
    // empty name is ignored.
    void AjouteBoucheDTU(const QString &nomBouche, int nombre);
    TBoucheDTU *GetBoucheDTUByNom(const QString &nomBouche) const;
    // By rank, then by name (UTF-16 code units).
    void SortBouchesDTUByNom();
    int GetNbAPoser() const;
    int GetNbTerminalsPoses() const;
    int GetNbTerminalsDuModele(const QString &pModele) const;
    // The required names are those the assistant's dwellings give, and the
    // columns hold as many terminals as required. False without dwellings.
    bool isCoherentAvecAssistant(const TRT2005 &rt2005, const TSaisie &saisie) const;

    std::vector<std::unique_ptr<TBoucheDTU>> boucheDTUs;
    std::vector<std::unique_ptr<TColonne>> colonnes;

private:
    // Same names at the same positions; same totals to install.
    void ComparerBouchesDTU(const TProjet &autre, bool &memesBouches, bool &memeNombre) const;
};

} // namespace ProjetTerminaux

// The project of terminals of the run, created empty at start-up; nullptr
// before CreeProjet and after LibereProjet.
ProjetTerminaux::TProjet *Projet();
ProjetTerminaux::TProjet &CreeProjet();
void LibereProjet();
