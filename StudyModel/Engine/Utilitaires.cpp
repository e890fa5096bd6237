/*
 * Implements the header's free routines: folders, version and the system calls are thin wrappers
 * over the Platform layer, while integer, number and boolean reading, version comparison and
 * rounding are computed here. The two user-folder getters create their base folder with mkpath,
 * then the last level through CreerRepertoire, which shows an error box and returns empty on
 * failure, so callers must test for an empty path. StrToIntSansErreur, built on EssaieStrToInt,
 * also reads each part of a version text for VersionPlusRecente. The float and boolean readers
 * share one strict whole-text check built on LitNombreEnDebut.
 */
#include "StudyModel/Engine/Utilitaires.h"

#include "Platform/Core/Dossiers.h"
#include "Platform/Core/EtatInternet.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Processus.h"
#include "Platform/Core/VersionExe.h"
#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/LectureNombre.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

QString GetRepertoireSpecial(DossierSpecial dossier)
{
    // Any value other than Documents gives the application-data folder.
    return dossier == DossierSpecial::Documents ? Platform::dossierDocuments() : Platform::dossierDonneesApplication();
}

QString GetRepertoireExe() { return Platform::dossierExecutable(); }
QString GetRepertoireDonnees() { return GetRepertoireExe() + QStringLiteral("Donnees/"); }
QString GetRepertoireImages() { return GetRepertoireExe() + QStringLiteral("Images/"); }

QString CreerRepertoire(const QString &base, const QString &nom)
{
    const QString chemin = base + nom;
    // isDir is tested first so that an existing folder counts as success; QDir::mkdir creates only
    // the last level, so base must already exist.
    if (QFileInfo(chemin).isDir() || QDir().mkdir(chemin))
        return chemin + QLatin1Char('/');
    Platform::afficherErreur(QStringLiteral("Impossible de créer le répertoire :\n") + chemin);
    return QString();
}

QString GetRepertoireMesProjets()
{
    const QString documents = Platform::dossierDocuments();
    if (documents.isEmpty())
        return QString();
    // mkpath builds every missing level of the base, which CreerRepertoire's single-level mkdir
    // cannot do.
    if (!QFileInfo(documents).isDir())
        QDir().mkpath(documents);
    return CreerRepertoire(documents, QStringLiteral("Mes Projets ") + kTitreApplication);
}

QString GetRepertoireAppData()
{
    const QString appData = Platform::dossierDonneesApplication();
    if (appData.isEmpty())
        return QString();
    if (!QFileInfo(appData).isDir())
        QDir().mkpath(appData);
    return CreerRepertoire(appData, kTitreApplication);
}

bool EssaieStrToInt(QStringView t, int &valeur)
{
    qsizetype i = 0;
    // Only leading blanks are skipped; a trailing blank reaches the digit loop and makes the text
    // fail.
    while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    // The hexadecimal prefix comes after the sign, so "-$10" gives -16.
    if (i < t.size() && t[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == QLatin1Char('0')
               && (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with nothing after it, such as "-" or "0x", is not a number.
    if (i >= t.size())
        return false;
    long long value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            return false;
        value = value * base + digit;
        // This bound (2^32) keeps the accumulator far from long long overflow; values between
        // INT_MAX and it are settled by the range tests below.
        if (value > 0x100000000LL)
            return false;
    }
    if (negative)
        value = -value;
    // Only positive hexadecimal in (INT_MAX, 0xFFFFFFFF] wraps: "$FFFFFFFF" gives 4294967295,
    // stored as -1, while "-$FFFFFFFF" falls to the range test and fails.
    if (base == 16 && !negative && value > std::numeric_limits<int>::max() && value <= 0xFFFFFFFFLL) {
        valeur = static_cast<int>(static_cast<uint32_t>(value)); // hexadecimal wraps like a 32-bit pattern
        return true;
    }
    // Decimal "2147483648" fails here, while "-2147483648" passes.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    valeur = static_cast<int>(value);
    return true;
}

int StrToIntSansErreur(QStringView texte)
{
    int valeur = 0;
    return EssaieStrToInt(texte, valeur) ? valeur : 0;
}

namespace {
// Strict reading of a whole number text: blanks around it, the number syntax
// of LitNombreEnDebut and nothing else.
bool lireNombreStrict(QStringView texte, double &out)
{
    const QStringView t = texte.trimmed();
    double v = 0.0;
    // LitNombreEnDebut returns the index after the number it read; anything short of the full
    // length, as in "12 m", rejects the text.
    if (t.isEmpty() || LitNombreEnDebut(t, 0, v) != t.size())
        return false;
    out = v;
    return true;
}
} // namespace

bool EssaieStrToFloat(QStringView texte, double &valeur) { return lireNombreStrict(texte, valeur); }

double StrToFloatSansErreur(QStringView texte)
{
    double v = 0.0;
    return lireNombreStrict(texte, v) ? v : 0.0;
}

bool StrToBoolSansErreur(const QString &texte)
{
    double v = 0.0;
    if (lireNombreStrict(texte, v))
        return v != 0.0;
    // For a non-number only "true", in any case and with blanks around it, gives true.
    return texte.trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

QString NettoieNomFichier(const QString &texte)
{
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    QString out = texte;
    for (QChar &c : out)
        if (interdits.contains(c))
            c = QLatin1Char('_');
    return out;
}

int IndexDansTableau(const QString &texte, const QStringList &liste)
{
    return static_cast<int>(liste.indexOf(texte));
}

QString SupprimeExtension(const QString &nomFichier)
{
    // Either separator ends the folder part; with none, lastIndexOf gives -1.
    const qsizetype slash = std::max(nomFichier.lastIndexOf(QLatin1Char('/')), nomFichier.lastIndexOf(QLatin1Char('\\')));
    const qsizetype point = nomFichier.lastIndexOf(QLatin1Char('.'));
    // No dot, or a dot only in the folder part, leaves the name whole: "dir.v2/file" has slash 6
    // and point 3. ".profile" gives an empty name.
    if (point <= slash)
        return nomFichier;
    return nomFichier.left(point);
}

QString GetVersionExe()
{
    if (!Platform::aVersionFichier())
        return QStringLiteral("0.0.0.0");
    const Platform::VersionFichier v = Platform::versionFichier();
    return QStringLiteral("%1.%2.%3.%4").arg(v.majeur).arg(v.mineur).arg(v.revision).arg(v.construction);
}

QString GetVersionFichier()
{
    if (!Platform::aVersionFichier())
        return QStringLiteral("Erreur");
    return GetVersionExe();
}

namespace {
// The packed number of a version text (see VersionPlusRecente); 128 bits so
// that no part overflows.
__int128 versionCompacte(QString texte)
{
    int parties[4] = {0, 0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const qsizetype point = texte.indexOf(QLatin1Char('.'));
        // Without a point the part is empty and the whole rest passes on.
        parties[k] = point < 0 ? 0 : StrToIntSansErreur(texte.left(point));
        texte = texte.mid(point + 1);
    }
    parties[3] = StrToIntSansErreur(texte);
    const __int128 e5 = 100000, e8 = e5 * 1000, e11 = e8 * 1000;
    // Each part fits an int, so the 128-bit products cannot overflow.
    return parties[0] * e11 + parties[1] * e8 + parties[2] * e5 + static_cast<__int128>(parties[3]) * 100;
}
} // namespace

bool VersionPlusRecente(const QString &version, const QString &reference)
{
    const QString zero = QStringLiteral("0.0.0.0");
    // The test compares exact text, so only that exact form skips the comparison.
    if (version == zero || reference == zero)
        return false;
    return versionCompacte(version) > versionCompacte(reference);
}

double Arrondi(int n, long double x)
{
    long double p = 1.0L;
    // p is 10^|n|, inverted for negative n. For n=-2 and x=1250, p=0.01, scaled is 12.5, rint
    // gives 12 and the result is 1200.
    if (n >= 0) {
        for (int i = 0; i < n; ++i)
            p *= 10.0L;
    } else {
        for (int i = 0; i < -n; ++i)
            p *= 10.0L;
        p = 1.0L / p;
    }
    const long double scaled = x * p;
    // Infinite or NaN inputs, or a scaling that overflows, give 0.
    if (!std::isfinite(scaled))
        return 0.0;
    // Ties to even in the default mode, which the program never changes
    // (rintl gives nearbyintl's value without saving the floating-point
    // environment around it).
    const long double rounded = std::rintl(scaled);
    // The conversion to a 64-bit integer fails when the rounded value leaves
    // its range (both ends belong to it).
    if (rounded > 9223372036854775807.0L || rounded < -9223372036854775808.0L)
        return 0.0;
    return static_cast<double>(rounded / p);
}

QString ArrondiEnTexte(int n, long double x)
{
    return FormatNombre().general(Arrondi(n, x));
}

uint32_t ArrondiMultipleSup(uint32_t valeur, uint8_t pas)
{
    // Guards the divisions below against a zero step.
    if (pas == 0)
        return 0;
    const uint64_t v = valeur;
    // Computed in 64 bits so that v + pas - 1 cannot wrap; for 10 and 4, 13/4 = 3 and 3*4 = 12.
    const uint64_t r = ((v + pas - 1) / pas) * pas;
    // Counting up one by one from the value, a 32-bit counter that passes its
    // largest value wraps to 0, which is a multiple of every step.
    return r > UINT32_MAX ? 0u : static_cast<uint32_t>(r);
}

uint32_t ArrondiMultipleInf(uint32_t valeur, uint8_t pas)
{
    if (pas == 0)
        return 0;
    // Subtracting the remainder can never go below 0; for 10 and 4 it gives 8.
    return valeur - valeur % pas;
}

bool IsConnecteInternet() { return Platform::estConnecteInternet(); }

bool LanceProgrammeEtAttend(const QString &programme, const QStringList &arguments)
{
    return Platform::lancerProgrammeEtAttendre(programme, arguments);
}

// This overload adds the timeout and returns how the program ended instead of a bool.
Platform::FinProgramme LanceProgrammeEtAttend(const QString &programme, const QStringList &arguments, int delaiMs)
{
    return Platform::lancerProgrammeEtAttendre(programme, arguments, delaiMs);
}
