/*
 * Prices the Italian ventilation systems into a TDevisIT quote. SetPrix empties the result text
 * and the quote's articles, then runs the system's ValidationProjet; any code other than -1
 * becomes the text from MessageValidation and no article is added, while -1 lets AjouteArticles
 * fill the quote. Each system (extractor, single flow, double flow, Zifa) has its own validation
 * codes and article rules. The extractor and Zifa write priced lines from their tariff tables
 * through nouvelle; single and double flow pass code and quantity pairs to the quote's
 * ajouteArticle, where repeated codes add up. The double-flow machine comes from surface,
 * installation and the premium choice.
 */
#include "CloudServices/Engine/Ws/SystemesIT.h"

#include "CloudServices/Engine/Ws/DevisIT.h"

#include <initializer_list>
#include <utility>

namespace {
// Both bounds are inclusive: dans(7, 0, 7) is true and dans(-1, 0, 3) is false.
bool dans(int valeur, int min, int max) { return valeur >= min && valeur <= max; }

// Replaces every %d with the limit, so maximum("Camere : massimo = %d", 5) gives "Camere : massimo
// = 5"; the text is read as UTF-8, which keeps the "m²" of the double-flow messages.
QString maximum(const char *texte, int limite) { return QString::fromUtf8(texte).replace(QStringLiteral("%d"), QString::number(limite)); }

// Shared by the extractor's code 3 and the single flow's code 4, both returned when the supply
// terminal count differs from the count of their mountings.
const QString kImmissions = QStringLiteral("Numero immissioni non corrispondente");

// Adds (code, quantity) pairs through ajouteArticle: equal codes add up.
void ajoute(TDevisIT &devis, std::initializer_list<std::pair<const char *, int>> articles)
{
    for (const auto &[code, quantite] : articles)
        devis.ajouteArticle(QString::fromLatin1(code), quantite);
}

// Appends a new line, never merged with another.
void nouvelle(TDevisIT &devis, const QString &code, int quantite, double prixTarif, const char *description)
{
    // The price is stored as given; every caller here passes quantity times unit price, so it is
    // the total of the line.
    auto a = std::make_unique<TArticleIT>();
    a->FCode = code;
    a->FQuantite = quantite;
    a->FPrixTarif = prixTarif;
    a->FDescription = QString::fromUtf8(description);
    devis.Articles.push_back(std::move(a));
}
} // namespace

void TSystemeIT::SetPrix(TDevisIT &devis, QString &resultat)
{
    // Both are cleared first, so a rejected project leaves an empty quote and no text from an
    // earlier call.
    resultat.clear();
    devis.Articles.clear();
    // -1 means valid. A code with no message (such as the codes returned when nothing is selected)
    // gives an empty result and an empty quote.
    const int code = ValidationProjet();
    if (code >= 0)
        resultat = MessageValidation(code);
    else
        AjouteArticles(devis);
}

void TSystemeIT::SetPrix(QString &resultat) { SetPrix(DevisCourantIT(), resultat); }

// Extractor ------------------------------------------------------------------

void TSystemeVmcMonoIT::CalculerDonnees()
{
    // One extraction terminal per bathroom plus one for the kitchen: 2 bathrooms and a kitchen
    // give 3, stored in both entries.
    const int n = FNombreDeBains + (FCuisine ? 1 : 0);
    FDonneesExtraction = {n, n};
    const int cadre = FMontageSoufflageCadre, boite = FMontageSoufflageBoite, mural = FMontageSoufflageMural;
    // Nine entries built from the three mounting counts; the ninth keeps its previous value.
    FDonneesSoufflage = {cadre, boite, mural, cadre, mural, mural, mural, mural, FDonneesSoufflage[8]};
}

int TSystemeVmcMonoIT::ValidationProjet() const
{
    // Nothing selected at all; MessageValidation has no text for 4, so SetPrix returns an empty
    // result.
    if (FNombreDeBains == 0 && !FCuisine && FNombreDeChambres == 0 && !FSejourSup35m2)
        return 4;
    // Checks run in this order and the first failure decides the code.
    if (!dans(FNombreDeBains, 0, 3))
        return 0;
    if (!dans(FNombreDeChambres, 0, 5))
        return 1;
    if (!dans(FMontageSoufflageCadre, 0, 7) || !dans(FMontageSoufflageBoite, 0, 7) || !dans(FMontageSoufflageMural, 0, 7))
        return 2;
    if (NombreDeBouchesDeSoufflage() != NombreDeMontagesDeBouchesDeSoufflage())
        return 3;
    return -1;
}

QString TSystemeVmcMonoIT::MessageValidation(int code) const
{
    switch (code) {
    case 0:
        return maximum("Bagni : massimo = %d", 3);
    case 1:
        return maximum("Camere : massimo = %d", 5);
    case 2:
        return maximum("Installazione : massimo = %d", 7);
    case 3:
        return kImmissions;
    default:
        return QString();
    }
}

void TSystemeVmcMonoIT::AjouteArticles(TDevisIT &devis)
{
    // Runs first so that FDonneesExtraction matches the current bathroom and kitchen counts.
    CalculerDonnees();
    const TTarifsVmcMonoIT &t = TarifsVmcMonoIT();
    const auto &p = t.prixSoufflage;
    const int n = FDonneesExtraction[0];
    if (n > 0) {
        nouvelle(devis, t.codesExtraction[0], n, n * t.prixExtraction[0],
                 "VMC Ozmu 100 I: estrattore monofase autonomo per installazione a parete");
        nouvelle(devis, t.codesExtraction[1], n, n * t.prixExtraction[1],
                 "QIR: griglia per esterno in materiale termoplastico");
    }
    const int cadre = FMontageSoufflageCadre, boite = FMontageSoufflageBoite, mural = FMontageSoufflageMural;
    // Frame and box mountings share one line with code "-"; a box costs p[1] and a frame p[1] +
    // p[3]. With 2 frames and 1 box the quantity is 3 and the price p[1] + 2 × (p[1] + p[3]).
    if (cadre + boite > 0)
        nouvelle(devis, QStringLiteral("-"), cadre + boite, boite * p[1] + cadre * (p[1] + p[3]),
                 "Yorbe: bocchetta di ingresso aria autoregolabile (installazione ad infisso o cassonetto)");
    if (mural > 0) {
        const auto &c = t.codesSoufflage;
        // The code joins five soufflage codes with ';' in the order 2, 4, 7, 5, 6; each wall
        // mounting costs the sum of prices 2, 4, 5, 6 and 7.
        nouvelle(devis, QStringLiteral("%1;%2;%3;%4;%5").arg(c[2], c[4], c[7], c[5], c[6]), mural,
                 mural * (p[2] + p[4] + p[5] + p[6] + p[7]),
                 "KUZ: bocchetta di ingresso aria autoregolabile (installazione a parete)");
    }
}

// Single flow ----------------------------------------------------------------

int TSystemeSempliceFlussoIT::ValidationProjet() const
{
    // Nothing selected. Codes 1 and 5 have no message, so this case gives an empty result.
    if (FNombreDeBainsFenetres == 0 && FNombreDeChambres == 0 && !FSejourSup35m2)
        return 5;
    if (!dans(FNombreDeBainsFenetres, 0, 3))
        return 0;
    if (!dans(FNombreDeChambres, 0, 5))
        return 2;
    if (!dans(FMontageSoufflageCadre, 0, 7) || !dans(FMontageSoufflageBoite, 0, 7) || !dans(FMontageSoufflageMural, 0, 7))
        return 3;
    if (NombreDeBouchesDeSoufflage() != NombreDeMontagesDeBouchesDeSoufflage())
        return 4;
    return -1;
}

QString TSystemeSempliceFlussoIT::MessageValidation(int code) const
{
    switch (code) {
    case 0:
        return maximum("Bagni finestrati : massimo = %d", 3);
    case 2:
        return maximum("Camere : massimo = %d", 5);
    case 3:
        return maximum("Installazione : massimo = %d", 7);
    case 4:
        return kImmissions;
    default:
        return QString();
    }
}

void TSystemeSempliceFlussoIT::AjouteArticles(TDevisIT &devis)
{
    const int b = FNombreDeBainsFenetres;
    // The premium choice only changes the machine code; the other two items are always added.
    ajoute(devis, {{FPremium ? "11033059" : "11026034", 1}, {"22599825", 10}, {"11033016", 1}});
    if (FTypeDistrib) {
        ajoute(devis, {{"11091116", 1}, {"11091942", 2}});
        if (b > 0)
            ajoute(devis, {{"11022156", b}, {"11127885", b}, {"11023046", b}, {"11091989", 2 * b}, {"11022074", b}});
        ajoute(devis, {{"11022157", 1}, {"11091990", 1}, {"11091989", 2}, {"11091997", 1}});
    } else {
        if (b > 0)
            ajoute(devis, {{"11022156", b}, {"11022074", b}, {"11033011", b}, {"22599801", 10 * b}});
        ajoute(devis, {{"11022157", 1}, {"11033007", 1}, {"11033010", 1}, {"22599803", 10}});
    }
    // Type 0 and 1 each add one item; any other type adds none.
    if (FTypeExpulsion == 0)
        ajoute(devis, {{"11052241", 1}});
    else if (FTypeExpulsion == 1)
        ajoute(devis, {{"11094892", 1}});
    // Frame and box mountings use the same two items, so their counts are summed.
    if (const int c = FMontageSoufflageCadre + FMontageSoufflageBoite; c > 0)
        ajoute(devis, {{"11014060", c}, {"11011988", c}});
    if (const int w = FMontageSoufflageMural; w > 0)
        ajoute(devis, {{"11014254", w}, {"11014261", w}, {"11014259", w}, {"11014121", w}, {"11014262", w}});
}

// Double flow ----------------------------------------------------------------

int TSystemeDoppioFlussoIT::DebitExtraction() const
{
    // Flow in the same units for every term: 1 windowless bathroom, 2 windowed and a kitchen give
    // 60 + 60 + 60 = 180.
    return 60 * FNombreDeBainsSansFenetres + 30 * FNombreDeBainsFenetres + (FCuisine ? 60 : 0);
}

int TSystemeDoppioFlussoIT::DebitSoufflage() const
{
    return 30 * (FNombreDeChambres + FNombreDeChambresParentales) + (FSejourSup35m2 ? 60 : 0);
}

int TSystemeDoppioFlussoIT::NombreDeBouchesDeSoufflage() const
{
    return FNombreDeChambres + FNombreDeChambresParentales + (FSejourSup35m2 ? 1 : 0);
}

int TSystemeDoppioFlussoIT::NombreDeBouchesDExtraction() const
{
    return FNombreDeBainsFenetres + FNombreDeBainsSansFenetres + (FCuisine ? 1 : 0);
}

int TSystemeDoppioFlussoIT::NombrePlenumsExtraction() const
{
    // Plenums are only counted for duct type 3; a windowless bathroom and the kitchen each need
    // two.
    if (FTypeConduit != 3)
        return 0;
    return FNombreDeBainsFenetres + 2 * FNombreDeBainsSansFenetres + (FCuisine ? 2 : 0);
}

int TSystemeDoppioFlussoIT::NombrePlenumsSoufflage() const
{
    if (FTypeConduit != 3)
        return 0;
    // Parental bedrooms and a living room over 35 m² count two plenums each: 3 bedrooms, 1
    // parental room and the large living room give 3 + 2 + 2 = 7.
    return FNombreDeChambres + 2 * FNombreDeChambresParentales + (FSejourSup35m2 ? 2 : 0);
}

int TSystemeDoppioFlussoIT::Machine() const
{
    // Rows: up to 100 m², 101 to 180, 181 to 300; columns: installation 0
    // or 1 standard, premium, installation 2 standard, premium.
    static constexpr int kMachines[3][4] = {{2, 5, 14, 14}, {0, 3, 8, 9}, {1, 4, 11, 12}};
    // -1 for a surface above 300 or an installation other than 0, 1 or 2.
    int ligne;
    if (FSurface <= 100)
        ligne = 0;
    else if (FSurface <= 180)
        ligne = 1;
    else if (FSurface <= 300)
        ligne = 2;
    else
        return -1;
    int colonne;
    if (FInstallation == 0 || FInstallation == 1)
        colonne = 0;
    else if (FInstallation == 2)
        colonne = 2;
    else
        return -1;
    // Premium moves one column right: surface 150, installation 2 and premium give row 1, column
    // 3, machine 9.
    return kMachines[ligne][colonne + (FPremium ? 1 : 0)];
}

int TSystemeDoppioFlussoIT::ValidationProjet() const
{
    // Nothing selected; code 5 has no message, so the result stays empty.
    if (FNombreDeBainsFenetres == 0 && FNombreDeBainsSansFenetres == 0 && !FCuisine && FNombreDeChambres == 0
        && FNombreDeChambresParentales == 0 && !FSejourSup35m2)
        return 5;
    // Only a negative surface is rejected here; a surface above 300 passes, but then Machine()
    // gives -1 and AjouteArticles adds nothing.
    if (FSurface < 0)
        return 0;
    if (!dans(FNombreDeBainsFenetres, 0, 5))
        return 1;
    if (!dans(FNombreDeBainsSansFenetres, 0, 3))
        return 2;
    if (!dans(FNombreDeChambresParentales, 0, 4))
        return 3;
    if (!dans(FNombreDeChambres, 0, 6))
        return 4;
    return -1;
}

QString TSystemeDoppioFlussoIT::MessageValidation(int code) const
{
    switch (code) {
    case 0:
        return maximum("Metratura : minimo = %d m²", 0);
    case 1:
        return maximum("Bagni finestrati : massimo = %d", 5);
    case 2:
        return maximum("Bagni ciechi : massimo = %d", 3);
    case 3:
        return maximum("Camere > 10 m² : massimo = %d", 4);
    case 4:
        return maximum("Camere < 10 m² : massimo = %d", 6);
    default:
        return QString();
    }
}

void TSystemeDoppioFlussoIT::AjouteArticles(TDevisIT &devis)
{
    const int machine = Machine();
    // Leaves the quote empty: no terminals or distribution are added without a machine.
    if (machine < 0)
        return;
    // Every value in kMachines has a case below; each machine line also brings 10 of 22599885.
    switch (machine) {
    case 0:
        ajoute(devis, {{"11023310", 1}, {"11023065", 1}, {"11023209", 4}, {"22599885", 10}});
        break;
    case 1:
        ajoute(devis, {{"11023314", 1}, {"11023065", 1}, {"11023209", 4}, {"22599885", 10}});
        break;
    case 2:
        ajoute(devis, {{"11023453", 1}, {"11023065", 1}, {"22599885", 10}});
        break;
    case 3:
        ajoute(devis, {{"11023312", 1}, {"22599885", 10}});
        break;
    case 4:
        ajoute(devis, {{"11023316", 1}, {"22599885", 10}});
        break;
    case 5:
        ajoute(devis, {{"11023455", 1}, {"22599885", 10}});
        break;
    case 8:
        ajoute(devis, {{"11023473", 1}, {"11023479", 1}, {"11023483", 1}, {"22599885", 10}});
        break;
    case 9:
        ajoute(devis, {{"11023474", 1}, {"11023479", 1}, {"11023483", 1}, {"22599885", 10}});
        break;
    case 11:
        ajoute(devis, {{"11023475", 1}, {"11023479", 1}, {"11023483", 1}, {"22599885", 10}});
        break;
    case 12:
        ajoute(devis, {{"11023476", 1}, {"11023479", 1}, {"11023483", 1}, {"22599885", 10}});
        break;
    case 14:
        ajoute(devis, {{"11027120", 1}, {"22599885", 10}});
        break;
    default:
        break;
    }

    // Supply terminals.
    if (const int r = FNombreDeChambres + FNombreDeChambresParentales; r > 0) {
        if (FTypeBoucheSoufflage == 0) {
            if (FSejourSup35m2)
                ajoute(devis, {{"11022157", 1}, {"11091995", 1}});
            ajoute(devis, {{"11022156", r}, {"11127885", r}, {"11023046", r}});
        } else if (FTypeBoucheSoufflage == 1) {
            if (FSejourSup35m2)
                ajoute(devis, {{"22500501", 1}, {"22500521", 1}, {"11091878", 2}});
            ajoute(devis, {{"11050011", r}, {"22500522", r}, {"11023046", r}});
        }
    }

    // Extraction terminals.
    if (NombreDeBouchesDExtraction() > 0) {
        // b is windowed bathrooms; k groups windowless bathrooms with the kitchen, which take the
        // other terminal.
        const int b = FNombreDeBainsFenetres, k = FNombreDeBainsSansFenetres + (FCuisine ? 1 : 0);
        if (FTypeBoucheExtraction == 0) {
            if (b > 0)
                ajoute(devis, {{"11022156", b}, {"11127885", b}, {"11023046", b}});
            if (k > 0)
                ajoute(devis, {{"11022157", k}, {"11091995", k}});
        } else if (FTypeBoucheExtraction == 1) {
            if (b > 0)
                ajoute(devis, {{"11050011", b}, {"22500522", b}, {"11091878", b}});
            if (k > 0)
                ajoute(devis, {{"22500501", k}, {"22500521", k}, {"11091878", 2 * k}});
        }
    }

    // Distribution.
    const int extraction = NombreDeBouchesDExtraction(), soufflage = NombreDeBouchesDeSoufflage();
    if (const int t = extraction + soufflage; t > 0) {
        int d = 0;
        // d depends on surface and distribution type: type 0 with 150 m² gives 3, type 1 with 150
        // m² gives 4. Any other type leaves d at 0.
        if (FTypeDistrib == 0)
            d = FSurface <= 100 ? 2 : FSurface <= 180 ? 3 : FSurface <= 300 ? 4 : 0;
        else if (FTypeDistrib == 1)
            d = FSurface <= 100 ? 3 : FSurface <= 300 ? 4 : 0;
        ajoute(devis, {{"11091116", d}, {"11091873", d}});
        // 1 to 5 supply plenums use 11091881, 6 to 10 use 11091882; more than 10 adds neither.
        if (const int p = NombrePlenumsSoufflage(); p >= 1 && p <= 5)
            ajoute(devis, {{"11091881", 1}, {"11091878", p}});
        else if (p >= 6 && p <= 10)
            ajoute(devis, {{"11091882", 1}, {"11091878", p}});
        if (const int q = NombrePlenumsExtraction(); q >= 1 && q <= 5)
            ajoute(devis, {{"11091881", 1}, {"11091878", q}});
        else if (q > 5)
            ajoute(devis, {{"11091882", 1}, {"11091878", q}});
        // The second quantity rounds 2 × (extraction + supply + d) up to tens: 3, 4 and 3 give (20
        // + 9) / 10 = 2, and 3, 4 and 2 give (18 + 9) / 10 = 2.
        ajoute(devis, {{"11016307", t}, {"11091875", (2 * extraction + 2 * soufflage + 2 * d + 9) / 10}});
    }

    // Expulsion and fresh air (of one kind they add up on one line).
    for (const int type : {FTypeExpulsion, FTypeAirNeuf}) {
        if (type == 1)
            ajoute(devis, {{"11094892", 1}});
        else if (type == 2)
            ajoute(devis, {{"11052241", 1}});
    }
}

// Zifa -----------------------------------------------------------------------

int TSystemeZifaIT::NombreDeBouchesDeSoufflage() const
{
    // FSejour 1 or 2 adds that many supply terminals; any other value adds none.
    return FNombreDeChambres + (FSejour == 1 ? 1 : FSejour == 2 ? 2 : 0);
}

int TSystemeZifaIT::ValidationProjet() const
{
    // A living room without bedrooms gives code 3, which has no message, so the result is empty
    // and nothing is priced.
    if (FSejour != 0 && FNombreDeChambres == 0)
        return 3;
    if (!dans(FNombreDeChambres, 0, 5))
        return 1;
    return -1;
}

QString TSystemeZifaIT::MessageValidation(int code) const
{
    return code == 1 ? maximum("Camere : massimo = %d", 5) : QString();
}

void TSystemeZifaIT::AjouteArticles(TDevisIT &devis)
{
    // One line from the Zifa tariff: 3 terminals give quantity 3 and price 3 × t.prix; with no
    // terminal nothing is added.
    if (const int s = NombreDeBouchesDeSoufflage(); s >= 1) {
        const TTarifZifaIT &t = TarifZifaIT();
        nouvelle(devis, t.code, s, s * t.prix, "Zifa Air: Sistema VMC distribuito con recupero ad altissima efficienza");
    }
}
