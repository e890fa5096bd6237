/*
 * Converts the customer record between its public-field form and its accessor form, compares two
 * customers, builds their initials, and keeps the run's single customer and software records as
 * function-local statics. Both assign overloads that convert between the two forms copy all
 * eighteen fields one by one, so a field added to one class must be added to both lists.
 */
#include "CloudServices/Engine/ClientLogiciel.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>

namespace {

// Trims blanks and control characters (up to U+0020) at both ends.
QString SansBlancs(const QString &texte)
{
    // Works on UTF-16 code units. For "  Ann\t" the first loop stops at 'A' (debut 2) and the
    // second stops at 'n' (fin 5), which gives "Ann". A text made only of blanks gives an empty
    // string.
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && texte.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= 0x20)
        --fin;
    return texte.mid(debut, fin - debut);
}

QString Initiale(const QString &nom)
{
    if (nom.isEmpty())
        return QString();
    // Trimming before left(1) keeps a leading blank out of the initial, so " Jeanne" gives "J.".
    return SansBlancs(nom).left(1) + QLatin1Char('.');
}

} // namespace

void TClient::assign(const TClient &pClient) { *this = pClient; }

void TClient::assign(const TInterfaceClient &c)
{
    Civilite = c.Civilite();
    Nom = c.Nom();
    Prenom = c.Prenom();
    Societe = c.Societe();
    Siren = c.Siren();
    Adresse = c.Adresse();
    CodePostal = c.CodePostal();
    Ville = c.Ville();
    Mail = c.Mail();
    Agence = c.Agence();
    Pays = c.Pays();
    Province = c.Province();
    Activite = c.Activite();
    Telephone = c.Telephone();
    Fonction = c.Fonction();
    Metier = c.Metier();
    Correspondant = c.Correspondant();
    SiteWeb = c.SiteWeb();
}

// Fields are compared with no trimming or case folding, so "Dupont" and "Dupont " count as two
// different customers.
bool TClient::estCeQueCEstLeMemeClient(const TClient &c) const
{
    return Civilite == c.Civilite && Nom == c.Nom && Prenom == c.Prenom && Societe == c.Societe
           && Adresse == c.Adresse && CodePostal == c.CodePostal && Ville == c.Ville && Pays == c.Pays
           && Telephone == c.Telephone && Fonction == c.Fonction && Metier == c.Metier;
}

QString TClient::GetInitiales() const { return Initiale(Prenom) + Initiale(Nom); }

void TInterfaceClient::assign(const TClient &c)
{
    FCivilite = c.Civilite;
    FNom = c.Nom;
    FPrenom = c.Prenom;
    FSociete = c.Societe;
    FSiren = c.Siren;
    FAdresse = c.Adresse;
    FCodePostal = c.CodePostal;
    FVille = c.Ville;
    FMail = c.Mail;
    FAgence = c.Agence;
    FPays = c.Pays;
    FProvince = c.Province;
    FActivite = c.Activite;
    FTelephone = c.Telephone;
    FFonction = c.Fonction;
    FMetier = c.Metier;
    FCorrespondant = c.Correspondant;
    FSiteWeb = c.SiteWeb;
}

TClient &ClientCourant()
{
    // Built on the first call and then shared by every caller for the rest of the run. A change
    // made through the returned reference is seen by every later caller.
    static TClient client;
    return client;
}

TLogiciel &LogicielCourant()
{
    // The lambda runs once, on the first call, so the version and folder are read from the
    // executable only then. Later edits to the record persist.
    static TLogiciel logiciel = [] {
        TLogiciel l;
        l.Nom = kTitreApplication;
        l.Version = GetVersionExe();
        l.Repertoire = QDir::toNativeSeparators(GetRepertoireExe());
        return l;
    }();
    return logiciel;
}
