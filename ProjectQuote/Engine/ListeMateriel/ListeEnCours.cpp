/*
 * TListeEnCours writes material rows one after another into the quote table and collects anomalies
 * and remarks as it goes. For each floor the rules call DefinitEtage, then Article or
 * ArticleQuantite for an article, then the Option methods for its options. A main article's row
 * becomes the parent of the options and linked accessories that follow it. A refused article
 * collects its options on its anomaly instead of letting them be written. Rows are taken only
 * through NouvelleLigne, which sets the truncation flag once the table is full. Resultat copies
 * the row count, the flag and the anomalies.
 */
#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"

#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace {
const QString kCommentaire = QStringLiteral("COMM");
const QString kOption = QStringLiteral("OPTION");
// The designation field's capacity. It is used both to split comments and to detect an article
// designation that was cut.
constexpr int kLongueurDesignation = decltype(TEnr_Ligne_Materiel::DesignationLigne)::Capacite;
} // namespace

namespace {

// The length of a text in the row's single-byte code page.
int LongueurLigne(const QString &texte)
{
    // Counts bytes in windows-1252, so a text is measured as the single-byte field stores it.
    // Latin-1 is used when that encoder is not valid. Being thread_local, each thread keeps its
    // own stateless encoder.
    thread_local QStringEncoder encodeur("windows-1252", QStringConverter::Flag::Stateless);
    return static_cast<int>(encodeur.isValid() ? QByteArray(encodeur.encode(texte)).size() : texte.toLatin1().size());
}

// The text in pieces of at most longueur characters: each ends at a space,
// or, within a word longer than a row, where no two digits are parted. A run
// of digits longer than a row, which no row can hold whole, is cut at the
// row's end.
QStringList DecoupeSansCouperDeNombre(const QString &texte, int longueur)
{
    QStringList morceaux;
    QString reste = texte;
    while (LongueurLigne(reste) > longueur) {
        // plein is the length of the longest prefix that fits. It is always below the text's size,
        // so the reads at plein are in range. Example with a row of 10 and « ABC DEF 12345 »:
        // plein is 10, the backward search finds the space at 7, and the pieces are « ABC DEF »
        // and « 12345 ».
        int plein = 0;
        while (plein < reste.size() && LongueurLigne(reste.left(plein + 1)) <= longueur)
            ++plein;
        int coupure = plein;
        while (coupure > 0 && reste.at(coupure) != QLatin1Char(' '))
            --coupure;
        // No space was found, so the cut backs away from a place between two digits. Example with
        // a row of 10 and « ABCDEFGH1234 »: the cut moves from 10 back to 8, giving « ABCDEFGH »
        // and « 1234 ».
        if (coupure == 0) {
            coupure = plein;
            while (coupure > 0 && reste.at(coupure - 1).isDigit() && reste.at(coupure).isDigit())
                --coupure;
            if (coupure == 0)
                coupure = plein;
        }
        morceaux << reste.left(coupure).trimmed();
        reste = reste.mid(coupure).trimmed();
    }
    // An empty text still yields one empty piece, so callers always get at least one entry.
    if (!reste.isEmpty() || morceaux.isEmpty())
        morceaux << reste;
    return morceaux;
}

} // namespace

TListeEnCours::TListeEnCours(TTableLignesMateriel &table, const TSourcesListeMateriel &sources, bool regroupee)
    : m_table(table), m_sources(sources), m_regroupee(regroupee)
{
}

void TListeEnCours::DefinitEtage(const TColonne &colonne, const TEtage &etage, uint32_t quantite)
{
    m_colonne = &colonne;
    m_etage = &etage;
    m_quantite = quantite;
    m_articleCourant = 0;
    m_articleRefuse.reset();
}

TEnr_Ligne_Materiel *TListeEnCours::NouvelleLigne()
{
    // Rows are numbered from 1 to NombreLignes. Once the table is full, each further request sets
    // the flag and returns null, so every caller must check for null.
    if (m_ligne >= TTableLignesMateriel::NombreLignes) {
        m_tronquee = true;
        return nullptr;
    }
    return m_table.Ligne(++m_ligne);
}

void TListeEnCours::Commentaire(const QString &texte)
{
    // A comment ends any refused article, so options that follow it are checked and written as
    // usual instead of joining that anomaly.
    m_articleRefuse.reset();
    // A used row never has an empty designation: the readers would take it
    // for the end of the list.
    for (const QString &morceau : DecoupeSansCouperDeNombre(texte.isEmpty() ? QStringLiteral(" ") : texte,
                                                            kLongueurDesignation)) {
        TEnr_Ligne_Materiel *ligne = NouvelleLigne();
        if (!ligne)
            return;
        ligne->DesignationLigne = morceau;
        ligne->CodeLigne = kCommentaire;
    }
}

void TListeEnCours::Commentaire(const QStringList &formes)
{
    // The first form that fits on one row is written. If none fits, the last form is split over
    // several rows.
    for (const QString &forme : formes)
        if (LongueurLigne(forme) <= kLongueurDesignation) {
            Commentaire(forme);
            return;
        }
    Commentaire(formes.isEmpty() ? QString() : formes.last());
}

int TListeEnCours::Article(const QString &designation, const QString &code, TRoleArticle role, uint32_t multiple,
                           const QString &nom)
{
    // The quantity is the rule's multiple times the floor's quantity from DefinitEtage, which is
    // the family's size in the grouped list. The product is computed in 64 bits. Example: 2 per
    // floor in a family of 7 gives « 14 ».
    return ArticleQuantite(designation, code, QString::number(static_cast<uint64_t>(multiple) * m_quantite), role,
                           nom);
}

int TListeEnCours::ArticleQuantite(const QString &designation, const QString &code, const QString &quantite,
                                   TRoleArticle role, const QString &nom)
{
    m_articleRefuse.reset();
    const QString texte = designation.isEmpty() ? QStringLiteral(" ") : designation;
    const bool vide = code.trimmed().isEmpty();
    const bool troplong = code.size() > TChaineCourte<10>::Capacite;
    // A refused article writes no row. m_articleRefuse makes the options that follow join its
    // anomaly. A refused main article also clears the current article, so linked accessories get
    // no parent. The returned 0 tells the rule that nothing was written.
    if (vide || code == QLatin1String("0") || troplong) {
        // The readers take a row without code for a blank row and would drop
        // its options; the converter drops the code "0"; a code longer than
        // its field would be quoted cut. None of them may be quoted.
        Anomalie(!texte.trimmed().isEmpty() ? texte : !nom.isEmpty() ? nom : QStringLiteral("article"),
                 vide       ? QStringLiteral("aucun code article")
                 : troplong ? QStringLiteral("code article « %1 » trop long").arg(code)
                            : QStringLiteral("code article « 0 » sans correspondance"));
        m_articleRefuse = m_anomalies.size() - 1;
        if (role == TRoleArticle::Principal)
            m_articleCourant = 0;
        return 0;
    }
    // When the table is full, the article is dropped without an anomaly of its own; the truncation
    // flag reports it.
    TEnr_Ligne_Materiel *ligne = NouvelleLigne();
    if (!ligne)
        return 0;
    ligne->DesignationLigne = texte;
    // The row is quoted under its code, but the quote shows a blank or cut
    // designation: the user is told which.
    if (texte.trimmed().isEmpty())
        Remarque(!nom.isEmpty() ? nom : QStringLiteral("article"),
                 QStringLiteral("désignation vide : l'article %1 est chiffré sans libellé").arg(code));
    else if (ligne->DesignationLigne.Texte() != texte)
        Remarque(texte, QStringLiteral("désignation coupée à %1 caractères : « %2 »")
                            .arg(kLongueurDesignation)
                            .arg(ligne->DesignationLigne.Texte()));
    ligne->CodeLigne = code;
    ligne->QuantiteLigne = quantite;
    // An accessory is tied to the current main article's row, and a main article becomes that
    // parent for what follows. Any other role neither takes nor sets a parent.
    if (role == TRoleArticle::AccessoireLie)
        ligne->LigneArticleOption = m_articleCourant;
    if (role == TRoleArticle::Principal)
        m_articleCourant = m_ligne;
    return m_ligne;
}

void TListeEnCours::OptionPaire(const QString &desigCarac, const QString &desigValeur)
{
    // Each code is looked up from both designations. An empty result becomes an anomaly in Option,
    // named after the characteristic's designation, or after the value's when the characteristic's
    // is empty.
    const QString valeur = m_sources.Carac.FindValeur(desigValeur, desigCarac);
    const QString carac = m_sources.Carac.FindCarac(desigCarac, desigValeur);
    Option(valeur, carac, m_articleCourant, desigCarac.isEmpty() ? desigValeur : desigCarac);
}

void TListeEnCours::OptionLitterale(const QString &valeur, const QString &carac, std::optional<int> parent,
                                    const QString &nom)
{
    // An explicit parent row overrides the current main article. The anomaly's name is nom if
    // given, otherwise the characteristic, otherwise the value.
    Option(valeur, carac, parent.value_or(m_articleCourant), !nom.isEmpty() ? nom : carac.isEmpty() ? valeur : carac);
}

void TListeEnCours::Dimension(const char *carac, int64_t valeur)
{
    OptionLitterale(QString::number(valeur), QString::fromLatin1(carac));
}

void TListeEnCours::Dimensions(const char *caracX, int64_t X, const char *caracY, int64_t Y)
{
    Dimension(caracX, X);
    Dimension(caracY, Y);
}

void TListeEnCours::Option(const QString &valeur, const QString &carac, int parent, const QString &designation)
{
    // Options of a refused article are listed on its anomaly as « carac = valeur »; they are
    // neither written nor reported on their own.
    if (m_articleRefuse) {
        // An option of an article left out goes with it.
        m_anomalies[*m_articleRefuse].Options.append(carac + QStringLiteral(" = ") + valeur);
        return;
    }
    if (valeur.trimmed().isEmpty() || carac.trimmed().isEmpty()) {
        Anomalie(designation.isEmpty() ? QStringLiteral("option") : designation,
                 valeur.trimmed().isEmpty() ? QStringLiteral("option sans valeur")
                                            : QStringLiteral("option sans caractéristique"));
        return;
    }
    // An option past the table's end is dropped, and the truncation flag already makes the list
    // unquotable.
    if (TEnr_Ligne_Materiel *ligne = NouvelleLigne()) {
        ligne->LigneArticleOption = parent;
        ligne->CodeLigne = kOption;
        ligne->DesignationLigne = valeur;
        ligne->NomCaracLigne = carac;
    }
}

int TListeEnCours::NumeroNiveau(const TColonne &colonne, const TEtage &etage)
{
    // The level is the conduit's floor count minus the floor's NumEtage minus 2. Example: a
    // conduit of 6 floors and a floor numbered 4 give 0, shown as « RDC ».
    return colonne.Count() - etage.NumEtage - 2;
}

QString TListeEnCours::LieuEtage(const TColonne &colonne, const TEtage &etage)
{
    // A fan row is named by the conduit's direction, not by its level.
    if (etage.Nature == NatureTourelle)
        return colonne.ConduitInverse ? QStringLiteral("Local Technique") : QStringLiteral("Terrasse");
    const int k = NumeroNiveau(colonne, etage);
    return k == 0 ? QStringLiteral("RDC") : QStringLiteral("Etage %1").arg(k);
}

void TListeEnCours::ReferenceEtDebit(const TEtage &etage)
{
    // In the grouped list one set of rows stands for a whole family, so no single floor's
    // reference is written. Nothing is written either before any DefinitEtage.
    if (m_regroupee || !m_colonne)
        return;
    if (!etage.RepereVolet.isEmpty()) {
        Commentaire(etage.RepereVolet);
    } else {
        const int k = NumeroNiveau(*m_colonne, etage);
        // Without a shutter reference, the name is built from the conduit and the level, for
        // example « VH1-R+3 » or « VH1-RDC ».
        Commentaire(m_colonne->NomColonne + (k == 0 ? QStringLiteral("-RDC") : QStringLiteral("-R+%1").arg(k)));
    }
    Commentaire(QStringLiteral("Débit Nominal = %1 m3/h").arg(etage.Debit));
}

void TListeEnCours::Anomalie(const QString &designation, const QString &motif)
{
    Signale(designation, motif, true);
}

void TListeEnCours::Remarque(const QString &designation, const QString &motif)
{
    Signale(designation, motif, false);
}

void TListeEnCours::Signale(const QString &designation, const QString &motif, bool bloquante)
{
    TAnomalieListeMateriel anomalie;
    // The conduit and the floor come from the last DefinitEtage. Anomalies raised before one carry
    // no place.
    anomalie.Colonne = m_colonne ? m_colonne->NomColonne : QString();
    anomalie.Etage = m_colonne && m_etage ? LieuEtage(*m_colonne, *m_etage) : QString();
    anomalie.Designation = designation;
    anomalie.Motif = motif;
    anomalie.Bloquante = bloquante;
    m_anomalies.push_back(anomalie);
}

void TListeEnCours::DefautsDuConduit(const TColonne &colonne)
{
    // A conduit that orders nothing (a new one, not laid out yet) leaves
    // nothing to check in the quote.
    bool commande = false;
    for (const TEtage *e : colonne)
        commande = commande || e->ComposantPose;
    if (!commande)
        return;
    // These remarks carry no conduit or floor, so each designation from DefautsConduit stands
    // alone in its text.
    for (const QString &defaut : DefautsConduit(colonne)) {
        TAnomalieListeMateriel anomalie;
        anomalie.Designation = defaut;
        anomalie.Motif = QStringLiteral("ses articles sont écrits tels que l'étude les porte : vérifiez-les");
        anomalie.Bloquante = false;
        m_anomalies.push_back(anomalie);
    }
}

std::array<QString, 4> TListeEnCours::NomsCaracTourelle(const QString &codeArticle)
{
    // The fan characteristics file is loaded on the first request only. A failed load is reported
    // once as a blocking anomaly and is not retried by later requests.
    if (!m_caracTourelles) {
        m_caracTourelles.emplace();
        QString erreur;
        if (!m_caracTourelles->Charge(m_sources.FichierCaracTourelle, erreur))
            Anomalie(QFileInfo(m_sources.FichierCaracTourelle).fileName(),
                     QStringLiteral("fichier des caractéristiques des tourelles illisible : leurs options ne sont pas "
                                    "chiffrées"));
    }
    const TCaracTourelle *tourelle = m_caracTourelles->ParCodeArticle(codeArticle);
    // A code not found gives four empty names.
    if (!tourelle)
        return {};
    return {tourelle->ToutEnUn, tourelle->Interrupteur, tourelle->Pressostat, tourelle->SecondPressostat};
}

TResultatListeMateriel TListeEnCours::Resultat() const
{
    TResultatListeMateriel resultat;
    // NouvelleLigne advances m_ligne by one for each row taken, so it is the number of the last
    // row written.
    resultat.Lignes = m_ligne;
    resultat.Tronquee = m_tronquee;
    resultat.Anomalies = m_anomalies;
    return resultat;
}
