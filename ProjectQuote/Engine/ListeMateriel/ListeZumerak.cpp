// Box fan of the Zumerak range: its options, relay box, discharge outlets and
// the connection accessories of its size.
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesAccessoires.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

namespace {

// Connection accessories by fan size: flexible sleeve, discharge sleeve,
// discharge transformation, anti-vibration supports.
struct TAccessoiresTaille {
    // The size word searched for in the fan's label; the rain-guard designation also writes it.
    const char *taille;
    TArticleAccessoire manchette, manchetteRefoulement, transformation, supports;
};

// Builds an accessory article from Latin-1 literals.
TArticleAccessoire A(const char *designation, const char *code)
{
    return {QString::fromLatin1(designation), QString::fromLatin1(code)};
}

const std::vector<TAccessoiresTaille> &AccessoiresTailles()
{
    // Built once on first call. The rows must stay in the order of the size words searched for in
    // ListeZumerak, because the index found there picks the row: a label word "315" gives index 3,
    // the fourth row.
    static const std::vector<TAccessoiresTaille> tailles = {
        {"225", A("RS - D400", "11096938"), A("MANCH.SOUPL.REFOUL.225 ZUMERAK F400", "11039331"),
         A("TRANSFO.SOUPL.REFOUL.225 ZUMERAK F400", "11039339"), A("SAC DE 4 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039347")},
        {"250", A("RS - D450", "11096939"), A("MANCH.SOUPL.REFOUL.250 ZUMERAK F400", "11039332"),
         A("TRANSFO.SOUPL.REFOUL.250 ZUMERAK F400", "11039340"), A("SAC DE 4 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039347")},
        {"280", A("RS - D500", "11096940"), A("MANCH.SOUPL.REFOUL.280 ZUMERAK F400", "11039333"),
         A("TRANSFO.SOUPL.REFOUL.280 ZUMERAK F400", "11039341"), A("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039348")},
        {"315", A("RS - D560", "11096941"), A("MANCH.SOUPL.REFOUL.315 ZUMERAK F400", "11039334"),
         A("TRANSFO.SOUPL.REFOUL.315 ZUMERAK F400", "11039342"), A("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039348")},
        {"355", A("RS - D630", "11096942"), A("MANCH.SOUPL.REFOUL.355 ZUMERAK F400", "11039335"),
         A("TRANSFO.SOUPL.REFOUL.355 ZUMERAK F400", "11039343"), A("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039348")},
        {"400", A("RS - D710", "11096930"), A("MANCH.SOUPL.REFOUL.400 ZUMERAK F400", "11039336"),
         A("TRANSFO.SOUPL.REFOUL.400 ZUMERAK F400", "11039344"), A("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039348")},
        {"450", A("RS - D800", "11096931"), A("MANCH.SOUPL.REFOUL.450 ZUMERAK F400", "11039337"),
         A("TRANSFO.SOUPL.REFOUL.450 ZUMERAK F400", "11039345"), A("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039348")},
        {"500", A("RS - D800", "11096931"), A("MANCH.SOUPL.REFOUL.500 ZUMERAK F400", "11039338"),
         A("TRANSFO.SOUPL.REFOUL.500 ZUMERAK F400", "11039346"), A("SAC DE 6 SUPP.ANTI-VIBRATIL. ZUMEF400", "11039348")},
    };
    return tailles;
}

} // namespace

// Writes the fan's option pairs, then the relay box, the discharge outlets and the connection
// accessories of its size, in that order. The size is found as a whole word of the label.
void ListeZumerak(TListeEnCours &liste, const TEtage &etage)
{
    const TOptionsListeMateriel &options = liste.Options();
    const QString libelle = etage.Libelle();

    // A ticked direction with empty text writes no row.
    if (etage.CBSensRefoulement && !etage.SSensRefoulement.isEmpty())
        liste.OptionPaire(QStringLiteral("SENS REFOULT. ZUMERAK F400"), etage.SSensRefoulement);
    // The characteristic is the column-page caption from the options record, and the value is
    // fixed text.
    if (etage.CBCaissonVisse)
        liste.OptionPaire(options.Legende(QStringLiteral("cbZumeVisse")), QStringLiteral("CAISSON ZUMERAK VISSE"));
    if (etage.CBMoteur)
        liste.OptionPaire(options.Legende(QStringLiteral("cbZumeOppose")),
                          QStringLiteral("MOTEUR FACE OPPOSEE ZU.F400"));
    if (etage.CBToutEnUnZumerak) {
        // The pair comes from the all-in-one table for the article code. A code in no group gives
        // both texts empty, and then no row is written.
        const TPaireCarac p = ArticleToutEnUn(etage.CodeArticle);
        if (!p.DesigCarac.isEmpty() && !p.DesigValeur.isEmpty())
            liste.OptionPaire(p.DesigCarac, p.DesigValeur);
    }
    if (etage.CBInterZumerak) {
        const TPaireCarac p = ArticleInterProximite(etage.CodeArticle);
        if (!p.DesigCarac.isEmpty() && !p.DesigValeur.isEmpty())
            liste.OptionPaire(p.DesigCarac, p.DesigValeur);
    }
    if (etage.CBPressostatZumerak)
        liste.OptionPaire(options.Legende(QStringLiteral("cbZumePress")), QStringLiteral("PRESSOSTAT 100-1000 Pa"));
    // The second pressure switch is written only for a two-speed fan, whatever its own tick says.
    if (etage.CBVentilo2Vitesses && etage.CB2ePressostatZumerak)
        liste.OptionPaire(QStringLiteral("DEUXIEME PRESSOSTAT"), QStringLiteral("DEUXIEME PRESSOST.100-1000 Pa"));
    if (etage.CBPoulieVariable) {
        // Aligned with the six size words below: 250 and 280 share a pulley, as do 315 and 355.
        // Example: a label word "355" gives index 3 and "POULIE VARIABLE 315 -355".
        static const char *const poulies[] = {"POULIE VARIABLE 250 -280", "POULIE VARIABLE 250 -280",
                                              "POULIE VARIABLE 315 -355", "POULIE VARIABLE 315 -355",
                                              "POULIE VARIABLE 400", "POULIE VARIABLE 450"};
        const int i = NombreDuLibelle(libelle, {"250", "280", "315", "355", "400", "450"});
        // Sizes 225 and 500 are not in the list, so they get no pulley row even when ticked.
        if (i >= 0)
            liste.OptionPaire(QStringLiteral("POULIE VARIABLE"), QString::fromLatin1(poulies[i]));
    }
    const auto &tailles = AccessoiresTailles();
    // Searched once and shared by the rain guard and the accessories. -1 means no size word, and
    // then both are skipped.
    const int taille = NombreDuLibelle(libelle, {"225", "250", "280", "315", "355", "400", "450", "500"});
    if (etage.CBParePluie && taille >= 0) {
        // The same text serves as characteristic and value. Example: size "280" gives "PARE-PLUIE
        // 280 ZUME.400".
        const QString texte = QStringLiteral("PARE-PLUIE %1 ZUME.400").arg(QLatin1String(tailles[taille].taille));
        liste.OptionPaire(texte, texte);
    }
    if (etage.CBCoffretRelayage) {
        // The relay box comes from the fan code's group. A code in no group gives empty texts, and
        // no article is written.
        const TArticleAccessoire coffret = ArticleCoffretTibok(etage.CodeArticle);
        if (!coffret.Designation.isEmpty() && !coffret.Code.isEmpty())
            liste.Article(coffret.Designation, coffret.Code, TRoleArticle::AccessoireLie);
    }
    // The ticks are the starting point; a discharge network below can override them.
    bool manchetteRefoulement = etage.CBManchRefoul;
    bool transformationRefoulement = etage.CBTransRefoul;
    // Only a network with at least one element changes the choice. A departure family other than 0
    // or 1 keeps the ticks as they were.
    if (etage.CBRefoulement && etage.ReseauRefoulement.Liste.Count() > 0) {
        // The discharge connects by a transformation to a circular network,
        // by a sleeve to a rectangular one.
        if (etage.ReseauRefoulement.Depart.Famille == 1) {
            transformationRefoulement = true;
            manchetteRefoulement = false;
        } else if (etage.ReseauRefoulement.Depart.Famille == 0) {
            manchetteRefoulement = true;
            transformationRefoulement = false;
        }
        SortiesRefoulement(liste, etage);
    }
    // Without a size word no connection accessory is written, even when ticked.
    if (taille >= 0) {
        const TAccessoiresTaille &a = tailles[taille];
        // Each flag pairs with its article from the size row, and the articles are written in this
        // order.
        const std::pair<bool, const TArticleAccessoire *> articles[] = {{etage.CBManchSouple, &a.manchette},
                                                                         {manchetteRefoulement, &a.manchetteRefoulement},
                                                                         {transformationRefoulement, &a.transformation},
                                                                         {etage.CBSupport, &a.supports}};
        for (const auto &[coche, article] : articles)
            if (coche)
                liste.Article(article->Designation, article->Code, TRoleArticle::Accessoire);
    }
}
