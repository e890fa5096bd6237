/*
 * Builds the operating-point tables and the fan-type lines of the results page. Both tables start
 * with the four flow and pressure heads from entetes and have one value line from valeurs. The
 * values depend on whether the current ventilation type is extraction or supply, and minimums are
 * filled only for two-speed smoke motors. The opening variant reads the flows with leakage from
 * TSaisie and the pressures from the fan's curve points, and can add damper-opening columns to
 * both lines.
 */
#include "StudyPrinting/Engine/Rapport/PointsFonctionnement.h"

#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"

namespace {

constexpr int kTexteM3h = 75;
constexpr int kTextePa = 269;
// The values GetTypeVentilationCourant returns for extraction and supply; any other type leaves
// every value at zero.
constexpr int kTypeExtraction = 2;
constexpr int kTypeSoufflage = 3;

// Wraps the interface text in parentheses to form the unit line of a heading cell.
QString unite(int texte) { return QStringLiteral("(") + TextesInterface()[texte] + QStringLiteral(")"); }

// The tables of the results page: Arial 10, navy.
std::unique_ptr<TTableau> tableauVide()
{
    auto t = std::make_unique<TTableau>();
    t->fontName = QStringLiteral("Arial");
    t->fontSize = 10;
    t->fontColor = 0xFF000080u;
    return t;
}

TTableauLigne &entetes(TTableau &t)
{
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    TTableauLigne &l = *t.lignes.back();
    l.CreateCaseDouble(QStringLiteral("Débit Min."), unite(kTexteM3h), true, true);
    l.CreateCaseDouble(QStringLiteral("Pression Min."), unite(kTextePa), true, true);
    l.CreateCaseDouble(QStringLiteral("Débit Max."), unite(kTexteM3h), true, true);
    l.CreateCaseDouble(QStringLiteral("Pression Max."), unite(kTextePa), true, true);
    return l;
}

// Flows with one decimal, pressures with none; a minimum at or below 0 is "-".
void valeurs(TTableau &t, double qmin, double pmin, double qmax, double pmax)
{
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    TTableauLigne &l = *t.lignes.back();
    // A minimum at zero, as left for single-speed fans, prints "-". Maximums are printed even when
    // they are zero.
    l.CreateCaseSimple(qmin <= 0 ? QStringLiteral("-") : FormateNombre(1, qmin), false, true);
    l.CreateCaseSimple(pmin <= 0 ? QStringLiteral("-") : FormateNombre(0, pmin), false, true);
    l.CreateCaseSimple(FormateNombre(1, qmax), false, true);
    l.CreateCaseSimple(FormateNombre(0, pmax), false, true);
}

} // namespace

std::unique_ptr<TTableau> TableauPointsDeFonctionnement(const TBaseVentilateur &v, const TSaisie &s)
{
    auto t = tableauVide();
    entetes(*t);
    // A single-speed fan keeps qmin and pmin at 0, so its minimum cells print "-".
    const bool deuxVitesses = v.isMoteurDesenfumage2V();
    double qmin = 0, pmin = 0, qmax = 0, pmax = 0;
    switch (GetTypeVentilationCourant(v)) {
    case kTypeExtraction:
        qmax = s.QmaxExt;
        pmax = s.PMaxExt;
        if (deuxVitesses) {
            qmin = s.QminExt;
            pmin = s.PMinExt;
        }
        break;
    case kTypeSoufflage:
        qmax = s.QmaxSouf;
        pmax = s.PMaxSouf;
        if (deuxVitesses) {
            qmin = s.QminSouf;
            pmin = s.PMinSouf;
        }
        break;
    // For any other type, the line reads "-", "-", then the maximums formatted as 0.
    default: break;
    }
    valeurs(*t, qmin, pmin, qmax, pmax);
    return t;
}

std::unique_ptr<TTableau> TableauPointsDeFonctionnementOuverture(const TBaseVentilateur &v, const TSaisie &s)
{
    auto t = tableauVide();
    TTableauLigne &entete = entetes(*t);
    const bool reglage = v.isVoletReglageDesenfumage;
    // There are three cases: no regulating damper gives no extra columns; a damper with an opening
    // of zero or less gives one "Ouverture" column holding text 107 (kTexteNon in FicheTechnique);
    // a positive opening gives two columns.
    const bool ouverture = reglage && v.ReglageOuvertureVolet > 0;
    if (reglage)
        entete.CreateCaseDouble(QStringLiteral("Ouverture"), QStringLiteral("(%)"), true, true);
    if (ouverture)
        entete.CreateCaseDouble(QStringLiteral("Pression à l'ouverture"), unite(kTextePa), true, true);

    const bool deuxVitesses = v.isMoteurDesenfumage2V();
    double qmin = 0, pmin = 0, qmax = 0, pmax = 0;
    const int type = GetTypeVentilationCourant(v);
    if (type == kTypeExtraction || type == kTypeSoufflage) {
        const bool extraction = type == kTypeExtraction;
        qmax = extraction ? s.QmaxExtFuite() : s.QmaxSoufFuite();
        // The pressures come from the fan's curve points rather than from the input, while the
        // flows come from the input's leakage variants.
        pmax = v.PointPressionSurCourbeGv_AQmax;
        if (deuxVitesses) {
            qmin = extraction ? s.QminExtFuite() : s.QminSoufFuite();
            pmin = v.PointPressionSurCourbePv_AQmin;
        }
    }
    valeurs(*t, qmin, pmin, qmax, pmax);
    // valeurs appends the value line last, so the extra cells land under the extra heads added
    // above.
    TTableauLigne &ligne = *t->lignes.back();
    if (ouverture) {
        ligne.CreateCaseSimple(QString::number(v.ReglageOuvertureVolet), false, true);
        ligne.CreateCaseSimple(FormateNombre(0, v.PointPressionUser_AQmax), false, true);
    } else if (reglage) {
        ligne.CreateCaseSimple(TextesInterface()[107], false, true);
    }
    return t;
}

// Each pair is a label and a value; flag lines such as the connected discharge have an empty
// label.
std::vector<std::pair<QString, QString>> LignesTypeVentilateur(const TBaseVentilateur &v, bool refoulementConnecte)
{
    std::vector<std::pair<QString, QString>> lignes;
    const QString typeVentilateur = QStringLiteral("Type de ventilateur");
    // A turret takes priority over ModeleBoitier 2; when neither applies there is no fan-type
    // line.
    if (v.isTourelle())
        lignes.emplace_back(typeVentilateur, QStringLiteral("Tourelle"));
    else if (v.ModeleBoitier == 2)
        lignes.emplace_back(typeVentilateur, QStringLiteral("Caisson"));
    const int type = GetTypeVentilationCourant(v);
    if (type == kTypeExtraction)
        lignes.emplace_back(QStringLiteral("Type de ventilation"), QStringLiteral("Extraction"));
    else if (type == kTypeSoufflage)
        lignes.emplace_back(QStringLiteral("Type de ventilation"), QStringLiteral("Soufflage"));
    if (refoulementConnecte)
        lignes.emplace_back(QString(), QStringLiteral("Refoulement connecté"));
    // The speed line is always present and always last.
    lignes.emplace_back(QString(), v.isMoteurDesenfumage2V() ? QStringLiteral("Ventilateur 2 vitesses")
                                                             : QStringLiteral("Ventilateur 1 vitesse"));
    return lignes;
}

// Accents are removed before upper-casing.
QString TitreMajusculeSansAccents(const QString &texte) { return SupprimeAccents(texte).toUpper(); }
