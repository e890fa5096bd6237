/*
 * Searches the catalogue for fans that meet a duty, and supplies the result page's helpers: the
 * two selection entries built from the duty, the card names and panel height, the photo path, and
 * a fan's position in the list found by pointer identity.
 */
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"

#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"

#include <QFileInfo>

#include <algorithm>

void RechercheVentilateursModule(TBaseZelbor &catalogue, THypotheses &h, TBaseZelbor &resultats)
{
    resultats.Clear();
    for (int i = 0; i < catalogue.Count(); ++i) {
        catalogue.prechargeApres(i);
        TBaseVentilateur *v = catalogue.Item(i);
        int niveauErreur = 0;
        if (!TBaseZelbor::GetValidationVentilo(*v, h, niveauErreur) || !v->IsToujoursEnVente())
            continue;
        auto copie = TBaseVentilateur::CopieDe(*v);
        // The copy carries the duty's side; the catalogue fan is left unchanged.
        copie->CurrentTypeVentilateur = h.TypeVentilation;
        resultats.Add(std::move(copie));
    }
    resultats.SortVentilateursByPrixCroissant();
}

namespace {
std::unique_ptr<TSaisie> saisieDesenfumage(const THypotheses &h, bool pourFiche)
{
    auto s = std::make_unique<TSaisie>();
    // Duty side 1 maps to entry side 2, and side 2 to 3; any other side sets only the trade.
    if (h.TypeVentilation == 1) {
        s->CurrentTypeVentilation = 2;
        s->QmaxExt = h.QExtMax;
        s->PMaxExt = h.PressionExtMax;
        s->QminExt = h.QExtMin;
        // From the same minimum flow, the sheet entry adds the minimum pressure, while the chart
        // entry adds the minimum consumption flow.
        if (pourFiche)
            s->PMinExt = h.PressionExtMin;
        else
            s->QConsoMinExt = h.QExtMin;
    } else if (h.TypeVentilation == 2) {
        s->CurrentTypeVentilation = 3;
        s->QmaxSouf = h.QsoufMax;
        s->PMaxSouf = h.PressionSoufMax;
        s->QminSouf = h.QSoufMin;
        if (pourFiche)
            s->PMinSouf = h.PressionSoufMin;
        else
            s->QConsoMinSouf = h.QSoufMin;
    }
    s->Metier = 5;
    return s;
}
} // namespace

std::unique_ptr<TSaisie> SaisieCourbe(const THypotheses &h) { return saisieDesenfumage(h, false); }

std::unique_ptr<TSaisie> SaisieFicheTechnique(const THypotheses &h) { return saisieDesenfumage(h, true); }

QString NomCarte(const QString &prefixe, int position)
{
    // Example: prefix "lbVentilo" and position 7 give "lbVentilo07"; a position of 100 keeps all
    // three digits.
    return prefixe + QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0'));
}

int HauteurListeCartes(int nombreCartes, int hauteurClientDefilement)
{
    // Example: 3 cards give 165 × 3 + 5 = 500; with a client height of 600 the panel is 601 high.
    return std::max((kHauteurCarte + 5) * nombreCartes + 5, hauteurClientDefilement + 1);
}

QString CheminPhotoVentilateur(const QString &dossierPhotos, const TBaseVentilateur &ventilateur)
{
    if (ventilateur.Photo.isEmpty())
        return {};
    const QString chemin = dossierPhotos + ventilateur.Photo;
    return QFileInfo(chemin).isFile() ? chemin : QString();
}

int IndiceVignette(const TBaseZelbor &liste, const TBaseVentilateur *ventilateur)
{
    if (!ventilateur)
        return 0;
    for (int i = 0; i < liste.Count(); ++i)
        if (liste.Item(i) == ventilateur)
            return i + 1;
    return 0;
}
