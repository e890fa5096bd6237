/*
 * Looks up option blocks and bay components of configurable units, and turns the component labels
 * of a heat-recovery duty into short names. Block lookups by family go through dernierBloc and
 * return the last matching block. Element lookups in a bay go through premierElement and return
 * the first match, while GetAbregeFromLibelle keeps the last element with the label. Every label
 * lookup searches only the first bay of its list.
 */
#include "FanSelection/Engine/Ventilateurs/UnitesConfigurables.h"

#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"

namespace {
// An index below zero or past the end gives an empty string, so a short line reads as empty
// trailing fields rather than failing.
QString champ(const QStringList &champs, int i)
{
    return i >= 0 && i < champs.size() ? champs.at(i) : QString();
}

// Membre is a pointer to a QString member of the element, so one loop serves the lookups by short
// name, characteristic value and name; null when nothing matches.
template <typename Membre>
const TBaseHrvBaieElement *premierElement(const std::vector<TBaseHrvBaieElement> &elements, Membre membre,
                                          const QString &valeur)
{
    for (const TBaseHrvBaieElement &e : elements)
        if (e.*membre == valeur)
            return &e;
    return nullptr;
}

// The whole list is always walked and each passing block replaces the previous one, so a later
// duplicate overrides an earlier one.
template <typename Test>
const TBasePludoBlocOption *dernierBloc(const std::vector<TBasePludoBlocOption> &blocs, Test test)
{
    const TBasePludoBlocOption *trouve = nullptr;
    for (const TBasePludoBlocOption &b : blocs)
        if (test(b))
            trouve = &b;
    return trouve;
}
} // namespace

void TBaseVentilateurPludo::ReadBlocOption(const QStringList &champs, int &c, int famille)
{
    if (!champ(champs, c).isEmpty()) {
        TBasePludoBlocOption bloc;
        bloc.famille = famille;
        bloc.NomCarac = champ(champs, c);
        bloc.lb_carac = champ(champs, c + 1);
        bloc.ValCarac = champ(champs, c + 2);
        bloc.lb_val_carac = champ(champs, c + 3);
        BlocOptions.push_back(bloc);
    }
    // c moves on by four even when the block is skipped, so successive calls stay aligned: c = 10
    // reads fields 10 to 13 and leaves c at 14.
    c += 4;
}

const TBasePludoBlocOption *TBaseVentilateurPludo::GetBlocOptionByFamille(int famille, const QString &valCarac) const
{
    return dernierBloc(BlocOptions, [&](const auto &b) { return b.famille == famille && b.ValCarac == valCarac; });
}

const TBasePludoBlocOption *TBaseVentilateurPludo::GetBlocOptionByLibValCarac(int famille,
                                                                             const QString &libValCarac) const
{
    // DesValCaracTranslated is never set by ReadBlocOption, so this finds a block only once that
    // field has been filled.
    return dernierBloc(BlocOptions,
                       [&](const auto &b) { return b.famille == famille && b.DesValCaracTranslated == libValCarac; });
}

bool TBaseVentilateurPludo::isBlocOptionDisponible(int famille) const
{
    return dernierBloc(BlocOptions, [&](const auto &b) { return b.famille == famille; }) != nullptr;
}

const TBaseHrvBaieElement *TBaseHrvBaie::GetElementByAbrege(const QString &abrege) const
{
    return premierElement(Elements, &TBaseHrvBaieElement::abrege, abrege);
}

const TBaseHrvBaieElement *TBaseHrvBaie::GetElementByValCarac(const QString &valcarac) const
{
    return premierElement(Elements, &TBaseHrvBaieElement::valcarac, valcarac);
}

const TBaseHrvBaieElement *TBaseHrvBaie::GetElementByNom(const QString &nom) const
{
    return premierElement(Elements, &TBaseHrvBaieElement::Nom, nom);
}

const TBaseHrvBaie *PremiereBaie(const TListeBaies &baies)
{
    return baies.empty() ? nullptr : &baies.front();
}

QString TBaseVentilateurHrv::GetAbregeFromLibelle(const QString &libelle, const TBaseHrvBaie *baie)
{
    // Unlike GetElementByNom, the loop does not stop at a match, so the last element with that
    // name gives the short name.
    QString abrege;
    if (baie)
        for (const TBaseHrvBaieElement &e : baie->Elements)
            if (e.Nom == libelle)
                abrege = e.abrege;
    return abrege;
}

QString TBaseVentilateurHrv::GetAbregeFromLibelleEchangeur(const QString &libelle) const
{
    return GetAbregeFromLibelle(libelle, PremiereBaie(BaieEchangeurPressions));
}

QString TBaseVentilateurHrv::GetAbregeFromLibelleFiltreExtraction(const QString &libelle) const
{
    return GetAbregeFromLibelle(libelle, PremiereBaie(Extraction.BaieFiltres));
}

QString TBaseVentilateurHrv::GetAbregeFromLibelleBatterieExtraction(const QString &libelle) const
{
    return GetAbregeFromLibelle(libelle, PremiereBaie(Extraction.BaieBatteries));
}

QString TBaseVentilateurHrv::GetAbregeFromLibelleFiltreSoufflage(const QString &libelle) const
{
    return GetAbregeFromLibelle(libelle, PremiereBaie(Soufflage.BaieFiltres));
}

QString TBaseVentilateurHrv::GetAbregeFromLibelleBatterieSoufflage(const QString &libelle) const
{
    return GetAbregeFromLibelle(libelle, PremiereBaie(Soufflage.BaieBatteries));
}

void TBaseVentilateurHrv::UpdateAbregeFromHypotheses(THypotheses &h) const
{
    // Each short name is overwritten, so a label with no element in the first bay clears its short
    // name to empty.
    h.Hrv.abregeEchangeur = GetAbregeFromLibelleEchangeur(h.Hrv.LibelleEchangeur);
    h.Hrv.AbregeFiltreExtraction = GetAbregeFromLibelleFiltreExtraction(h.Hrv.LibelleFiltreExtraction);
    h.Hrv.AbregeBatterieExtraction = GetAbregeFromLibelleBatterieExtraction(h.Hrv.LibelleBatterieExtraction);
    h.Hrv.AbregeFiltreSoufflage = GetAbregeFromLibelleFiltreSoufflage(h.Hrv.LibelleFiltreSoufflage);
    h.Hrv.AbregeBatterieSoufflage = GetAbregeFromLibelleBatterieSoufflage(h.Hrv.LibelleBatterieSoufflage);
}
