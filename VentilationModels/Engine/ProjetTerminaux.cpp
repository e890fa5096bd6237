/*
 * Holds the terminal project of a collective-housing study: the required terminal names with their
 * counts, and the columns of terminals actually laid out. LoadListeBouchesDTU fills the name list
 * through AjouteBoucheDTU, which merges equal names, and then sorts it. isCoherentAvecAssistant
 * rebuilds that list in a scratch project and compares it with this one. The program keeps one
 * project per run, reached through Projet, CreeProjet and LibereProjet.
 */
#include "VentilationModels/Engine/ProjetTerminaux.h"

#include "StudyModel/Engine/Ventilation/InstanceProgramme.h"
#include "StudyModel/Engine/Ventilation/PremierOuNul.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "VentilationModels/Engine/RT2005.h"

#include <algorithm>

namespace ProjetTerminaux {

double TTerminalCpt::GetQHR(double Qmin, double Qmax, double Pourcentage) const
{
    // The negated test also catches a reversed or NaN range, so the division below never uses a
    // zero width.
    if (!HasHR || !(PourHRMax > PourHRMin))
        return Qmax;
    const double h = std::clamp(Pourcentage, PourHRMin, PourHRMax);
    // Example: with a range of 30 to 70 %, Qmin 10 and Qmax 50, a humidity of 50 gives 10 + 40 ×
    // 20 / 40 = 30; a humidity of 90 is clamped to 70 and gives 50.
    return Qmin + (Qmax - Qmin) * (h - PourHRMin) / (PourHRMax - PourHRMin);
}

TMinmax TTerminal::GetDebitReglementation() const { return TMinmax{Lc_Cpt.QFoisonneMin, Lc_Cpt.QFoisonneMax}; }

TTerminal *TColonne::GetTerminalByModele(const QString &pModele) const
{
    return PremierOuNul(terminals, [&](const TTerminal &t) { return t.modele == pModele; });
}

int TColonne::GetNbTerminalsDuModele(const QString &pModele) const
{
    return int(std::count_if(terminals.begin(), terminals.end(),
                             [&](const std::unique_ptr<TTerminal> &t) { return t->modele == pModele; }));
}

TMinmax TColonne::GetSommeQ() const
{
    TMinmax somme;
    InitMinmax(somme);
    for (const auto &t : terminals)
        AjouteMinmax(somme, t->GetDebitReglementation(), somme);
    return somme;
}

int TBoucheDTU::GetOrdre() const
{
    // The tests run in this order, so a name holding both C and B ranks as kitchen, and "BW" is
    // checked before "B" and "W" alone.
    if (nom.contains(QLatin1Char('C')))
        return 1;
    if (nom.contains(QLatin1String("BW")))
        return 2;
    if (nom.contains(QLatin1Char('B')))
        return 3;
    if (nom.contains(QLatin1Char('W')))
        return 4;
    return 5;
}

void TProjet::LoadListeBouchesDTU(const TRT2005 &rt2005, const TSaisie &saisie)
{
    boucheDTUs.clear();
    // Self-regulating systems leave the list empty; only humidity-controlled configurations name
    // terminals.
    if (TRT2005::IsSystemeHygro(saisie.Systeme)) {
        for (const auto &l : saisie.AssistantCol.Logements) {
            bool probleme = false;
            const TRT2005ConfigHygro *c = rt2005.GetConfigLogementHygro(
                saisie.Marche, saisie.Typologie, saisie.Systeme, saisie.ECS, saisie.Position, l->TypeLogement,
                l->NbBain, l->NbWC, l->NbBainWC, l->NbSde, saisie.AssistantCol.noPresence, probleme);
            if (!c)
                continue;
            // Each of the 17 places adds the dwelling count; empty names are dropped by
            // AjouteBoucheDTU.
            for (const QString *nom : c->Bouches())
                AjouteBoucheDTU(*nom, l->Nombre);
        }
    }
    SortBouchesDTUByNom();
}

void TProjet::AjouteBoucheDTU(const QString &nomBouche, int nombre)
{
    if (nomBouche.isEmpty())
        return;
    if (TBoucheDTU *b = GetBoucheDTUByNom(nomBouche)) {
        b->nb += nombre;
        return;
    }
    auto b = std::make_unique<TBoucheDTU>();
    b->nom = nomBouche;
    b->nb = nombre;
    boucheDTUs.push_back(std::move(b));
}

TBoucheDTU *TProjet::GetBoucheDTUByNom(const QString &nomBouche) const
{
    return PremierOuNul(boucheDTUs, [&](const TBoucheDTU &b) { return b.nom == nomBouche; });
}

void TProjet::SortBouchesDTUByNom()
{
    const auto avant = [](const std::unique_ptr<TBoucheDTU> &a, const std::unique_ptr<TBoucheDTU> &b) {
        const int ra = a->GetOrdre();
        const int rb = b->GetOrdre();
        if (ra != rb)
            return ra < rb;
        // Ties on rank compare raw UTF-16 code units, so uppercase sorts before lowercase and no
        // locale is involved.
        return std::lexicographical_compare(a->nom.utf16(), a->nom.utf16() + a->nom.size(), b->nom.utf16(),
                                            b->nom.utf16() + b->nom.size());
    };
    std::stable_sort(boucheDTUs.begin(), boucheDTUs.end(), avant);
}

int TProjet::GetNbAPoser() const
{
    int n = 0;
    for (const auto &b : boucheDTUs)
        n += b->nb;
    return n;
}

int TProjet::GetNbTerminalsPoses() const
{
    std::size_t n = 0;
    for (const auto &c : colonnes)
        n += c->terminals.size();
    return int(n);
}

int TProjet::GetNbTerminalsDuModele(const QString &pModele) const
{
    int n = 0;
    for (const auto &c : colonnes)
        n += c->GetNbTerminalsDuModele(pModele);
    return n;
}

void TProjet::ComparerBouchesDTU(const TProjet &autre, bool &memesBouches, bool &memeNombre) const
{
    // Names are compared position by position, which relies on both lists being sorted the same
    // way.
    memesBouches = boucheDTUs.size() == autre.boucheDTUs.size();
    for (std::size_t i = 0; memesBouches && i < boucheDTUs.size(); ++i)
        memesBouches = boucheDTUs[i]->nom == autre.boucheDTUs[i]->nom;
    memeNombre = GetNbAPoser() == autre.GetNbAPoser();
}

bool TProjet::isCoherentAvecAssistant(const TRT2005 &rt2005, const TSaisie &saisie) const
{
    if (saisie.AssistantCol.Logements.empty())
        return false;
    // A scratch project holds the list the dwellings require now, leaving this project's own list
    // untouched.
    TProjet attendu;
    attendu.LoadListeBouchesDTU(rt2005, saisie);
    bool memesBouches = false;
    bool memeNombre = false;
    attendu.ComparerBouchesDTU(*this, memesBouches, memeNombre);
    // Coherence needs the same sorted names, plus as many terminals laid out in the columns as the
    // dwellings require in total; the count per name is not compared.
    return memesBouches && attendu.GetNbAPoser() == GetNbTerminalsPoses();
}

} // namespace ProjetTerminaux

ProjetTerminaux::TProjet *Projet() { return InstanceProgramme<ProjetTerminaux::TProjet>().get(); }

ProjetTerminaux::TProjet &CreeProjet()
{
    // Replaces any earlier project of the run, freeing it and every terminal and column it owned.
    InstanceProgramme<ProjetTerminaux::TProjet>() = std::make_unique<ProjetTerminaux::TProjet>();
    return *InstanceProgramme<ProjetTerminaux::TProjet>();
}

void LibereProjet() { InstanceProgramme<ProjetTerminaux::TProjet>().reset(); }
