#include "StudyModel/Engine/Etude/FichierEtude.h"

#include "StudyModel/Engine/Etude/ControleConduit.h"

#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/EtudeXml.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/ErreursFichier.h"
#include "Platform/Core/Messages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>


const QString kMessageVersionPlusRecente = QStringLiteral(
    "Le projet a été réalisé avec une version plus récente de Tromalyxe.\n\r"
    "Merci de mettre à jour le logiciel afin de pouvour ouvrir ce fichier.");

namespace {

// "&" at i starts a predefined entity or a character reference.
bool DebutReference(QByteArrayView texte, qsizetype i)
{
    const QByteArrayView suite = texte.sliced(i + 1, std::min<qsizetype>(texte.size() - i - 1, 16));
    for (const char *entite : {"lt;", "gt;", "amp;", "apos;", "quot;"})
        if (suite.startsWith(entite))
            return true;
    if (!suite.startsWith('#'))
        return false;
    const bool hexa = suite.size() > 1 && suite[1] == 'x';
    qsizetype k = hexa ? 2 : 1;
    const qsizetype chiffres = k;
    for (; k < suite.size(); ++k) {
        const char c = suite[k];
        const bool chiffre = (c >= '0' && c <= '9') || (hexa && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!chiffre)
            break;
    }
    // Longer references than the window are not references this reader takes.
    return k > chiffres && k < suite.size() && suite[k] == ';';
}

// What a scan of the bytes as UTF-8 finds: the first byte that is not part of
// a well-formed character, and whether any well-formed character of two bytes
// or more occurs.
struct TAnalyseUtf8 {
    qsizetype premierInvalide = -1;
    bool multiOctetValide = false;
};

TAnalyseUtf8 AnalyseUtf8(QByteArrayView octets)
{
    TAnalyseUtf8 analyse;
    const auto *d = reinterpret_cast<const unsigned char *>(octets.data());
    const qsizetype n = octets.size();
    qsizetype i = 0;
    while (i < n) {
        // ASCII runs, eight bytes at a time.
        if (i + 8 <= n) {
            uint64_t mot;
            std::memcpy(&mot, d + i, sizeof mot);
            if ((mot & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = d[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int suite = 0;
        char32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            code = c & 0x07;
        } else {
            suite = -1;
        }
        bool valide = suite > 0;
        for (int k = 1; valide && k <= suite; ++k) {
            if (i + k >= n || (d[i + k] & 0xC0) != 0x80)
                valide = false;
            else
                code = (code << 6) | (d[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if (valide && ((suite == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
                       || (suite == 3 && (code < 0x10000 || code > 0x10FFFF))))
            valide = false;
        if (valide) {
            analyse.multiOctetValide = true;
            i += suite + 1;
        } else {
            if (analyse.premierInvalide < 0)
                analyse.premierInvalide = i;
            ++i;
        }
        // Both answers known: the rest changes nothing.
        if (analyse.multiOctetValide && analyse.premierInvalide >= 0)
            break;
    }
    return analyse;
}

// The UTF-8 bytes with every "&" that starts no reference escaped, in one pass.
QByteArray EchappeEsperluettes(QByteArrayView texte)
{
    const qsizetype nombre = texte.count('&');
    if (nombre == 0)
        return texte.toByteArray();
    QByteArray sortie;
    sortie.reserve(texte.size() + 4 * nombre);
    qsizetype debut = 0;
    for (qsizetype i = texte.indexOf('&'); i >= 0; i = texte.indexOf('&', i + 1)) {
        if (DebutReference(texte, i))
            continue;
        sortie.append(texte.sliced(debut, i + 1 - debut));
        sortie.append("amp;");
        debut = i + 1;
    }
    sortie.append(texte.sliced(debut));
    return sortie;
}

// "Le fichier « … »" (or "Le fichier" for bytes without a name).
QString LeFichier(const QString &fichier)
{
    return fichier.isEmpty() ? QStringLiteral("Le fichier") : QStringLiteral("Le fichier « %1 »").arg(QDir::toNativeSeparators(fichier));
}

TResultatLectureEtude Echec(TEchecEtude echec, const QString &message)
{
    TResultatLectureEtude r;
    r.echec = echec;
    r.message = message;
    return r;
}

// The study from its parsed document (codage: how its text was taken).
TResultatLectureEtude ConstruitEtude(TDocumentXml &document, TCodageEtude codage, const QString &versionProgramme,
                                     const QString &fichier)
{
    const TElementXml racine = document.Racine();
    if (racine.NomUtf8() != kRacineEtude)
        return Echec(TEchecEtude::PasUneEtude,
                     QStringLiteral("%1 n'est pas une étude Tromalyxe : ouvrez un fichier d'étude enregistré par "
                                    "Tromalyxe (extension .etx).")
                         .arg(LeFichier(fichier)));

    TResultatLectureEtude r;
    r.repare = codage != TCodageEtude::Utf8;
    if (codage == TCodageEtude::Windows1252)
        r.information = QStringLiteral("%1 se déclare en UTF-8 mais il est codé en Windows-1252 : ses accents ont été lus "
                                       "dans ce codage, et il sera enregistré en UTF-8.")
                            .arg(LeFichier(fichier));
    auto endommagee = [&fichier](const QString &raison) {
        return fichier.isEmpty() ? QStringLiteral("L'étude est endommagée : %1.").arg(raison)
                                 : QStringLiteral("L'étude « %1 » est endommagée : %2.").arg(QDir::toNativeSeparators(fichier), raison);
    };
    auto etude = std::make_unique<TBatimentTmx>(1);
    TContexteLecture ctx;
    switch (ChargeEntete(racine.EnfantOuCree("Entete"), *etude, versionProgramme, r.optionKrabelsUniquement, ctx)) {
    case TLectureEntete::VersionPlusRecente:
        return Echec(TEchecEtude::VersionPlusRecente, kMessageVersionPlusRecente);
    case TLectureEntete::Endommagee:
        return Echec(TEchecEtude::DonneesInvalides, endommagee(ctx.Erreur()));
    case TLectureEntete::Lue:
        break;
    }
    if (!ChargeBatiment(racine.EnfantOuCree("Batiment"), *etude, ctx))
        return Echec(TEchecEtude::DonneesInvalides, endommagee(ctx.Erreur()));
    const QString conduits = ControleEtudeOuverte(*etude);
    if (!conduits.isEmpty())
        r.information += (r.information.isEmpty() ? QString() : QStringLiteral("\n\n")) + conduits;
    r.etude = std::move(etude);
    return r;
}

TResultatLectureEtude XmlInvalide(const QString &fichier, const QByteArray &intact, const TErreurXml &erreur)
{
    return Echec(TEchecEtude::XmlInvalide, QStringLiteral("%1 n'est pas un document XML valide (%2 : %3).")
                                               .arg(LeFichier(fichier), TDocumentXml::PositionDansTexte(intact, erreur.position),
                                                    erreur.raison));
}

// Reads the study from bytes owned here (parsed in place). original gives the
// bytes again, untouched, for the line and column of a message.
TResultatLectureEtude LitOctets(QByteArray octets, const QString &versionProgramme, const QString &fichier,
                                const std::function<QByteArray()> &original)
{
    if (octets.isEmpty())
        return Echec(TEchecEtude::FichierVide, QStringLiteral("%1 est vide.").arg(LeFichier(fichier)));
    // A null byte makes any text but UTF-16 an invalid document: refused at
    // once, before any decoding (a binary file is not worth decoding).
    const bool utf16 = octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF");
    if (const void *nul = utf16 ? nullptr : std::memchr(octets.constData(), '\0', static_cast<std::size_t>(octets.size())))
        return Echec(TEchecEtude::XmlInvalide,
                     QStringLiteral("%1 n'est pas un document XML valide (%2 : caractère nul interdit dans un document XML).")
                         .arg(LeFichier(fichier), TDocumentXml::PositionDansTexte(octets, static_cast<const char *>(nul) - octets.constData())));
    TTexteEtude texte = TexteEtudePourLecture(std::move(octets));
    if (texte.codage == TCodageEtude::Endommage)
        return Echec(TEchecEtude::CodageEndommage,
                     QStringLiteral("%1 est endommagé : il est écrit en UTF-8, mais l'octet de la %2 n'est pas de l'UTF-8 valide.")
                         .arg(LeFichier(fichier), TDocumentXml::PositionDansTexte(texte.texte, texte.octetInvalide)));
    const TCodageEtude codage = texte.codage;
    TDocumentXml document;
    TErreurXml erreurXml;
    // The text parsed was changed in place: a message takes its line and
    // column from the file's bytes, decoded again when they had to be.
    if (!document.ChargeEnPlace(std::move(texte.texte), &erreurXml))
        return XmlInvalide(fichier, codage == TCodageEtude::Utf8 ? original() : TexteEtudePourLecture(original()).texte, erreurXml);
    return ConstruitEtude(document, codage, versionProgramme, fichier);
}

// From this size a study file is read into memory of its own (TTamponTexte).
constexpr qsizetype kGrandFichier = 4 * 1024 * 1024;

// A large regular file read whole into a buffer of its own; nothing when the
// file is small or anything goes otherwise than plainly (the usual reading
// then finds and tells the cause).
std::optional<TTamponTexte> LitGrandFichier(const QString &fichier)
{
    Platform::TFichierOrdinaireLu lu(fichier);
    if (lu.cause() != Platform::CauseEchecFichier::Aucune || lu.taille() < kGrandFichier
        || lu.taille() > TDocumentXml::kTailleMaximale)
        return std::nullopt;
    // One byte more than the size announced shows a file that grew meanwhile.
    const auto taille = static_cast<qsizetype>(lu.taille());
    TTamponTexte tampon(taille + 1);
    if (lu.lit(tampon.Donnees(), taille + 1) != taille)
        return std::nullopt;
    tampon.Tronque(taille);
    return tampon;
}

} // namespace

namespace {
// The text's first line (after a UTF-8 byte-order mark, which the parser
// skips) declares UTF-8, and the text is not UTF-16.
bool DeclareUtf8(QByteArrayView vue)
{
    if (vue.startsWith("\xFF\xFE") || vue.startsWith("\xFE\xFF"))
        return false;
    const qsizetype debut = vue.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype finLigne = debut;
    while (finLigne < vue.size() && vue[finLigne] != '\n' && vue[finLigne] != '\r')
        ++finLigne;
    return vue.sliced(debut, finLigne - debut).contains("UTF-8");
}
} // namespace

TTexteEtude TexteEtudePourLecture(QByteArray octets)
{
    TTexteEtude r;
    const QByteArrayView vue(octets);
    if (DeclareUtf8(vue)) {
        // The common case first, at the speed of Qt's vectorised check.
        const TAnalyseUtf8 analyse = vue.isValidUtf8() ? TAnalyseUtf8() : AnalyseUtf8(vue);
        if (analyse.premierInvalide < 0) {
            r.texte = std::move(octets);
        } else if (analyse.multiOctetValide) {
            // One damaged byte among UTF-8 characters: reading the whole file
            // in another encoding would garble every accent.
            r.codage = TCodageEtude::Endommage;
            r.octetInvalide = analyse.premierInvalide;
            r.texte = std::move(octets);
        } else {
            // Declared UTF-8 but written in the Windows code page: read its
            // accents as they were meant rather than as replacement characters.
            r.codage = TCodageEtude::Windows1252;
            QStringDecoder cp1252("windows-1252");
            r.texte = (cp1252.isValid() ? QString(cp1252.decode(vue)) : QString::fromLatin1(vue)).toUtf8();
        }
        return r;
    }

    r.codage = TCodageEtude::Repare;
    QByteArray utf8;
    switch (const EncodageTexte encodage = DetecteEncodage(octets)) {
    case EncodageTexte::Utf8:
    case EncodageTexte::Utf8AvecBom:
        utf8 = std::move(octets);
        break;
    default:
        utf8 = DecodeTexte(octets, encodage).toUtf8();
        octets = QByteArray();
        break;
    }
    // Its own declaration (if any) named another encoding: it goes.
    const QByteArrayView texte(utf8);
    qsizetype i = texte.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == '\r' || texte[i] == '\n'))
        ++i;
    qsizetype debutCorps = 0;
    if (texte.sliced(i).startsWith("<?xml")) {
        const qsizetype chevron = texte.indexOf('>', i);
        if (chevron > i && texte[chevron - 1] == '?')
            debutCorps = chevron + 1;
    }
    r.texte = EchappeEsperluettes(texte.sliced(debutCorps));
    return r;
}

TResultatLectureEtude LitEtude(const QByteArray &octets, const QString &versionProgramme, const QString &fichier)
{
    return LitOctets(octets, versionProgramme, fichier, [&octets] { return octets; });
}

TResultatLectureEtude LitFichierEtude(const QString &fichier, const QString &versionProgramme)
{
    // The bytes are parsed in place; a message reads the file again for its
    // line and column.
    auto intact = [&fichier] {
        QByteArray octets;
        Platform::litFichierOrdinaire(fichier, TDocumentXml::kTailleMaximale, octets);
        return octets;
    };
    if (std::optional<TTamponTexte> tampon = LitGrandFichier(fichier)) {
        // A large study written by this program (declared and valid UTF-8,
        // no null byte) is parsed where it was read; any other goes through
        // the checks and repairs of LitOctets.
        const QByteArrayView vue = tampon->Vue();
        if (!DeclareUtf8(vue) || vue.contains('\0') || !vue.isValidUtf8())
            return LitOctets(vue.toByteArray(), versionProgramme, fichier, intact);
        TDocumentXml document;
        TErreurXml erreurXml;
        if (!document.ChargeEnPlace(std::move(*tampon), &erreurXml))
            return XmlInvalide(fichier, intact(), erreurXml);
        return ConstruitEtude(document, TCodageEtude::Utf8, versionProgramme, fichier);
    }
    QByteArray octets;
    switch (const auto cause = Platform::litFichierOrdinaire(fichier, TDocumentXml::kTailleMaximale, octets)) {
    case Platform::CauseEchecFichier::Aucune:
        break;
    case Platform::CauseEchecFichier::Absent:
    case Platform::CauseEchecFichier::DossierAbsent:
        return Echec(TEchecEtude::FichierAbsent, Platform::messageEchecFichier(fichier, Platform::OperationFichier::Lecture, cause));
    case Platform::CauseEchecFichier::TropVolumineux:
        return Echec(TEchecEtude::FichierIllisible,
                     QStringLiteral("%1 est trop volumineux pour être une étude.").arg(LeFichier(fichier)));
    default:
        return Echec(TEchecEtude::FichierIllisible, Platform::messageEchecFichier(fichier, Platform::OperationFichier::Lecture, cause));
    }
    return LitOctets(std::move(octets), versionProgramme, fichier, intact);
}

namespace {
// Writes the whole study in document order, straight to the writer's output.
bool Ecrit(TEcrivainXml &ecrivain, const TBatimentTmx &etude, const QString &versionProgramme, bool optionKrabelsUniquement)
{
    const TElementEcrit racine = ecrivain.Racine(kRacineEtude);
    SauveEntete(racine, etude, versionProgramme, optionKrabelsUniquement);
    SauveBatiment(racine, etude);
    return ecrivain.Termine();
}
} // namespace

QByteArray EcritEtude(const TBatimentTmx &etude, const QString &versionProgramme, bool optionKrabelsUniquement)
{
    QByteArray octets;
    // A study file holds about 42 bytes an element.
    TEcrivainXml ecrivain(octets, static_cast<qsizetype>(NombreElementsXml(etude)) * 48);
    Ecrit(ecrivain, etude, versionProgramme, optionKrabelsUniquement);
    return octets;
}

bool EcritEtude(const TBatimentTmx &etude, QIODevice &appareil, const QString &versionProgramme, bool optionKrabelsUniquement)
{
    TEcrivainXml ecrivain(appareil);
    return Ecrit(ecrivain, etude, versionProgramme, optionKrabelsUniquement);
}

bool EnregistreEtude(const TBatimentTmx &etude, const QString &fichier, const QString &versionProgramme,
                     bool optionKrabelsUniquement, QString *erreur)
{
    QSaveFile f(fichier);
    if (f.open(QIODevice::WriteOnly) && EcritEtude(etude, f, versionProgramme, optionKrabelsUniquement) && f.commit())
        return true;
    if (erreur != nullptr)
        *erreur = Platform::messageEchecFichier(fichier, Platform::OperationFichier::Enregistrement, f.error());
    f.cancelWriting();
    return false;
}

bool ChargeEtude(const QString &fichier)
{
    TResultatLectureEtude r = LitFichierEtude(fichier, GetVersionExe());
    if (!r.Reussi()) {
        if (r.echec == TEchecEtude::VersionPlusRecente)
            Platform::afficherInformation(r.message);
        else
            Platform::afficherErreur(r.message);
        return false;
    }
    DefinitBatimentEnCours(std::move(r.etude));
    if (r.optionKrabelsUniquement.has_value())
        OptionKrabelsUniquement = *r.optionKrabelsUniquement;
    if (!r.information.isEmpty())
        Platform::afficherInformation(r.information);
    return true;
}

bool SauveEtude(const QString &fichier)
{
    QString erreur;
    if (BatimentEnCours == nullptr)
        erreur = QStringLiteral("Aucune étude à enregistrer.");
    else if (EnregistreEtude(*BatimentEnCours, fichier, GetVersionExe(), OptionKrabelsUniquement, &erreur))
        return true;
    Platform::afficherErreur(erreur);
    return false;
}
