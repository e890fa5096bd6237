#pragma once
// The list being written: the row forms that every family rule uses (comment,
// article, option from a characteristic pair, literal option, size option),
// the current article that option rows qualify, the table's bound and the
// anomalies. One instance per generator run; the per-line and the grouped
// generators differ in the mode (no floor comments, quantities multiplied by
// the family's size).
#include "ColumnDesign/Engine/CaracTourelles.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class TColonne;
class TEtage;
class TOptionsListeMateriel;

// How an article row relates to the options that follow it.
enum class TRoleArticle {
    Principal,         // the floor's product, a grille, a counter-frame: the options that follow qualify it
    Accessoire,        // an accessory on a row of its own; the current article stays
    AccessoireLie,     // an accessory that carries the current article's row (a fan's relay box)
};

class TListeEnCours {
public:
    TListeEnCours(TTableLignesMateriel &table, const TSourcesListeMateriel &sources, bool regroupee);

    const TSourcesListeMateriel &Sources() const { return m_sources; }
    const TOptionsListeMateriel &Options() const { return m_sources.Options; }
    bool Regroupee() const { return m_regroupee; }

    // The floor whose rows follow (named by the anomalies) and, in the
    // grouped list, the number of floors its family stands for.
    void DefinitEtage(const TColonne &colonne, const TEtage &etage, uint32_t quantite = 1);
    const TColonne &Colonne() const { return *m_colonne; }
    uint32_t Quantite() const { return m_quantite; }

    // Rows ------------------------------------------------------------------
    // A comment longer than a row goes on as many rows as it needs, cut
    // between words (or, in a word longer than a row, where no number is
    // split): a number is never cut.
    void Commentaire(const QString &texte);
    // The first of the texts that fits one row, else the last one over
    // several rows: the same comment in shorter words.
    void Commentaire(const QStringList &formes);
    // Quantity: multiple x the family's quantity (1 in the per-line list).
    // An article without a code, with the placeholder "0" or with a code
    // longer than the row's field is not written: it and the options that
    // follow it become an anomaly. A designation longer than the row is
    // written cut, as the row's format holds it, and told as a remark. Its
    // row number, 0 when it was not written.
    // nom: how an anomaly names an article whose designation is blank.
    int Article(const QString &designation, const QString &code, TRoleArticle role = TRoleArticle::Principal,
                uint32_t multiple = 1, const QString &nom = {});
    // An article with a quantity of its own (the joint kits).
    int ArticleQuantite(const QString &designation, const QString &code, const QString &quantite,
                        TRoleArticle role = TRoleArticle::Accessoire, const QString &nom = {});
    // Option from a characteristic pair: value looked up from the value and
    // characteristic designations, characteristic from the two the other way.
    void OptionPaire(const QString &desigCarac, const QString &desigValeur);
    // Option written as given. parent: the article row it qualifies (the
    // current article when absent); nom: how an anomaly names it when the
    // value or the characteristic is missing.
    void OptionLitterale(const QString &valeur, const QString &carac, std::optional<int> parent = {},
                         const QString &nom = {});
    // Size option: the size in mm under "DIM1" .. "DIM4".
    void Dimension(const char *carac, int64_t valeur);
    // The two size options of an article: width then height.
    void Dimensions(const char *caracX, int64_t X, const char *caracY, int64_t Y);
    int ArticleCourant() const { return m_articleCourant; }

    // The floor's reference and nominal flow comments of a shutter or an
    // opening (per-line list only).
    void ReferenceEtDebit(const TEtage &etage);

    // Something left out that is no row of its own (an unreadable file): the
    // order would miss it.
    void Anomalie(const QString &designation, const QString &motif);
    // Something written that the user should look at.
    void Remarque(const QString &designation, const QString &motif);
    // A conduit whose layout the calculations cannot walk (two fan rows, a
    // floor number twice or missing...): its rows are still written as its
    // floors hold them, and each fault is a remark, so that the quote is
    // checked. A conduit where nothing is placed orders nothing and is not
    // reported.
    void DefautsDuConduit(const TColonne &colonne);

    // The characteristic names of a roof fan's four options (all-in-one box,
    // switch, pressure switch, second pressure switch) from the roof-fan
    // characteristics file, read once per list; empty when the fan is not in
    // it. A file that cannot be read is an anomaly, once.
    std::array<QString, 4> NomsCaracTourelle(const QString &codeArticle);

    // Intumescent joint of the fire-rated shutters, mm.
    uint64_t LongueurJoint = 0;

    TResultatListeMateriel Resultat() const;

    // Where a floor stands, as its heading names it without its
    // denomination: "Terrasse" (or "Local Technique"), "RDC", "Etage k".
    static QString LieuEtage(const TColonne &colonne, const TEtage &etage);
    // The floor number under the fan row: floors in the conduit's list -
    // NumEtage - 2.
    static int NumeroNiveau(const TColonne &colonne, const TEtage &etage);

private:
    TEnr_Ligne_Materiel *NouvelleLigne();
    void Signale(const QString &designation, const QString &motif, bool bloquante);
    void Option(const QString &valeur, const QString &carac, int parent, const QString &designation);

    TTableLignesMateriel &m_table;
    const TSourcesListeMateriel m_sources;   // references to what the rules read, copied
    bool m_regroupee;
    const TColonne *m_colonne = nullptr;
    const TEtage *m_etage = nullptr;
    uint32_t m_quantite = 1;
    int m_ligne = 0;
    int m_articleCourant = 0;
    bool m_tronquee = false;
    // The anomaly of the article just left out: its options follow it there.
    std::optional<std::size_t> m_articleRefuse;
    std::vector<TAnomalieListeMateriel> m_anomalies;
    // Roof-fan characteristics, read on first use.
    std::optional<TCaracTourelles> m_caracTourelles;
};
