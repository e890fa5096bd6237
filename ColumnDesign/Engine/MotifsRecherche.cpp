#include "ColumnDesign/Engine/MotifsRecherche.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/MotifSansTaille.h"
#include "StudyModel/Engine/Utilitaires.h"

using C = TControleInitCol;
using G = TGrilleColonne;

namespace {

// The inputs a grid's search reads: the catalogue row it found, the flow and
// the velocity limit. The Krabel pages have their own fields; every other
// search, the openings' included, reads the shutter page's.
struct TEntreesGrille {
    int rang = -1;
    C debit = C::ed_deb_volet, vitesse = C::ed_vit_volet;
    bool ouvrant = false;
};

TEntreesGrille Entrees(const TRangsRecherche &r, G g)
{
    switch (g) {
    case G::Standard1V: return {r.Standard1V};
    case G::Standard2V: return {r.Standard2V};
    case G::Krabel1V: return {r.Krabel1V, C::edDebitKrabel, C::seVitesseKrabel};
    case G::Krabel2V: return {r.Krabel2V, C::edDebitKrabel, C::seVitesseKrabel};
    case G::Zobu: return {r.Zobu};
    case G::Hovimat: return {r.Hovimat};
    case G::Brodimexa: return {r.Brodimexa, C::ed_deb_volet, C::ed_vit_volet, true};
    case G::Fenlurk: return {r.Fenlurk, C::ed_deb_volet, C::ed_vit_volet, true};
    case G::FenlurkPanneau: return {r.FenlurkPanneau, C::ed_deb_volet, C::ed_vit_volet, true};
    default: return {r.Sepluk, C::ed_deb_volet, C::ed_vit_volet, true};
    }
}

} // namespace

QString MotifSansTaille(const TContexteRecherche &c, G g)
{
    if (!c.InitCol || !c.Rangs || !c.Volets)
        return QString();
    const TOptionsInitCol &o = *c.InitCol;
    const TEntreesGrille e = Entrees(*c.Rangs, g);
    TRechercheSansTaille r;
    if (e.rang >= 0 && e.rang < static_cast<int>(c.Volets->size()))
        r.volet = &(*c.Volets)[static_cast<std::size_t>(e.rang)];
    EssaieStrToInt(o.Texte(e.debit).trimmed(), r.debit);
    r.vitesse = o.Valeur(e.vitesse);
    // Every family's row holds the free area of each size, the tunnel
    // shutter's too (worked out from its size, its table giving article
    // codes): the search keeps a size by it, so the reason weighs it alike.
    r.ouvrant = e.ouvrant;
    r.largeurDisponible = o.Texte(C::edLargeurOuvrant);
    r.hauteurDisponible = o.Texte(C::edHauteurOuvrant);
    int32_t numero = 0;
    r.conduitConnu = GetDonneesConduitEtage(c.Colonne, c.NumEtage, numero, r.largeurConduit, r.profondeurConduit,
                                            r.hauteurSousPlafond);
    return MotifRechercheSansTaille(r);
}

void MotifsGrillesVides(const TContexteRecherche &c, TGrillesResultats &grilles)
{
    for (int i = 0; i < kNombreGrillesColonne; ++i) {
        TModeleGrilleVolet &m = grilles[static_cast<std::size_t>(i)].modele;
        if (!m.lignes.empty())
            continue;
        const QString motif = MotifSansTaille(c, static_cast<G>(i));
        if (!motif.isEmpty())
            m.message = QStringLiteral("Pas de résultats : ") + motif;
    }
}
