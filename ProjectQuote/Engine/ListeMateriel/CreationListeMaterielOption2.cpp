// The grouped material list: identical floors of the whole study form a
// family, written once from its first floor with quantities multiplied by the
// family's size.
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"

#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"

#include <QHash>

#include <map>
#include <tuple>

namespace {

struct TEtageParticipant {
    TEtage *etage;
    int colonne;   // index of the conduit in the study
    int indice;    // index of the floor in its conduit
};

// Floors of different natures, codes or labels are never identical: the
// comparisons are made only within one such group, in walking order, which
// numbers the families exactly as comparing every pair would.
using TCleGroupe = std::tuple<uint8_t, QString, QString>;

} // namespace

TResultatListeMateriel CreationListeMaterielOption2(TBatimentTmx &etude, const TSourcesListeMateriel &sources,
                                                    TTableLignesMateriel &table,
                                                    std::vector<TEtageStock> &familles)
{
    // 1. No floor belongs to a family yet.
    familles.clear();
    std::vector<TEtageParticipant> participants;
    std::map<TCleGroupe, std::vector<std::size_t>> groupes;
    for (int c = 0; c < etude.Count(); ++c) {
        TColonne *colonne = etude.GetItem(c);
        for (int e = 0; e < colonne->Count(); ++e) {
            TEtage *etage = colonne->GetItem(e);
            etage->FamilleUnique = -1;
            if (etage->Nature == NatureDefaut || !etage->ComposantPose)
                continue;
            groupes[{etage->Nature, etage->CodeArticle, etage->Libelle()}].push_back(participants.size());
            participants.push_back({etage, c, e});
        }
    }

    // 2. Families numbered from 1 at their first floor in walking order.
    int16_t numero = 0;
    for (const TEtageParticipant &f : participants) {
        TEtage &F = *f.etage;
        if (F.FamilleUnique != -1)
            continue;
        for (std::size_t g : groupes[{F.Nature, F.CodeArticle, F.Libelle()}]) {
            TEtage &G = *participants[g].etage;
            if (&G == &F || G.FamilleUnique != -1 || !EtagesIdentiques(F, G))
                continue;
            if (F.FamilleUnique == -1)
                F.FamilleUnique = ++numero;
            G.FamilleUnique = F.FamilleUnique;
        }
        if (F.FamilleUnique == -1)
            F.FamilleUnique = ++numero;
    }

    // 3. One entry per family, at its first floor, with its size.
    QHash<int32_t, std::size_t> entrees;
    for (const TEtageParticipant &p : participants) {
        const int32_t famille = p.etage->FamilleUnique;
        if (famille <= 0)
            continue;
        if (const auto it = entrees.constFind(famille); it != entrees.cend()) {
            ++familles[*it].FQuantite;
        } else {
            entrees.insert(famille, familles.size());
            familles.push_back({p.colonne, static_cast<uint16_t>(p.indice), 1, famille});
        }
    }

    // 4, 5. Each family's rows from its first floor.
    InitialiseListeMateriel(table);
    TListeEnCours liste(table, sources, true);
    for (const TColonne *colonne : etude)
        liste.DefautsDuConduit(*colonne);
    for (const TEtageStock &famille : familles) {
        TColonne *colonne = etude.GetItem(famille.FColonne);
        TEtage *etage = colonne ? colonne->GetItem(famille.FEtage) : nullptr;
        if (!etage)
            continue;
        liste.DefinitEtage(*colonne, *etage, famille.FQuantite);
        if (etage->Nature == NatureVolet)
            liste.LongueurJoint += famille.FQuantite * PerimetreJoint(liste, *etage);
        ListeEtage(liste, *etage);
    }
    ListeKitsJoint(liste);
    return liste.Resultat();
}
