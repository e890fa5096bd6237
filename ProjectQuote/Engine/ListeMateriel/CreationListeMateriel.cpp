/*
 * Writes the per-line material list and builds the texts the quote window shows about it.
 * CreationListeMateriel walks each conduit. It first records the conduit's layout remarks and
 * heads the conduit with its name. For each floor it then sets the current floor, heads a placed
 * floor, adds a shutter's joint perimeter and writes the floor's rows. The joint kits come last,
 * once the whole length is known. The overloads without arguments take their sources and table
 * from the program's state. The anomaly texts put the blocking anomalies before the remarks.
 */
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Utilitaires.h"

QString TAnomalieListeMateriel::Texte() const
{
    // Empty parts are left out. For example, a layout remark from DefautsDuConduit has no conduit
    // and no floor, so its text begins with the designation and has no « : ».
    QString lieu = Colonne;
    if (!Etage.isEmpty())
        lieu += (lieu.isEmpty() ? QString() : QStringLiteral(", ")) + Etage;
    QString texte = (lieu.isEmpty() ? QString() : lieu + QStringLiteral(" : ")) + Designation;
    if (!Motif.isEmpty())
        texte += QStringLiteral(" (") + Motif + QLatin1Char(')');
    if (!Options.isEmpty())
        texte += QStringLiteral(", avec ses options ") + Options.join(QStringLiteral(", "));
    return texte;
}

bool TResultatListeMateriel::Chiffrable() const
{
    // A truncated list is never quotable, even without anomalies, because the rows past the
    // table's end were not written.
    if (Tronquee)
        return false;
    for (const TAnomalieListeMateriel &a : Anomalies)
        if (a.Bloquante)
            return false;
    return true;
}

namespace {

// The anomalies of one kind, each on a line of its own after the heading.
QStringList Paragraphe(const std::vector<TAnomalieListeMateriel> &anomalies, bool bloquantes, const QString &titre)
{
    QStringList lignes;
    // Filtering on Bloquante lets this one helper build both the blocking paragraph and the remark
    // paragraph. The heading is added only when at least one line matched, so a kind with no
    // anomalies gives an empty list and no stray title.
    for (const TAnomalieListeMateriel &a : anomalies)
        if (a.Bloquante == bloquantes)
            lignes << QStringLiteral("- ") + a.Texte();
    if (!lignes.isEmpty())
        lignes.prepend(titre);
    return lignes;
}

} // namespace

QString TResultatListeMateriel::TexteBloquant() const
{
    QStringList lignes;
    // The truncation line comes before the left-out articles and needs no heading of its own. The
    // table's row count is written into the text.
    if (Tronquee)
        lignes << QStringLiteral("La liste de matériel dépasse les %1 lignes du devis : elle est incomplète.")
                      .arg(TTableLignesMateriel::NombreLignes);
    lignes << Paragraphe(Anomalies, true,
                         QStringLiteral("Articles et options que la liste n'a pas pu écrire, et que la commande "
                                        "n'aurait donc pas :"));
    return lignes.join(QLatin1Char('\n'));
}

QString TResultatListeMateriel::TexteRemarques() const
{
    return Paragraphe(Anomalies, false, QStringLiteral("Remarques sur les lignes écrites :")).join(QLatin1Char('\n'));
}

QString TResultatListeMateriel::TexteAnomalies() const
{
    QStringList paragraphes;
    // A paragraph is kept only when it is not empty. A quotable list without remarks therefore
    // gives an empty string, and the window has nothing to show.
    if (const QString bloquant = TexteBloquant(); !bloquant.isEmpty())
        paragraphes << bloquant;
    if (const QString remarques = TexteRemarques(); !remarques.isEmpty())
        paragraphes << remarques;
    return paragraphes.join(QLatin1Char('\n'));
}

// The rows of one floor, by nature and product range.
void ListeEtage(TListeEnCours &liste, const TEtage &etage)
{
    // An unplaced floor writes nothing. NatureZobu and NatureHovimat share one rule. Any other
    // nature writes no rows.
    if (!etage.ComposantPose)
        return;
    switch (etage.Nature) {
    case NatureTourelle: ListeVentilateur(liste, etage); break;
    case NatureZobu:
    case NatureHovimat: ListeZobuHovimat(liste, etage); break;
    case NatureOuvrant: ListeOuvrant(liste, etage); break;
    case NatureVolet: ListeVolet(liste, etage); break;
    default: break;
    }
}

namespace {

// The comment that heads a placed floor in the per-line list.
QString EnteteEtage(const TColonne &colonne, const TEtage &etage)
{
    // When set, the denomination replaces the computed place, such as « Terrasse » or « Etage 3 ».
    if (!etage.Denomination.isEmpty())
        return etage.Denomination;
    return TListeEnCours::LieuEtage(colonne, etage);
}

} // namespace

TResultatListeMateriel CreationListeMateriel(const TBatimentTmx &etude, const TSourcesListeMateriel &sources,
                                             TTableLignesMateriel &table)
{
    // The table is initialised before TListeEnCours fills it. The false flag selects the per-line
    // mode, in which ReferenceEtDebit writes each floor's reference and flow comments.
    InitialiseListeMateriel(table);
    TListeEnCours liste(table, sources, false);
    for (const TColonne *colonne : etude) {
        // Records the conduit's layout remarks before its heading, so remarks keep study order;
        // this call writes no rows.
        liste.DefautsDuConduit(*colonne);
        liste.Commentaire(colonne->NomColonne);
        for (const TEtage *etage : *colonne) {
            // Must come before any row of the floor: it clears the current main article and any
            // refused article, and sets the place that anomalies report.
            liste.DefinitEtage(*colonne, *etage);
            if (etage->ComposantPose)
                liste.Commentaire(EnteteEtage(*colonne, *etage));
            // The joint length adds up over the whole study and is turned into kits only by
            // ListeKitsJoint, after the walk.
            if (etage->Nature == NatureVolet)
                liste.LongueurJoint += PerimetreJoint(liste, *etage);
            ListeEtage(liste, *etage);
        }
    }
    ListeKitsJoint(liste);
    return liste.Resultat();
}

int CombienDeLignesDansDevis(const TTableLignesMateriel &table)
{
    // Scans from the last row back, so a blank designation in the middle does not cut the count
    // short. A table with no used row gives 0.
    for (int i = TTableLignesMateriel::NombreLignes; i >= 1; --i)
        if (!table.Ligne(i)->DesignationLigne.EstVide())
            return i;
    return 0;
}

namespace {

// The program's sources: the screens' texts as they stand, the loaded
// catalogues and the data folder.
template <typename F>
TResultatListeMateriel AvecSourcesProgramme(F &&genere)
{
    const TOptionsListeMateriel options = OptionsListeMateriel(VocabulaireInitCol());
    const TSourcesListeMateriel sources{options, RechCaracValeur(), Lst_Volets(), Lst_Grilles(),
                                        GetRepertoireDonnees() + QStringLiteral("tourelle_carac.csv")};
    return genere(sources);
}

} // namespace

TResultatListeMateriel CreationListeMateriel()
{
    // Without a study, the program's table is still initialised and an empty result is returned: 0
    // rows, not truncated, no anomalies.
    if (!BatimentEnCours) {
        InitialiseListeMateriel();
        return {};
    }
    return AvecSourcesProgramme([](const TSourcesListeMateriel &sources) {
        return CreationListeMateriel(*BatimentEnCours, sources, LignesMateriel());
    });
}

TResultatListeMateriel CreationListeMaterielOption2()
{
    // The stock position is reset whether or not a study is loaded. Without a study, the family
    // list is emptied too, so no family from an earlier list remains.
    PositionEtageStock = 0;
    if (!BatimentEnCours) {
        ListeEtagesStock.clear();
        InitialiseListeMateriel();
        return {};
    }
    return AvecSourcesProgramme([](const TSourcesListeMateriel &sources) {
        return CreationListeMaterielOption2(*BatimentEnCours, sources, LignesMateriel(), ListeEtagesStock);
    });
}

int CombienDeLignesDansDevis() { return CombienDeLignesDansDevis(LignesMateriel()); }
