#include "StudyModel/Engine/Etude/FichierEtude.h"

#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/EtudeXml.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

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
    if (QByteArrayView(texte).first(finLigne).contains("UTF-8"))
        return texte;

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
