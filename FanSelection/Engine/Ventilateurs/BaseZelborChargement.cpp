// Loading of the main catalogue file "Ventilateurs.csv" with the external
// curve files and efficiency files it names, and of the filter file.
#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "FanSelection/Engine/Ventilateurs/LectureCatalogue.h"
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"

#include <QFileInfo>

#include <initializer_list>

using LectureCatalogue::Champs;

namespace {
using V = TBaseVentilateur;

// Layout of a catalogue row.
constexpr int kChampsMinimum = 242; // every row is read through field 241
// A row loads only when field 2 reads 1.
constexpr int kChampChargement = 2;
// Market flags: country p, market m is field 45 + 3p + m, e.g. country 1, market 0 is field 48.
constexpr int kPremierMarche = 45;
// One smoke-extraction flag per country from field 93, one smoke-supply flag per country from
// field 109.
constexpr int kPremierDesenfumageExtraction = 93;
constexpr int kPremierDesenfumageSoufflage = 109;
// Pressure group g starts at 157 + 13g, so the six groups fill fields 157 to 234 and field 235
// follows them.
constexpr int kPremierGroupePression = 157;
constexpr int kTailleGroupePression = 13;
constexpr int kGroupesPression = 6;
constexpr int kChampDebitsMI = 235;
constexpr int kChampPressionsMI = 236;
constexpr int kChampCoefPourCent = 237;
// Four efficiency coefficients, fields 238 to 241, shared by every power curve.
constexpr int kPremierRendement = 238;
// Power groups of five fields from 242; rows need only reach field 241, so lirePuissances checks
// each group against the row length.
constexpr int kPremierGroupePuissance = 242;
constexpr int kTailleGroupePuissance = 5;
// Marks an absent pressure or power group.
const QString kAbsent = QStringLiteral("-1");

// Descriptor tables bind a field number to a fan member, so lireLigne fills each kind of field in
// one loop.
struct ChampTexte {
    int n;
    QString V::*membre;
};
struct ChampEntier {
    int n;
    int V::*membre;
};
struct ChampDrapeau {
    int n;
    bool V::*membre;
};
struct ChampCode {
    int n;
    uint8_t V::*membre;
    // Converts the field text to the member's code.
    uint8_t (*code)(const QString &);
};

const ChampTexte kTextes[] = {
    {0, &V::Abrege},
    {1, &V::Nom},
    {3, &V::MessageFinDeVie},
    {31, &V::AbgManchetteSoufflage},
    {32, &V::AbgManchetteReprise},
    {33, &V::AbgManchetteRejet},
    {34, &V::AbgManchetteRejetArg2},
    {35, &V::AbgManchetteApport},
    {36, &V::AbgManchetteApportArg2},
    {41, &V::CaracPourGurbix},
    {42, &V::TypeMoteur2V},
    {43, &V::NoCourbeSAP},
    {44, &V::PuissanceMoteurSAP},
    {130, &V::Photo},
    {131, &V::CodeArticle1},
    {132, &V::CodeArticleFert},
    {133, &V::AccessoireObligatoire},
    {134, &V::AbregePLot},
    {148, &V::UnitReglage},
    {156, &V::AbgCourbeExterne},
};

const ChampEntier kEntiers[] = {
    {13, &V::TypeCdep},
    {16, &V::Prix},
    {17, &V::ProductIdClumbera1},
    {18, &V::ProductIdClumbera2},
    {19, &V::RowIdClumbera},
    {22, &V::D_soufflage_mm},
    {23, &V::D_reprise_mm},
    {24, &V::D_rejet_mm},
    {25, &V::D_apport_mm},
    {26, &V::NbPiquagesSoufflage},
    {27, &V::NbPiquagesReprise},
    {28, &V::NbPiquagesRejet},
    {29, &V::NbPiquagesApport},
    {37, &V::CodeOcta},
    {38, &V::CodeOctaABaffle},
    {39, &V::CodeSortieToiture},
    {40, &V::CodeDisjoncteur},
    {126, &V::Poids},
    {127, &V::Largeur},
    {128, &V::Hauteur},
    {129, &V::Profondeur},
    {149, &V::ReglageCourbeMin},
    {150, &V::ReglageCourbeMax},
    {151, &V::ReglageIntermediaire},
    {152, &V::DebitMinPourAt},
    {kChampCoefPourCent, &V::CoefPourCent},
};

// Flags true when the field reads exactly 1.
const ChampDrapeau kDrapeaux[] = {
    {4, &V::isErp},
    {5, &V::canAT2013},
    {6, &V::canAT2018},
    {11, &V::canAcoustiqueIsolee},
    {12, &V::canAcoustiqueNonIsolee},
    {14, &V::C4},
    {30, &V::NeedManchette},
    {138, &V::CanInterieurLocalTechnique},
    {139, &V::CanInterieurAutre},
    {140, &V::CanExterieur},
    {142, &V::IsExtraction},
    {143, &V::IsSoufflage},
    {144, &V::IsDoubleFlux},
    {146, &V::IsCourbeConsoIntegreExtEtSouf},
};

const ChampCode kCodes[] = {
    {135, &V::ModeleBoitier, ModeleBoitierFromString},
    {136, &V::TailleBoitier, TailleBoitierFromString},
    {137, &V::TypeEntrainement, TypeEntrainementFromString},
    {141, &V::Categorie, CategorieFromString},
    {147, &V::SFMethodeDeCalcul, SFMethodeDeCalculFromString},
};

// Present pressure groups become curves in order, so with group 0 absent, group 1 becomes
// Courbes[0]. A fan with external curves reads none, which relies on lireLigne having set
// IsCourbeExterne first.
void lirePressions(const Champs &c, V &v)
{
    for (int g = 0; g < kGroupesPression; ++g) {
        const int p = kPremierGroupePression + kTailleGroupePression * g;
        if (c.texte(p) == kAbsent || v.IsCourbeExterne)
            continue;
        TCourbeDebitPressionConso courbe;
        TCourbe &pression = courbe.CourbeDebitPression;
        pression.Libelle = c.texte(p);
        pression.DebitMin = c.entier(p + 1);
        pression.DebitMax = c.entier(p + 2);
        // Six curve coefficients, fields p + 3 to p + 8.
        pression.CoefCourbe = {c.nombre(p + 3), c.nombre(p + 4), c.nombre(p + 5),
                               c.nombre(p + 6), c.nombre(p + 7), c.nombre(p + 8)};
        pression.DebitMaxNominal = c.entier(p + 9);
        pression.DebitSeuil = c.entier(p + 10);
        pression.ValeurAvantSeuil = c.entier(p + 11);
        pression.NomSerieCourbeExterne = c.texte(p + 12);
        v.Courbes.push_back(courbe);
    }
}

// Power groups, one per curve in order; a "-1" group ends the reading (the
// later groups would read the same field). The first power curve caps the
// power of every curve filled after it.
void lirePuissances(const Champs &c, V &v)
{
    const TCoefficients rendement{c.nombre(kPremierRendement), c.nombre(kPremierRendement + 1),
                                  c.nombre(kPremierRendement + 2), c.nombre(kPremierRendement + 3), 0, 0};
    int p = kPremierGroupePuissance;
    TCoefficients plafond;
    bool lecture = true;
    // Power group k goes to curve k, whichever pressure group that curve came from; at most six
    // curves. Labels are copied even after reading has stopped.
    for (std::size_t k = 0; k < v.Courbes.size() && k < kGroupesPression; ++k) {
        TCourbeDebitPressionConso &courbe = v.Courbes[k];
        TCourbe &conso = courbe.CourbeDebitConso;
        conso.Libelle = courbe.CourbeDebitPression.Libelle;
        if (!lecture || p >= c.taille() || c.texte(p) == kAbsent) {
            lecture = false;
            continue;
        }
        // Example: curves 0, 1 and 2 read the groups at 242, 247 and 252, and each gets curve 0's
        // coefficients as its cap.
        conso.CoefCourbe = {c.nombre(p), c.nombre(p + 1), c.nombre(p + 2), c.nombre(p + 3), 0, 0};
        conso.NomSerieCourbeExterne = c.texte(p + 4);
        // A missing group stops the reading, so the cap is always set by curve 0 before any other
        // curve is filled.
        if (k == 0)
            plafond = conso.CoefCourbe;
        conso.CoefMaxCourbe = plafond;
        conso.CoefRendement = rendement;
        p += kTailleGroupePuissance;
    }
}

// Order matters: IsCourbeExterne (field 155) is set before lirePressions reads it, and the powers
// are read last because they attach to the curves lirePressions created.
void lireLigne(const Champs &c, V &v)
{
    for (const ChampTexte &t : kTextes)
        v.*t.membre = c.texte(t.n);
    for (const ChampEntier &e : kEntiers)
        v.*e.membre = c.entier(e.n);
    for (const ChampDrapeau &d : kDrapeaux)
        v.*d.membre = c.drapeauEgal1(d.n);
    for (const ChampCode &k : kCodes)
        v.*k.membre = k.code(c.texte(k.n));
    v.Alimentation = static_cast<uint8_t>(c.entier(15));
    v.DFMethodeDeCalcul = static_cast<uint8_t>(c.entier(145));
    v.Efficacite.EfficaciteErp.RendementRef = c.nombre(7);
    v.Efficacite.EfficaciteErp.DebitRef = c.nombre(8);
    v.Efficacite.EfficaciteErp.NtuRef = c.nombre(9);
    v.Efficacite.EfficaciteEN131417.abrege = c.texte(10);
    v.SurfaceSortieM2 = c.nombre(20);
    v.SurfaceSortieAvecBrideM2 = c.nombre(21);
    v.PMaxZvPlusPourCatalogue = c.entier(153);
    v.PressionTaquetMax = c.entier(154);
    v.IsCourbeExterne = c.drapeauPositif(155);
    v.isVoletReglageDesenfumage = c.drapeauPositif(125);
    // Per country: the market flags read from the file, the two smoke flags, and a last market
    // valid when either smoke flag is set. Example: country 1 reads smoke extraction at 94 and
    // supply at 110.
    for (int pays = 0; pays < kNombrePays; ++pays) {
        TCountry &country = v.Countries[pays];
        for (int m = 0; m < TCountry::kNombreMarches - 1; ++m)
            country.Marches[m].IsValide = c.drapeauPositif(kPremierMarche + 3 * pays + m);
        country.CanDesenfumageExtraction = c.drapeauPositif(kPremierDesenfumageExtraction + pays);
        country.CanDesenfumageSoufflage = c.drapeauPositif(kPremierDesenfumageSoufflage + pays);
        country.Marches[TCountry::kNombreMarches - 1].IsValide =
            country.CanDesenfumageExtraction || country.CanDesenfumageSoufflage;
    }
    lirePressions(c, v);
    v.AssignQSelonCh(c.texte(kChampDebitsMI));
    v.AssignPSelonCh(c.texte(kChampPressionsMI));
    lirePuissances(c, v);
}
} // namespace

// External curve files ------------------------------------------------------------------

namespace {
struct ColonnesCourbeExterne {
    // -1 means the header has no such column.
    int nom = -1, type = -1, cachee = -1, debit = -1, pression = -1, puissance = -1, rpm = -1;
};

// Columns of the header; the last field matching a name wins.
ColonnesCourbeExterne colonnesCourbeExterne(const QStringList &entete)
{
    ColonnesCourbeExterne c;
    const struct {
        std::initializer_list<const char *> noms;
        int ColonnesCourbeExterne::*colonne;
    } kColonnes[] = {
        {{"NOM COURBE", "NOM COURBE (PA)"}, &ColonnesCourbeExterne::nom},
        {{"TYPE"}, &ColonnesCourbeExterne::type},
        {{"COURBECACHEE"}, &ColonnesCourbeExterne::cachee},
        {{"Q (M3/H)"}, &ColonnesCourbeExterne::debit},
        {{"PRESSION (PA)", "PRESSION  (PA)", "PRESSION TOTALE (PA)"}, &ColonnesCourbeExterne::pression},
        {{"PUISSANCE (W)"}, &ColonnesCourbeExterne::puissance},
        {{"RPM"}, &ColonnesCourbeExterne::rpm},
    };
    for (int i = 0; i < entete.size(); ++i) {
        // Header names are matched after upper-casing, so "Rpm" finds the RPM column.
        const QString texte = entete.at(i).toUpper();
        for (const auto &k : kColonnes)
            for (const char *nom : k.noms)
                if (texte == QLatin1String(nom))
                    c.*k.colonne = i;
    }
    return c;
}

// A new low flow sets DebitMin to the flow plus one and a new high flow sets DebitMax to the flow
// minus one. Example: from 100000 and 0, points 500 then 3000 give 501 then 2999.
void elargitPlage(TCourbe &courbe, double debit)
{
    if (courbe.DebitMin > debit)
        courbe.DebitMin = TronqueEntier(debit + 1);
    if (courbe.DebitMax < debit)
        courbe.DebitMax = TronqueEntier(debit - 1);
}

// Returns without adding anything when the file is empty, the header has two fields or fewer, or
// there is no name or flow column.
void chargeCourbesExternes(V &v, const QString &chemin)
{
    const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(chemin);
    if (lignes.isEmpty())
        return;
    const QStringList entete = LectureCatalogue::decoupe(lignes.first()).liste();
    if (entete.size() <= 2)
        return;
    const ColonnesCourbeExterne col = colonnesCourbeExterne(entete);
    if (col.nom < 0 || col.debit < 0)
        return;
    std::vector<Champs> points;
    points.reserve(lignes.size());
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        Champs c(LectureCatalogue::decoupe(lignes.at(i)));
        // Lines of one field or fewer are dropped before both passes.
        if (c.taille() > 1)
            points.push_back(std::move(c));
    }

    // First pass: one curve per name whose first line has no type.
    QString precedent(15, QLatin1Char('@'));
    // Rows with a type are skipped without becoming the previous name. A name that reappears after
    // another name creates a second curve of the same name, and the second pass then feeds points
    // to both.
    QString type;
    for (const Champs &c : points) {
        const QString nom = c.texte(col.nom).toUpper();
        if (nom.isEmpty() || nom == precedent)
            continue;
        type.clear();
        if (col.type >= 0 && !c.texte(col.type).isEmpty())
            type = c.texte(col.type).toUpper();
        if (!type.isEmpty())
            continue;
        TCourbeDebitPressionConso courbe;
        courbe.isCourbeCachee = col.cachee >= 0 && c.texte(col.cachee) == QLatin1String("x");
        for (TCourbe *t : {&courbe.CourbeDebitPression, &courbe.CourbeDebitConso}) {
            t->Libelle = nom;
            t->NomSerieCourbeExterne = nom;
        }
        v.Courbes.push_back(courbe);
        precedent = nom;
    }
    // Resets the ranges of every curve of the fan, including curves it held before this call, so
    // that the first point sets both ends.
    for (TCourbeDebitPressionConso &courbe : v.Courbes)
        for (TCourbe *t : {&courbe.CourbeDebitPression, &courbe.CourbeDebitConso}) {
            t->DebitMin = 100000;
            t->DebitMax = 0;
        }

    // Second pass: the points.
    QString nom;
    type.clear();
    for (const Champs &c : points) {
        // An empty name or type carries the last non-empty one forward. Names are upper-cased to
        // match the curve names of the first pass.
        if (!c.texte(col.nom).isEmpty())
            nom = c.texte(col.nom).toUpper();
        const double debit = c.nombre(col.debit);
        if (col.type >= 0 && !c.texte(col.type).isEmpty())
            type = c.texte(col.type).toUpper();
        // A missing column or empty field gives -1; only positive pressures and powers are added.
        auto lit = [&](int colonne, auto lecture, auto defaut) {
            return colonne >= 0 && !c.texte(colonne).isEmpty() ? lecture(colonne) : defaut;
        };
        const double pression = lit(col.pression, [&](int k) { return c.nombre(k); }, -1.0);
        const double puissance = lit(col.puissance, [&](int k) { return c.nombre(k); }, -1.0);
        const int rpm = lit(col.rpm, [&](int k) { return c.entier(k); }, -1);
        if (nom.isEmpty())
            continue;
        for (TCourbeDebitPressionConso &courbe : v.Courbes) {
            if (pression > 0 && courbe.CourbeDebitPression.NomSerieCourbeExterne == nom) {
                TCourbe::AddXYCoefs(courbe.CourbeDebitPression.CoefsDroite, debit, pression, rpm);
                elargitPlage(courbe.CourbeDebitPression, debit);
            }
            if (puissance > 0 && courbe.CourbeDebitConso.NomSerieCourbeExterne == nom) {
                TCourbe &conso = courbe.CourbeDebitConso;
                // Power points go to the descent, rise or plain list according to the current
                // type; pressure points always go to the plain list.
                TListeCoefDroite &liste = type == QLatin1String("DESCENTE") ? conso.CoefsDescente
                    : type == QLatin1String("MONTEE")                        ? conso.CoefsMontee
                                                                             : conso.CoefsDroite;
                TCourbe::AddXYCoefs(liste, debit, puissance, rpm);
                elargitPlage(conso, debit);
            }
        }
    }
    // Both curves of every fan are sorted by flow once all points are in.
    for (TCourbeDebitPressionConso &courbe : v.Courbes)
        courbe.CourbeDebitConso.TrierParOrdreDeDebitCroissant();
    for (TCourbeDebitPressionConso &courbe : v.Courbes)
        courbe.CourbeDebitPression.TrierParOrdreDeDebitCroissant();

    // A curve named "max" takes the speed of its lowest-flow point.
    for (TCourbeDebitPressionConso &courbe : v.Courbes) {
        // "MAX" is matched in any case, e.g. "Courbe max" with a first point at 1450 RPM is
        // relabelled "1450 RPM".
        const TCourbe &pression = courbe.CourbeDebitPression;
        if (!pression.Libelle.toUpper().contains(QLatin1String("MAX")) || pression.CoefsDroite.empty())
            continue;
        courbe.TRMN = pression.CoefsDroite.front().RPM;
        const QString libelle = QString::number(courbe.TRMN) + QStringLiteral(" RPM");
        courbe.CourbeDebitPression.Libelle = libelle;
        courbe.CourbeDebitConso.Libelle = libelle;
    }
}

void chargeEfficacite(V &v, const QString &chemin)
{
    const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(chemin);
    // The header must have exactly two fields; each later row of at least two fields gives one
    // point, from fields 0 and 1.
    if (lignes.isEmpty() || LectureCatalogue::decoupe(lignes.first()).taille() != 2)
        return;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const Champs c(LectureCatalogue::decoupe(lignes.at(i)));
        if (c.taille() > 1)
            v.Efficacite.EfficaciteEN131417.Points.push_back({c.nombre(0), c.nombre(1)});
    }
}
} // namespace

// Main catalogue file ------------------------------------------------------------------------

void TBaseZelbor::LoadVentilateursFromCsv(const QString &fileName, const QString &pathCourbesExternes,
                                          const QString &pathEfficaciteExterne, uint8_t, bool modeWs)
{
    // Rows 0 and 1 are headers; the language code is not used.
    const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(fileName);
    // Fans often share a curve or efficiency file: each is read once per
    // load, and what it gives is handed to every fan that names it.
    QHash<QString, std::vector<TCourbeDebitPressionConso>> courbesLues;
    QHash<QString, std::vector<TPointEfficacite>> efficacitesLues;
    int charges = 0;
    for (qsizetype i = 2; i < lignes.size(); ++i) {
        const Champs c(LectureCatalogue::decoupe(lignes.at(i)));
        // A row shorter than the layout is broken: it is skipped, never read past its end.
        if (c.taille() <= 1 || c.taille() < kChampsMinimum || c.entier(kChampChargement) != 1)
            continue;
        V &v = *Add(std::make_unique<V>());
        // IndexVentilo counts loaded fans from 0, matching each fan's position in the list when it
        // is added.
        v.IndexVentilo = charges++;
        lireLigne(c, v);
        // The companion file names come from the catalogue: one that would
        // leave its folder is not read, and the fan keeps no such data.
        QString chemin;
        // External curves are read only outside WS mode.
        if (v.IsCourbeExterne && !modeWs) {
            // The file is named after AbgCourbeExterne, or after the abbreviation when that field
            // is empty.
            const QString nom = v.AbgCourbeExterne.isEmpty() ? v.Abrege : v.AbgCourbeExterne;
            if (CheminDansDossier(pathCourbesExternes, nom + QStringLiteral(".csv"), chemin)) {
                // A fan already holding curves reads the file into them directly and bypasses the
                // cache; only a fan with none uses the cache, which keeps a copy of the curves as
                // first loaded.
                if (!v.Courbes.empty()) {
                    chargeCourbesExternes(v, chemin);
                } else {
                    const auto lues = courbesLues.constFind(chemin);
                    if (lues == courbesLues.constEnd()) {
                        chargeCourbesExternes(v, chemin);
                        courbesLues.insert(chemin, v.Courbes);
                    } else {
                        v.Courbes = *lues;
                    }
                }
            }
        }
        if (v.Efficacite.EfficaciteEN131417.isActive()
            && CheminDansDossier(pathEfficaciteExterne, v.Efficacite.EfficaciteEN131417.abrege + QStringLiteral(".csv"),
                                 chemin)) {
            auto lus = efficacitesLues.constFind(chemin);
            if (lus == efficacitesLues.constEnd()) {
                // A scratch fan reads the file once; each fan naming it appends those points to
                // its own.
                V seul;
                chargeEfficacite(seul, chemin);
                lus = efficacitesLues.insert(chemin, seul.Efficacite.EfficaciteEN131417.Points);
            }
            auto &points = v.Efficacite.EfficaciteEN131417.Points;
            points.insert(points.end(), lus->begin(), lus->end());
        }
    }
    // Outside WS mode the curves are post-processed only after all fans are read.
    if (!modeWs)
        UpdateCourbes();
    // An empty CodeArticle1 takes CodeArticleFert.
    for (const auto &v : ventilateurs)
        if (v->CodeArticle1.isEmpty())
            v->CodeArticle1 = v->CodeArticleFert;
}

void TBaseZelbor::UpdateCourbes()
{
    // Every fan's curves are updated before the smoke-extraction envelopes are grouped.
    for (const auto &v : ventilateurs)
        v->UpdateCourbes();
    regroupeEnveloppesDesenfumage();
}

// Filter file -------------------------------------------------------------------------------

void TBaseZelbor::LoadFiltreFromCsv(const QString &fileName)
{
    // Without loaded fans there is nothing to attach filters to.
    if (ventilateurs.empty())
        return;
    const LectureCatalogue::Lignes lignes = LectureCatalogue::litLignes(fileName);
    // Filters go to the first fan in list order with the abbreviation; each line adds one filter,
    // in file order.
    const QHash<QString, TBaseVentilateur *> parAbrege = premiersParAbrege();
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const Champs c(LectureCatalogue::decoupe(lignes.at(i)));
        if (c.taille() < 5)
            continue;
        TBaseVentilateur *v = parAbrege.value(c.texte(0));
        if (!v)
            continue;
        TBaseVentilateurFiltre filtre;
        filtre.AbregeFiltre = c.texte(1);
        // Coefficients are read in reverse: field 4 is a0, field 3 a1, field 2 a2.
        filtre.Coefs.a0 = c.nombre(4);
        filtre.Coefs.a1 = c.nombre(3);
        filtre.Coefs.a2 = c.nombre(2);
        v->Filtres.push_back(filtre);
    }
}
