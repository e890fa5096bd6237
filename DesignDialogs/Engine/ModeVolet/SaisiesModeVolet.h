#pragma once
// The inputs of the shutter selection mode as one value record: the site
// data shared by every page, the "Données" tab of each product page, the
// result area's tabs and the states the interlocks give them (enabled,
// shown, captions, spin bounds). The option tabs (check boxes and variant
// lists) use the set-up dialogs' vocabulary and live in an option store of
// the mode's own (TModeVolet::Options()).
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Product pages, in the pager's order.
enum TPageModeVolet : int { PageMvKrabel = 0, PageMvZobu = 1, PageMvOuvrant = 2, PageMvDujamir = 3 };
inline constexpr int kNombrePagesModeVolet = 4;
enum TSousPageModeVolet : int { SousPageMvDonnees = 0, SousPageMvOptions = 1 };

// Result tabs, in the result pager's order.
enum TOngletResultat : int {
    Onglet1V = 0,
    Onglet2V,
    OngletHovimat,
    OngletZobu,
    OngletBrodimexa,
    OngletFenlurk,
    OngletFenlurkPanneau,
    OngletSepluk,
};
inline constexpr int kNombreOngletsResultat = 8;

// The Krabel grille buttons, in their order on the page.
enum TGrilleKrabel : int {
    GrilleKrabelFusion = 0, // "+Grille"
    GrilleKrabelSans,       // "Classic" sans grille
    GrilleKrabelQWA,        // "Classic" avec QWA 007
    GrilleKrabelAcier,      // "Classic" + grille acier
    GrilleKrabelQWE,        // "Classic" + QWE
};

// The Krabel fire ratings, as the floor's DegreCoupeFeu stores them.
enum TDegreKrabel : int { DegreKrabel1h30 = 0, DegreKrabel2h = 1, DegreKrabel1h = 5, DegreKrabelAucun = -1 };

// The opening products of the list "cbOuvrants".
enum TOuvrantModeVolet : int { OuvrantFenlurk = 0, OuvrantFenlurkPanneau = 1, OuvrantSepluk = 2 };

struct TSpinModeVolet {
    int valeur = 0;
    int mini = 0;
    int maxi = 0;
    bool actif = true;
    // Kept within its bounds, as a spin box does.
    void Definit(int v);
    void DefinitBornes(int mi, int ma);
};

struct TSaisiesModeVolet {
    // "Données chantier :" (whole numbers in mm) and the site references.
    QString ed_l = QStringLiteral("600");
    QString ed_h = QStringLiteral("600");
    QString ed_haut = QStringLiteral("2700");
    QString edRefCli;
    QString edChantier;
    bool dimensionsConduitVisibles = true; // hidden on the openings page
    bool checkHorsCouloirs = false;
    bool checkHorsCouloirsActif = false;
    bool avertissementsHorsCouloirs = false; // the three "Hors couloirs" warnings

    // Pager.
    int page = PageMvKrabel;
    std::array<int, kNombrePagesModeVolet> sousPage{};
    // "Amenée d'air" selected on each page (else "Extraction").
    std::array<bool, kNombrePagesModeVolet> amenee{false, false, true, false};

    // Krabel page.
    QString edDebitKrabel = QStringLiteral("3600");
    TSpinModeVolet seVitesseKrabel{8, 1, 20};
    QString lbPassageLibreKrabel;
    int cbTypeKrabel = 0; // 0 double-flux, 1 panaché, 2 naturel
    int rgContreCadreKrabel = 0;
    int degreKrabel = DegreKrabel1h30;
    bool degreKrabel1hActif = false;
    int montageKrabel = 0; // 0, 1, 2: Montage 1 to 3; -1 none
    QString edEpConduitKrabel = QStringLiteral("30");
    TSpinModeVolet seManchonKrabel{80, 80, 300};
    QString edEpLatKrabel = QStringLiteral("0");
    QString edDecalageKrabel = QStringLiteral("0");
    QString lbDecalageKrabel = QStringLiteral("Hauteur corniche");
    bool decalageKrabelVisible = false;
    int grilleKrabel = GrilleKrabelFusion;
    bool grilleFusionActive = true;
    bool lbQWEAmeneeDAir = false;
    bool lbCoteNominalesQWE = false;
    QString imgMontageKrabel = QStringLiteral("Tolmuz_arrasant.jpg");

    // Tunnel page.
    QString ed_deb_zobu = QStringLiteral("3600");
    TSpinModeVolet ed_vit_zobu{8, 1, 20};
    QString lbPassageLibreZobu;
    int rb_cf_zobu = 1;    // 0 "CF 1H30", 1 "CF 2H"
    int degreHovimat = 1;  // 0 "CF1h30 (EI 90 S)", 1 "CF2h (EI 120 S)", -1 none
    int montageZobu = 0;   // 0 "Pied de colonne", 1 "Trainasse", -1 none
    QString ed_faux_plaf = QStringLiteral("500");
    int piquage = 0;       // 0 (P), 1 (L), -1 none
    bool cbContrainteL = false;
    bool commandesTrainasse = false; // the controls of the trailing mounting enabled
    int imageConduitZobu = 1;        // 1: empty network, 0: a network is defined
    int imageZobuGrille = 1;
    int rbGrilleKN = 0;    // "600x600", "1200x600", "Sans"
    QString edEpaisseurConduitZobu = QStringLiteral("30");
    QString ed_long_lin_zobu = QStringLiteral("1");
    QString ed_nb_coud_zobu = QStringLiteral("1");

    // Openings page (the counter-frame, grilles, site constraints and
    // reservation are in the option store, with the set-up dialog's names).
    QString edDebitOuvrant = QStringLiteral("3600");
    TSpinModeVolet seVitesseOuvrant{5, 1, 5};
    QString lbPassageLibreBrd;
    int cbTypeDesenfumageOuvrant = 0;
    QString imgProduitOuvrant = QStringLiteral("FenlurkG.png");

    // Dujamir page.
    QString ed_deb_volet = QStringLiteral("3600");
    TSpinModeVolet ed_vit_volet{8, 1, 20};
    QString lbPassageLibre;
    int cbTypeDesenfumageVolet = 0;
    int montageDujamir = 0;
    TSpinModeVolet seManchon{80, 80, 300};
    QString Edit4 = QStringLiteral("30");
    QStringList rb_cfItems{QStringLiteral("CF 1H"), QStringLiteral("CF 1H30"), QStringLiteral("CF 2H")};
    int rb_cf = 0;
    int rb_meca = 1;  // 0 "Haut", 1 "Bas"
    int rb_mot = 0;   // "Standard manuel", "Motorisable", "Motorisé"
    int rb_cc = 0;    // "Avec", "Sans"
    int rb_grille = 0; // "QWA 007", "QWA Alu", "QZH", "Sans"
    bool cbJointVisse = false;
    QString edDecalageV = QStringLiteral("0");
    QString lbDecalageV = QStringLiteral("Hauteur corniche");
    bool decalageVVisible = false;
    QString edELV = QStringLiteral("0");
    int cbGrillesEsthetiquesVolets = 0;
    QString imgMontageDujamir = QStringLiteral("Tolmuz_arrasant.jpg");

    // Result area.
    std::array<bool, kNombreOngletsResultat> ongletsVisibles{true, true, false, false, false, false, false, false};
    int ongletActif = Onglet1V;
    bool impressionActive = false;
    bool msgAvertissementDujamir = false;
};

// Items of the choices that are the mode's own.
const QStringList &ItemsGrilleDujamir(); // "QWA 007", "QWA Alu", "QZH", "Sans"
const QStringList &ItemsTypeDesenfumage(); // "Mécanique double-flux", "Mécanique panaché", "Naturel"

// Free area (dm2) of a flow (m3/h) at a velocity (m/s): Q / 3600 / V x 100,
// to one decimal; 0 for a zero velocity.
double CalculPassageLibre(int debit, int vitesse);
// The same written as a free-area label ("12,5").
QString TextePassageLibre(const QString &debit, int vitesse);
