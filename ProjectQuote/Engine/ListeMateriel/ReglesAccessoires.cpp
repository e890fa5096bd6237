/*
 * Maps a fan's article code to accessory texts by searching fixed tables of code groups, each
 * written as comma-separated codes and inclusive "first-last" ranges. A lookup turns the code into
 * a number with CodeExact, then scans the table's groups in order against ranges that are parsed
 * once per table and cached by the table's address. The first group holding the number supplies
 * its texts: a pair for the proximity-switch, all-in-one and relay-box tables, and thirteen texts
 * for the Mafru table. The other functions check shutter sizes against fixed lists or a table and
 * read an exterior grille's code from a catalogue.
 */
#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"

#include <QStringList>

#include <map>
#include <vector>

namespace {

// A group of fan codes written as the maker's tables give it: codes and
// ranges "first-last" separated by commas.
struct TGroupePaire {
    // Comma-separated codes and inclusive ranges, as read by Plages.
    const char *codes;
    const char *premier;   // characteristic designation, or article designation
    const char *second;    // value designation, or article code
};

// A Mafru size group: its codes, and thirteen texts in the order that TOptionsMafru numbers from
// 1.
struct TGroupeMafru {
    const char *codes;
    std::array<const char *, 13> textes;
};

// The tables, transcribed from the maker's pairing lists.
const TGroupePaire kInterProximite[] = {
    {"11039000-11039007, 11039009-11039015, 11039017-11039019, 11039022-11039023, 11039027, 11039029-11039030, 11039035, 11039038-11039039, 11039044, 11039053",
     "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 6.5KW"},
    {"11039016, 11039020-11039021, 11039024-11039026, 11039028, 11039031-11039034, 11039036-11039037, 11039040-11039043, 11039045-11039048, 11039050-11039052, 11039054-11039055",
     "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 15KW"},
    {"11039049",
     "INTER.PROXIMITE 1V", "INTER.PROXIMITE 1V MAX 30KW"},
    {"11039100-11039105, 11039107, 11039109-11039115, 11039118-11039119, 11039122-11039123, 11039127, 11039129-11039130, 11039135, 11039138-11039139, 11039144, 11039153, 11039200-11039207, 11039209-11039215, 11039217-11039219, 11039222-11039223, 11039227, 11039229-11039230, 11039235, 11039238-11039239, 11039244, 11039253",
     "INTER.PROXIMITE 2V", "INTER.PROXIMITE 2V MAX 6.5KW"},
    {"11039116, 11039120-11039121, 11039124-11039126, 11039128, 11039131-11039133, 11039136-11039137, 11039140-11039142, 11039145-11039147, 11039150-11039151, 11039154-11039155, 11039221, 11039226, 11039233, 11039237, 11039242-11039243, 11039246-11039247, 11039251, 11039255",
     "INTER.PROXIMITE 2V", "INTER.PROXIMITE 2V MAX 13KW"},
    {"11039134, 11039143, 11039148-11039149, 11039152, 11039234, 11039248-11039249, 11039252",
     "INTER.PROXIMITE 2V", "INTER.PROXIMITE 2V MAX 22KW"},
    {"11057400-11057402, 11057405-11057407, 11057410-11057413, 11057417-11057420, 11057425-11057428, 11057433-11057435, 11057440-11057441, 11057444-11057445",
     "INTER DE PROXIMITE", "IP 1V MAX 4KW MONTE"},
    {"11057404, 11057409, 11057415-11057416, 11057421-11057424, 11057429-11057432, 11057436-11057439, 11057442-11057443, 11057446-11057447",
     "INTER DE PROXIMITE", "IP 2V MAX 4KW MONTE"},
};

// Same shape as kInterProximite: the first text is the characteristic designation and the second
// the value designation.
const TGroupePaire kToutEnUn[] = {
    {"11039000-11039007, 11039009-11039020, 11039022-11039025, 11039027-11039032, 11039035-11039036, 11039038-11039041, 11039044-11039045, 11039050, 11039053-11039054",
     "TOUT EN UN DES.1V ZUME. F400", "TOUT EN UN 1V DES.<8KW + IPDP"},
    {"11039021, 11039026, 11039033, 11039037, 11039042, 11039046-11039047, 11039051, 11039055",
     "TOUT EN UN DES.1V ZUME.F400", "TOUT EN UN 1V DES.<13KW"},
    {"11039034, 11039043, 11039048-11039049, 11039052",
     "TOUT EN UN 1V ZUME.F400", "TOUT EN UN 1V DES.<23KW"},
    {"11039100-11039105, 11039107, 11039109-11039116, 11039118-11039120, 11039122-11039125, 11039127-11039132, 11039135-11039136, 11039138-11039141, 11039144-11039145, 11039150, 11039153-11039154",
     "TOUT EN UN DES.DAH.2V ZU.F400", "TOUT EN UN 2V DES.DAH<8KW+IPDP"},
    {"11039121, 11039126, 11039133, 11039137, 11039142, 11039146-11039147, 11039151, 11039155",
     "TOUT EN UN 2V.DES.DAH.ZU.F400", "TOUT EN UN 2V DES.DAH<13KW"},
    {"11039134, 11039143, 11039148-11039149, 11039152",
     "TOUT EN UN 2V DES.DAH.ZU.F400", "TOUT EN UN 2V DES.DAH<23KW"},
    {"11039200-11039207, 11039209-11039215, 11039217-11039219, 11039222-11039223, 11039227, 11039229-11039230, 11039235, 11039238-11039239, 11039244, 11039253",
     "TOUT EN UN 2V DES.BI.ZU.F400", "TOUT EN UN 2V DES.BI.<8KW+IPDP"},
    {"11039221, 11039226, 11039233, 11039237, 11039242, 11039246-11039247, 11039251, 11039255",
     "TOUT EN UN 2V DES.BI.ZU.F400", "TOUT EN UN 2V DES.BI.<13KW"},
    {"11039234, 11039243, 11039248-11039249, 11039252",
     "TOUT EN UN 2V DES.BI.ZU.F400", "TOUT EN UN 2V DES.BI.<23KW"},
};

// Here the first text is the relay box's article designation and the second its article code;
// ArticleCoffretTibok reads them as such.
const TGroupePaire kCoffretTibok[] = {
    {"11039000-11039001, 11039003-11039004, 11039011, 11057401-11057402, 11057406-11057407, 11057412-11057413, 11057419-11057420, 11057426-11057428, 11057434-11057435, 11057441",
     "TIBOK-1V/DES-TRI 4.7A", "11090648"},
    {"11039002, 11039005-11039007, 11039009-11039010, 11039012-11039020, 11039022-11039025, 11039027-11039032, 11039035-11039036, 11039038-11039041, 11039044-11039045, 11039050, 11039053-11039054, 11057425, 11057433, 11057440, 11057444-11057445",
     "TIBOK-1V/DES-TRI 16.7A", "11090652"},
    {"11039021, 11039026, 11039033, 11039037, 11039042, 11039046-11039047, 11039051, 11039055",
     "TIBOK-1V/DES-TRI 26.7A", "11090653"},
    {"11039034, 11039043, 11039048-11039049, 11039052",
     "TIBOK-1V/DES-TRI 43.3A", "11090654"},
    {"11057400, 11057405, 11057410-11057411, 11057417-11057418, 11057425",
     "TIBOK-1V/DES Mono 230 V - 16,7 A", "11090660"},
    {"11039100-11039105, 11039107, 11039109-11039116, 11039118-11039120, 11039122-11039125, 11039127-11039132, 11039135-11039136, 11039138-11039141, 11039144-11039145, 11039150, 11039153-11039154, 11057404, 11057409, 11057415, 11057422, 11057424, 11057430, 11057432, 11057437, 11057439, 11057443, 11057447",
     "TIBOK-2V/DES-DAH 16.7A", "11090662"},
    {"11039121, 11039126, 11039133, 11039137, 11039142, 11039146-11039147, 11039151, 11039155",
     "TIBOK-2V/DES-DAH 26.7A", "11090663"},
    {"11039134, 11039143, 11039148, 11039152",
     "TIBOK-2V/DES-DAH 43.3A", "11090664"},
    {"11039149",
     "TIBOK-2V/DES-DAH 63.3A", "11090665"},
    {"11039200-11039207, 11039209-11039215, 11039217-11039219, 11039222-11039223, 11039227, 11039229-11039230, 11039235, 11039238-11039239, 11039244, 11039253, 11057416, 11057421, 11057423, 11057429, 11057431, 11057436, 11057438, 11057442, 11057446",
     "TIBOK-2V/DES-BI 16.7A", "11090672"},
    {"11039221, 11039226, 11039233, 11039237, 11039242, 11039246-11039247, 11039251, 11039255",
     "TIBOK-2V/DES-BI 26.7A", "11090673"},
    {"11039234, 11039243, 11039248, 11039252",
     "TIBOK-2V/DES-BI 43.3A", "11090674"},
    {"11039249",
     "TIBOK-2V/DES-BI 63.3A", "11090675"},
};

// Each row copies whole into TOptionsMafru. Its first two texts are the insulation characteristic
// and value, and the rest are article codes.
const TGroupeMafru kMafru[] = {
    {"11057400-11057402, 11057404",
     {"ISOL. DOUBLE PAROI MAFRU 1.6", "Double peau MAFRU 1.6", "11057448", "11057384", "11057392", "11057456", "11057460", "11057464", "11057468", "11057472", "11057420", "11057500", "11057508"}},
    {"11057405-11057407, 11057409",
     {"ISOL. DOUBLE PAROI MAFRU 2.4", "Double peau MAFRU 2.4", "11057449", "11057385", "11057393", "11057457", "11057461", "11057465", "11057469", "11057473", "11057421", "11057501", "11057509"}},
    {"11057410-11057413, 11057415-11057416",
     {"ISOL. DOUBLE PAROI MAFRU 3.9", "Double peau MAFRU 3.9", "11057450", "11057386", "11057394", "11057457", "11057461", "11057465", "11057469", "11057473", "11057422", "11057502", "11057510"}},
    {"11057417-11057424",
     {"ISOL. DOUBLE PAROI MAFRU 5.4", "Double peau MAFRU 5.4", "11057451", "11057387", "11057395", "11057457", "11057461", "11057465", "11057469", "11057473", "11057423", "11057503", "11057511"}},
    {"11057425-11057432",
     {"ISOL. DOUBLE PAROI MAFRU 8.2", "Double peau MAFRU 8.2", "11057452", "11057388", "11057396", "11057458", "11057462", "11057466", "11057470", "11057474", "11057424", "11057504", "11057512"}},
    {"11057433-11057439",
     {"ISOL. DOUBLE PAROI MAFRU 13.5", "Double peau MAFRU 13.5", "11057453", "11057389", "11057397", "11057458", "11057462", "11057466", "11057470", "11057474", "11057425", "11057505", "11057513"}},
    {"11057440-11057443",
     {"ISOL. DOUBLE PAROI MAFRU 11.8", "Double peau MAFRU 11.8", "11057454", "11057390", "11057398", "11057459", "11057463", "11057467", "11057471", "11057475", "11057426", "11057506", "11057514"}},
    {"11057444-11057447",
     {"ISOL. DOUBLE PAROI MAFRU 18.5", "Double peau MAFRU 18.5", "11057455", "11057391", "11057399", "11057459", "11057463", "11057467", "11057471", "11057475", "11057427", "11057507", "11057515"}},
};

// Inclusive bounds; a single code is stored with debut equal to fin.
struct TPlage {
    uint32_t debut, fin;
};

// The ranges of a group's text, parsed once.
std::vector<TPlage> Plages(const char *texte)
{
    std::vector<TPlage> plages;
    for (const QString &morceau : QString::fromLatin1(texte).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList bornes = morceau.trimmed().split(QLatin1Char('-'));
        const uint32_t debut = bornes.first().toUInt();
        plages.push_back({debut, bornes.size() > 1 ? bornes.last().toUInt() : debut});
    }
    return plages;
}

// The parsed ranges of each group of a table, made on first use (one entry
// per table, found by its address).
template <typename G, std::size_t N>
const std::vector<std::vector<TPlage>> &PlagesDe(const G (&groupes)[N])
{
    // Keyed by the table's address, so each distinct table is parsed on its first lookup and then
    // reused for every later call.
    static std::map<const void *, std::vector<std::vector<TPlage>>> tables;
    auto it = tables.find(groupes);
    if (it == tables.end()) {
        std::vector<std::vector<TPlage>> p;
        for (const G &g : groupes)
            p.push_back(Plages(g.codes));
        // emplace returns the new entry, so the first call returns the freshly parsed ranges
        // without searching again.
        it = tables.emplace(groupes, std::move(p)).first;
    }
    return it->second;
}

// The code as the number it writes exactly, without sign, blank or leading
// zero; 0 for any other text (no group holds 0).
uint32_t CodeExact(const QString &code)
{
    // The round trip through QString::number rejects any text that is not the plain decimal form.
    // "11039000" passes, while "011039000", "+11039000" or " 11039000" give 0.
    bool ok = false;
    const uint32_t valeur = code.toUInt(&ok);
    return ok && QString::number(valeur) == code ? valeur : 0;
}

// Index of the first group holding the code; -1 when none.
template <typename G, std::size_t N>
int Groupe(const G (&groupes)[N], const QString &code)
{
    const uint32_t valeur = CodeExact(code);
    // No group holds 0, so a code that is not exact fails here without touching the tables.
    if (valeur == 0)
        return -1;
    const auto &plages = PlagesDe(groupes);
    // Groups are tried in table order and the first hit returns. Example: 11039016 lies outside
    // every range of the first kInterProximite group, matches the second group's first code and
    // gives index 1, so "MAX 15KW".
    for (std::size_t g = 0; g < N; ++g)
        for (const TPlage &p : plages[g])
            if (valeur >= p.debut && valeur <= p.fin)
                return static_cast<int>(g);
    return -1;
}

// A null group, meaning no match, gives the empty pair that callers test with isEmpty or EstVide.
TPaireCarac Paire(const TGroupePaire *groupe)
{
    return groupe ? TPaireCarac{QString::fromUtf8(groupe->premier), QString::fromUtf8(groupe->second)} : TPaireCarac{};
}

template <std::size_t N>
const TGroupePaire *GroupePaire(const TGroupePaire (&groupes)[N], const QString &code)
{
    const int g = Groupe(groupes, code);
    return g < 0 ? nullptr : &groupes[g];
}

} // namespace

TPaireCarac ArticleInterProximite(const QString &codeVentilateur)
{
    return Paire(GroupePaire(kInterProximite, codeVentilateur));
}

TPaireCarac ArticleToutEnUn(const QString &codeVentilateur) { return Paire(GroupePaire(kToutEnUn, codeVentilateur)); }

// Reuses the pair lookup: the group's first text becomes the designation and its second the
// article code.
TArticleAccessoire ArticleCoffretTibok(const QString &codeVentilateur)
{
    const TPaireCarac p = Paire(GroupePaire(kCoffretTibok, codeVentilateur));
    return {p.DesigCarac, p.DesigValeur};
}

TOptionsMafru ArticlesOptionsMafru(const QString &codeVentilateur)
{
    TOptionsMafru options;
    // With no group every one of the thirteen texts stays empty, so any text a rule reads for an
    // unknown code is empty.
    const int g = Groupe(kMafru, codeVentilateur);
    if (g >= 0)
        for (std::size_t i = 0; i < options.textes.size(); ++i)
            options.textes[i] = QString::fromUtf8(kMafru[g].textes[i]);
    return options;
}

// Only the Signalee flag of the table row for this size is used.
bool DimensionSignaleeBrodimexa(int64_t X, int64_t Y) { return ArticlesBrodimexaSignales(X, Y).Signalee; }

// Copies the six table fields, in this order, into the slots that operator() reads as 1 to 6. Any
// size that is not signalled leaves every slot empty.
TCodesCadreBrodimexa ArticlesCadreParDimensions(int64_t X, int64_t Y)
{
    const TArticlesBrodimexa table = ArticlesBrodimexaSignales(X, Y);
    TCodesCadreBrodimexa resultat;
    resultat.Signalee = table.Signalee;
    if (table.Signalee)
        resultat.codes = {table.Volet, table.ContreCadre, table.Qwa007, table.QwaAlu, table.Qwpp,
                          table.ContreCadreQwpp};
    return resultat;
}

// Both sides must be one of the eight listed sizes. Example: 600 by 975 is signalled, while 600 by
// 1000 is not.
bool DimensionSignaleeSepluk(int64_t X, int64_t Y)
{
    static const int64_t cotes[] = {475, 600, 725, 850, 975, 1100, 1225, 1350};
    const auto signalee = [](int64_t v) {
        for (int64_t c : cotes)
            if (c == v)
                return true;
        return false;
    };
    return signalee(X) && signalee(Y);
}

// Every grille and every height is scanned without stopping, so a later match overwrites an
// earlier one. Width i pairs with CodeArticle at i, and a width with no code at its position is
// skipped.
QString CodeArticleGrilleExterieure(const TLstGrilles &grilles, const QString &designation, int64_t hauteur,
                                    int64_t largeur)
{
    QString code;
    for (const TGrilleExterieure &grille : grilles) {
        if (grille.Designation != designation)
            continue;
        for (const TDimensionsGrille &dimension : grille.Dimensions) {
            if (static_cast<int64_t>(dimension.Hauteur) != hauteur)
                continue;
            for (std::size_t i = 0; i < dimension.Largeur.size(); ++i)
                if (static_cast<int64_t>(dimension.Largeur[i]) == largeur
                    && static_cast<qsizetype>(i) < dimension.CodeArticle.size())
                    code = dimension.CodeArticle.at(static_cast<qsizetype>(i));
        }
    }
    return code;
}

// The inclusive range covers ten codes. A code that is not exact becomes 0 and so gives false.
bool OptionConnexionsPossible(const QString &codeVentilateur)
{
    const uint32_t valeur = CodeExact(codeVentilateur);
    return valeur >= 11039270 && valeur <= 11039279;
}
