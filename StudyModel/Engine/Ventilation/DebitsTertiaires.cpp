/*
 * Reads the tertiary flow table and the room-type modulation table from CSV into two vectors of
 * owned rows, then answers lookups by family index, destination name or room type with linear
 * scans in file order. Indexes are built by GetIndexFromFamilleSousFamille and matched either on
 * the first two characters of a line index or by prefix. One table per run lives in
 * InstanceProgramme, created by CreeBaseDebitTertiaireFR and freed by LibereBaseDebitTertiaireFR.
 */
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"

#include "StudyModel/Engine/Ventilation/InstanceProgramme.h"
#include "StudyModel/Engine/Ventilation/LectureCsvVentilation.h"

namespace {
// Only the first two characters of the line index are compared, so index "2c" matches line "2c4",
// while index "2" matches no line that has a sub-family letter.
bool estIndexDeFamille(const TLigneDebitTertiaire &l, const QString &index) { return l.Index.left(2) == index; }
} // namespace

bool TBaseDebitTertiaireFR::LoadLignesFromCsv(const QString &pFileName)
{
    // Fields 0 to 10 are the required ones; field 11, the alternative room type, may be absent.
    return ParcourtLignesCsvVentilation(pFileName, 11, [&](const TLigneCsv &c) {
        auto l = std::make_unique<TLigneDebitTertiaire>();
        l->isSortie = c.vue(0).compare(QLatin1String("SORTIE"), Qt::CaseInsensitive) == 0;
        l->Local = c.texte(1);
        // Fields 2, 3 and 4 are joined without a separator, so "1", "a" and "3" give "1a3".
        l->Index = c.texte(2).append(c.vue(3)).append(c.vue(4));
        l->DebitParPersonne = evalueNombre(c.vue(5));
        l->DebitParM2 = evalueNombre(c.vue(6));
        l->DebitLocal = evalueNombre(c.vue(7));
        l->isPriseEnCompteDebitLocal = c.vue(8).compare(QLatin1String("OUI"), Qt::CaseInsensitive) == 0;
        l->TypeLocal = c.texte(9);
        l->SeuilDeclenchement2Chx = evalueEntier(c.vue(10));
        l->TypeLocalAlternatif = c.texte(11);
        lignes.push_back(std::move(l));
    });
}

bool TBaseDebitTertiaireFR::LoadModulationsFromCsv(const QString &pFileName)
{
    return ParcourtLignesCsvVentilation(pFileName, 9, [&](const TLigneCsv &c) {
        auto m = std::make_unique<TModulationLocal>();
        m->nomlocal = c.texte(0);
        double *coefficients[] = {&m->KTDaPresence, &m->KWUvpresence, &m->KVentilateurPresence,
                                  &m->KWuvFumbe,    &m->KVentilateurFumbe, &m->KWuvCo2,
                                  &m->KVentilateurCo2, &m->KHygroHotel};
        for (int i = 0; i < 8; ++i)
            *coefficients[i] = evalueNombre(c.vue(i + 1));
        modulations.push_back(std::move(m));
    });
}

QString TBaseDebitTertiaireFR::GetIndexFromFamilleSousFamille(int pNoFamille, int pNoSousFamille)
{
    // Sub-family 3 adds char 96 + 3, 'c', giving "2c"; a sub-family outside 1 to 26 leaves only
    // the family number.
    QString index = QString::number(pNoFamille);
    if (pNoSousFamille >= 1 && pNoSousFamille <= 26)
        index += QChar(char16_t(96 + pNoSousFamille));
    return index;
}

const TLigneDebitTertiaire *TBaseDebitTertiaireFR::GetLigne(int pNoFamille, int pNoSousFamille,
                                                            const QString &sLocal) const
{
    const QString index = GetIndexFromFamilleSousFamille(pNoFamille, pNoSousFamille);
    const TLigneDebitTertiaire *trouvee = nullptr;
    // The scan never stops early, so a later duplicate destination replaces an earlier one.
    for (const auto &l : lignes)
        if (estIndexDeFamille(*l, index) && l->Local.compare(sLocal, Qt::CaseInsensitive) == 0)
            trouvee = l.get();
    return trouvee;
}

QStringList TBaseDebitTertiaireFR::GetListeDestination(int pNoFamille, int pNoSousFamille,
                                                       int pTypeVentilation) const
{
    const QString index = GetIndexFromFamilleSousFamille(pNoFamille, pNoSousFamille);
    QStringList liste;
    for (const auto &l : lignes)
        if (estIndexDeFamille(*l, index) && !(pTypeVentilation == 3 && l->isSortie))
            liste << l->Local;
    return liste;
}

bool TBaseDebitTertiaireFR::CanDestinationDoSoufflage(const QString &pIndex, int pNoDestination) const
{
    int rang = 0;
    for (const auto &l : lignes)
        if (l->Index.startsWith(pIndex) && ++rang == pNoDestination)
            return !l->isSortie;
    return false;
}

double TBaseDebitTertiaireFR::GetCoefModulation(const QString &pNomLocal, int pTypeModulation) const
{
    double coef = 1.0;
    // Every row named pNomLocal is visited and each one sets coef again, so the last one decides.
    for (const auto &m : modulations) {
        if (m->nomlocal != pNomLocal)
            continue;
        switch (pTypeModulation) {
        case 1: coef = 1.0; break;
        case 2: coef = m->KTDaPresence; break;
        case 3: coef = m->KWUvpresence; break;
        case 4: coef = m->KVentilateurPresence; break;
        case 5: coef = m->KWuvFumbe; break;
        case 6: coef = m->KVentilateurFumbe; break;
        case 7: coef = m->KWuvCo2; break;
        case 8: coef = m->KVentilateurCo2; break;
        default: break;
        }
    }
    return coef;
}

std::unique_ptr<TBaseDebitTertiaireFR> ChargeBaseDebitTertiaireFR(const QString &pathRessource)
{
    auto base = std::make_unique<TBaseDebitTertiaireFR>();
    // The file names are appended directly to pathRessource, and both load results are dropped.
    base->LoadLignesFromCsv(pathRessource + kFichierDebitsTertiaire);
    base->LoadModulationsFromCsv(pathRessource + kFichierTypeLocal);
    return base;
}

TBaseDebitTertiaireFR *BaseDebitTertiaireFR() { return InstanceProgramme<TBaseDebitTertiaireFR>().get(); }

TBaseDebitTertiaireFR &CreeBaseDebitTertiaireFR(const QString &pathRessource)
{
    // Assigning destroys any previous table, so pointers taken from it, such as those returned by
    // GetLigne, must not be kept across this call.
    InstanceProgramme<TBaseDebitTertiaireFR>() = ChargeBaseDebitTertiaireFR(pathRessource);
    return *InstanceProgramme<TBaseDebitTertiaireFR>();
}

void LibereBaseDebitTertiaireFR() { InstanceProgramme<TBaseDebitTertiaireFR>().reset(); }
