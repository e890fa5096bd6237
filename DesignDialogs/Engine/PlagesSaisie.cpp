/*
 * Gives the permitted range, field label and unit of each numeric input on the column set-up pages
 * and the floor definition, and uses them to check a page. Some ranges depend on other inputs: the
 * wall thickness on the expert shutter thickness, the offset on the column type, the lateral
 * thickness on the duct width, and spins on their current bounds. ChampsNumeriquesPage picks the
 * fields a page shows and enables; VerifieChampsInitCol checks them in order and returns the first
 * refusal.
 */
#include "DesignDialogs/Engine/PlagesSaisie.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/SaisieEntier.h"

#include <algorithm>

using C = TControleInitCol;
using namespace PlagesSaisie;

namespace {

const QString kMm = QStringLiteral("mm");

TPlageSaisie Mm(const QString &champ, int mini, int maxi) { return TPlageSaisie::De(champ, mini, maxi, kMm); }

} // namespace

TPlageSaisie PlageParoi(int epaisseurVolet) { return Mm(QStringLiteral("Epaisseur conduit"), 0, epaisseurVolet); }

TPlageSaisie PlageDecalage(bool amenee)
{
    return amenee ? Mm(QStringLiteral("Hauteur plinthe"), 0, kDecalageAmeneeMaxi)
                  : Mm(QStringLiteral("Hauteur corniche"), 0, kDecalageExtractionMaxi);
}

TPlageSaisie PlageEpaisseurLaterale(const QString &largeurConduit)
{
    int largeur = 0;
    // An unreadable or out-of-range width falls back to kConduitMaxi, which gives the widest
    // lateral range.
    if (!EntierSaisi(largeurConduit, kLargeurConduitMini, kConduitMaxi, largeur))
        largeur = kConduitMaxi;
    // The limit is half of the width above the minimum duct width; integer division drops an odd
    // millimetre.
    return Mm(QStringLiteral("Epaisseur latérale volet"), 0, (largeur - kLargeurConduitMini) / 2);
}

TPlageSaisie PlageSpin(const TEtatControle &etat, int miniTable, int maxiTable, const QString &champ,
                       const QString &unite)
{
    // A spin whose state carries bounds uses them; otherwise the descriptor table's minimum and
    // maximum apply.
    return etat.borne ? TPlageSaisie::De(champ, etat.mini, etat.maxi, unite)
                      : TPlageSaisie::De(champ, miniTable, maxiTable, unite);
}

TPlageSaisie PlageInitCol(C id, const TOptionsInitCol &o)
{
    const auto spin = [&o, id](const QString &champ, const QString &unite) {
        const TDescripteurControle &d = DescripteurControle(id);
        return PlageSpin(o.Etat(id), d.mini, d.maxi, champ, unite);
    };
    switch (id) {
    case C::Edit2: return TPlageSaisie::De(QStringLiteral("Nombre de niveaux"), kNiveauxMini, kNiveauxMaxi, QString());
    case C::ed_haut: return Mm(QStringLiteral("Hauteur sous plafond"), kHauteurSousPlafondMini, kHauteurSousPlafondMaxi);
    case C::ed_l: return Mm(QStringLiteral("Largeur du conduit"), kLargeurConduitMini, kConduitMaxi);
    case C::ed_h: return Mm(QStringLiteral("Profondeur du conduit"), kProfondeurConduitMini, kConduitMaxi);
    case C::ed_deb_volet:
    case C::edDebitKrabel:
    case C::ed_deb_zobu:
    case C::edDebitOuvrant: return PlageDebit();
    case C::ed_vit_volet:
    case C::seVitesseKrabel:
    case C::ed_vit_zobu:
    case C::seVitesseOuvrant: return spin(QStringLiteral("Vitesse"), QStringLiteral("m/s"));
    case C::seManchon:
    case C::seEpManchonKrabel: return spin(QStringLiteral("Profondeur manchon"), kMm);
    case C::Edit4:
    case C::edEpConduitKrabel: return PlageParoi(o.EpaisseurVoletExpert());
    case C::edDecalageV:
    case C::edDecalageKrabel:
    // Column type 1 selects the supply offset range (plinth); any other type selects the
    // extraction range (cornice).
    case C::edDecalageO: return PlageDecalage(o.TypeColonne() == 1);
    case C::edELV:
    // Uses the duct width text currently typed in ed_l, so the range follows that edit.
    case C::edEpLatKrabel: return PlageEpaisseurLaterale(o.Texte(C::ed_l));
    case C::ed_faux_plaf: return Mm(QStringLiteral("Hors tout"), kHorsToutMini, kHorsToutMaxi);
    case C::edLargeurOuvrant: return Mm(QStringLiteral("Largeur hors tout disponible"), kLargeurOuvrantMini, kOuvrantMaxi);
    case C::edHauteurOuvrant: return Mm(QStringLiteral("Hauteur hors tout disponible"), kHauteurOuvrantMini, kOuvrantMaxi);
    case C::edJeuSouhaite: return Mm(QStringLiteral("Jeu souhaité (scellement)"), 0, kOuvrantMaxi);
    case C::edLargeurReservation: return Mm(QStringLiteral("Largeur réservation"), 0, kOuvrantMaxi);
    case C::edHauteurReservation: return Mm(QStringLiteral("Hauteur réservation"), 0, kOuvrantMaxi);
    // Unlisted controls get a default-constructed range; the callers below skip any range that is
    // not Valide().
    default: return {};
    }
}

TPlageSaisie PlageDebit() { return PlageDebit(QStringLiteral("Débit"), QStringLiteral("m3/h")); }

TPlageSaisie PlageDebit(const QString &champ, const QString &unite)
{
    return TPlageSaisie::De(champ, kDebitMini, kDebitMaxi, unite);
}

TPlageSaisie PlageConduit(bool largeur)
{
    return PlageConduit(largeur, largeur ? QStringLiteral("Largeur du conduit") : QStringLiteral("Profondeur du conduit"));
}

TPlageSaisie PlageConduit(bool largeur, const QString &champ)
{
    return Mm(champ, largeur ? kLargeurConduitMini : kProfondeurConduitMini, kConduitMaxi);
}

TPlageSaisie PlageDefinitionEtage(const QString &nomChamp)
{
    // Only these three floor field names have a range; any other name gets a default one.
    if (nomChamp == QLatin1String("ed_larg"))
        return PlageConduit(true, QStringLiteral("Largeur"));
    if (nomChamp == QLatin1String("ed_prof"))
        return PlageConduit(false, QStringLiteral("Profondeur"));
    if (nomChamp == QLatin1String("ed_haut"))
        return Mm(QStringLiteral("Hauteur"), kHauteurSousPlafondMini, kHauteurSousPlafondMaxi);
    return {};
}

QString VerifieChampsInitCol(const std::vector<C> &champs, const TOptionsInitCol &o)
{
    for (C id : champs) {
        const TPlageSaisie p = PlageInitCol(id, o);
        // Spin controls and fields without a valid range are not checked here; only edit texts are
        // tested against their ranges.
        if (!p.Valide() || DescripteurControle(id).genre == TGenreControle::Spin)
            continue;
        const TAvisSaisie a = AvisSaisie(p, o.Texte(id));
        // The first refused field ends the loop, so the order of champs decides which message is
        // returned.
        if (a.Etat != TEtatSaisie::Acceptee)
            return a.Message;
    }
    return QString();
}

std::vector<C> ChampsNumeriquesPage(int page, const TOptionsInitCol &o)
{
    static const char *const sousPages[] = {"KD", "DD", "TD", "OD"};
    std::vector<C> champs;
    // A page outside 0..kNombrePagesInitCol-1 gives an empty list before sousPages is indexed.
    if (page < 0 || page >= kNombrePagesInitCol)
        return champs;
    const QString sousPage = QLatin1String(sousPages[page]);
    for (const TDescripteurControle &d : DescripteursInitCol()) {
        // Fields without a valid range are left out, so the list holds only inputs that can be
        // checked.
        if (d.page != sousPage || !PlageInitCol(d.id, o).Valide())
            continue;
        bool montre = o.Etat(d.id).visible && o.Etat(d.id).actif;
        // A field counts as shown only if it is visible and enabled and every enclosing frame,
        // followed up through cadre, is visible. An unknown frame name ends the walk and keeps the
        // verdict reached so far.
        for (QString cadre = d.cadre; montre && !cadre.isEmpty();) {
            const TDescripteurControle *c = DescripteurControle(cadre);
            if (!c)
                break;
            montre = o.Etat(c->id).visible;
            cadre = c->cadre;
        }
        if (montre)
            champs.push_back(d.id);
    }
    return champs;
}
