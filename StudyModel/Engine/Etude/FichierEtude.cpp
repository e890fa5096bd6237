#include "StudyModel/Engine/Etude/FichierEtude.h"

#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/EtudeXml.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdint>
#include <cstring>

const QString kMessageVersionPlusRecente = QStringLiteral(
    "Le projet a été réalisé avec une version plus récente de Tromalyxe.\n\r"
    "Merci de mettre à jour le logiciel afin de pouvour ouvrir ce fichier.");
const QString kMessagePasUneEtude = QStringLiteral("Le fichier sélectionné n'est pas une étude Tromalyxe.");

namespace {

// "&" that starts a predefined entity or a character reference.
bool DebutReference(const QString &texte, qsizetype i)
{
    static const QRegularExpression reference(
        QStringLiteral("\\G&(?:lt|gt|amp|apos|quot|#[0-9]+|#x[0-9A-Fa-f]+);"));
    return reference.match(texte, i, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption).hasMatch();
}

// True when the bytes are well-formed UTF-8 (ASCII runs checked eight bytes
// at a time).
bool EstUtf8Valide(QByteArrayView octets)
{
    const auto *d = reinterpret_cast<const unsigned char *>(octets.data());
    const qsizetype n = octets.size();
    qsizetype i = 0;
    while (i < n) {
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
            return false;
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + k >= n || (d[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((suite == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) || (suite == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += suite + 1;
    }
    return true;
}

TResultatLectureEtude Echec(TEchecEtude echec, const QString &message)
{
    TResultatLectureEtude r;
    r.echec = echec;
    r.message = message;
    return r;
}

} // namespace

QByteArray TexteEtudePourLecture(const QByteArray &octets, bool *repare)
{
    if (repare != nullptr)
        *repare = false;
    QByteArray texte = octets;
    if (texte.startsWith("\xFF\xFE") || texte.startsWith("\xFE\xFF"))
        texte = DecodeTexteFichier(texte).toUtf8();
    else if (texte.startsWith("\xEF\xBB\xBF"))
        texte.remove(0, 3);
    qsizetype finLigne = 0;
    while (finLigne < texte.size() && texte[finLigne] != '\n' && texte[finLigne] != '\r')
        ++finLigne;
    if (QByteArrayView(texte).first(finLigne).contains("UTF-8")) {
        // Declared UTF-8 but written in the Windows code page: read its
        // accents as they were meant rather than as replacement characters.
        if (!EstUtf8Valide(texte)) {
            QStringDecoder cp1252("windows-1252");
            const QString decode = cp1252.isValid() ? QString(cp1252.decode(texte)) : QString::fromLatin1(texte);
            texte = decode.toUtf8();
            if (repare != nullptr)
                *repare = true;
        }
        return texte;
    }

    if (repare != nullptr)
        *repare = true;
    QString document = DecodeTexteFichier(texte);
    // Its own declaration (if any) named another encoding: it goes.
    static const QRegularExpression declaration(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    document.remove(declaration);
    for (qsizetype i = document.indexOf(QLatin1Char('&')); i >= 0; i = document.indexOf(QLatin1Char('&'), i + 1))
        if (!DebutReference(document, i))
            document.insert(i + 1, QStringLiteral("amp;"));
    return document.toUtf8();
}

TResultatLectureEtude LitEtude(const QByteArray &octets, const QString &versionProgramme)
{
    if (octets.isEmpty())
        return Echec(TEchecEtude::FichierVide, QStringLiteral("Le fichier est vide."));
    bool repare = false;
    const QByteArray texte = TexteEtudePourLecture(octets, &repare);
    TDocumentXml document;
    QString erreurXml;
    if (!document.Charge(texte, &erreurXml))
        return Echec(TEchecEtude::XmlInvalide,
                     QStringLiteral("Le fichier n'est pas un document XML valide (%1).").arg(erreurXml));
    const TElementXml racine = document.Racine();
    if (racine.NomUtf8() != kRacineEtude)
        return Echec(TEchecEtude::PasUneEtude, kMessagePasUneEtude);

    TResultatLectureEtude r;
    r.repare = repare;
    auto etude = std::make_unique<TBatimentTmx>(1);
    TContexteLecture ctx;
    switch (ChargeEntete(racine.EnfantOuCree("Entete"), *etude, versionProgramme, r.optionKrabelsUniquement, ctx)) {
    case TLectureEntete::VersionPlusRecente:
        return Echec(TEchecEtude::VersionPlusRecente, kMessageVersionPlusRecente);
    case TLectureEntete::Endommagee:
        return Echec(TEchecEtude::DonneesInvalides, QStringLiteral("L'étude est endommagée : %1.").arg(ctx.Erreur()));
    case TLectureEntete::Lue:
        break;
    }
    if (!ChargeBatiment(racine.EnfantOuCree("Batiment"), *etude, ctx))
        return Echec(TEchecEtude::DonneesInvalides, QStringLiteral("L'étude est endommagée : %1.").arg(ctx.Erreur()));
    r.etude = std::move(etude);
    return r;
}

TResultatLectureEtude LitFichierEtude(const QString &fichier, const QString &versionProgramme)
{
    QFile f(fichier);
    if (!f.exists())
        return Echec(TEchecEtude::FichierAbsent, QStringLiteral("Le fichier « %1 » n'existe pas.").arg(fichier));
    if (f.size() > TDocumentXml::kTailleMaximale)
        return Echec(TEchecEtude::FichierIllisible, QStringLiteral("Le fichier « %1 » est trop volumineux pour être une étude.").arg(fichier));
    if (!f.open(QIODevice::ReadOnly))
        return Echec(TEchecEtude::FichierIllisible,
                     QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2").arg(fichier, f.errorString()));
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Echec(TEchecEtude::FichierIllisible,
                     QStringLiteral("Le fichier « %1 » ne peut pas être lu : %2").arg(fichier, f.errorString()));
    return LitEtude(octets, versionProgramme);
}

QByteArray EcritEtude(const TBatimentTmx &etude, const QString &versionProgramme, bool optionKrabelsUniquement)
{
    TDocumentXml document;
    const TElementXml racine = document.CreeRacine(kRacineEtude);
    // Most values are a few characters long.
    const std::size_t elements = NombreElementsXml(etude);
    document.Reserve(elements, static_cast<qsizetype>(elements) * 4);
    SauveEntete(racine, etude, versionProgramme, optionKrabelsUniquement);
    SauveBatiment(racine, etude);
    return document.Sauve();
}

bool EnregistreEtude(const TBatimentTmx &etude, const QString &fichier, const QString &versionProgramme,
                     bool optionKrabelsUniquement, QString *erreur)
{
    const QByteArray octets = EcritEtude(etude, versionProgramme, optionKrabelsUniquement);
    QSaveFile f(fichier);
    if (f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.commit())
        return true;
    if (erreur != nullptr)
        *erreur = QStringLiteral("L'étude n'a pas pu être enregistrée dans « %1 » : %2").arg(fichier, f.errorString());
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
