/*
 * Reads the simple-terminal CSV catalogue into TBaseTech, one TBaseTerminalSimple with a single
 * size line per active row, and finds terminals in it. Fields are read by fixed position. Colour,
 * control and voltage texts become codes through list lookups. The per-country market flags fill a
 * market-by-country table that MarchePaysToMarchePays later projects onto one market or one
 * country. Lookups return the first terminal that matches, so row order decides between
 * duplicates.
 */
#include "StudyModel/Engine/Ventilation/CatalogueTerminaux.h"

#include "StudyModel/Engine/Ventilation/LectureCsvVentilation.h"
#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"
#include "StudyModel/Engine/Ventilation/PremierOuNul.h"

namespace {

// The code of a text is premier plus its position in the list. Example: colour "CHENE" is third,
// so it gives 2 + 2 = 4; an unlisted text gives autre.
int codeDansListe(const QString &texte, std::initializer_list<const char *> textes, int premier, int autre)
{
    int code = premier;
    for (const char *t : textes) {
        if (texte == QLatin1String(t))
            return code;
        ++code;
    }
    return autre;
}

// Field positions of a catalogue row (from 0).
constexpr int kChampMarchePays = 14;   // 48 flags: country by country, markets 1..3
// The 48 market flags end at 14 + 16 × 3 = 62, the field of Utilisation.
constexpr int kChampPlminAQmin = 82;   // 16 values, one per country
constexpr int kChampCodesArticle = 106;
// The last fixed field read is 105, so a row needs at least 106 fields.
constexpr int kNbChampsMin = 106;      // up to the second grease filter

} // namespace

int CodeCouleurTerminal(const QString &texte)
{
    return codeDansListe(texte, {"BLANC", "MARRON", "CHENE", "IVOIRE", "ALU", "NOIR", "GRIS", "BRUNE", "ARDOISE",
                                 "TUILE", "CHENE CLAIR"},
                         2, 1);
}

int CodeCommandeTerminal(const QString &texte)
{
    return codeDansListe(texte, {"CORDELETTE", "PRESENCE", "ELECTRIQUE", "IR", "PUSH", "INTERRUPTEUR"}, 2, 1);
}

int CodeTensionTerminal(const QString &texte) { return texte == QLatin1String("230") ? 1 : 0; }

void TBaseTerminalSimple::MarchePaysToMarchePays(int pmarche, int ppays)
{
    // Copies country ppays's column across the three markets into is_marche.
    if (ppays >= 1 && ppays <= 16)
        for (int m = 0; m < kNbMarches; ++m)
            is_marche[m] = is_MarchePays[m][ppays - 1];
    // Copies market pmarche's row of sixteen countries into is_pays.
    if (pmarche >= 1 && pmarche <= kNbMarches)
        is_pays = is_MarchePays[pmarche - 1];
}

bool TBaseTech::LoadTerminauxSimplesFromCsv(const QString &fichier, int, int pCurrentCountry)
{
    return LitLignesCsvVentilation(fichier, 2, [&](const QStringList &c) {
        // A row is skipped when its first field is false or when it is too short for the fixed
        // fields read below.
        if (!EvalueBooleen(c[0]) || c.size() < kNbChampsMin)
            return;
        auto t = std::make_unique<TBaseTerminalSimple>();
        auto ligne = std::make_unique<TBaseTerminalLigne>();
        t->type_terminal = 2;
        t->isactive = true;
        t->id_fam = evalueEntier(c[1]);
        t->modele = c[2];
        t->regule = EvalueBooleen(c[3]);
        t->NeedMR = EvalueBooleen(c[4]);
        t->NeedReglage = EvalueBooleen(c[5]);
        t->Famille = c[6];
        t->commande = CodeCommandeTerminal(c[7]);
        t->tension = CodeTensionTerminal(c[8]);
        t->couleur = CodeCouleurTerminal(c[9]);
        for (int i = 0; i < 3; ++i)
            t->lbhierarchie[i] = TexteOuDefaut(c[10 + i]);
        t->AbregeLibelle = c[13];
        // The flags of country p and market m (both from 0) sit at 14 + 3p + m. Example: p = 1, m
        // = 2 is field 19.
        for (int pays = 0; pays < 16; ++pays)
            for (int m = 0; m < kNbMarches; ++m)
                t->is_MarchePays[m][pays] = EvalueBooleen(c[kChampMarchePays + pays * kNbMarches + m]);
        t->Utilisation = evalueEntier(c[62]);
        t->photo = c[63];
        t->Pose = evalueEntier(c[64]);
        t->connectable = EvalueBooleen(c[65]);
        ligne->D_mm = evalueEntier(c[66]);
        ligne->L_mm = evalueEntier(c[67]);
        ligne->H_mm = evalueEntier(c[68]);
        t->Dx_mm = evalueEntier(c[69]);
        t->Dy_mm = evalueEntier(c[70]);
        t->Dz_mm = evalueEntier(c[71]);
        ligne->debit_confort = evalueNombre(c[72]);
        ligne->pourcent_DC = evalueNombre(c[73]);
        ligne->Qmin = evalueNombre(c[74]);
        ligne->Qmax = evalueNombre(c[75]);
        t->QmaxTempo = evalueNombre(c[76]);
        t->PourHRMin = evalueNombre(c[77]);
        t->PourHRMax = evalueNombre(c[78]);
        t->IsGaz = EvalueBooleen(c[79]);
        t->IsHygro = EvalueBooleen(c[80]);
        t->IsTemporise = EvalueBooleen(c[81]);
        ligne->plminAQmin = evalueEntier(c[kChampPlminAQmin]);
        if (pCurrentCountry >= 1 && pCurrentCountry <= 16) {
            // The country's own value is at 82 + country − 1; example: country 3 reads field 84. A
            // 0 there keeps the first column.
            const int duPays = evalueEntier(c[kChampPlminAQmin + pCurrentCountry - 1]);
            if (duPays != 0)
                ligne->plminAQmin = duPays;
        }
        // Field 98 follows the sixteen per-country values 82..97.
        ligne->plminAQmax = evalueEntier(c[98]);
        ligne->Plmax = evalueEntier(c[99]);
        t->ManchetteTrident = c[100];
        t->ManchetteLortiva = c[101];
        t->RallongeLortiva = c[102];
        t->ManchetteTole = c[103];
        t->FettFilter1 = c[104];
        t->FettFilter2 = c[105];
        // Six codes at most: further ones are ignored.
        for (qsizetype i = kChampCodesArticle; i < c.size() && t->Nb_Code_Article < kNbCodesArticleTerminal; ++i) {
            if (c[i].isEmpty())
                continue;
            const int code = evalueEntier(c[i]);
            if (code > 0)
                t->Code_article[t->Nb_Code_Article++] = code;
        }
        // Each terminal gets exactly one size line, which the flow table reads as lignes.front().
        t->lignes.push_back(std::move(ligne));
        terminals.push_back(std::move(t));
    });
}

TBaseTerminal *TBaseTech::GetTerminalByModele(const QString &vModele) const
{
    // The first terminal with that model in file order.
    return PremierOuNul(terminals, [&](const TBaseTerminal &t) { return t.modele == vModele; });
}

TBaseTerminal *TBaseTech::GetTerminalByIdFam(int Id_Fam) const
{
    return PremierOuNul(terminals, [&](const TBaseTerminal &t) { return t.id_fam == Id_Fam; });
}

TBaseTerminal *TBaseTech::GetTerminalByModeleEx(const QString &vmodele, int d_mm, int commande, int ptension) const
{
    // Matches model, control and voltage. With d_mm -1 any terminal matches; otherwise the first
    // line's D_mm must be 0 (any diameter) or d_mm, so a terminal without lines is passed over.
    const auto cherche = [&](int cmd) -> TBaseTerminal * {
        for (const auto &t : terminals) {
            if (t->modele != vmodele || t->commande != cmd || t->tension != ptension)
                continue;
            if (d_mm == -1)
                return t.get();
            if (!t->lignes.empty() && (t->lignes.front()->D_mm == 0 || t->lignes.front()->D_mm == d_mm))
                return t.get();
        }
        return nullptr;
    };
    TBaseTerminal *t = cherche(commande);
    // The plain control 1 is tried only when it differs from the one asked, so the same search
    // never runs twice.
    if (!t && commande != 1)
        t = cherche(1);
    return t;
}
