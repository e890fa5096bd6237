/*
 * Computes the pressure drop of connection networks and of the shutters they feed. A network has a
 * starting section (Depart), a list of components and an arrival section (Arrivee).
 * CalculPDCReseauRaccordement first spreads the sections along the list, then adds an optional
 * starting transformation, each component's drop by nature and the arrival transformation, writing
 * a detail line for each positive term. The shutter functions compute their own term, and
 * CalculVoletAvecReseaux adds the grille and conduit networks, the junction and the grille to it.
 */
#include "PressureDrop/Engine/CalculReseau.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/FormulesAir.h"
#include "PressureDrop/Engine/SortiesExterieures.h"
#include "PressureDrop/Engine/Transitions.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <cmath>

namespace {

// The networks take pi as 3.14.
long double Aire(const TComposant &c)
{
    // Section in m² from sizes in mm. A 200 x 300 rectangle gives 0.06, and a diameter of 200
    // gives 3.14 x 40000 / 4 x 1e-6 = 0.0314. Any other family has no area.
    if (c.Famille == 0)
        return static_cast<long double>(c.Hauteur) * c.Largeur * 1.0e-6L;
    if (c.Famille == 1)
        return 3.14L * c.Diametre * c.Diametre / 4.0L * 1.0e-6L;
    return 0.0L;
}

void LigneDimensions(LstXMLSousComposant &lignes, const QString &titre, const TComposant &c, long double pdc)
{
    AjouteXMLSousComposantDimensions(lignes, titre, static_cast<int8_t>(c.Famille), pdc, QString::number(c.Diametre),
                                     QString::number(c.Largeur), QString::number(c.Hauteur));
}

// Section change from the component `avant` to the component `apres`.
long double ChangementDeSection(const TComposant &avant, const TComposant &apres, long double Q)
{
    // A change of family, or equal areas, costs nothing. A narrowing is costed on the new section
    // alone, a widening on both sections.
    if (avant.Famille != apres.Famille)
        return 0.0L;
    const long double aireAvant = Aire(avant);
    const long double aireApres = Aire(apres);
    if (aireApres < aireAvant) {
        if (apres.Famille == 0)
            return PDCRetrecissementRectangulaire(apres.Largeur, apres.Hauteur, Q);
        if (apres.Famille == 1)
            return PDCRetrecissementCirculaire(apres.Diametre, Q);
    } else if (aireApres > aireAvant) {
        if (apres.Famille == 0)
            return PDCElargissementRectangulaire(Q, avant.Hauteur, avant.Largeur, apres.Hauteur, apres.Largeur);
        if (apres.Famille == 1)
            return PDCElargissementCirculaire(Q, avant.Diametre, apres.Diametre);
    }
    return 0.0L;
}

// i == 0 gives Depart, and i == Count gives the last component, which the arrival step relies on.
const TComposant &Precedent(const TReseau &r, int i)
{
    return i == 0 ? r.Depart : *r.Liste.GetItem(i - 1);
}

long double PdcGrilleZobu(uint8_t codeGrille, double Q)
{
    // Only grille codes 6 and 7 have a term; any other code gives 0.
    if (codeGrille == 6)
        return 0.5921L * Puissance(Q / 1116.0L, 1.9942L);
    if (codeGrille == 7)
        return 0.5921L * Puissance(Q / 2304.0L, 1.9942L);
    return 0.0L;
}

// What a tunnel and a ceiling shutter share: the two networks, the junction
// with the conduit and the grille; `termeLibre` is the shutter's own term.
double CalculVoletAvecReseaux(double termeLibre, uint8_t mode, LstXMLSousComposant &lignes, uint8_t position,
                              bool pDetails, TReseau &reseauGrille, TReseau &reseauConduit, int32_t P, int32_t L,
                              uint8_t codeGrille, double Q, double DY, double DX, const TContexteReseau &contexte)
{
    // Sizes are truncated toward zero and never negative: DY 612.7 gives 612, and DY -3 gives 0.
    const uint32_t hauteur = static_cast<uint32_t>(std::max(0.0, std::trunc(DY)));
    const uint32_t largeur = static_cast<uint32_t>(std::max(0.0, std::trunc(DX)));
    long double G = 0.0L, C = 0.0L, J = 0.0L;
    // Only mode 2 costs the networks and the junction. In any other mode the total is the
    // shutter's own term plus the grille.
    if (mode == 2) {
        // The sections are spread first, so the last component holds its real section before it is
        // copied into the arrival.
        VerificationTransformation(reseauGrille);
        const TComposant *dernier = reseauGrille.Liste.GetItem(reseauGrille.Liste.Count() - 1);
        // When no last component is found, or it has neither height nor width, the grille network
        // ends at the shutter's size.
        if (!dernier || (dernier->Hauteur == 0 && dernier->Largeur == 0)) {
            reseauGrille.Arrivee.Hauteur = hauteur;
            reseauGrille.Arrivee.Largeur = largeur;
        } else {
            reseauGrille.Arrivee.Hauteur = dernier->Hauteur;
            reseauGrille.Arrivee.Largeur = dernier->Largeur;
        }
        G = CalculPDCReseauRaccordement(reseauGrille, pDetails, -1, -1, lignes, contexte);

        reseauConduit.Arrivee.Hauteur = hauteur;
        reseauConduit.Arrivee.Largeur = largeur;
        // Position 0 gives P as the starting depth and position 1 gives L as the starting width,
        // so each network costs a starting transformation against it. Any other position costs
        // neither the conduit nor the junction.
        if (position == 0)
            C = CalculPDCReseauRaccordement(reseauConduit, pDetails, -1, P, lignes, contexte);
        else if (position == 1)
            C = CalculPDCReseauRaccordement(reseauConduit, pDetails, L, -1, lignes, contexte);

        if (position == 0 || position == 1) {
            // The entry runs in the depth when the side given exceeds DX. With position 0, P 700
            // and DX 600, the entry height is the conduit start's width; otherwise it is L.
            const bool entreeDansLaProfondeur = position == 0 ? P > DX : L > DX;
            const long double hauteurEntree = entreeDansLaProfondeur ? reseauConduit.Depart.Largeur : L;
            J = PDCJonctionLaterale(0, P, L, Q, reseauConduit.Depart.Hauteur, hauteurEntree);
        }
    }
    const long double R = PdcGrilleZobu(codeGrille, Q);
    const long double total = termeLibre + C + G + R + J;
    // The networks already wrote their own lines. Only the grille and the junction are written
    // here, and only when positive.
    if (R > 0.0L)
        AjouteXMLSousComposant(lignes, QStringLiteral("Grille"), R);
    if (J > 0.0L)
        AjouteXMLSousComposant(lignes, QStringLiteral("Coude Aéraulique"), J);
    return total < 0.0L ? 0.0 : static_cast<double>(total);
}

} // namespace

TContexteReseau ContexteReseauEnCours() { return {TypeColonneEnCours, &Lst_Grilles()}; }

// Walks the list, carrying a family and a section from Depart. A transformation (nature 2) or an
// outlet (nature 4) sets new ones, and every other component is overwritten with them. For
// example, take Depart 200 x 300 rectangular, a run, a change to diameter 250, then a bend: the
// run gets 200 x 300, and the bend gets family 1 and diameter 250.
void VerificationTransformation(TReseau &pReseau)
{
    int32_t famille = pReseau.Depart.Famille;
    uint32_t hauteur = pReseau.Depart.Hauteur;
    uint32_t largeur = pReseau.Depart.Largeur;
    uint32_t diametre = pReseau.Depart.Diametre;
    for (TComposant *c : pReseau.Liste) {
        if (c->Nature == 2 || c->Nature == 4) {
            famille = c->Famille;
            if (famille == 0) {
                hauteur = c->Hauteur;
                largeur = c->Largeur;
            } else if (famille == 1) {
                diametre = c->Diametre;
            }
            continue;
        }
        c->Famille = famille;
        if (famille == 0) {
            c->Hauteur = hauteur;
            c->Largeur = largeur;
        } else if (famille == 1) {
            c->Diametre = diametre;
        }
    }
}

void DispositionEditeurReseau(TReseau &pReseau, uint8_t mode)
{
    // Modes 0 to 3 force both ends rectangular before the sections are spread.
    if (mode <= 3) {
        pReseau.Depart.Famille = 0;
        pReseau.Arrivee.Famille = 0;
    }
    VerificationTransformation(pReseau);
}

long double PDCDepartArrivee(const TReseau &pReseau, int32_t pLarg, int32_t pProf)
{
    // The new width is pLarg, else pProf, else 0, and the height stays. With H 200, W 300 and d
    // 250, 0.05 m² is below 0.06, so the drop is convergent. An equal or larger section is costed
    // as divergent, both at 45 degrees.
    const long double d = pLarg != -1 ? pLarg : (pProf != -1 ? pProf : 0);
    const long double H = pReseau.Depart.Hauteur;
    const long double W = pReseau.Depart.Largeur;
    const long double ancienne = H * W * 1.0e-6L;
    const long double nouvelle = H * d * 1.0e-6L;
    const long double Q = pReseau.Debit;
    const long double p = nouvelle < ancienne ? PDCConvergent(Q, 0, d, H, W, H, 45) : PDCDivergent(Q, 0, d, H, W, H, 45);
    return Arrondi(2, p);
}

long double PDCTransformationArrivee(const TReseau &pReseau)
{
    // Runs from the last component, or from Depart when the list is empty, to the arrival.
    const TComposant &avant = Precedent(pReseau, pReseau.Liste.Count());
    return Arrondi(2, ChangementDeSection(avant, pReseau.Arrivee, pReseau.Debit));
}

long double CalculPDCReseauRaccordement(TReseau &pReseau, bool /*pDetails*/, int32_t pLarg, int32_t pProf,
                                        LstXMLSousComposant &lignes, const TContexteReseau &contexte)
{
    // The network itself is changed here: its components take the spread sections before any term
    // is costed.
    VerificationTransformation(pReseau);
    const long double Q = pReseau.Debit;
    long double total = 0.0L;
    // The starting transformation is costed only when exactly one of pLarg and pProf is given.
    // Both -1, or both given, skip it.
    if ((pLarg != -1) != (pProf != -1)) {
        const long double p = PDCDepartArrivee(pReseau, pLarg, pProf);
        total += p;
        if (p > 0.0L)
            LigneDimensions(lignes, QStringLiteral("Transformation"), pReseau.Depart, p);
    }
    for (int i = 0; i < pReseau.Liste.Count(); ++i) {
        const TComposant &c = *pReseau.Liste.GetItem(i);
        long double p = 0.0L;
        QString titre;
        bool avecDimensions = true;
        bool ligneMemeNulle = false;
        switch (c.Nature) {
        case 0: {
            const int32_t longueur = StrToIntSansErreur(c.Caracteristique);
            titre = QStringLiteral("Linéaire");
            if (c.Famille == 0)
                p = PDCLineaireRectangulaire(Q, c.Hauteur, c.Largeur, longueur);
            else if (c.Famille == 1)
                p = PDCLineaireCirculaire(Q, c.Diametre, longueur);
            break;
        }
        case 1: {
            titre = QStringLiteral("Coude");
            const QString &k = c.Caracteristique;
            if (c.Famille == 0) {
                // In a rectangular duct "01" is a bend with vanes, "00" a 90-degree bend and "1" a
                // 45-degree bend. A round bend takes "01" as 90 degrees too. Any other code costs
                // nothing and writes no line.
                if (k == QLatin1String("01"))
                    p = PDCCoudeRectangulaireAubes(Q, c.Hauteur, c.Largeur);
                else if (k == QLatin1String("00"))
                    p = PDCCoudeRectangulaire(Q, 90, c.Hauteur, c.Largeur);
                else if (k == QLatin1String("1"))
                    p = PDCCoudeRectangulaire(Q, 45, c.Hauteur, c.Largeur);
            } else if (c.Famille == 1) {
                if (k == QLatin1String("00") || k == QLatin1String("01"))
                    p = PDCCoudeCirculaire(Q, 90, c.Diametre);
                else if (k == QLatin1String("1"))
                    p = PDCCoudeCirculaire(Q, 45, c.Diametre);
            }
            break;
        }
        case 2:
            titre = QStringLiteral("Transformation");
            p = ChangementDeSection(Precedent(pReseau, i), c, Q);
            break;
        case 3:
            titre = QStringLiteral("Spécial");
            avecDimensions = false;
            p = PDCCoefficientK(Q, StrToFloatSansErreur(c.Caracteristique));
            break;
        case 4: {
            const QString &code = c.Caracteristique;
            const uint8_t type = contexte.TypeColonne;
            const TLstGrilles vide;
            // Without a grille list in the context, an empty one is searched.
            const TLstGrilles &grilles = contexte.Grilles ? *contexte.Grilles : vide;
            if (code == QLatin1String("0")) {
                titre = QStringLiteral("KH 514 Standard");
                // Width and height are in m, less 0.04 and 0.14. A 500 x 600 outlet gives l = h =
                // 0.46, and with Q 1000 the drop is 0.5015 / 0.2116², about 11.2.
                const long double l = c.Largeur / 1000.0L - 0.04L;
                const long double h = c.Hauteur / 1000.0L - 0.14L;
                p = CalculGarde::Div(5.015e-7L * Q * Q, (l * h) * (l * h));
            } else if (code == QLatin1String("1")) {
                titre = QStringLiteral("KVK 387 Standard");
                p = PDCGrilleExterieure(grilles, titre, c.Hauteur, c.Largeur, pReseau.Debit, type);
            } else if (code == QLatin1String("2")) {
                titre = QStringLiteral("KM 512 Standard");
                p = PDCGrilleExterieure(grilles, titre, c.Diametre, c.Diametre, pReseau.Debit, type);
            } else if (code == QLatin1String("3")) {
                titre = QStringLiteral("Sortie de Toit Standard Ardoise");
                p = PDCSortieDeToit(titre, static_cast<int32_t>(c.Diametre), pReseau.Debit, type);
            } else if (code == QLatin1String("4")) {
                titre = QStringLiteral("Sortie de Toit Standard Tuile");
                p = PDCSortieDeToit(titre, static_cast<int32_t>(c.Diametre), pReseau.Debit, type);
            } else if (code == QLatin1String("5")) {
                titre = QStringLiteral("Visiere pare-pluie");
                // No drop, but a line is written all the same.
                ligneMemeNulle = true;
            }
            break;
        }
        default:
            break;
        }
        total += p;
        // Every term is added to the total; a line is written only for a positive term or the
        // visor.
        if (p > 0.0L || ligneMemeNulle) {
            if (avecDimensions)
                LigneDimensions(lignes, titre, c, p);
            else
                AjouteXMLSousComposant(lignes, titre, p);
        }
    }
    const long double arrivee = PDCTransformationArrivee(pReseau);
    total += arrivee;
    if (arrivee > 0.0L)
        LigneDimensions(lignes, QStringLiteral("Transformation"), pReseau.Arrivee, arrivee);
    return Arrondi(2, total);
}

long double CalculPDCReseauRaccordement(TReseau &pReseau, bool pDetails, int32_t pLarg, int32_t pProf,
                                        LstXMLSousComposant &pSousComposants)
{
    // Same calculation, with the current study's column type and grilles.
    return CalculPDCReseauRaccordement(pReseau, pDetails, pLarg, pProf, pSousComposants, ContexteReseauEnCours());
}

QString ComposantIlisible(const TReseau &pReseau)
{
    // Only the first unreadable component is reported, numbered from 1. Only run lengths and
    // special coefficients are checked. .arg(i + 1) fills %1, then the nature and the fault fill
    // %2 and %3, and the fault's own %1 takes the text as typed.
    for (int i = 0; i < pReseau.Liste.Count(); ++i) {
        const TComposant &c = *pReseau.Liste.GetItem(i);
        QString nature, defaut;
        if (c.Nature == 0) {
            nature = QStringLiteral("Linéaire");
            int longueur = 0;
            if (!EssaieStrToInt(c.Caracteristique, longueur))
                defaut = QStringLiteral("sa longueur « %1 » n'est pas un nombre entier de millimètres");
            else if (longueur < 0)
                defaut = QStringLiteral("sa longueur « %1 » est négative");
        } else if (c.Nature == 3) {
            nature = QStringLiteral("Spécial");
            double K = 0.0;
            if (!EssaieStrToFloat(c.Caracteristique, K))
                defaut = QStringLiteral("son coefficient K « %1 » n'est pas un nombre");
            else if (K < 0.0)
                defaut = QStringLiteral("son coefficient K « %1 » est négatif");
        }
        if (!defaut.isEmpty())
            return QStringLiteral("Le composant %1 du réseau (« %2 ») ne peut pas être calculé : %3. Corrigez-le "
                                  "dans la gestion des raccordements.")
                .arg(i + 1)
                .arg(nature, defaut.arg(c.Caracteristique));
    }
    return QString();
}

TResultatReseau CalculeReseau(TReseau &pReseau, bool pDetails, int32_t pLarg, int32_t pProf,
                              LstXMLSousComposant &pSousComposants, const TContexteReseau &contexte)
{
    TResultatReseau resultat;
    // The drop is computed whatever the check finds; the error text is only attached beside it.
    resultat.Pdc = CalculPDCReseauRaccordement(pReseau, pDetails, pLarg, pProf, pSousComposants, contexte);
    resultat.Erreur = ComposantIlisible(pReseau);
    return resultat;
}

double CalculPDCVoletTunnel(int32_t X, int32_t Y, uint8_t mode, LstXMLSousComposant &lignes, uint8_t position,
                            bool pDetails, TReseau &reseauGrille, TReseau &reseauConduit, int32_t P, int32_t L,
                            uint8_t codeGrille, double v, double Q, double DY, double DX,
                            const TContexteReseau &contexte)
{
    // Free and outer sections in m². With DX = DY = 600 and X = Y = 200, S1 = 0.36 and S2 = 0.64,
    // and the ratio 0.5625 cubed is about 0.178. With v = 2, (3600 x 2 / 6680)² is about 1.162, so
    // F is about 0.207.
    const long double S1 = DX * DY / 1.0e6;
    const long double S2 = (X + DX) * (Y + DY) / 1.0e6;
    const long double rapport = CalculGarde::Div(S1, S2);
    // A zero outer section gives 0 outright.
    const long double F = S2 == 0.0L ? 0.0L : rapport * rapport * rapport * CalculGarde::Carre(3600.0L * v / 6680.0L);
    return CalculVoletAvecReseaux(static_cast<double>(F), mode, lignes, position, pDetails, reseauGrille,
                                  reseauConduit, P, L, codeGrille, Q, DY, DX, contexte);
}

double CalculPDCVoletPlafond(const TVolet &volet, int32_t /*X*/, int32_t /*Y*/, uint8_t mode,
                             LstXMLSousComposant &lignes, uint8_t position, bool pDetails, TReseau &reseauGrille,
                             TReseau &reseauConduit, int32_t P, int32_t L, uint8_t codeGrille, double /*vitesse*/,
                             double Q, double DY, double DX, const TContexteReseau &contexte)
{
    double K = 0.0;
    // K comes from the row whose height equals DY and the column whose width equals DX, both
    // matched exactly. A later match overwrites an earlier one, and no match leaves K, and so the
    // term, at 0. Only columns present in both vectors are read.
    for (const TPassage_Libre &pl : volet.Passage_Libre) {
        if (static_cast<double>(pl.Hauteur) != DY)
            continue;
        const std::size_t n = std::min(pl.Largeur.size(), pl.CoefK.size());
        for (std::size_t i = 0; i < n; ++i)
            if (static_cast<double>(pl.Largeur[i]) == DX)
                K = pl.CoefK[i];
    }
    // Speed in m/s: 720 m³/h through 400 x 500 mm is 0.2 / 0.2 = 1, so with K 1.5 the term is 1.5.
    const long double vp = CalculGarde::Div(Q / 3600.0L, DX / 1000.0L * DY / 1000.0L);
    const long double F = K * vp * vp;
    return CalculVoletAvecReseaux(static_cast<double>(CalculGarde::Fini(F)), mode, lignes, position, pDetails,
                                  reseauGrille, reseauConduit, P, L, codeGrille, Q, DY, DX, contexte);
}
