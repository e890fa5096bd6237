/*
 * Counts a conduit's placed standard shutters, builds the messages around their replacement, and
 * replaces each one with a Krabel size. For each eligible floor, the standard and Krabel result
 * lists are emptied and both ranges are searched from the floor's own data. The floor's standard
 * list then decides between the smallest Krabel size and the one matched on pressure drop, which
 * AppliqueVoletKrabel writes into the floor. The result lists passed in are scratch space
 * overwritten floor after floor. The counters and flagged floors gathered in TRemplacementKrabel
 * feed Avertissement.
 */
#include "ColumnDesign/Engine/RemplacementKrabel.h"

#include "ColumnDesign/Engine/RemplacementVoletsEtage.h"
#include "DesignDialogs/Engine/ModeVolet/GrillesModeVolet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

namespace {

// A Dujamir is a floor of nature NatureVolet whose component is placed and whose shutter family is
// 0.
bool EstDujamir(const TEtage &e) { return e.Nature == NatureVolet && e.ComposantPose && e.FamilleVolet == 0; }

} // namespace

int NombreDujamirs(const TColonne &colonne)
{
    int n = 0;
    for (const TEtage *e : colonne)
        if (EstDujamir(*e))
            ++n;
    return n;
}

QString MessagePasDeDujamirs() { return QStringLiteral("Pas de Dujamirs."); }

QString QuestionRemplacementKrabels()
{
    return QStringLiteral("Remplacer automatiquement toutes les Dujamirs par des Krabels ?");
}

QString TRemplacementKrabel::Avertissement() const
{
    // With every counter at 0 the warning is an empty string.
    if (NonTrouvees == 0 && NonRemplacables == 0 && UnVantailEnDeux == 0)
        return QString();
    // Every line ends with the same "\n\r" pair as the heading.
    const QString fin = QStringLiteral("\n\r");
    QString texte = QStringLiteral("Attention ! Lors de la procédure automatique :\n\r\n\r");
    if (NonTrouvees > 0)
        texte += QStringLiteral("- \"%1\" Dujamirs n'ont pu être retrouvées avec les hypothèses de départ.")
                     .arg(NonTrouvees)
            + fin;
    if (NonRemplacables > 0)
        texte += QStringLiteral("- \"%1\" Dujamirs n'ont pu être remplacées car les Krabels ne sont pas\n\r  "
                                "compatibles avec les hypothèses de départ.")
                     .arg(NonRemplacables)
            + fin;
    if (UnVantailEnDeux > 0)
        texte += QStringLiteral("- \"%1\" Dujamirs 1V ont été remplacées par des Krabels 2V").arg(UnVantailEnDeux) + fin;
    return texte;
}

void AppliqueVoletKrabel(TEtage &e, const TLstVolets &volets, int rang, const ListeResultatsVolets &liste, int indice,
                         uint8_t battants)
{
    // A catalogue row or list index out of range leaves the floor wholly untouched, including the
    // resets below.
    if (rang < 0 || rang >= static_cast<int>(volets.size()) || indice < 0 || indice >= liste.Count())
        return;
    const TResultats_Volets_1V &r = liste.Lignes()[static_cast<std::size_t>(indice)];
    // The size is applied as its row reads once written out in whole
    // numbers: section and pressure drop rounded; the shutter keeps its
    // thickness.
    SetVoletChoisi(e, volets, e.Nature, rang, 1, Arrondi(0, r.Section), Arrondi(0, r.PDC), r.Largeur, r.Hauteur,
                   battants, e.EpaisseurVolet);
    // Once the size is written, the low-speed flows are cleared, and the grille, fire degree and
    // mechanism are set to 1, 1 and 0.
    e.DebitOptimisePetiteVitesse = 0;
    e.DebitDeFuitePetiteVitesse = 0.0;
    e.Grille = 1;
    e.DegreCoupeFeu = 1;
    e.Mecanisme = 0;
    // Motorisation 1 or 2 becomes 0 with the Krabel motor box ticked; other values are kept.
    if (e.Motorisation == 1 || e.Motorisation == 2) {
        e.Motorisation = 0;
        e.CBMoteurKrabel = true;
    }
}

TRemplacementKrabel RemplaceDujamirsParKrabels(TColonne &colonne, const TLstVolets &volets,
                                               TListesResultatsVolets &listes)
{
    TRemplacementKrabel r;
    for (TEtage *etage : colonne) {
        TEtage &e = *etage;
        // Floors with a leaf count other than 1 or 2 are skipped and counted nowhere.
        if (!EstDujamir(e) || (e.NombreVantail != 1 && e.NombreVantail != 2))
            continue;
        // Emptying the lists first keeps a floor's choice from reading sizes found for an earlier
        // floor.
        for (ListeResultatsVolets *l : {&listes.ResultatsVoletsStandard1V, &listes.ResultatsVoletsStandard2V,
                                        &listes.ResultatsVoletsKrabel1V, &listes.ResultatsVoletsKrabel2V})
            l->Vide();
        // The standard search only tells whether the floor's data still yields a standard size and
        // whether the floor's size is the smallest one.
        ChercherVoletsRemplacementStandard(e, volets, listes);
        int rang1V = -1, rang2V = -1;
        ChercherVoletsRemplacementKrabel(e, volets, listes, rang1V, rang2V);
        const ListeResultatsVolets &k1 = listes.ResultatsVoletsKrabel1V;
        const ListeResultatsVolets &k2 = listes.ResultatsVoletsKrabel2V;
        const bool unVantail = e.NombreVantail == 1;
        const ListeResultatsVolets &standard =
            unVantail ? listes.ResultatsVoletsStandard1V : listes.ResultatsVoletsStandard2V;
        // Without a standard size the floor is counted as not found and flagged, even if Krabel
        // sizes exist.
        if (standard.EstVide()) {
            ++r.NonTrouvees;
            r.EtagesSignales.push_back(e.NumEtage);
            continue;
        }
        // Example: a floor of 400 by 300 whose smallest standard size, by width then height, is
        // also 400 by 300 takes the smallest Krabel size.
        const bool plusPetit = PlusPetitVoletDeDimensions(standard, e.DimensionX, e.DimensionY);
        const auto choix = [&](const ListeResultatsVolets &l) {
            return plusPetit ? IndicePlusPetitVolet(l) : IndiceVoletSelonPdc(l, e.Pdc);
        };
        // A one-leaf floor prefers a one-leaf Krabel and falls back to two leaves, which is
        // counted. A two-leaf floor only ever gets two leaves.
        if (unVantail && !k1.EstVide()) {
            AppliqueVoletKrabel(e, volets, rang1V, k1, choix(k1), 1);
        } else if (!k2.EstVide()) {
            if (unVantail)
                ++r.UnVantailEnDeux;
            AppliqueVoletKrabel(e, volets, rang2V, k2, choix(k2), 2);
        } else {
            ++r.NonRemplacables;
            r.EtagesSignales.push_back(e.NumEtage);
        }
    }
    return r;
}
