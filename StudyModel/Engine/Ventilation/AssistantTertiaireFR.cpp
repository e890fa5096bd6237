/*
 * Answers queries on the French tertiary assistant. Building and sub-family names come from the
 * flow-table labels. It tells whether a building has rooms on a given side, picks the per-side
 * flows by ventilation type and counts the rooms.
 */
#include "StudyModel/Engine/Ventilation/AssistantTertiaireFR.h"

#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"

#include <algorithm>

QString TBatiment::GetNomBatiment() const { return NomTypeBatiment(NoFamille); }

// Sub-families are numbered from 1, so NoSousFamille - 1 indexes the list; QStringList::value
// gives an empty string for an index outside it.
QString TBatiment::GetNomSousFamille() const { return ListeSousFamillesBatiment(NoFamille).value(NoSousFamille - 1); }

bool TBatiment::HasLocalDuType(int pTypeVentilation) const
{
    return std::any_of(locals.begin(), locals.end(), [&](const std::unique_ptr<TLocal> &l) {
        // A room of type 5 is both extracted and supplied, so it counts for type 2 and for type 3.
        return (l->isExtraction() && pTypeVentilation == 2) || (l->isSoufflage() && pTypeVentilation == 3);
    });
}

namespace {
double parCote(int type, double extraction, double soufflage)
{
    return type == 2 ? extraction : type == 3 ? soufflage : 0.0;
}
} // namespace

double TAssistantTertiaireFR::GetDebitRetenu(int t) const { return parCote(t, DebitRetenuExt, DebitRetenuSouf); }
double TAssistantTertiaireFR::GetDebitModule(int t) const { return parCote(t, DebitModuleExt, DebitModuleSouf); }
double TAssistantTertiaireFR::GetCrdbnr(int t) const { return parCote(t, CrdbnrExt, CrdbnrSouf); }

int TAssistantTertiaireFR::GetNbLocaux() const
{
    std::size_t n = 0;
    // Each building's list size is added, so a room entry with Nombre 4 still counts once.
    for (const auto &b : Batiments)
        n += b->locals.size();
    return int(n);
}
