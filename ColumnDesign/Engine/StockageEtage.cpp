/*
 * Writes a chosen catalogue product into every floor of a given number, or a fan or outlet into
 * the fan rows. StockDonneesVolet first sets the nature on each matching floor. Then, for a valid
 * catalogue row, it branches on that nature to fill the article code and the fields
 * ValeursCommunes shares, and resizes the network ends for Zobu and Hovimat. The flow-clearing
 * helpers wipe computed flows that no longer match what is stored.
 */
#include "ColumnDesign/Engine/StockageEtage.h"

#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ElementsEtage.h"

namespace {

// FormatVentil takes the leaf count, just as NombreVantail does.
void ValeursCommunes(TEtage &e, const TVolet &v, int32_t indiceVolet, uint8_t nbVantail, uint32_t dimX,
                     uint32_t dimY, double pdc, double section)
{
    e.SetLibelle(v.Designation);
    e.ComposantPose = true;
    e.IndiceVolet = indiceVolet;
    e.NombreVantail = nbVantail;
    e.FormatVentil = nbVantail;
    e.Pdc = pdc;
    e.Section = section;
    e.CodeArticleQWA = v.Code_Article_QWA;
    e.CodeArticleCC = v.Code_Article_CC;
    e.DimensionX = dimX;
    e.DimensionY = dimY;
}

// Both ends of the shutter's two runs take its size. The components between
// them, and the ends' section families, keep what the network editor stored:
// the calculations lay each run out on a copy of their own.
void DimensionsReseauxZobu(TEtage &e, uint32_t dimX, uint32_t dimY)
{
    for (TReseau *r : {&e.ReseauConduitZobu, &e.ReseauZobuGrille})
        for (TComposant *c : {&r->Depart, &r->Arrivee}) {
            c->Largeur = dimX;
            c->Hauteur = dimY;
        }
}

} // namespace

bool StockDonneesVolet(TColonne &colonne, const TLstVolets &volets, uint8_t pNature, int8_t pIndiceEtage,
                       int32_t pIndiceVolet, uint8_t pNbVantail, uint32_t pDimX, uint32_t pDimY, double pPdc,
                       double pSection, int32_t pFamilleVolet, bool affichageEnCours)
{
    // An index outside the catalogue yields no shutter. Matching floors still get the nature and
    // lose AutoChange, but nothing is stored and the result stays false.
    const TVolet *volet = (pIndiceVolet >= 0 && pIndiceVolet < static_cast<int32_t>(volets.size()))
        ? &volets[static_cast<std::size_t>(pIndiceVolet)]
        : nullptr;
    bool stocke = false;
    for (TEtage *etage : colonne) {
        TEtage &e = *etage;
        if (e.NumEtage != pIndiceEtage)
            continue;
        e.Nature = pNature;
        OublieReseauxNonEnregistres(e);
        e.AutoChange = 0;
        if (!volet)
            continue;
        switch (pNature) {
        case NatureVolet:
            // Leaving through continue skips stocke and the flow reset for this floor, even though
            // its nature has already been changed.
            if (e.FamilleVolet != 0 && e.FamilleVolet != 1)
                continue;
            e.CodeArticle = volet->Code_Article;
            ValeursCommunes(e, *volet, pIndiceVolet, pNbVantail, pDimX, pDimY, pPdc, pSection);
            // The Krabel defaults apply only when going from family 0 to family 1. The old family
            // is tested here, before FamilleVolet is overwritten below.
            if (e.FamilleVolet == 0 && pFamilleVolet == 1) {
                e.Grille = 1;
                e.DegreCoupeFeu = 1;
                e.Mecanisme = 0;
                e.Motorisation = 0;
            }
            e.FamilleVolet = pFamilleVolet;
            break;
        case NatureZobu:
            // The article code is found by height, then by width index. The last match wins, and
            // with no match the floor keeps its previous code.
            for (const TPassage_Libre &p : volet->Passage_Libre) {
                if (p.Hauteur != pDimY)
                    continue;
                for (std::size_t j = 0; j < p.Largeur.size(); ++j)
                    if (p.Largeur[j] == pDimX && static_cast<qsizetype>(j) < p.CodeArticle.size())
                        e.CodeArticle = p.CodeArticle.at(static_cast<qsizetype>(j));
            }
            ValeursCommunes(e, *volet, pIndiceVolet, pNbVantail, pDimX, pDimY, pPdc, pSection);
            DimensionsReseauxZobu(e, pDimX, pDimY);
            break;
        case NatureHovimat:
            e.CodeArticle = volet->Code_Article;
            ValeursCommunes(e, *volet, pIndiceVolet, pNbVantail, pDimX, pDimY, pPdc, pSection);
            DimensionsReseauxZobu(e, pDimX, pDimY);
            break;
        case NatureOuvrant:
            e.CodeArticle = volet->Code_Article;
            ValeursCommunes(e, *volet, pIndiceVolet, pNbVantail, pDimX, pDimY, pPdc, pSection);
            break;
        // Any other nature only has its nature set above.
        default:
            continue;
        }
        stocke = true;
        // Flows are cleared only on floors where a product was actually stored.
        if (!affichageEnCours) {
            e.DebitOptimise = 0;
            e.DebitOptimisePetiteVitesse = 0;
            e.DebitDeFuite = 0.0;
            e.DebitDeFuitePetiteVitesse = 0.0;
        }
    }
    return stocke;
}

// Opening rows are cleared too. The trial leaks and error flags that EffaceResultatsDebitsReels
// also clears are kept here.
void EffaceDebitsReels(TColonne &colonne)
{
    for (TEtage *e : colonne) {
        if (e->Nature == NatureTourelle || e->Nature == NatureDefaut)
            continue;
        e->DebitOptimise = 0;
        e->DebitOptimisePetiteVitesse = 0;
        e->DebitDeFuite = 0.0;
        e->DebitDeFuitePetiteVitesse = 0.0;
    }
}

void EffaceResultatsDebitsReels(TEtage &e)
{
    e.DebitDeFuite = e.DebitDeFuitePetiteVitesse = 0.0;
    e.DebitDeFuiteTemp = e.DebitDeFuitePetiteVitesseTemp = 0.0;
    e.DebitOptimise = e.DebitOptimisePetiteVitesse = 0;
    e.ErreurDebitOptimise = e.ErreurDebitOptimisePetiteVitesse = 0;
}

TEtage *StockDonneesTourelle(TColonne &colonne, int8_t pIndiceEtage, const QString &pCodeArticle,
                             const QString &pLibelle, uint8_t pFormat, uint32_t pPression)
{
    TEtage *dernier = nullptr;
    for (TEtage *e : colonne) {
        if (e->NumEtage != pIndiceEtage || e->Nature != NatureTourelle)
            continue;
        e->ComposantPose = true;
        // This test runs before FormatVentil is replaced. A row that already held an outlet
        // (format 1 to 3) keeps its AutoChange flag; any other row has the flag cleared.
        if (e->FormatVentil != 1 && e->FormatVentil != 2 && e->FormatVentil != 3)
            e->AutoChange = 0;
        e->SetLibelle(pLibelle);
        e->CodeArticle = pCodeArticle;
        e->FormatVentil = pFormat;
        e->Pdc = pPression;
        // Every matching row is written; the pointer returned is the last matching row in the
        // column's order.
        dernier = e;
    }
    return dernier;
}
