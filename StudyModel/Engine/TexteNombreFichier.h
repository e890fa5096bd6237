#pragma once
// Text, number and file routines used by the catalogue loaders and reports:
// the per-user folders of the settings object, ';'-line splitting, the
// tolerant number reader, number formatting, HTML entities and accents, file
// tests and loading.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Folders (with their trailing '/') ------------------------------------------
QString GetRepertoireExeParam();
// Application data + "TrobanikZelbor/", created when missing.
QString GetRepertoireUtilisateur();
// Documents + "TrobanikZelbor/", created when missing.
QString GetRepertoireProjets();

// Line splitting --------------------------------------------------------------
// Fields separated by ';'. A line ending with ';' gets a final empty field; a
// last field is otherwise kept only when not empty; an empty line gives none.
QStringList decoupeLigneCsv(QStringView ligne);
inline QStringList decoupeLigneCsv(const QString &ligne) { return decoupeLigneCsv(QStringView(ligne)); }
// The same after decoding &amp; &lt; &gt; &quot; and &#n; (any other '&'
// leaves the line raw).
QStringList DecoupeLigneCsvHtml(QStringView ligne);
inline QStringList DecoupeLigneCsvHtml(const QString &ligne) { return DecoupeLigneCsvHtml(QStringView(ligne)); }
// Like DecoupeLigneCsvHtml, but a ';' inside double quotes does not split
// (the quotes stay in the field).
QStringList DecoupeLigneCsvGuillemets(QStringView ligne);
inline QStringList DecoupeLigneCsvGuillemets(const QString &ligne)
{
    return DecoupeLigneCsvGuillemets(QStringView(ligne));
}
// "##NewLine##"/"##NewItem##" as separators, bullets removed, entities
// decoded, items trimmed.
QStringList TexteEnListe(const QString &texte);

// Numbers and texts -------------------------------------------------------------
// Tolerant reader: ',' or '.' as separator, the longest readable beginning
// ("12 m" gives 12), exponents ("1E-6"), and a left-to-right + - * /
// expression without precedence ("2+3*4" gives 20). 0 on any failure.
double evalueNombre(QStringView texte);
int evalueEntier(QStringView texte);         // evalueNombre truncated toward 0
bool EvalueBooleen(QStringView texte);       // evalueEntier > 0
inline double evalueNombre(const QString &texte) { return evalueNombre(QStringView(texte)); }
inline int evalueEntier(const QString &texte) { return evalueEntier(QStringView(texte)); }
inline bool EvalueBooleen(const QString &texte) { return EvalueBooleen(QStringView(texte)); }
bool EstQuasiNul(double x);                  // -1e-20 < x < 1e-20
bool IsPaysBenelux(int pays);                // 4 or 11
// "%.nf" without non-significant zeros; "%.2e" style (three exponent digits)
// when |x| > 1e6 or |x| < 1e-5 and x is not zero.
QString FormateNombre(int n, double x);
void SupprimeZerosNonSignificatifs(QString &texte);
QString DecodeEntitesHtml(const QString &texte);
// Character references of an HTML text: &amp; &lt; &gt; &quot; &apos;, the
// named entities of HTML 4.01 for Latin-1 (&nbsp; &eacute; ...) with &euro;
// &oelig; &OElig; &ndash; &mdash; &rsquo; &hellip;, and numeric references
// (&#233; &#xE9;). Anything else that starts with '&' stays as it is written;
// nothing else of the text changes.
QString DecodeReferencesHtml(const QString &texte);
QString SupprimeAccents(const QString &texte);

// Files ---------------------------------------------------------------------------
bool FichierExiste(const QString &chemin);
bool fichierAccessible(const QString &chemin);
// Loads the file's lines into the list, in one open. A file another program
// holds is retried for about three seconds; a missing file, a folder or a
// file the user may not read fail at once. Failures leave the list
// unchanged. True when loaded.
bool chargeFichierAvecAttente(const QString &chemin, QStringList &liste);
// The file's lines when its size is above 0; nothing for an empty or
// unreadable file.
std::optional<QStringList> ChargeFichierSiNonVide(const QString &chemin);
bool FichierNonVerrouille(const QString &chemin);
void CopieFichier(const QString &source, const QString &cible);
// Opens the document with the user's program for it; when none opens it,
// says so (SignaleDocumentNonOuvert).
void OuvrirDocument(const QString &chemin);
// "Aucun programme n'a pu ouvrir « name » : …": the file's name and folder,
// and what the user can do.
QString MessageDocumentNonOuvert(const QString &chemin);
// Why the desktop opened nothing for `cible`, a file, a folder or a web
// address, in a sentence naming it and saying what the user can do: a file
// gone or unreadable as the file messages say it (messageEchecFichier); a
// file or folder there, that no program opened; an address that no browser
// opened.
QString MessageNonOuvert(const QString &cible);
// Tells the user that no program opened the document the program wrote at
// `chemin`: an error box, as for every document the shell could not open
// (the command did not show what it was asked to), with
// MessageDocumentNonOuvert's text. Every road that opens a written document
// tells it so.
void SignaleDocumentNonOuvert(const QString &chemin);

// Version and catalogue -------------------------------------------------------
// "major.minor", or the four numbers when complet; throws std::runtime_error
// ("Les informations de version de sont pas inclues") without version.
QString GetVersionLogiciel(bool complet);
int CodeLangueCatalogue(int langue);
