/*
 * Edits a conduit's floor rows in place and keeps floor numbers and the level markers at the end
 * of shutter marks in step. Numbers grow down the list, so the lowest floor has the highest
 * number, and a floor's level comes from the row count and its number. Each edit therefore takes
 * the levels with NiveauxAvant before touching the list and passes them to RenumeroteReperes
 * afterwards. New and reset floors copy the defaults row, and an opening also takes the format of
 * the defaults' opening kind.
 */
#include "ColumnDesign/Engine/EditionEtages.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// The defaults row and the fan row are not floor rows, so they are never renumbered, removed or
// given a level here.
bool EstLigneEtage(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureOuvrant
        || e.Nature == NatureHovimat;
}

// The level the built mark of a floor names: 0 the lowest floor ("-RDC"),
// n the n-th above it ("-R+n"), from the floor's place in the conduit's list.
int NiveauEtage(const TColonne &colonne, const TEtage &e) { return colonne.Count() - e.NumEtage - 2; }

// The floors' levels before the floor list changes (but for the floor
// `sauf`, about to be removed).
using Niveaux = std::vector<std::pair<TEtage *, int>>;
// Taken before the edit because both Count() and the numbers change; the floor about to be removed
// is left out so RenumeroteReperes never reads it after Delete.
Niveaux NiveauxAvant(const TColonne &colonne, const TEtage *sauf = nullptr)
{
    Niveaux n;
    for (TEtage *e : colonne)
        if (EstLigneEtage(*e) && e != sauf)
            n.emplace_back(e, NiveauEtage(colonne, *e));
    return n;
}

// A floor that moved to another level and whose mark ends with the level it
// had ("-RDC" or "-R+n", as the floor dialog builds it) takes its new level:
// a mark names the floor it is on, never the one the floor was before a
// floor was added, inserted or removed. Other marks are the user's own.
void RenumeroteReperes(const TColonne &colonne, const Niveaux &avant)
{
    for (const auto &[e, niveau] : avant) {
        const int nouveau = NiveauEtage(colonne, *e);
        if (nouveau == niveau || nouveau < 0 || NiveauDuRepere(e->RepereVolet) != niveau)
            continue;
        const qsizetype tiret = e->RepereVolet.lastIndexOf(QLatin1Char('-'));
        // Everything up to the last dash stays, so "A-RDC" moving from level 0 to level 1 becomes
        // "A-R+1".
        e->RepereVolet = e->RepereVolet.left(tiret + 1) + MarqueurNiveau(nouveau);
    }
}

void FormatDepuisDefauts(TEtage &e, const TEtage &defauts)
{
    if (e.Nature != NatureOuvrant)
        return;
    if (const int format = FormatOuvrantDeFamille(defauts.FamilleOuvrant); format >= 0)
        e.FormatVentil = static_cast<uint8_t>(format);
}

} // namespace

QString MarqueurNiveau(int niveau) { return niveau == 0 ? QStringLiteral("RDC") : QStringLiteral("R+%1").arg(niveau); }

int NiveauDuRepere(const QString &repere)
{
    if (repere.endsWith(QLatin1String("-RDC")))
        return 0;
    const qsizetype r = repere.lastIndexOf(QLatin1String("-R+"));
    if (r < 0 || r + 3 >= repere.size() || repere.at(r + 3) == QLatin1Char('0'))
        return -1;
    int niveau = 0;
    for (const QChar ch : QStringView(repere).mid(r + 3)) {
        // Once the value so far passes 1000, another digit gives -1: "R+1234" reads 1234 but
        // "R+12345" reads -1, which keeps the int far from overflow.
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9') || niveau > 1000)
            return -1;
        niveau = niveau * 10 + (ch.unicode() - '0');
    }
    return niveau > 0 ? niveau : -1;
}

int FormatOuvrantDeFamille(int familleOuvrant)
{
    switch (familleOuvrant) {
    // These are the formats GrilleDeLEtage maps to the Fenlurk, FenlurkPanneau and Sepluk grids.
    case 0: return 6;
    case 1: return 10;
    case 2: return 13;
    default: return -1;
    }
}

TEtage *LigneDefauts(const TColonne &colonne)
{
    TEtage *defauts = nullptr;
    for (TEtage *e : colonne)
        if (e->Nature == NatureDefaut)
            defauts = e;
    return defauts;
}

bool SupprimeEtage(TColonne &colonne, int n)
{
    for (int i = 0; i < colonne.Count(); ++i) {
        const TEtage &e = *colonne.GetItem(i);
        // Rows of other natures with the same number, such as the fan row for 0, are passed over.
        if (e.NumEtage != n || !EstLigneEtage(e))
            continue;
        const Niveaux avant = NiveauxAvant(colonne, &e);
        colonne.Delete(i);
        // Guarded so the stored count never goes below zero.
        if (colonne.NombreEtage > 0)
            --colonne.NombreEtage;
        // Floors below the removed one move up one number, which keeps their level; only the
        // floors above it drop a level.
        for (TEtage *autre : colonne)
            if (EstLigneEtage(*autre) && autre->NumEtage > n)
                --autre->NumEtage;
        RenumeroteReperes(colonne, avant);
        return true;
    }
    return false;
}

bool InsereEtage(TColonne &colonne, int n)
{
    const TEtage *defauts = LigneDefauts(colonne);
    if (!defauts)
        return false;
    const Niveaux avant = NiveauxAvant(colonne);
    bool insere = false;
    // Walks backwards so an insert at i shifts only rows already visited; the new row goes before
    // row i, above it in the grid.
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        const TEtage &e = *colonne.GetItem(i);
        if (e.NumEtage != n || !EstLigneEtage(e))
            continue;
        // Number -1 marks the new rows until the pass below gives them n; they are not in `avant`,
        // so their marks are never rewritten.
        auto nouveau = std::make_unique<TEtage>(static_cast<int8_t>(-1), e.Nature, colonne.TypeColonne);
        CopieEtage(*defauts, *nouveau);
        FormatDepuisDefauts(*nouveau, *defauts);
        colonne.Insert(i, std::move(nouveau));
        ++colonne.NombreEtage;
        insere = true;
    }
    // With no floor numbered n the list is untouched, yet the result is still true.
    if (!insere)
        return true;
    for (int i = colonne.Count() - 1; i >= 0; --i) {
        TEtage &e = *colonne.GetItem(i);
        if (!EstLigneEtage(e))
            continue;
        // Rows numbered n and below move down one number and keep their level; rows above gain a
        // level because Count() grew.
        if (e.NumEtage >= n)
            ++e.NumEtage;
        else if (e.NumEtage == -1)
            e.NumEtage = static_cast<int8_t>(n);
    }
    RenumeroteReperes(colonne, avant);
    return true;
}

TEtage *AjouteEtage(TColonne &colonne, int numero)
{
    const TEtage *defauts = LigneDefauts(colonne);
    if (!defauts)
        return nullptr;
    bool facade = false;
    for (const TEtage *e : colonne)
        if (e->Nature == NatureOuvrant)
            facade = true;
    // A conduit with any opening row is a facade conduit, so its new bottom floor is an opening;
    // otherwise it is a shutter.
    auto nouveau = std::make_unique<TEtage>(static_cast<int8_t>(numero), facade ? NatureOuvrant : NatureVolet,
                                            colonne.TypeColonne);
    CopieEtage(*defauts, *nouveau);
    FormatDepuisDefauts(*nouveau, *defauts);
    TEtage *etage = nouveau.get();
    // Taken before Add: every existing floor rises one level once the new bottom floor is in.
    const Niveaux avant = NiveauxAvant(colonne);
    colonne.Add(std::move(nouveau));
    ++colonne.NombreEtage;
    RenumeroteReperes(colonne, avant);
    return etage;
}

TReinitialisation ReinitialiseEtage(TColonne &colonne, int n)
{
    TReinitialisation r;
    const TEtage *defauts = LigneDefauts(colonne);
    if (!defauts)
        return r;
    r.Fait = true;
    for (TEtage *e : colonne) {
        if (e->NumEtage != n)
            continue;
        if (EstLigneEtage(*e)) {
            e->ComposantPose = false;
            CopieEtage(*defauts, *e);
            // Cleared again after the copy so the floor ends with no product placed, whatever the
            // defaults row holds.
            e->ComposantPose = false;
            if (e->Nature == NatureOuvrant) {
                FormatDepuisDefauts(*e, *defauts);
                r.FacadeReselectionnee = true;
            }
        } else if (e->Nature == NatureTourelle) {
            e->ComposantPose = false;
            r.TourelleVidee = true;
            // Outside formats 1 to 3 the fan row holds a roof outlet rather than a fan, and its
            // automatic-change flag is cleared as well.
            if (e->FormatVentil < 1 || e->FormatVentil > 3)
                e->AutoChange = 0;
        }
    }
    return r;
}
