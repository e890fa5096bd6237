#include "StudyModel/Engine/TexteNombreFichier.h"

#include "Platform/Core/Dossiers.h"
#include "Platform/Core/ErreursFichier.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/VersionExe.h"
#include "StudyModel/Engine/DecoupageCsv.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/LectureNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

// Folders ---------------------------------------------------------------------

// The first command-line element is the executable's path only when the
// program was started by its path; started through the PATH it is a bare
// name. The folder comes from the running executable itself.
QString GetRepertoireExeParam() { return GetRepertoireExe(); }

namespace {
QString sousDossierCree(const QString &base, const QString &nom)
{
    if (base.isEmpty())
        return QString();
    const QString chemin = base + nom;
    QDir().mkpath(chemin);
    return chemin + QLatin1Char('/');
}
} // namespace

QString GetRepertoireUtilisateur()
{
    return sousDossierCree(Platform::dossierDonneesApplication(), QStringLiteral("TrobanikZelbor"));
}

QString GetRepertoireProjets()
{
    return sousDossierCree(Platform::dossierDocuments(), QStringLiteral("TrobanikZelbor"));
}

// Line splitting --------------------------------------------------------------

namespace {
QStringList decoupe(QStringView ligne, bool html, bool guillemets)
{
    return TLigneCsv(ligne, html ? TLigneCsv::Decodage::Html : TLigneCsv::Decodage::Aucun, guillemets).liste();
}
} // namespace

QStringList decoupeLigneCsv(QStringView ligne) { return decoupe(ligne, false, false); }
QStringList DecoupeLigneCsvHtml(QStringView ligne) { return decoupe(ligne, true, false); }
QStringList DecoupeLigneCsvGuillemets(QStringView ligne) { return decoupe(ligne, true, true); }

namespace {
// Replaces each occurrence of the mark (its letters in any case), left to
// right and without overlap, as QString::replace(..., Qt::CaseInsensitive)
// does. The mark starts with "##" and is longer than its replacement.
// Occurrences are looked for from the "##" that starts them: on these short
// texts building the replace's case-insensitive matcher cost more than the
// search.
void remplaceMarque(QString &t, QStringView marque, QChar par)
{
    QString sortie;
    qsizetype copie = 0; // start of what is not copied yet
    for (qsizetype p = t.indexOf(QLatin1Char('#')); p >= 0;) {
        // Both marks start with "##": a lone '#' is passed at once.
        if (p + 1 >= t.size() || t[p + 1] != QLatin1Char('#')
            || !QStringView(t).sliced(p).startsWith(marque, Qt::CaseInsensitive)) {
            p = t.indexOf(QLatin1Char('#'), p + 1);
            continue;
        }
        if (copie == 0)
            sortie.reserve(t.size()); // replacing only shortens
        sortie += QStringView(t).sliced(copie, p - copie);
        sortie += par;
        copie = p + marque.size();
        p = t.indexOf(QLatin1Char('#'), copie);
    }
    if (copie == 0)
        return; // no mark
    sortie += QStringView(t).sliced(copie);
    t = std::move(sortie);
}
} // namespace

QStringList TexteEnListe(const QString &texte)
{
    QString t = texte;
    // Each step only where its marks occur: most catalogue texts hold none.
    if (t.contains(QLatin1Char('#'))) {
        remplaceMarque(t, u"##NewLine##", QLatin1Char(';'));
        remplaceMarque(t, u"##NewItem##", QLatin1Char(';'));
    }
    t.remove(QChar(0x2022));
    t = DecodeEntitesHtml(t);
    QStringList items = DecoupeLigneCsvHtml(t);
    for (QString &item : items)
        item = item.trimmed();
    return items;
}

// Numbers -----------------------------------------------------------------------

namespace {
// The longest readable beginning of a number after blanks ("12 m" gives
// 12); nothing readable gives 0.
double lirePrefixeNombre(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    double v = 0.0;
    return LitNombreEnDebut(t, i, v) > i ? v : 0.0;
}

bool estChiffre(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool estPoint(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }

bool estSigneExposant(QStringView t, qsizetype i)
{
    // A sign directly after an 'e'/'E' that follows a digit or a decimal
    // separator is the sign of an exponent ("1E-6"), not an operator.
    return i >= 2 && (t[i - 1] == QLatin1Char('e') || t[i - 1] == QLatin1Char('E'))
           && (estChiffre(t[i - 2]) || estPoint(t[i - 2]));
}

bool estOperateur(QStringView t, qsizetype i)
{
    const QChar c = t[i];
    return c == QLatin1Char('*') || c == QLatin1Char('/')
           || ((c == QLatin1Char('+') || c == QLatin1Char('-')) && !estSigneExposant(t, i));
}

// The reader on a text whose decimal separators are all '.' or ','.
double evalueNombreNormalise(QStringView t)
{
    bool expression = false;
    for (qsizetype i = 0; i < t.size() && !expression; ++i)
        expression = estOperateur(t, i);
    if (!expression)
        return lirePrefixeNombre(t);

    // Left to right, no precedence, no parentheses.
    long double valeur = 0.0L;
    QChar operateur;
    qsizetype debut = 0;
    bool premier = true;
    for (qsizetype i = 0; i <= t.size(); ++i) {
        const bool fin = i == t.size();
        if (!fin && !estOperateur(t, i))
            continue;
        const long double morceau = lirePrefixeNombre(t.sliced(debut, i - debut));
        if (premier) {
            valeur = morceau;
            premier = false;
        } else if (operateur == QLatin1Char('+')) {
            valeur += morceau;
        } else if (operateur == QLatin1Char('-')) {
            valeur -= morceau;
        } else if (operateur == QLatin1Char('*')) {
            valeur *= morceau;
        } else if (operateur == QLatin1Char('/')) {
            if (morceau == 0.0L)
                return 0.0;
            valeur /= morceau;
        }
        if (!std::isfinite(static_cast<double>(valeur)))
            return 0.0;
        operateur = fin ? QChar() : t[i];
        debut = i + 1;
    }
    return static_cast<double>(valeur);
}
} // namespace

namespace {
// The common text of a catalogue cell, a plain decimal number ("12",
// "0,25", " 3.5 "): at most fifteen digits around one ',' or '.', blanks
// before and after. Read at once, exactly as the general reader reads it:
// its digits make an integer below 2^53 and its decimals a power of ten
// below 10^16, both exact in double precision, so that their quotient is
// the correctly rounded value the general reader's conversion gives. Any
// other text (a sign, an exponent, an operator, more digits) is left to the
// general reader.
std::optional<double> NombreSimple(QStringView t)
{
    static constexpr double kPuissances[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char16_t *d = t.utf16();
    const qsizetype n = t.size();
    qsizetype i = 0;
    while (i < n && (d[i] == u' ' || d[i] == u'\t'))
        ++i;
    uint64_t entier = 0;
    int chiffres = 0;
    int decimales = 0;
    bool separateur = false;
    for (; i < n; ++i) {
        const char16_t c = d[i];
        if (c >= u'0' && c <= u'9') {
            entier = entier * 10 + static_cast<uint64_t>(c - u'0');
            ++chiffres;
            decimales += separateur ? 1 : 0;
        } else if ((c == u'.' || c == u',') && !separateur) {
            separateur = true;
        } else {
            break;
        }
    }
    while (i < n && (d[i] == u' ' || d[i] == u'\t'))
        ++i;
    if (i != n || chiffres == 0 || chiffres > 15)
        return std::nullopt;
    return static_cast<double>(entier) / kPuissances[decimales];
}
} // namespace

double evalueNombre(QStringView texte)
{
    // ',' and '.' are read as separators where they stand; only another
    // program separator needs a copy of the text.
    const QChar separateur = FormatNombre().separateurDecimal;
    if (estPoint(separateur))
        if (const std::optional<double> simple = NombreSimple(texte))
            return *simple;
    if (estPoint(separateur) || !texte.contains(separateur))
        return evalueNombreNormalise(texte);
    QString t = texte.toString();
    t.replace(separateur, QLatin1Char('.'));
    return evalueNombreNormalise(t);
}

int evalueEntier(QStringView texte)
{
    const double v = std::trunc(evalueNombre(texte));
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(v);
}

bool EvalueBooleen(QStringView texte) { return evalueEntier(texte) > 0; }

bool EstQuasiNul(double x) { return x > -1e-20 && x < 1e-20; }

bool IsPaysBenelux(int pays) { return pays == 4 || pays == 11; }

QString FormateNombre(int n, double x)
{
    QString texte = FormatNombre().fixe(n, x);
    SupprimeZerosNonSignificatifs(texte);
    if ((std::fabs(x) > 1000000.0 || std::fabs(x) < 0.00001) && !EstQuasiNul(x)) {
        texte = FormatNombre().scientifique(x, 2);
        SupprimeZerosNonSignificatifs(texte);
    }
    return texte;
}

void SupprimeZerosNonSignificatifs(QString &texte)
{
    const qsizetype sep = std::max(texte.lastIndexOf(QLatin1Char('.')), texte.lastIndexOf(QLatin1Char(',')));
    if (sep < 0)
        return;
    const qsizetype exp = std::max(texte.lastIndexOf(QLatin1Char('E')), texte.lastIndexOf(QLatin1Char('e')));
    qsizetype fin = exp > sep ? exp : texte.size(); // one past the last mantissa character
    qsizetype i = fin - 1;
    while (i > sep && texte[i] == QLatin1Char('0'))
        --i;
    if (i == sep)
        --i; // the separator goes too
    texte.remove(i + 1, fin - i - 1);
}

namespace {
struct Entite {
    const char *nom;
    char16_t caractere;
};

// The ISO 8859-1 entities of HTML 4.01 (161 to 255).
const Entite kEntitesLatin1[] = {
    {"&iexcl;", 161}, {"&cent;", 162}, {"&pound;", 163}, {"&curren;", 164}, {"&yen;", 165},
    {"&brvbar;", 166}, {"&sect;", 167}, {"&uml;", 168}, {"&copy;", 169}, {"&ordf;", 170},
    {"&laquo;", 171}, {"&not;", 172}, {"&shy;", 173}, {"&reg;", 174}, {"&macr;", 175},
    {"&deg;", 176}, {"&plusmn;", 177}, {"&sup2;", 178}, {"&sup3;", 179}, {"&acute;", u'\''},
    {"&micro;", 181}, {"&para;", 182}, {"&middot;", 183}, {"&cedil;", 184}, {"&sup1;", 185},
    {"&ordm;", 186}, {"&raquo;", 187}, {"&frac14;", 188}, {"&frac12;", 189}, {"&frac34;", 190},
    {"&iquest;", 191}, {"&Agrave;", 192}, {"&Aacute;", 193}, {"&Acirc;", 194}, {"&Atilde;", 195},
    {"&Auml;", 196}, {"&Aring;", 197}, {"&AElig;", 198}, {"&Ccedil;", 199}, {"&Egrave;", 200},
    {"&Eacute;", 201}, {"&Ecirc;", 202}, {"&Euml;", 203}, {"&Igrave;", 204}, {"&Iacute;", 205},
    {"&Icirc;", 206}, {"&Iuml;", 207}, {"&ETH;", 208}, {"&Ntilde;", 209}, {"&Ograve;", 210},
    {"&Oacute;", 211}, {"&Ocirc;", 212}, {"&Otilde;", 213}, {"&Ouml;", 214}, {"&times;", 215},
    {"&Oslash;", 216}, {"&Ugrave;", 217}, {"&Uacute;", 218}, {"&Ucirc;", 219}, {"&Uuml;", 220},
    {"&Yacute;", 221}, {"&THORN;", 222}, {"&szlig;", 223}, {"&agrave;", 224}, {"&aacute;", 225},
    {"&acirc;", 226}, {"&atilde;", 227}, {"&auml;", 228}, {"&aring;", 229}, {"&aelig;", 230},
    {"&ccedil;", 231}, {"&egrave;", 232}, {"&eacute;", 233}, {"&ecirc;", 234}, {"&euml;", 235},
    {"&igrave;", 236}, {"&iacute;", 237}, {"&icirc;", 238}, {"&iuml;", 239}, {"&eth;", 240},
    {"&ntilde;", 241}, {"&ograve;", 242}, {"&oacute;", 243}, {"&ocirc;", 244}, {"&otilde;", 245},
    {"&ouml;", 246}, {"&divide;", 247}, {"&oslash;", 248}, {"&ugrave;", 249}, {"&uacute;", 250},
    {"&ucirc;", 251}, {"&uuml;", 252}, {"&yacute;", 253}, {"&thorn;", 254}, {"&yuml;", 255},
};
} // namespace

QString DecodeEntitesHtml(const QString &texte)
{
    if (!texte.contains(QLatin1Char('&')) && !texte.contains(QLatin1Char('"')) && !texte.contains(QLatin1String("amp;")))
        return texte;
    QString t = texte;
    t.remove(QLatin1Char('"'));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.remove(QStringLiteral("amp;"));
    t.replace(QStringLiteral("&euro;"), QString(QChar(0x20AC)));
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    t.replace(QStringLiteral("&oelig;"), QStringLiteral("oe"));
    t.replace(QStringLiteral("&Yuml;"), QStringLiteral("Y "));
    if (!t.contains(QLatin1Char('&')))
        return t;
    for (const Entite &e : kEntitesLatin1)
        t.replace(QLatin1String(e.nom), QString(QChar(e.caractere)));
    return t;
}

namespace {
// Named references beyond the Latin-1 table that catalogue texts use.
const Entite kEntitesAutres[] = {
    {"&amp;", u'&'},      {"&lt;", u'<'},       {"&gt;", u'>'},       {"&quot;", u'"'},     {"&apos;", u'\''},
    {"&nbsp;", 0x00A0},   {"&euro;", 0x20AC},   {"&oelig;", 0x0153},  {"&OElig;", 0x0152},  {"&ndash;", 0x2013},
    {"&mdash;", 0x2014},  {"&lsquo;", 0x2018},  {"&rsquo;", 0x2019},  {"&ldquo;", 0x201C},  {"&rdquo;", 0x201D},
    {"&bull;", 0x2022},   {"&hellip;", 0x2026}, {"&acute;", 0x00B4},
};

// The character of a named reference ("&name;"), or none.
std::optional<QChar> entiteNommee(QStringView reference)
{
    for (const Entite &e : kEntitesAutres)
        if (reference == QLatin1String(e.nom))
            return QChar(e.caractere);
    for (const Entite &e : kEntitesLatin1) // "&acute;" was found above
        if (reference == QLatin1String(e.nom))
            return QChar(e.caractere);
    return std::nullopt;
}
} // namespace

QString DecodeReferencesHtml(const QString &texte)
{
    if (!texte.contains(QLatin1Char('&')))
        return texte;
    QString out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        const qsizetype fin = c == QLatin1Char('&') ? texte.indexOf(QLatin1Char(';'), i + 1) : -1;
        // A reference is short: "&" + at most 10 characters + ";".
        if (fin < 0 || fin - i > 11) {
            out += c;
            continue;
        }
        const QStringView reference = QStringView(texte).mid(i, fin - i + 1);
        if (reference.size() > 3 && reference[1] == QLatin1Char('#')) {
            const bool hexa = reference[2] == QLatin1Char('x') || reference[2] == QLatin1Char('X');
            bool ok = false;
            const uint code = reference.mid(hexa ? 3 : 2, reference.size() - (hexa ? 4 : 3)).toUInt(&ok, hexa ? 16 : 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t point = code;
                out += QString::fromUcs4(&point, 1);
                i = fin;
                continue;
            }
        } else if (const std::optional<QChar> car = entiteNommee(reference)) {
            out += *car;
            i = fin;
            continue;
        }
        out += c;
    }
    return out;
}

QString SupprimeAccents(const QString &texte)
{
    static const QString avec = QStringLiteral("ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÇçÌÍÎÏìíîïÙÚÛÜùúûüÿÑñ");
    static const QString sans = QStringLiteral("aaaaaaaaaaaaooooooooooooeeeeeeeecciiiiiiiiuuuuuuuuynn");
    QString out = texte;
    for (QChar &c : out) {
        const qsizetype k = avec.indexOf(c);
        if (k >= 0)
            c = sans[k];
    }
    return out;
}

// Files ---------------------------------------------------------------------------

bool FichierExiste(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && info.isFile();
}

bool fichierAccessible(const QString &chemin)
{
    QFile f(chemin);
    const bool ok = f.open(QIODevice::ReadOnly);
    f.close();
    return ok;
}

bool chargeFichierAvecAttente(const QString &chemin, QStringList &liste)
{
    const EtatLecture etat = LitFichierTexte(chemin, liste, true);
    return etat == EtatLecture::Lu || etat == EtatLecture::Vide;
}

std::optional<QStringList> ChargeFichierSiNonVide(const QString &chemin)
{
    QStringList lignes;
    if (LitFichierTexte(chemin, lignes, false) != EtatLecture::Lu)
        return std::nullopt;
    return lignes;
}

bool FichierNonVerrouille(const QString &chemin)
{
    if (!QFileInfo::exists(chemin))
        return true;
    QFile f(chemin);
    const bool ok = f.open(QIODevice::ReadWrite);
    f.close();
    return ok;
}

void CopieFichier(const QString &source, const QString &cible)
{
    QFile src(source);
    if (!src.exists() || !src.open(QIODevice::ReadOnly))
        return;
    const QByteArray octets = src.readAll();
    if (src.error() != QFileDevice::NoError)
        return;
    // The target is replaced whole or not at all.
    QSaveFile dst(cible);
    if (!dst.open(QIODevice::WriteOnly))
        return;
    dst.write(octets);
    dst.commit();
}

QString MessageDocumentNonOuvert(const QString &chemin)
{
    const QFileInfo fichier(chemin);
    return QStringLiteral("Aucun programme n'a pu ouvrir « %1 » : le fichier est enregistré dans le dossier « %2 ». "
                          "Ouvrez-le depuis ce dossier avec le programme de votre choix.")
        .arg(fichier.fileName(), QDir::toNativeSeparators(fichier.absolutePath()));
}

QString MessageNonOuvert(const QString &cible)
{
    const QUrl url(cible);
    // A one-letter scheme is a Windows drive.
    if (url.isValid() && url.scheme().size() > 1 && !url.isLocalFile())
        return QStringLiteral("Aucun navigateur n'a pu ouvrir l'adresse « %1 ». Recopiez-la dans votre navigateur.")
            .arg(cible);
    const QString chemin = url.isLocalFile() ? url.toLocalFile() : cible;
    const QFileInfo info(chemin);
    if (info.isDir())
        return QStringLiteral("Aucun programme n'a pu ouvrir le dossier « %1 ». Ouvrez-le depuis votre gestionnaire de "
                              "fichiers.")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath())));
    if (info.isFile() && info.isReadable())
        return MessageDocumentNonOuvert(chemin);
    return Platform::messageEchecFichier(chemin, Platform::OperationFichier::Lecture);
}

void SignaleDocumentNonOuvert(const QString &chemin) { Platform::afficherErreur(MessageDocumentNonOuvert(chemin)); }

void OuvrirDocument(const QString &chemin)
{
    if (!Platform::ouvrirDansShell(chemin))
        SignaleDocumentNonOuvert(chemin);
}

QString GetVersionLogiciel(bool complet)
{
    if (!Platform::aVersionFichier())
        throw std::runtime_error("Les informations de version de sont pas inclues");
    const Platform::VersionFichier v = Platform::versionFichier();
    if (complet)
        return QStringLiteral("%1.%2.%3.%4").arg(v.majeur).arg(v.mineur).arg(v.revision).arg(v.construction);
    return QStringLiteral("%1.%2").arg(v.majeur).arg(v.mineur);
}

int CodeLangueCatalogue(int langue) { return langue >= 2 && langue <= 14 ? langue - 1 : 0; }
