/*
 * Gives each designed field name of the expert, shutter-mode, fan-mode and fan-module screens its
 * range, and checks typed texts against those ranges. A screen's range function returns an invalid
 * range for a name it does not handle, and PremierChampRefuse skips such names, so a whole list of
 * fields can be checked through one function without filtering it first. Quantities shared with
 * the set-up dialog and the column page go through PlagesSaisie, so their bounds stay the same
 * everywhere. SaisieRefuseeTourelle and the edDebitMin range first apply the per-field ranges,
 * then add rules that tie two fields together.
 */
#include "DesignDialogs/Engine/PlagesSaisieModes.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"

using namespace PlagesSaisie;
using C = TControleInitCol;

namespace {

const QString kMm = QStringLiteral("mm");
const QString kPa = QStringLiteral("Pa");

// Pressure fields start at 0 Pa, so a zero drop passes field by field. Only SaisieRefuseeTourelle
// refuses a network drop and an extra drop that add up to zero.
TPlageSaisie Pa(const QString &champ, int maxi) { return TPlageSaisie::De(champ, 0, maxi, kPa); }

TPlageSaisie Pourcentage(const QString &champ) { return TPlageSaisie::De(champ, 0, kTauxFuiteMaxi, QStringLiteral("%")); }

// Exact, case-sensitive comparison with the designed name.
bool Est(const QString &nom, const char *designe) { return nom == QLatin1String(designe); }

} // namespace

TChampRefuse PremierChampRefuse(const std::vector<std::pair<QString, QString>> &champs,
                                const std::function<TPlageSaisie(const QString &)> &plage)
{
    // Fields are checked in the order given, so the reported field is the first refused one in
    // that order. A name without a valid range is never checked. The result is empty when every
    // field passes.
    for (const auto &[nom, texte] : champs) {
        const TPlageSaisie p = plage(nom);
        if (!p.Valide())
            continue;
        // Any state other than Acceptee counts as a refusal, and AvisSaisie's message is passed on
        // unchanged.
        const TAvisSaisie a = AvisSaisie(p, texte);
        if (a.Etat != TEtatSaisie::Acceptee)
            return {nom, a.Message};
    }
    return {};
}

TPlageSaisie PlageModeExpert(const QString &nom)
{
    if (Est(nom, "ed_taux_fuite"))
        return Pourcentage(QStringLiteral("Taux de fuite volet"));
    if (Est(nom, "Edit3"))
        return TPlageSaisie::De(QStringLiteral("Epaisseur volet"), kEpaisseurVoletMini, kEpaisseurVoletMaxi, kMm);
    if (Est(nom, "edVitesseMaxi"))
        return TPlageSaisie::De(QStringLiteral("Vitesse Maxi autorisée"), kVitesseMini, kVitesseMaxi,
                                QStringLiteral("m/s"));
    return {};
}

TPlageSaisie PlageModeVolet(const QString &nom, const TSaisiesModeVolet &s, const TOptionsInitCol &options)
{
    const QString debit = QStringLiteral("Débit");
    const QString m3h = QStringLiteral("m3/h");
    if (Est(nom, "ed_l"))
        return PlageConduit(true, QStringLiteral("Largeur veine d'air"));
    if (Est(nom, "ed_h"))
        return PlageConduit(false, QStringLiteral("Profondeur veine d'air"));
    if (Est(nom, "ed_haut"))
        return TPlageSaisie::De(QStringLiteral("Hauteur sous plafond"), kHauteurSousPlafondMini,
                                kHauteurSousPlafondMaxi, kMm);
    if (Est(nom, "edDebitKrabel") || Est(nom, "ed_deb_zobu") || Est(nom, "edDebitOuvrant") || Est(nom, "ed_deb_volet"))
        return PlageDebit(debit, m3h);
    // A wall of the conduit, the wall shutters' as the tunnel's.
    if (Est(nom, "edEpConduitKrabel") || Est(nom, "Edit4") || Est(nom, "edEpaisseurConduitZobu"))
        return PlageParoi(options.EpaisseurVoletExpert());
    // The offset's caption says which it is (the extraction and supply-air
    // buttons set both).
    if (Est(nom, "edDecalageKrabel"))
        return PlageDecalage(s.lbDecalageKrabel != QLatin1String("Hauteur corniche"));
    if (Est(nom, "edDecalageV"))
        return PlageDecalage(s.lbDecalageV != QLatin1String("Hauteur corniche"));
    // The openings of the mode are supply openings.
    if (Est(nom, "edDecalageO"))
        return PlageDecalage(true);
    // This range depends on the duct width text of the record, which is read at each call, so it
    // follows the width as it is typed.
    if (Est(nom, "edEpLatKrabel") || Est(nom, "edELV"))
        return PlageEpaisseurLaterale(s.ed_l);
    if (Est(nom, "ed_faux_plaf"))
        return TPlageSaisie::De(QStringLiteral("Hors tout"), kHorsToutMini, kHorsToutMaxi, kMm);
    // These opening and reservation fields carry the same names as the set-up dialog's controls.
    // Matching them through DescripteurControle reuses those ranges, including any that read other
    // values of the option store.
    for (C id : {C::edLargeurOuvrant, C::edHauteurOuvrant, C::edJeuSouhaite, C::edLargeurReservation,
                 C::edHauteurReservation})
        if (nom == DescripteurControle(id).nom)
            return PlageInitCol(id, options);
    return {};
}

TPlageSaisie PlageModeTourelle(const QString &nom)
{
    if (Est(nom, "ed_deb_tourelle"))
        return PlageDebit(QStringLiteral("Débit Max au Ventilo"), QStringLiteral("m3/h"));
    if (Est(nom, "edPdcReseau"))
        return Pa(QStringLiteral("Pdc Réseau"), kPdcVentilateurMaxi);
    if (Est(nom, "ed_P_tourelle"))
        return Pa(QStringLiteral("Pdc Supp"), kPdcSuppMaxi);
    if (Est(nom, "edRefoulement"))
        return Pa(QStringLiteral("PDC Refoulement"), kPdcVentilateurMaxi);
    return {};
}

TChampRefuse SaisieRefuseeTourelle(const QString &debit, const QString &pdcReseau, const QString &pdcSupp,
                                   const QString &pdcRefoulement, bool refoulementCompte)
{
    std::vector<std::pair<QString, QString>> champs{{QStringLiteral("ed_deb_tourelle"), debit},
                                                    {QStringLiteral("edPdcReseau"), pdcReseau},
                                                    {QStringLiteral("ed_P_tourelle"), pdcSupp}};
    // The discharge field is appended only when it counts, so an unusable discharge text is
    // ignored otherwise.
    if (refoulementCompte)
        champs.emplace_back(QStringLiteral("edRefoulement"), pdcRefoulement);
    TChampRefuse refus = PremierChampRefuse(champs, PlageModeTourelle);
    // The zero-total rule runs only after every field has passed its range. For example, a network
    // drop of 0 and an extra drop of 0 are refused under edPdcReseau, while 0 and 40 pass.
    if (refus.Aucun() && pdcReseau.toInt() + pdcSupp.toInt() == 0)
        refus = {QStringLiteral("edPdcReseau"),
                 QStringLiteral("La perte de charge totale est nulle : saisissez la « Pdc Réseau » ou la « Pdc Supp » "
                                "(Pa) que le ventilateur doit vaincre.")};
    return refus;
}

TPlageSaisie PlageModuleVentilateur(const QString &nom, const TEntreeModuleVentilateur &e)
{
    const QString m3h = QStringLiteral("m³/h");
    if (Est(nom, "edDebitMax"))
        return PlageDebit(QStringLiteral("Débit MAX au ventilateur"), m3h);
    if (Est(nom, "edPdcReseau"))
        return Pa(QStringLiteral("Perte de charge du réseau"), kPdcVentilateurMaxi);
    if (Est(nom, "edPdcSupp"))
        return Pa(QStringLiteral("Perte de charge supplémentaire"), kPdcSuppMaxi);
    if (Est(nom, "edRefoulement"))
        return Pa(QStringLiteral("Pertes de charge du refoulement"), kPdcVentilateurMaxi);
    if (Est(nom, "edDebitMin")) {
        // The low-speed point lies below the high-speed one.
        const TPlageSaisie maxi = PlageModuleVentilateur(QStringLiteral("edDebitMax"), e);
        const TAvisSaisie a = AvisSaisie(maxi, e.debitMax);
        return TPlageSaisie::De(QStringLiteral("Débit MIN au ventilateur"), kDebitMini,
                                a.Etat == TEtatSaisie::Acceptee ? a.Valeur : maxi.Maximum, m3h);
    }
    if (Est(nom, "edPressionMin"))
        return Pa(QStringLiteral("Pression MIN totale"), kPdcVentilateurMaxi);
    if (Est(nom, "edTauxDeFuite"))
        return Pourcentage(QStringLiteral("Taux de fuite"));
    return {};
}
