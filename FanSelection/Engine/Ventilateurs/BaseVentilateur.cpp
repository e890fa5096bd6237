/*
 * Implements the fan record's allocation, copying, catalogue queries and curve preparation. Fans
 * of exactly TBaseVentilateur's size are allocated from a process-wide pool of freed blocks, with
 * cache prefetching around copies. Assign and CopieDe copy a whole fan but leave a fixed set of
 * per-selection fields and the source curves to the receiver, or set them to fresh defaults. The
 * motor predicates read SFMethodeDeCalcul and the family predicates read Abrege. UpdateCourbes
 * prepares loaded curves: it adds virtual speed curves, aligns flow ranges, and saves the result
 * as source curves that AssignCourbesFromCourbeSources later restores.
 */
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <mutex>
#include <new>
#include <vector>

// Creation and copy ------------------------------------------------------------

namespace {
// Asks the processor for every cache line of a fan at once. Copying or
// destroying a fan walks memory that a search over thousands of fans has
// long pushed out of the cache: fetched one line after the other, each line
// costs a full memory latency, while the lines asked for together arrive in
// parallel. A hint only: it changes no value.
template <int Ecriture>
void prechargeLignes(const void *objet)
{
    // The cache line is taken as 64 bytes; for example, a 1000-byte fan gets 16 hints, at offsets
    // 0 to 960.
    constexpr std::size_t kLigne = 64;
    const char *octets = static_cast<const char *>(objet);
    // Ecriture is the read/write argument of __builtin_prefetch: 1 for a block about to be
    // written, 0 for a source about to be read.
    for (std::size_t o = 0; o < sizeof(TBaseVentilateur); o += kLigne)
        __builtin_prefetch(octets + o, Ecriture);
}
// Memory blocks of destroyed fans, kept for the next fans. A search's result
// list is freed as a whole, usually at the top of the heap: the allocator
// then hands those pages back to the system, and the next search touches
// every one of them afresh (a page fault per 4 KiB, dearer than copying the
// fan). Kept blocks never exceed the most fans alive at one time.
class BlocsVentilateurs {
public:
    void *prend()
    {
        {
            // The lock covers only the list; a fresh allocation happens after it is released, so
            // other threads do not wait on the global allocator.
            const std::lock_guard<std::mutex> verrou(m_verrou);
            if (!m_libres.empty()) {
                void *bloc = m_libres.back();
                m_libres.pop_back();
                // The fan about to be made writes all of this block, and
                // probably all of the next one soon: both are asked for now,
                // the next one a whole fan ahead of its use.
                prechargeLignes<1>(bloc);
                if (!m_libres.empty())
                    prechargeLignes<1>(m_libres.back());
                return bloc;
            }
        }
        // With no kept block, a block of the exact fan size comes from the global allocator; rend
        // later keeps it in the pool.
        return ::operator new(sizeof(TBaseVentilateur));
    }
    void rend(void *bloc) noexcept
    {
        const std::lock_guard<std::mutex> verrou(m_verrou);
        // push_back may throw while growing the list; since rend is noexcept, the block then goes
        // back to the global allocator instead.
        try {
            m_libres.push_back(bloc);
        } catch (...) {
            ::operator delete(bloc);
        }
    }

private:
    // Held in a list of their own rather than chained through the blocks:
    // taking one then reads no cold memory.
    std::vector<void *> m_libres;
    std::mutex m_verrou;
};

// Never destroyed: fans held by static objects may outlive it otherwise.
BlocsVentilateurs &blocsVentilateurs()
{
    static auto *blocs = new BlocsVentilateurs;
    return *blocs;
}
} // namespace

void *TBaseVentilateur::operator new(std::size_t taille)
{
    // Only the exact fan size uses the pool, since each pooled block holds exactly one fan; any
    // other size goes to the global allocator.
    return taille == sizeof(TBaseVentilateur) ? blocsVentilateurs().prend() : ::operator new(taille);
}

void TBaseVentilateur::operator delete(void *bloc, std::size_t taille) noexcept
{
    // Deleting null does nothing, so null never enters the pool.
    if (!bloc)
        return;
    // The sized form routes each block by the same size test as operator new, so a block returns
    // to where it came from.
    if (taille == sizeof(TBaseVentilateur))
        blocsVentilateurs().rend(bloc);
    else
        ::operator delete(bloc);
}

namespace {
// The fields a copy leaves out: they keep the values of the fan receiving it.
class ChampsNonCopies {
public:
    // Captured from the receiving fan before the copy overwrites it.
    explicit ChampsNonCopies(const TBaseVentilateur &v)
        : m_messageFinDeVie(v.MessageFinDeVie), m_currentFiltre(v.CurrentFiltre),
          m_puissanceMoyenneSoufDF(v.PuissanceMoyenneSoufDF), m_coeffAParabole(v.ListeResultatQuobrin.coeffAParabole),
          m_codeOctaABaffle(v.CodeOctaABaffle), m_currentTypeVentilateur(v.CurrentTypeVentilateur),
          m_plageFctBouche(v.Lc_IsPlageFctBouche), m_passeDansMoteur(v.Lc_EstPasseDansMoteur),
          m_passeFiltreGeneral(v.Lc_APasseLeFiltreGeneral), m_testCourbeOk(v.Lc_TestCourbeOk)
    {
    }
    // Writing these back after the copy makes Assign keep the receiver's values and CopieDe get
    // the defaults of a new fan.
    void remetDans(TBaseVentilateur &v) const
    {
        v.MessageFinDeVie = m_messageFinDeVie;
        v.CodeOctaABaffle = m_codeOctaABaffle;
        v.CurrentFiltre = m_currentFiltre;
        v.PuissanceMoyenneSoufDF = m_puissanceMoyenneSoufDF;
        v.CurrentTypeVentilateur = m_currentTypeVentilateur;
        v.Lc_IsPlageFctBouche = m_plageFctBouche;
        v.Lc_EstPasseDansMoteur = m_passeDansMoteur;
        v.Lc_APasseLeFiltreGeneral = m_passeFiltreGeneral;
        v.Lc_TestCourbeOk = m_testCourbeOk;
        // The list's own copy takes the configurations only.
        v.ListeResultatQuobrin.coeffAParabole = m_coeffAParabole;
    }

private:
    QString m_messageFinDeVie, m_currentFiltre;
    double m_puissanceMoyenneSoufDF, m_coeffAParabole;
    int m_codeOctaABaffle, m_currentTypeVentilateur;
    bool m_plageFctBouche, m_passeDansMoteur, m_passeFiltreGeneral, m_testCourbeOk;
};
} // namespace

void TBaseVentilateur::Assign(const TBaseVentilateur *source)
{
    // Null, or this fan itself, leaves everything unchanged.
    if (!source || source == this)
        return;
    const ChampsNonCopies propres(*this);
    // The source curves are set aside by swap, so the full copy fills an emptied list. The swap
    // back then restores this fan's own curves and discards the copied ones.
    TListeCourbes courbeSources;
    courbeSources.swap(CourbeSources);
    *this = *source;
    propres.remetDans(*this);
    CourbeSources.swap(courbeSources);
}

std::unique_ptr<TBaseVentilateur> TBaseVentilateur::CopieDe(const TBaseVentilateur &source)
{
    // The defaults of a newly built fan, captured at the first call and reused by every later
    // copy.
    static const ChampsNonCopies neufs{TBaseVentilateur()};
    // The whole source is hinted into cache before the copy constructor reads it.
    prechargeLignes<0>(&source);
    // This new goes through the class operator new, so the copy lands in a pooled block.
    std::unique_ptr<TBaseVentilateur> copie(new TBaseVentilateur(source));
    neufs.remetDans(*copie);
    // A new copy has no source curves until AssignCourbeSourcesFromCourbes fills them, for example
    // through UpdateCourbes.
    copie->CourbeSources.clear();
    return copie;
}

void TBaseVentilateur::prechargeEnCache() const
{
    // Lets a caller warm a fan ahead of a later copy or deletion, as CopieDe does for its source.
    prechargeLignes<0>(this);
}

void TBaseVentilateur::InitIndicateurs()
{
    // Ratios, operating points, speeds and mean power return to zero, and the curve indices to -1,
    // an index that names no curve.
    RatioExt = RatioSouf = 0;
    PointPressionMaxExt = PointPressionMinExt = PointPressionExt_A_QconsoMin = 0;
    PointPressionMaxSouf = PointPressionMinSouf = PointPressionSouf_A_QconsoMin = 0;
    PointConsoMaxExt = PointConsoMinExt = PointConsoMinExt_A_Qmin = 0;
    PointConsoMaxSouf = PointConsoMinSouf = PointConsoMinSouf_A_Qmin = 0;
    RPMExt_A_Qmin = RPMExt_A_QConsomin = RPMExt_A_Qmax = 0;
    RPMSouf_A_Qmin = RPMSouf_A_QConsomin = RPMSouf_A_Qmax = 0;
    PuissanceMoyenne = 0;
    IndiceCourbeSupPourConsoExt = IndiceCourbeInfPourConsoExt = -1;
    IndiceCourbeSupPourConsoSouf = IndiceCourbeInfPourConsoSouf = -1;
}

// Queries ------------------------------------------------------------------------

const TBaseVentilateurFiltre *TBaseVentilateur::GetFiltreByAbg(const QString &abregeFiltre) const
{
    // Returns the first filter with that abbreviation, as a pointer into Filtres, or null when
    // none matches.
    for (const TBaseVentilateurFiltre &f : Filtres)
        if (f.AbregeFiltre == abregeFiltre)
            return &f;
    return nullptr;
}

bool TBaseVentilateur::IsCourbeConsoMonteeDescente() const
{
    // Only the first curve is examined; a descending part on it marks the whole fan. An empty
    // curve list gives false.
    return !Courbes.empty() && !Courbes.front().CourbeDebitConso.CoefsDescente.empty();
}

const TCountry *TBaseVentilateur::Pays(int pays) const
{
    // An out-of-range country index gives null instead of reading past Countries.
    if (pays < 0 || pays >= kNombrePays)
        return nullptr;
    return &Countries[pays];
}

bool TBaseVentilateur::MarcheValide(int pays, int marche) const
{
    const TCountry *c = Pays(pays);
    // Both indexes are range-checked, so an invalid country or market counts as not valid.
    return c && marche >= 0 && marche < TCountry::kNombreMarches && c->Marches[marche].IsValide;
}

bool TBaseVentilateur::isMI(int pays) const
{
    // True only when market 1 alone is valid among markets 0 to 2; for example, validity 0,1,0
    // gives true and 1,1,0 gives false.
    return Pays(pays) && !MarcheValide(pays, 0) && MarcheValide(pays, 1) && !MarcheValide(pays, 2);
}

// Motor predicates -----------------------------------------------------------------

bool TBaseVentilateur::isMoteurRPM() const
{
    // Relies on the order of the method constants: every value from kMorbuli3Vitesses to
    // kMorbuliZVPlus counts, including any declared between them.
    return SFMethodeDeCalcul >= kMorbuli3Vitesses && SFMethodeDeCalcul <= kMorbuliZVPlus;
}

bool TBaseVentilateur::isMOteurVitesseVariable() const
{
    switch (SFMethodeDeCalcul) {
    case kMorbuliPoulieVariable:
    case kMorbuliZV:
    case kMorbuliZVPlus:
    case kZV:
    case kZVPlus:
    case kPoulieVariable:
    case kZVRpm:
    case kZVPlusRpm:
        return true;
    default:
        return false;
    }
}

bool TBaseVentilateur::isMoteurVitesseFixe() const
{
    return SFMethodeDeCalcul == kMorbuli3Vitesses || SFMethodeDeCalcul == kNVitesses;
}

bool TBaseVentilateur::isMoteurDesenfumage() const
{
    return isMoteurDesenfumage1V() || isMoteurDesenfumage2V();
}

bool TBaseVentilateur::isMoteurDesenfumage1V() const { return SFMethodeDeCalcul == kDesenfumage1V; }
bool TBaseVentilateur::isMoteurDesenfumage2V() const { return SFMethodeDeCalcul == kDesenfumage2V; }

bool TBaseVentilateur::isMOteurZV() const
{
    // Covers the three ZV variants; the Plus variants are tested by isMOteurZVPlus.
    return SFMethodeDeCalcul == kMorbuliZV || SFMethodeDeCalcul == kZV || SFMethodeDeCalcul == kZVRpm;
}

bool TBaseVentilateur::isMOteurOldZV() const
{
    return SFMethodeDeCalcul == kZV || SFMethodeDeCalcul == kZVPlus;
}

bool TBaseVentilateur::isMOteurZVPlus() const
{
    return SFMethodeDeCalcul == kMorbuliZVPlus || SFMethodeDeCalcul == kZVPlus || SFMethodeDeCalcul == kZVPlusRpm;
}

bool TBaseVentilateur::IsCourbeMontante() const
{
    // Tests the same set of methods as isMOteurZVPlus.
    return SFMethodeDeCalcul == kMorbuliZVPlus || SFMethodeDeCalcul == kZVPlus || SFMethodeDeCalcul == kZVPlusRpm;
}

// Product-family predicates ------------------------------------------------------------

bool TBaseVentilateur::contient(const char *texte) const
{
    // A case-sensitive substring test: lower-case text never matches, and a longer code matches
    // its shorter families.
    return Abrege.contains(QLatin1String(texte), Qt::CaseSensitive);
}

bool TBaseVentilateur::estUnDe(std::initializer_list<const char *> textes) const
{
    // Whole-text equality, unlike contient.
    for (const char *t : textes)
        if (Abrege == QLatin1String(t))
            return true;
    return false;
}

bool TBaseVentilateur::isSkelupCompact() const { return contient("SKELUPCOMPACT"); }
bool TBaseVentilateur::isClassic() const { return contient("CLASSIC"); }
bool TBaseVentilateur::isSkelupCube370() const { return contient("CUBE370"); }
bool TBaseVentilateur::isSkelupCube300() const { return contient("CUBE300"); }
bool TBaseVentilateur::isAuto() const { return contient("AUTO"); }
bool TBaseVentilateur::isHygro() const { return contient("HYGRO"); }
bool TBaseVentilateur::isGobradune() const { return contient("GOBRADUNE"); }
bool TBaseVentilateur::isGobradune240() const { return contient("GOBRADUNE240"); }
bool TBaseVentilateur::isGobradune370() const { return contient("GOBRADUNE370"); }
bool TBaseVentilateur::isGobraduneTop300PremiumNonERV() const { return contient("GOBRADUNE_TOP_300_PREMIUM_AUTO"); }
bool TBaseVentilateur::isGobraduneTop450PremiumNonERV() const { return contient("GOBRADUNE_TOP_450_PREMIUM_AUTO"); }
// Any abbreviation containing COMPACT matches, SKELUPCOMPACT included.
bool TBaseVentilateur::IsCompact() const { return contient("COMPACT"); }
bool TBaseVentilateur::IsMorbuli() const { return contient("MORBULI"); }

bool TBaseVentilateur::IsMorbuliSmall() const
{
    if (!IsMorbuli())
        return false;
    // The digits of the abbreviation in order, leaving out the 4 of "C4".
    QString chiffres;
    for (qsizetype i = 0; i < Abrege.size(); ++i) {
        const QChar c = Abrege.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        // The test looks only at the character just before, so the 4 of "C4" is dropped while the
        // 4 of "4000" is kept.
        if (c == QLatin1Char('4') && i > 0 && Abrege.at(i - 1) == QLatin1Char('C'))
            continue;
        chiffres += c;
    }
    // The bound is strict: "MORBULI_3000_C4_STD_TERTIAIRE" gives 3000 and counts as small, while
    // "MORBULI_4000_STD" gives 4000 and does not.
    return evalueEntier(chiffres) < 4000;
}

bool TBaseVentilateur::IsQAF500() const { return contient("QAF5"); }
bool TBaseVentilateur::IsQAF600() const { return contient("QAF6"); }
bool TBaseVentilateur::IsQAF400() const { return contient("QAF4"); }
bool TBaseVentilateur::isQAF() const { return contient("QAF"); }

bool TBaseVentilateur::isMorbuliC4Standard() const
{
    return estUnDe({"MORBULI_400_C4_STD_2", "MORBULI_700_C4_STD_2", "MORBULI_1000_C4_STD_2", "MORBULI_1500_C4_STD_2",
                    "MORBULI_2500_C4_STD_2"});
}

bool TBaseVentilateur::isWistorelagTA_TR() const
{
    return contient("WistoreLAG_TA_") || contient("WistoreLAG_TR_");
}

bool TBaseVentilateur::isMorbuliStandard() const
{
    return estUnDe({"MORBULI_4000_STD", "MORBULI_5000_STD", "MORBULI_6500_STD", "MORBULI_8000_STD",
                    "MORBULI_10000_STD", "MORBULI_12000_STD"});
}

bool TBaseVentilateur::isWistorelagT() const { return contient("WistoreLAG_T"); }

bool TBaseVentilateur::isMorbuliC4StandardTertiaire() const
{
    return estUnDe({"MORBULI_300_C4_STD_TERTIAIRE", "MORBULI_700_C4_STD_TERTIAIRE", "MORBULI_1000_C4_STD_TERTIAIRE",
                    "MORBULI_1500_C4_STD_TERTIAIRE", "MORBULI_2000_C4_STD_TERTIAIRE",
                    "MORBULI_2500_C4_STD_TERTIAIRE", "MORBULI_3000_C4_STD_TERTIAIRE"});
}

bool TBaseVentilateur::IsPlekunstandard() const { return contient("PLEKUN_STD"); }
// Every PLEKUN abbreviation other than PLEKUN_STD counts as ZV, so isPlekun amounts to
// contient("PLEKUN").
bool TBaseVentilateur::isPlekunZv() const { return contient("PLEKUN") && !IsPlekunstandard(); }
bool TBaseVentilateur::isPlekun() const { return isPlekunZv() || IsPlekunstandard(); }
bool TBaseVentilateur::isVC() const { return contient("VC_"); }
bool TBaseVentilateur::isMuka() const { return contient("MUKA_"); }
bool TBaseVentilateur::isGurbixF400() const { return contient("GURBIXF400_"); }
bool TBaseVentilateur::isGurbix() const { return contient("GURBIX"); }

bool TBaseVentilateur::isWistorelagR() const
{
    // The EL variants are excluded here and reported by isWistorelagREL.
    return (contient("WistoreLAG_R_") || contient("WistoreLAG_R2V_")) && !isWistorelagREL();
}

bool TBaseVentilateur::isWistorelagREL() const
{
    return contient("WistoreLAG_R_EL_") || contient("WistoreLAG_R2V_EL_");
}

bool TBaseVentilateur::isWistorelag() const { return contient("WistoreLAG_"); }
bool TBaseVentilateur::isZefo() const { return contient("ZEFO_"); }
// Exact match, unlike the substring tests around it.
bool TBaseVentilateur::isZifa() const { return Abrege == QLatin1String("WUXENZIFA"); }

// Curve preparation ----------------------------------------------------------------------

void TBaseVentilateur::UpdateCourbes()
{
    // The order matters: virtual curves must exist before flow ranges are copied onto them, and
    // the source snapshot comes last so it holds the finished curves.
    AjouteCourbesVirtuelles();
    MiseAJourDesDebitsDesCourbes();
    AssignCourbeSourcesFromCourbes();
}

namespace {
TCourbeDebitPressionConso courbeDeVitesse(int trmn)
{
    TCourbeDebitPressionConso c;
    c.TRMN = trmn;
    // For example, 1450 gives the label "1450 tr/mn".
    c.CourbeDebitPression.Libelle = QString::number(trmn) + QStringLiteral(" tr/mn");
    return c;
}
} // namespace

void TBaseVentilateur::AjouteCourbesVirtuelles()
{
    // With no curve there is nothing to relabel or extend.
    if (Courbes.empty())
        return;
    switch (SFMethodeDeCalcul) {
    // The measured curve becomes the maximum speed, and two curves are appended for the
    // intermediate and minimum settings; each call appends them again.
    case kMorbuli3Vitesses:
        Courbes[0].TRMN = ReglageCourbeMax;
        Courbes.push_back(courbeDeVitesse(ReglageIntermediaire));
        Courbes.push_back(courbeDeVitesse(ReglageCourbeMin));
        break;
    case kMorbuliPoulieVariable:
    case kMorbuliZV:
    case kMorbuliZVPlus:
        Courbes[0].TRMN = ReglageCourbeMax;
        // Only a lone measured curve gets a minimum-speed companion; two or more curves stay as
        // loaded.
        if (Courbes.size() == 1)
            Courbes.push_back(courbeDeVitesse(ReglageCourbeMin));
        break;
    case kNVitesses:
        // Three loaded curves are read as maximum, intermediate and minimum, in that order; a
        // single curve is relabelled only when the maximum setting is positive.
        if (Courbes.size() == 3) {
            Courbes[0].TRMN = ReglageCourbeMax;
            Courbes[1].TRMN = ReglageIntermediaire;
            Courbes[2].TRMN = ReglageCourbeMin;
        } else if (Courbes.size() == 1 && ReglageCourbeMax > 0) {
            Courbes[0].TRMN = ReglageCourbeMax;
        }
        break;
    default:
        break;
    }
}

void TBaseVentilateur::MiseAJourDesDebitsDesCourbes()
{
    // For speed-driven motors, the first curve's flow range is imposed on all the others, which
    // gives the virtual curves added earlier a range.
    if (isMoteurRPM() && Courbes.size() > 1) {
        const TCourbe &reference = Courbes[0].CourbeDebitPression;
        for (std::size_t i = 1; i < Courbes.size(); ++i) {
            Courbes[i].CourbeDebitPression.DebitMin = reference.DebitMin;
            Courbes[i].CourbeDebitPression.DebitMax = reference.DebitMax;
        }
    }
    // Each consumption curve takes the flow range of its pressure curve.
    for (TCourbeDebitPressionConso &c : Courbes) {
        c.CourbeDebitConso.DebitMin = c.CourbeDebitPression.DebitMin;
        c.CourbeDebitConso.DebitMax = c.CourbeDebitPression.DebitMax;
    }
    for (std::size_t i = 0; i < Courbes.size(); ++i) {
        TCourbeDebitPressionConso &c = Courbes[i];
        // A nominal maximum below 1 counts as unset and is computed from the real maximum flow; 0
        // or 0.5 triggers the computation, while 1 is kept.
        if (c.CourbeDebitPression.DebitMaxNominal < 1) {
            c.CourbeDebitPression.DebitMaxNominal = GetDebitMaxReel(static_cast<int>(i), false);
            c.CourbeDebitConso.DebitMaxNominal = c.CourbeDebitPression.DebitMaxNominal;
        }
    }
}

void TBaseVentilateur::AssignCourbeSourcesFromCourbes()
{
    // The snapshot that AssignCourbesFromCourbeSources restores, undoing any later change to
    // Courbes.
    CourbeSources = Courbes;
}

void TBaseVentilateur::AssignCourbesFromCourbeSources()
{
    Courbes = CourbeSources;
    // The smoke envelope's corrected curve is reset from its source in the same step.
    EnveloppeDesenfumage.CourbeCorrected.assign(EnveloppeDesenfumage.CourbeSource);
}

void TBaseVentilateur::AssignQSelonCh(const QString &chQ)
{
    if (chQ.isEmpty())
        return;
    // "a|b|c" sets Q2D1 from a, Q2D2 from b and Q1M3 from c; "a|b" sets Q2D1 from a and both Q2D2
    // and Q1M3 from b; "c" alone sets only Q1M3.
    const QStringList parties = chQ.split(QLatin1Char('|'));
    if (parties.size() > 1) {
        Q2D1 = evalueNombre(parties.at(0));
        Q2D2 = evalueNombre(parties.at(1));
    }
    Q1M3 = evalueNombre(parties.last());
}

void TBaseVentilateur::AssignPSelonCh(const QString &chP)
{
    if (chP.isEmpty())
        return;
    // "a|b" sets P2D1 from a and P2D2 from b; "b" alone sets only P2D2; with three parts, the
    // middle one is ignored.
    const QStringList parties = chP.split(QLatin1Char('|'));
    if (parties.size() > 1)
        P2D1 = evalueNombre(parties.at(0));
    P2D2 = evalueNombre(parties.last());
}

bool TBaseVentilateur::SortLigneAcoustiqueByDebit(TBaseVentilateurAcoustique &acoustique)
{
    bool echange = false;
    for (TAcoustiquePointFct &p : acoustique.pointFcts)
        echange = p.SortCourbesByDebit() || echange;
    return echange;
}
