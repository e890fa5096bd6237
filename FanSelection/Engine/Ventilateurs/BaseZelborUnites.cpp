// Configurable units of the catalogue: double-flow units with their
// components ("VentilateursDoubleFlux.csv", "VentilateursComposants.csv"),
// single-flow units with their option blocks ("VentilateursSimpleFlux.csv"),
// and the envelopes shared by the smoke-extraction box fans of one group.
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"

#include "FanSelection/Engine/Ventilateurs/LectureCatalogue.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using LectureCatalogue::Champs;

namespace {
constexpr int kEntetesUnites = 3;
constexpr int kEntetesComposants = 2;
constexpr int kChampsDoubleFlux = 307;
constexpr int kChampsSimpleFlux = 109;
constexpr int kChampsComposant = 4;
constexpr int kTailleGroupeElement = 5;

constexpr int kFamillesDoubleFlux[] = {1, 1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 9};
constexpr int kFamillesSimpleFlux[] = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12};

// A bay of components named one per field (fields premier to dernier).
TBaseHrvBaie baieDAbreges(const Champs &c, int premier, int dernier)
{
    TBaseHrvBaie baie;
    for (int i = premier; i <= dernier; ++i)
        if (!c.texte(i).isEmpty()) {
            TBaseHrvBaieElement e;
            e.abrege = c.texte(i);
            baie.Elements.push_back(e);
        }
    return baie;
}

// A bay of components described by groups of five fields; a group whose
// first field is empty adds nothing.
TBaseHrvBaie baieDeGroupes(const Champs &c, int premier, int groupes)
{
    TBaseHrvBaie baie;
    for (int g = 0; g < groupes; ++g) {
        const int p = premier + kTailleGroupeElement * g;
        if (c.texte(p).isEmpty())
            continue;
        TBaseHrvBaieElement e;
        e.abrege = c.texte(p);
        e.Nomcarac = c.texte(p + 1);
        e.lb_carac = c.texte(p + 2);
        e.valcarac = c.texte(p + 3);
        e.lb_valcarac = c.texte(p + 4);
        baie.Elements.push_back(e);
    }
    return baie;
}

void libelleEtAbrege(TCourbe &courbe, const Champs &c, int n)
{
    courbe.Libelle = c.texte(n);
    courbe.Abrege = c.texte(n + 1);
}

void lireDoubleFlux(const Champs &c, TBaseVentilateurHrv &hrv)
{
    hrv.Qmin = c.entier(1);
    hrv.Qmax = c.entier(2);
    libelleEtAbrege(hrv.Extraction.CourbePressionEnv, c, 3);
    libelleEtAbrege(hrv.Extraction.CourbeConsoEnv, c, 5);
    libelleEtAbrege(hrv.Soufflage.CourbePressionEnv, c, 7);
    libelleEtAbrege(hrv.Soufflage.CourbeConsoEnv, c, 9);
    hrv.BaieEchangeurPressions.push_back(baieDAbreges(c, 11, 16));
    hrv.BaieEchangeurEfficacites.push_back(baieDAbreges(c, 17, 22));
    hrv.Extraction.CorrectionCaisse.Abrege = c.texte(23);
    hrv.Extraction.BaieFiltres.push_back(baieDeGroupes(c, 24, 12));
    hrv.Extraction.BaieBatteries.push_back(baieDeGroupes(c, 84, 6));
    hrv.Soufflage.CorrectionCaisse.Abrege = c.texte(114);
    hrv.Soufflage.BaieFiltres.push_back(baieDeGroupes(c, 115, 12));
    hrv.Soufflage.BaieBatteries.push_back(baieDeGroupes(c, 175, 10));
    hrv.AbregeAuventRejet = c.texte(225);
    hrv.AbregeAuventAirNeuf = c.texte(226);
    int champ = 227;
    const QStringList champs = c.liste(); // once for every family
    for (const int famille : kFamillesDoubleFlux)
        hrv.ReadBlocOption(champs, champ, famille);
    for (TCourbe *courbe : {&hrv.Extraction.CourbePressionEnv, &hrv.Extraction.CourbeConsoEnv,
                            &hrv.Soufflage.CourbePressionEnv, &hrv.Soufflage.CourbeConsoEnv}) {
        courbe->DebitMin = hrv.Qmin;
        courbe->DebitMax = hrv.Qmax;
    }
}

// Data lines of a unit file: after its headers, with more than one field and
// the whole layout; each names its fan (the last one with that abbreviation).
template <typename Lecture>
void lireLignesUnites(const LectureCatalogue::Lignes &lignes, int entetes, int champsMinimum,
                      const QHash<QString, TBaseVentilateur *> &parAbrege, Lecture lecture)
{
    for (qsizetype i = entetes; i < lignes.size(); ++i) {
        const Champs c(LectureCatalogue::decoupe(lignes.at(i)));
        if (c.taille() <= 1 || c.taille() < champsMinimum)
            continue;
        if (TBaseVentilateur *v = parAbrege.value(c.texte(0)))
            lecture(c, *v);
    }
}
} // namespace

void TBaseZelbor::LoadVentilateursDoubleFluxFromCsv(const QString &fileName, const QString &fichierComposants,
                                                     uint8_t codeLangue)
{
    const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(fileName);
    if (lignes.size() <= kEntetesUnites)
        return;
    lireLignesUnites(lignes, kEntetesUnites, kChampsDoubleFlux, derniersParAbrege(),
                     [](const Champs &c, TBaseVentilateur &v) {
                         v.IsHrv = true;
                         lireDoubleFlux(c, v.Hrv.modifie());
                     });

    const LectureCatalogue::Lignes composants = LectureCatalogue::litLignes(fichierComposants);
    for (qsizetype i = kEntetesComposants; i < composants.size(); ++i) {
        const Champs c(LectureCatalogue::decoupe(composants.at(i)));
        if (c.taille() <= 1 || c.taille() < kChampsComposant)
            continue;
        const QString abrege = c.texte(0);
        const QStringList champs = c.liste(); // once for every fan and curve
        for (const auto &v : ventilateurs) {
            if (!v->IsHrv)
                continue;
            TBaseVentilateurHrv &hrv = v->Hrv.modifie();
            for (TCourbe *courbe : {&hrv.Extraction.CourbePressionEnv, &hrv.Extraction.CourbeConsoEnv,
                                    &hrv.Extraction.CorrectionCaisse, &hrv.Soufflage.CourbePressionEnv,
                                    &hrv.Soufflage.CourbeConsoEnv, &hrv.Soufflage.CorrectionCaisse})
                LoadCourbeFromAbrege(abrege, champs, *courbe, codeLangue);
            for (TListeBaies *baies : {&hrv.BaieEchangeurPressions, &hrv.BaieEchangeurEfficacites,
                                       &hrv.Extraction.BaieFiltres, &hrv.Extraction.BaieBatteries,
                                       &hrv.Soufflage.BaieFiltres, &hrv.Soufflage.BaieBatteries})
                LoadBaieElementFromAbrege(abrege, champs, *baies, codeLangue);
        }
    }
}

bool TBaseZelbor::LoadCourbeFromAbrege(const QString &abrege, const QStringList &champs, TCourbe &courbe, uint8_t)
{
    if (courbe.Abrege.compare(abrege, Qt::CaseInsensitive) != 0)
        return false;
    const Champs c(champs);
    courbe.CoefCourbe.a0 = c.nombre(1);
    courbe.CoefCourbe.a1 = c.nombre(2);
    courbe.CoefCourbe.a2 = c.nombre(3);
    return true;
}

bool TBaseZelbor::LoadBaieElementFromAbrege(const QString &abrege, const QStringList &champs, TListeBaies &baies,
                                            uint8_t)
{
    const Champs c(champs);
    for (TBaseHrvBaie &baie : baies)
        for (TBaseHrvBaieElement &e : baie.Elements)
            if (e.abrege.compare(abrege, Qt::CaseInsensitive) == 0) {
                e.a0 = c.nombre(1);
                e.a1 = c.nombre(2);
                e.a2 = c.nombre(3);
                return true;
            }
    return false;
}

void TBaseZelbor::LoadVentilateursSimpleFluxFromCsv(const QString &fileName, uint8_t)
{
    const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(fileName);
    lireLignesUnites(lignes, kEntetesUnites, kChampsSimpleFlux, derniersParAbrege(),
                     [](const Champs &c, TBaseVentilateur &v) {
                         v.isPludoSf = true;
                         int champ = 1;
                         const QStringList champs = c.liste(); // once for every family
                         for (const int famille : kFamillesSimpleFlux)
                             v.PludoSf.ReadBlocOption(champs, champ, famille);
                     });
}

// Smoke-extraction envelopes ------------------------------------------------------------------

void TBaseZelbor::regroupeEnveloppesDesenfumage()
{
    for (const auto &v : ventilateurs) {
        if (!v->isWistorelagTA_TR())
            continue;
        const QStringList p = v->Abrege.split(QLatin1Char('_'));
        const qsizetype n = p.size();
        if (n <= 2)
            continue;
        TBaseVentilateurCourbeEnveloppeDesenfumage &e = v->EnveloppeDesenfumage;
        e.ModeleGamme = p.at(1);
        e.ModeleTATR.clear();
        for (qsizetype k = 2; k <= n - 3; ++k)
            e.ModeleTATR += p.at(k);
        e.ModeleVitesse = p.at(n - 1);
    }
    // Groups by range, model and speed, each with its fans in list order;
    // one look-up a fan, whatever the size of the catalogue.
    QHash<QString, std::vector<TBaseVentilateur *>> groupes;
    std::vector<QString> ordre;
    for (const auto &v : ventilateurs) {
        const TBaseVentilateurCourbeEnveloppeDesenfumage &e = v->EnveloppeDesenfumage;
        if (e.ModeleTATR.isEmpty())
            continue;
        // No text of the three holds a newline: joined by one, they are one key.
        const QString cle = e.ModeleTATR + QLatin1Char('\n') + e.ModeleGamme + QLatin1Char('\n') + e.ModeleVitesse;
        auto it = groupes.find(cle);
        if (it == groupes.end()) {
            it = groupes.insert(cle, {});
            ordre.push_back(cle);
        }
        it->push_back(v.get());
    }
    // The first fan not yet grouped leads: the segments of every fan from it
    // on that was not yet grouped make the envelope, and every fan from it on
    // holds that one envelope (shared, not copied).
    for (const QString &cle : ordre) {
        const std::vector<TBaseVentilateur *> &membres = groupes[cle];
        auto tete = std::find_if(membres.begin(), membres.end(),
                                 [](const TBaseVentilateur *v) { return !v->EnveloppeDesenfumage.vu; });
        if (tete == membres.end())
            continue;
        TBaseEnveloppeDesenfumageCourbe enveloppe;
        for (auto it = tete; it != membres.end(); ++it) {
            TBaseVentilateur &v = **it;
            if (v.EnveloppeDesenfumage.vu)
                continue;
            v.EnveloppeDesenfumage.vu = true;
            // A fan without its high-speed and closed-shutter curves adds no segment.
            if (v.Courbes.size() < 2)
                continue;
            TBaseEnveloppeDesenfumageSegment gv, zp;
            gv.courbe = std::as_const(v.Courbes)[0];
            zp.courbe = std::as_const(v.Courbes)[1];
            enveloppe.SegmentGVs.push_back(gv);
            enveloppe.SegmentZPs.push_back(zp);
        }
        for (auto it = tete; it != membres.end(); ++it) {
            TBaseEnveloppeDesenfumageCourbe &source = (*it)->EnveloppeDesenfumage.CourbeSource;
            if (it == tete) {
                // The leader's own list grows by the group's segments.
                for (const TBaseEnveloppeDesenfumageSegment &s : std::as_const(enveloppe.SegmentGVs))
                    source.SegmentGVs.push_back(s);
                for (const TBaseEnveloppeDesenfumageSegment &s : std::as_const(enveloppe.SegmentZPs))
                    source.SegmentZPs.push_back(s);
                enveloppe = source;
            } else {
                source.AssignSegmentGVs(enveloppe.SegmentGVs);
                source.AssignSegmentZPs(enveloppe.SegmentZPs);
            }
        }
    }
}
