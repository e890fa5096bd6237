#pragma once
// Text, number and file routines used by the catalogue loaders and reports:
// the per-user folders of the settings object, ';'-line splitting, the
// tolerant number reader, number formatting, HTML entities and accents, file
// tests and loading.
#include <QString>
#include <QStringList>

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
QStringList decoupeLigneCsv(const QString &ligne);
// The same after decoding &amp; &lt; &gt; &quot; and &#n; (any other '&'
// leaves the line raw).
QStringList DecoupeLigneCsvHtml(const QString &ligne);
// Like DecoupeLigneCsvHtml, but a ';' inside double quotes does not split
// (the quotes stay in the field).
QStringList DecoupeLigneCsvGuillemets(const QString &ligne);
// "##NewLine##"/"##NewItem##" as separators, bullets removed, entities
// decoded, items trimmed.
QStringList TexteEnListe(const QString &texte);

// Numbers and texts -------------------------------------------------------------
// Tolerant reader: ',' or '.' as separator, the longest readable beginning
// ("12 m" gives 12), exponents ("1E-6"), and a left-to-right + - * /
// expression without precedence ("2+3*4" gives 20). 0 on any failure.
double evalueNombre(const QString &texte);
int evalueEntier(const QString &texte);      // evalueNombre truncated toward 0
bool EvalueBooleen(const QString &texte);    // evalueEntier > 0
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
// Loads the file's lines into the list once it is readable. A missing file
// returns at once; a file that exists but cannot be read is retried for about
// three seconds. Failures leave the list unchanged. True when loaded.
bool chargeFichierAvecAttente(const QString &chemin, QStringList &liste);
// The file's lines when its size is above 0; nothing for an empty or
// unreadable file.
std::optional<QStringList> ChargeFichierSiNonVide(const QString &chemin);
bool FichierNonVerrouille(const QString &chemin);
void CopieFichier(const QString &source, const QString &cible);
void OuvrirDocument(const QString &chemin);

// Version and catalogue -------------------------------------------------------
// "major.minor", or the four numbers when complet; throws std::runtime_error
// ("Les informations de version de sont pas inclues") without version.
QString GetVersionLogiciel(bool complet);
int CodeLangueCatalogue(int langue);
