/*
 * Loads the thirteen dwelling-configuration lists of one ventilation rule set from CSV files and
 * answers look-ups and choice lists over them. LoadAllConfigs walks the two source tables, which
 * pair each list with its file, and during that call a thread-local cache makes a file named by
 * several lists be parsed only once. GetConfigsHygroFromSysteme and GetConfigsAutoFromSysteme pick
 * one list from the market, typology, system and hot-water codes, and the look-ups, the validity
 * check and the choice lists all go through them. One program-wide instance is created, reached
 * and freed through CreeRT2005, RT2005 and LibereRT2005.
 */
#include "VentilationModels/Engine/RT2005.h"

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/InstanceProgramme.h"
#include "StudyModel/Engine/Ventilation/LectureCsvVentilation.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

constexpr int kMarcheMaison = 2;
constexpr int kMarcheCollectif = 3;
// Minimum cells of a humidity-controlled row: the type, four counts, eight numbers in cells 5 to
// 12 and seventeen terminals in cells 13 to 29, so 1 + 4 + 8 + 17 = 30.
constexpr int kCellulesHygro = 30;
// Minimum cells of a self-regulating row: the type in cell 0, six integers in cells 1 to 6 and
// Smea in cell 7.
constexpr int kCellulesAuto = 8;

// Prefixes the type cell with 'T', so a cell holding 3 gives "T3", the form that
// GetConfigLogement* compares against.
QString typeDeLogement(QStringView cellule) { return QString(QLatin1Char('T')).append(cellule); }

// Several lists of a load come from the same file (the single-family
// systems with and without their heat-recovery variant): while all the
// configurations load, each file is read once and its rows handed again.
struct TFichierLu {
    // The result of the first read, returned again on each reuse, so a file that failed stays
    // reported as failed for every list that names it.
    bool lu = false;
    std::vector<TLigneCsv> lignes; // views into their own texts (kept in them)
};
// Points at the cache of the LoadAllConfigs call running on this thread and is null otherwise, so
// any read outside that call goes straight to the file.
thread_local std::map<QString, TFichierLu> *t_fichiersLus = nullptr;

// Hands each row with at least nbChampsMin cells to the callback and returns whether the file was
// read, taking the rows from the cache when one is active.
bool litLignes(const QString &fichier, int nbChampsMin, const std::function<void(const TLigneCsv &)> &ligne)
{
    if (!t_fichiersLus)
        return ParcourtLignesCsvVentilation(fichier, nbChampsMin, ligne);
    auto it = t_fichiersLus->find(fichier);
    if (it == t_fichiersLus->end()) {
        TFichierLu f;
        // The first request reads with no minimum and keeps a copy of every row, so later requests
        // for the same file can each apply their own minimum to the stored rows.
        f.lu = ParcourtLignesCsvVentilation(fichier, 0, [&](const TLigneCsv &champs) { f.lignes.push_back(champs.copie()); });
        it = t_fichiersLus->emplace(fichier, std::move(f)).first;
    }
    for (const TLigneCsv &champs : it->second.lignes)
        if (champs.taille() >= nbChampsMin)
            ligne(champs);
    return it->second.lu;
}

} // namespace

// Empties all thirteen lists and frees their configurations; LoadAllConfigs calls it first, so a
// reload never appends to an earlier load.
void TRT2005::ClearAllconfigs()
{
    for (TListeConfigsHygro *l : {&HygroACol, &HygroBCol, &HygroGazCol, &HygroAMi, &HygroBMi, &HygroDfMi,
                                  &HygroAWuxenMi, &HygroBWuxenMi})
        l->clear();
    for (TListeConfigsAuto *l : {&AutoCol, &AutoGazCol, &AutoSfMi, &AutoWuxenMi, &AutoDfMi})
        l->clear();
}

namespace {
// The file of each list under either rule set (RT2005, AT2018), and the
// market its rows get.
template <class Liste>
struct TSourceConfigs {
    // Member pointer that selects which list of a TRT2005 this entry fills.
    Liste TRT2005::*liste;
    const char *rt2005;
    const char *at2018;
    // The market code written into FMarche of every row loaded for this list.
    int marche;
};
// Several lists share a file: under RT2005, HygroACol, HygroAMi and HygroAWuxenMi all read
// RT2005_HygroA.csv, and the cache parses it once for the three.
const TSourceConfigs<TListeConfigsHygro> kSourcesHygro[] = {
    {&TRT2005::HygroACol, "RT2005_HygroA.csv", "AT2018_HygroACollectif.csv", kMarcheCollectif},
    {&TRT2005::HygroBCol, "RT2005_HygroB.csv", "AT2018_HygroBCollectif.csv", kMarcheCollectif},
    {&TRT2005::HygroGazCol, "RT2005_HygroGazCollectif.csv", "AT2018_HygroGazCollectif.csv", kMarcheCollectif},
    {&TRT2005::HygroAMi, "RT2005_HygroA.csv", "AT2018_HygroAMi.csv", kMarcheMaison},
    {&TRT2005::HygroBMi, "RT2005_HygroB.csv", "AT2018_HygroBMi.csv", kMarcheMaison},
    {&TRT2005::HygroDfMi, "RT2005_HygroDfMi.csv", "RT2005_HygroDFMi.csv", kMarcheMaison},
    {&TRT2005::HygroAWuxenMi, "RT2005_HygroA.csv", "AT2018_HygroAMi.csv", kMarcheMaison},
    {&TRT2005::HygroBWuxenMi, "RT2005_HygroB.csv", "AT2018_HygroBMi.csv", kMarcheMaison},
};
// Each self-regulating list reads the same file under both rule sets.
const TSourceConfigs<TListeConfigsAuto> kSourcesAuto[] = {
    {&TRT2005::AutoCol, "RT2005_AutoCollectif.csv", "RT2005_AutoCollectif.csv", kMarcheCollectif},
    {&TRT2005::AutoGazCol, "RT2005_AutoGazCollectif.csv", "RT2005_AutoGazCollectif.csv", kMarcheCollectif},
    {&TRT2005::AutoSfMi, "RT2005_AutoSfMI.csv", "RT2005_AutoSfMI.csv", kMarcheMaison},
    {&TRT2005::AutoWuxenMi, "RT2005_AutoWuxen.csv", "RT2005_AutoWuxen.csv", kMarcheMaison},
    {&TRT2005::AutoDfMi, "RT2005_AutoDFMi.csv", "RT2005_AutoDFMi.csv", kMarcheMaison},
};

// pnoAT 1 selects the AT2018 name and any other value the RT2005 one; both callers first reject
// values other than 0 and 1.
template <class Liste>
QLatin1String fichierSource(const TSourceConfigs<Liste> &s, int pnoAT)
{
    return QLatin1String(pnoAT == 1 ? s.at2018 : s.rt2005);
}
} // namespace

void TRT2005::LoadAllConfigs(const QString &PathRessource, int pnoAT)
{
    // Clearing comes before the pnoAT check, so an invalid rule set leaves every list empty.
    ClearAllconfigs();
    if (pnoAT != 0 && pnoAT != 1)
        return;
    // The cache lives in this frame; the thread-local pointer exposes it to litLignes for the
    // loads below.
    std::map<QString, TFichierLu> fichiersLus;
    t_fichiersLus = &fichiersLus;
    // fin is declared after the map, so it is destroyed first: the pointer is reset before the map
    // goes, on a normal return and on an exception alike.
    struct Fin {
        ~Fin() { t_fichiersLus = nullptr; }
    } fin;
    // The success flags of the loads are dropped; an unreadable file shows only as an empty list,
    // which FichiersSansConfiguration reports.
    for (const auto &s : kSourcesHygro)
        LoadHygroFromCsv(PathRessource + fichierSource(s, pnoAT), this->*(s.liste), s.marche);
    for (const auto &s : kSourcesAuto)
        LoadAutoFromCsv(PathRessource + fichierSource(s, pnoAT), this->*(s.liste), s.marche);
}

// Tests emptiness of the current lists, so the answer only matches the files of the last load when
// pnoAT is that load's rule set.
QStringList TRT2005::FichiersSansConfiguration(int pnoAT) const
{
    QStringList fichiers;
    // A generic lambda, because the two source tables hold entries of different types.
    auto ajoute = [&](const auto &sources) {
        for (const auto &s : sources)
            if ((this->*(s.liste)).empty() && !fichiers.contains(fichierSource(s, pnoAT)))
                fichiers << fichierSource(s, pnoAT);
    };
    // Any other pnoAT gives an empty list.
    if (pnoAT == 0 || pnoAT == 1) {
        ajoute(kSourcesHygro);
        ajoute(kSourcesAuto);
    }
    return fichiers;
}

bool TRT2005::LoadHygroFromCsv(const QString &pFileName, TListeConfigsHygro &configs, int pMarche)
{
    return litLignes(pFileName, kCellulesHygro, [&](const TLigneCsv &c) {
        auto r = std::make_unique<TRT2005ConfigHygro>();
        r->FMarche = pMarche;
        r->TypeDeLogement = typeDeLogement(c.vue(0));
        r->SDB = evalueEntier(c.vue(1));
        r->WC = evalueEntier(c.vue(2));
        r->SdbWcCommun = evalueEntier(c.vue(3));
        r->SDE = evalueEntier(c.vue(4));
        // Pointers to the fields in column order: entry i takes cell 5 + i, so reordering the
        // array reassigns the columns.
        double *nombres[] = {&r->Smea,     &r->QvarepspecPourCdep1, &r->Qvrep,
                             &r->QvrepSTD, &r->QvrepZv,             &r->QvrepZvPlus,
                             &r->QvasouspecPourCdep1, &r->crdbnr};
        for (int i = 0; i < 8; ++i)
            *nombres[i] = evalueNombre(c.vue(5 + i));
        // Entry i takes the text of cell 13 + i, from the kitchen terminal in cell 13 to the third
        // shower-room terminal in cell 29.
        QString *bouches[] = {&r->BoucheCUISINE,      &r->BoucheSDB1,         &r->BoucheSDB2,
                              &r->BoucheSDB3,         &r->BoucheSDB4,         &r->BoucheSDB5,
                              &r->BoucheSDB6,         &r->BoucheWC1,          &r->BoucheWC2,
                              &r->BoucheWC3,          &r->BoucheSdbWcCommun1, &r->BoucheSdbWcCommun2,
                              &r->BoucheSdbWcCommun3, &r->BoucheSdbWcCommun4, &r->BoucheSDE1,
                              &r->BoucheSDE2,         &r->BoucheSDE3};
        for (int i = 0; i < 17; ++i)
            *bouches[i] = c.texte(13 + i);
        configs.push_back(std::move(r));
    });
}

bool TRT2005::LoadAutoFromCsv(const QString &pFileName, TListeConfigsAuto &configs, int pMarche)
{
    return litLignes(pFileName, kCellulesAuto, [&](const TLigneCsv &c) {
        auto r = std::make_unique<TRT2005ConfigAuto>();
        r->FMarche = pMarche;
        r->TypeDeLogement = typeDeLogement(c.vue(0));
        // Entry i takes cell 1 + i: counts of rooms in cells 1 to 4, then Qmin and Qmax in cells 5
        // and 6.
        int *entiers[] = {&r->NbSdb, &r->NbWC, &r->NbSdbWcCommun, &r->NbSde, &r->Qmin, &r->Qmax};
        for (int i = 0; i < 6; ++i)
            *entiers[i] = evalueEntier(c.vue(1 + i));
        r->Smea = evalueNombre(c.vue(7));
        configs.push_back(std::move(r));
    });
}

bool TRT2005::IsSystemeHygro(int pSysteme) { return pSysteme == 2 || pSysteme == 3 || pSysteme == 5; }

// Collective housing chooses by system alone. A single house takes the double-flow list for
// typology 2 whatever the system or hot water, and for typology 1 needs system 2 or 3 with pECS 1
// or 2; for example (2, 1, 2, 1) gives HygroAWuxenMi and (2, 1, 5, 1) gives nullptr.
const TListeConfigsHygro *TRT2005::GetConfigsHygroFromSysteme(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                              int) const
{
    if (pMarche == kMarcheCollectif) {
        switch (pSysteme) {
        case 2: return &HygroACol;
        case 3: return &HygroBCol;
        case 5: return &HygroGazCol;
        default: return nullptr;
        }
    }
    if (pMarche != kMarcheMaison)
        return nullptr;
    if (pTypologie == 2)
        return &HygroDfMi;
    if (pTypologie != 1)
        return nullptr;
    if (pSysteme == 2)
        return pECS == 1 ? &HygroAWuxenMi : pECS == 2 ? &HygroAMi : nullptr;
    if (pSysteme == 3)
        return pECS == 1 ? &HygroBWuxenMi : pECS == 2 ? &HygroBMi : nullptr;
    return nullptr;
}

// Collective: system 1 gives AutoCol and 4 gives AutoGazCol. Single house: typology 2 gives
// AutoDfMi whatever the system, and typology 1 chooses by pECS.
const TListeConfigsAuto *TRT2005::GetConfigsAutoFromSysteme(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                            int) const
{
    if (pMarche == kMarcheCollectif)
        return pSysteme == 1 ? &AutoCol : pSysteme == 4 ? &AutoGazCol : nullptr;
    if (pMarche != kMarcheMaison)
        return nullptr;
    if (pTypologie == 2)
        return &AutoDfMi;
    if (pTypologie == 1)
        return pECS == 1 ? &AutoWuxenMi : pECS == 2 ? &AutoSfMi : nullptr;
    return nullptr;
}

const TRT2005ConfigHygro *TRT2005::GetConfigLogementHygro(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                          int pPosition, const QString &pTypeLogement, int NbBain,
                                                          int NbWC, int NbBainWC, int NbSde, bool NoPresence,
                                                          bool &isproblemePresence) const
{
    // The flag is reset on entry, so it only reports what happened in this search.
    isproblemePresence = false;
    const TListeConfigsHygro *liste = GetConfigsHygroFromSysteme(pMarche, pTypologie, pSysteme, pECS, pPosition);
    if (!liste)
        return nullptr;
    for (const auto &r : *liste) {
        if (r->TypeDeLogement != pTypeLogement || r->SDB != NbBain || r->WC != NbWC || r->SdbWcCommun != NbBainWC
            || r->SDE != NbSde)
            continue;
        // A matching row is skipped for presence only when the dwelling has no presence detection
        // and at least one shared room; a later matching row can still be returned while the flag
        // stays true.
        if (NoPresence && NbBainWC > 0 && r->IsPresence()) {
            isproblemePresence = true;
            continue;
        }
        return r.get();
    }
    return nullptr;
}

const TRT2005ConfigAuto *TRT2005::GetConfigLogementAuto(int pMarche, int pTypologie, int pSysteme, int pECS,
                                                        int pPosition, const QString &pTypeLogement, int NbBain,
                                                        int NbWC, int NbBainWC, int NbSde, bool) const
{
    const TListeConfigsAuto *liste = GetConfigsAutoFromSysteme(pMarche, pTypologie, pSysteme, pECS, pPosition);
    if (!liste)
        return nullptr;
    // A list counts as detailed when any row has a shared-room count above zero; otherwise its
    // bathroom column holds all washing rooms together, so an undetailed row with NbSdb 2 matches
    // NbBain 1, NbBainWC 0, NbSde 1.
    const bool detaillee = std::any_of(liste->begin(), liste->end(),
                                       [](const auto &r) { return r->NbSdbWcCommun > 0; });
    for (const auto &r : *liste) {
        if (r->TypeDeLogement != pTypeLogement || r->NbWC != NbWC)
            continue;
        const bool pieces = detaillee
                                ? r->NbSdb == NbBain && r->NbSdbWcCommun == NbBainWC && r->NbSde == NbSde
                                : r->NbSdb == NbBain + NbBainWC + NbSde;
        if (pieces)
            return r.get();
    }
    return nullptr;
}

bool TRT2005::IsLogementValide(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                               const QString &pTypeLogement, int NbBain, int NbWC, int NbBainWC, int NbSde,
                               bool NoPresence) const
{
    // The presence flag is discarded, so a dwelling whose only matching rows need presence
    // detection counts as invalid.
    if (IsSystemeHygro(pSysteme)) {
        bool probleme = false;
        return GetConfigLogementHygro(pMarche, pTypologie, pSysteme, pECS, pPosition, pTypeLogement, NbBain, NbWC,
                                      NbBainWC, NbSde, NoPresence, probleme);
    }
    return GetConfigLogementAuto(pMarche, pTypologie, pSysteme, pECS, pPosition, pTypeLogement, NbBain, NbWC,
                                 NbBainWC, NbSde, NoPresence);
}

// Choice lists -------------------------------------------------------------------

namespace {

// The fixed lists apply only to single-house, single-flow, humidity-controlled A or B systems with
// country code 1.
bool listesFixesFrance(int pMarche, int pTypologie, int pSysteme, int pays)
{
    return pMarche == kMarcheMaison && pTypologie == 1 && (pSysteme == 2 || pSysteme == 3) && pays == 1;
}

// Bounds are inclusive; premier greater than dernier gives an empty list.
QStringList nombres(int premier, int dernier)
{
    QStringList l;
    for (int n = premier; n <= dernier; ++n)
        l << QString::number(n);
    return l;
}

// Keeps the order in which values are first seen.
void ajouteSansDoublon(QStringList &liste, const QString &valeur)
{
    if (!liste.contains(valeur))
        liste << valeur;
}

} // namespace

// Before the settings object exists this gives -1, which never selects the fixed lists.
int TRT2005::PaysCourant() { return Sys() ? Sys()->CurrentCountry : -1; }

QStringList TRT2005::GetListeTypeLogement(int pMarche, int pTypologie, int pSysteme, int pECS, int pPosition,
                                          int pays) const
{
    QStringList types;
    // Self-regulating systems always take their types from the loaded rows, in file order without
    // duplicates, whatever the country.
    if (!IsSystemeHygro(pSysteme)) {
        if (const TListeConfigsAuto *l = GetConfigsAutoFromSysteme(pMarche, pTypologie, pSysteme, pECS, pPosition))
            for (const auto &r : *l)
                ajouteSansDoublon(types, r->TypeDeLogement);
        return types;
    }
    if (listesFixesFrance(pMarche, pTypologie, pSysteme, pays)) {
        // The fixed list T1 to T7.
        for (int n = 1; n <= 7; ++n)
            types << QStringLiteral("T%1").arg(n);
        return types;
    }
    if (const TListeConfigsHygro *l = GetConfigsHygroFromSysteme(pMarche, pTypologie, pSysteme, pECS, pPosition))
        for (const auto &r : *l)
            ajouteSansDoublon(types, r->TypeDeLogement);
    return types;
}

QStringList TRT2005::listeNombres(Colonne colonne, int pMarche, int pTypologie, int pSysteme, int pECS,
                                  int pPosition, int pays) const
{
    // Self-regulating systems offer 0 to 10 for every column.
    if (!IsSystemeHygro(pSysteme))
        return nombres(0, 10);
    QStringList liste;
    if (listesFixesFrance(pMarche, pTypologie, pSysteme, pays)) {
        // The fixed lists offer 0 to 8, and 0 to 5 for shower rooms.
        liste = nombres(0, colonne == Colonne::Sde ? 5 : 8);
    } else {
        // "0" is always offered, even when no loaded row has a zero in that column.
        liste << QStringLiteral("0");
        if (const TListeConfigsHygro *l = GetConfigsHygroFromSysteme(pMarche, pTypologie, pSysteme, pECS, pPosition))
            for (const auto &r : *l) {
                const int n = colonne == Colonne::Bain ? r->SDB
                              : colonne == Colonne::WC  ? r->WC
                              : colonne == Colonne::BainWC ? r->SdbWcCommun
                                                           : r->SDE;
                ajouteSansDoublon(liste, QString::number(n));
            }
    }
    // Sorts as strings, so "10" comes before "2"; single-digit values keep their numeric order.
    liste.sort();
    return liste;
}

QStringList TRT2005::GetListeNombreBain(int m, int t, int s, int e, int p, int pays) const
{
    return listeNombres(Colonne::Bain, m, t, s, e, p, pays);
}

QStringList TRT2005::GetListeNombreWC(int m, int t, int s, int e, int p, int pays) const
{
    return listeNombres(Colonne::WC, m, t, s, e, p, pays);
}

QStringList TRT2005::GetListeNombreBainWC(int m, int t, int s, int e, int p, int pays) const
{
    return listeNombres(Colonne::BainWC, m, t, s, e, p, pays);
}

QStringList TRT2005::GetListeNombreSde(int m, int t, int s, int e, int p, int pays) const
{
    return listeNombres(Colonne::Sde, m, t, s, e, p, pays);
}

// Gives the instance pointer without passing ownership.
TRT2005 *RT2005() { return InstanceProgramme<TRT2005>().get(); }

TRT2005 &CreeRT2005(const QString &pathRessource, int noAT)
{
    // Assigning the new object frees any earlier one first, so pointers taken from an earlier
    // RT2005() call no longer point to a live object.
    InstanceProgramme<TRT2005>() = std::make_unique<TRT2005>();
    // The instance is already installed while it loads, so RT2005() returns it during the load.
    InstanceProgramme<TRT2005>()->LoadAllConfigs(pathRessource, noAT);
    return *InstanceProgramme<TRT2005>();
}

void LibereRT2005() { InstanceProgramme<TRT2005>().reset(); }
