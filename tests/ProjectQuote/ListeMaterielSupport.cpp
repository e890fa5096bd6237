/*
 * Formats the rows of a material table and the anomalies of a list result as the ';' lines of the
 * golden files. It also builds small studies in memory by appending conduits and floors, and fills
 * a floor as a Brodimexa opening. The shipped sources are loaded once on first use and shared by
 * every later caller.
 */
#include "ListeMaterielSupport.h"

#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "common/TestSupport.h"

namespace ListeSupport {

QString Ligne(const TTableLignesMateriel &table, int i)
{
    // Rows are numbered from 1; the row index itself is the first field.
    const TEnr_Ligne_Materiel &l = *table.Ligne(i);
    return QStringLiteral("%1;%2;%3;%4;%5;%6")
        .arg(i)
        .arg(l.LigneArticleOption)
        .arg(l.DesignationLigne.Texte(), l.CodeLigne.Texte(), l.QuantiteLigne.Texte(), l.NomCaracLigne.Texte());
}

QStringList Lignes(const TTableLignesMateriel &table, const TResultatListeMateriel &resultat)
{
    QStringList lignes;
    // Rows 1 to resultat.Lignes come first, then the anomalies, then the truncation marker, so the
    // golden files keep that order.
    for (int i = 1; i <= resultat.Lignes; ++i)
        lignes << Ligne(table, i);
    for (const TAnomalieListeMateriel &a : resultat.Anomalies)
        lignes << QStringLiteral("%1;%2;%3;%4;%5;%6")
                      .arg(a.Bloquante ? QStringLiteral("ANOMALIE") : QStringLiteral("REMARQUE"), a.Colonne, a.Etage,
                           a.Designation, a.Motif, a.Options.join(QLatin1Char('|')));
    if (resultat.Tronquee)
        lignes << QStringLiteral("TRONQUEE");
    return lignes;
}

const TSources &SourcesLivrees()
{
    // Built once on the first call and never freed, so the returned reference stays valid for the
    // whole test run.
    static const TSources *sources = [] {
        auto *s = new TSources;
        const QString donnees = TestSupport::sourcePath(QStringLiteral("Donnees/"));
        s->carac.LoadFromCsv(donnees);
        Charge_Structure_Volet(s->volets, donnees);
        Charge_Structure_Grilles_Exterieures(s->grilles, donnees);
        // The roof-fan file comes from the test data, not from Donnees/.
        s->fichierCaracTourelle = TestSupport::dataPath(QStringLiteral("listes/tourelle_carac.csv"));
        return s;
    }();
    return *sources;
}

TColonne &AjouteColonne(TBatimentTmx &etude, const QString &nom, uint8_t type)
{
    // Numbered Count()+1, so the first conduit of an empty study is 1.
    auto colonne = std::make_unique<TColonne>(static_cast<int8_t>(etude.Count() + 1), type, &etude);
    colonne->NomColonne = nom;
    // The reference is taken before the move, since the unique_ptr is empty afterwards and the
    // study then owns the conduit.
    TColonne &c = *colonne;
    etude.Add(std::move(colonne));
    return c;
}

TEtage &AjouteEtage(TColonne &colonne, int8_t numero, uint8_t nature, bool pose)
{
    // The floor takes the conduit's type.
    auto etage = std::make_unique<TEtage>(numero, nature, colonne.TypeColonne);
    etage->ComposantPose = pose;
    TEtage &e = *etage;
    colonne.Add(std::move(etage));
    return e;
}

void OuvrantBrodimexa(TEtage &e, uint32_t X, uint32_t Y)
{
    e.FormatVentil = 5;
    e.SetLibelle(QStringLiteral("Brodimexa"));
    e.CodeArticle = QStringLiteral("11046201");
    e.CodeArticleCC = QStringLiteral("11048301");
    e.CodeArticleQWA = QStringLiteral("11049301");
    e.DimensionX = X;
    e.DimensionY = Y;
    e.CBDeclencheurBrodimexa = false;
    e.CBFCUBrodimexa = e.CBDCUBrodimexa = e.CBFCBBrodimexa = e.CBDCBBrodimexa = false;
}

QStringList Designations(const TTableLignesMateriel &table, int n)
{
    QStringList d;
    for (int i = 1; i <= n; ++i)
        d << table.Ligne(i)->DesignationLigne.Texte() + QLatin1Char('|') + table.Ligne(i)->CodeLigne.Texte();
    return d;
}

QStringList Commentaires(const TTableLignesMateriel &table, int n)
{
    QStringList textes;
    for (int i = 1; i <= n; ++i)
        if (table.Ligne(i)->CodeLigne.Texte() == QLatin1String("COMM"))
            textes << table.Ligne(i)->DesignationLigne.Texte();
    return textes;
}

} // namespace ListeSupport
