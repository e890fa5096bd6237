#pragma once
// Catalogue of ventilation terminals (air outlets): the simple terminals of a
// CSV file, each with one size line.
#include <QString>

#include <array>
#include <memory>
#include <vector>

inline const QString kFichierTerminauxSimples = QStringLiteral("Terminaux_Simples.csv");

inline constexpr int kNbCodesArticleTerminal = 6;
inline constexpr int kNbMarches = 3;

// An article of the catalogue. Arrays by language, country or market number
// n are indexed n - 1.
class TBaseArticle
{
public:
    virtual ~TBaseArticle() = default;

    bool isactive = false;
    QString abrege;
    QString nom;
    QString photo;
    int code_configurable = 0;
    QString AbregeLibelle;
    int id_photo_nk = 0;
    int id_fam = 0;
    int id_nk = 0;
    QString Id_Carac_X;
    QString Id_Carac_Y;
    std::array<QString, 17> libelle;
    std::array<bool, 16> is_pays{};
    std::array<bool, kNbMarches> is_marche{};
};

// A size line of a terminal (dimensions in mm, flows in m3/h).
struct TBaseTerminalLigne
{
    int D_mm = 0;
    int L_mm = 0;
    int H_mm = 0;
    int nG = 0;
    int nD = 0;
    double debit_confort = 0.0;
    double pourcent_DC = 0.0;
    double Qmin = 0.0;
    double Qmax = 0.0;
    double plminAQmin = 0.0;
    double plminAQmax = 0.0;
    double Plmax = 0.0;
    double Ak_S = 0.0;
    double Ak_R = 0.0;
    double Ak1 = 0.0;
    double Ak2 = 0.0;
    double Ak3 = 0.0;
    double Ak4 = 0.0;
    double AkV = 0.0;
    int code_FERT = 0;
    int code_PLUDO = 0;
    int diffusion_a_voir = 0;
};

class TBaseTerminal : public TBaseArticle
{
public:
    bool connectable = false;
    int Utilisation = 0;
    int Pose = 0;
    int type_terminal = 0;   // 2: simple terminal
    QString modele;          // the terminal's name
    bool regule = false;
    bool NeedMR = false;
    bool NeedReglage = false;
    int commande = 1;        // CodeCommandeTerminal
    int tension = 0;         // 1: 230 V
    std::array<QString, 3> lbhierarchie;
    std::array<QString, 3> hierarchie;
    int currentligne = 0;
    std::vector<std::unique_ptr<TBaseTerminalLigne>> lignes;
};

class TBaseTerminalSimple : public TBaseTerminal
{
public:
    // is_marche from the three market flags of country ppays, is_pays from
    // the sixteen country flags of market pmarche; a number outside its range
    // leaves its array unchanged.
    void MarchePaysToMarchePays(int pmarche, int ppays);

    QString Famille;
    int couleur = 1;            // CodeCouleurTerminal
    double QmaxTempo = 0.0;     // timed maximum flow
    double PourHRMin = 0.0;     // % relative humidity where the flow starts rising
    double PourHRMax = 0.0;     // ... and stops rising
    bool IsGaz = false;
    QString ManchetteTrident;
    QString ManchetteLortiva;
    QString RallongeLortiva;
    QString ManchetteTole;
    int Nb_Code_Article = 0;
    std::array<int, kNbCodesArticleTerminal> Code_article{};
    bool IsHygro = false;
    bool IsTemporise = false;
    int Dx_mm = 0;
    int Dy_mm = 0;
    int Dz_mm = 0;
    QString FettFilter1;
    QString FettFilter2;
    // [market - 1][country - 1]
    std::array<std::array<bool, 16>, kNbMarches> is_MarchePays{};
};

class TBaseTech
{
public:
    // Appends the active terminals of the file (header line skipped). A row
    // whose fields stop before the grease filters is skipped; article codes
    // past the sixth are ignored. The minimum level at the lowest flow is that
    // of pCurrentCountry when the file gives one, else that of France. A
    // missing file loads nothing. False when the file could not be read.
    bool LoadTerminauxSimplesFromCsv(const QString &fichier, int PCurrentLanguage, int pCurrentCountry);

    TBaseTerminal *GetTerminalByModele(const QString &vModele) const;
    TBaseTerminal *GetTerminalByIdFam(int Id_Fam) const;
    // The first terminal of that model, control and voltage whose first size
    // line has D_mm 0 or d_mm (any when d_mm is -1); failing that, the same
    // with the plain control 1.
    TBaseTerminal *GetTerminalByModeleEx(const QString &vmodele, int d_mm, int commande, int ptension) const;

    std::vector<std::unique_ptr<TBaseTerminal>> terminals;
};

// Codes of the catalogue texts (exact comparison; any other text gives the
// first code, 1 for colours and controls, 0 for the voltage).
int CodeCouleurTerminal(const QString &texte);
int CodeCommandeTerminal(const QString &texte);
int CodeTensionTerminal(const QString &texte);
