// The column page's conduit commands, as the controller decides them: the
// conduit update ("Maj colonne"), the section optimisation, the automatic
// Krabel replacement, the outlet of a supply conduit and the refusal of the
// fan row's network editor.
#include "ColumnDesign/Engine/ControleurPageColonne.h"

#include "ColumnDesign/Engine/TextesPageColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

using C = TControleColonne;

namespace {

// Only these three natures count as shutter floors, which take the conduit's dimensions and are
// collected when fitted.
bool EstEtageVolet(const TEtage &e) { return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureHovimat; }

// A negative value from a page field becomes 0, for example -20 gives 0.
uint32_t Positif(int v) { return static_cast<uint32_t>(std::max(0, v)); }

// A section size as the page's field holds it: a size no field can show is
// written as 1000, in the field and in the conduit alike.
uint32_t TailleDeChamp(uint32_t v)
{
    // Anything above 2147483647 is replaced: 2147483648 becomes 1000, while 2147483647 is kept as
    // it is.
    return v > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ? 1000u : v;
}

} // namespace

TMajColonne TControleurPageColonne::MajColonne()
{
    const TEnvironnementPageColonne env = Environnement();
    TColonne *colonne = env.Liaison.Colonne;
    TControlesColonne *page = env.Liaison.Page;
    TMajColonne r;
    // Only the exact text "0" in either field stops the update. Any other text goes through Entier
    // and Positif.
    if (!colonne || !page || page->Texte(C::ed_dimX) == QLatin1String("0")
        || page->Texte(C::Ed_dimY) == QLatin1String("0"))
        return r;
    r.Fait = true;
    // The conduit always takes the page's dimensions. The floors take them only once
    // DimensionsConduitModifiees has been set, which AccepteSectionConduit does.
    colonne->LargeurConduit = Positif(page->Entier(C::ed_dimX));
    colonne->ProfondeurConduit = Positif(page->Entier(C::Ed_dimY));
    for (TEtage *e : *colonne)
        if (DimensionsConduitModifiees && EstEtageVolet(*e)) {
            e->LargeurConduit = colonne->LargeurConduit;
            e->ProfondeurConduit = colonne->ProfondeurConduit;
        }
    // Fitted shutter floors and the fitted fan row are returned to the caller in Poses. The update
    // itself leaves them otherwise unchanged.
    for (TEtage *e : *colonne)
        if (e->ComposantPose && (EstEtageVolet(*e) || e->Nature == NatureTourelle))
            r.Poses.push_back(e);
    return r;
}

// Each command takes a fresh Environnement. A missing colonne or catalogue returns a
// default-constructed result instead of failing.
TPropositionConduit TControleurPageColonne::ProposeSectionConduit()
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Colonne || !env.Recherche.Volets)
        return {};
    return PropositionSectionConduit(*env.Liaison.Colonne, *env.Recherche.Volets);
}

void TControleurPageColonne::AccepteSectionConduit(const TPropositionConduit &p)
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Colonne || !env.Liaison.Page || !p.Proposee)
        return;
    // Both sizes pass through TailleDeChamp first, so the conduit and the page fields end up
    // holding the same value.
    const uint32_t largeur = TailleDeChamp(p.Largeur);
    const uint32_t profondeur = TailleDeChamp(p.Profondeur);
    AppliqueSectionConduit(*env.Liaison.Colonne, largeur, profondeur);
    env.Liaison.Page->DefinitTexte(C::ed_dimX, QString::number(largeur));
    env.Liaison.Page->DefinitTexte(C::Ed_dimY, QString::number(profondeur));
    // Set after the fields are written, so the next MajColonne also copies these dimensions onto
    // the shutter floors.
    DimensionsConduitModifiees = true;
}

int TControleurPageColonne::NombreDujamirs()
{
    const TEnvironnementPageColonne env = Environnement();
    // The scope qualifier calls the free function, not this member of the same name, which would
    // otherwise recurse.
    return env.Liaison.Colonne ? ::NombreDujamirs(*env.Liaison.Colonne) : 0;
}

TRemplacementKrabel TControleurPageColonne::RemplaceDujamirs()
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Colonne || !env.Recherche.Volets || !env.Recherche.Listes)
        return {};
    return RemplaceDujamirsParKrabels(*env.Liaison.Colonne, *env.Recherche.Volets, *env.Recherche.Listes);
}

bool TControleurPageColonne::ProposeSouche(TypeSouche type, const QStringList &largeursKT,
                                           const QStringList &hauteursKT, const QStringList &profondeursKT,
                                           TDimensionsSouche &proposition, double &vitesse)
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Colonne || !env.Calcul || !env.Calcul->Grilles)
        return false;
    const int Q = PointDeFonctionnement(*env.Calcul).DebitSouche();
    return DimensionnerSoucheGrille(*env.Liaison.Colonne, *env.Calcul->Grilles, type, Q, largeursKT, hauteursKT,
                                    profondeursKT, proposition, vitesse);
}

TValidationSouche TControleurPageColonne::ValideSouche(const TDimensionsSouche &dimensions)
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Colonne || !env.Calcul || !env.Calcul->Grilles)
        return {};
    const TPointDeFonctionnement p = PointDeFonctionnement(*env.Calcul);
    return ValiderSouche(*env.Liaison.Colonne, *env.Calcul->Grilles, dimensions, p.DebitSouche(), p.PdcReseauSouche());
}

QString RefusReseauTourelle(const TEtage &tourelle, uint8_t mode)
{
    // The network editor is refused only for a fan row of format 0, and only when mode is not 5.
    // An empty string means no refusal.
    return mode != 5 && tourelle.FormatVentil == 0 ? MessageReseauSansCaisson() : QString();
}
