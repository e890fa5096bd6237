#pragma once
// Saving and opening a study file (extension ".etx"; ".xml" is accepted on
// opening as well). Opening parses into a new study: the current study is
// replaced only when the whole file has been read, and a damaged file leaves
// it as it was, with a French message saying what is wrong and where.
// Saving goes through a temporary file that replaces the previous one only
// once it is complete.
#include "StudyModel/Engine/Etude/Batiment.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

// Why an opening failed.
enum class TEchecEtude {
    Aucun,
    FichierAbsent,
    FichierIllisible,
    FichierVide,
    XmlInvalide,
    CodageEndommage,      // declared UTF-8, holding UTF-8 and bytes that are not
    PasUneEtude,          // no root "TROMALYXE"
    VersionPlusRecente,   // written by a newer version of the program
    DonneesInvalides,     // a value, a conduit or a floor is damaged
};

struct TResultatLectureEtude {
    TEchecEtude echec = TEchecEtude::Aucun;
    QString message;                          // French, for the user
    std::unique_ptr<TBatimentTmx> etude;      // the study read (only on success)
    std::optional<bool> optionKrabelsUniquement;   // the range flag, when the file sets it
    bool repare = false;                      // the text was repaired before parsing
    // A study read whose file the user should know about (its encoding was
    // corrected): French, for the caller to show once.
    QString information;

    bool Reussi() const { return echec == TEchecEtude::Aucun; }
};

// Message of a file written by a newer version of the program.
extern const QString kMessageVersionPlusRecente;
// Message of a file whose root is not the study's.
extern const QString kMessagePasUneEtude;

// How the text of a study file was taken.
enum class TCodageEtude {
    Utf8,          // as it is
    Windows1252,   // declared UTF-8 but without one UTF-8 character: read in the Windows code page
    Repare,        // from an old writer, without the declaration: decoded and repaired
    Endommage,     // declared UTF-8, holding UTF-8 characters and invalid bytes: refused
};

struct TTexteEtude {
    QByteArray texte;   // UTF-8 (a byte-order mark may lead it)
    TCodageEtude codage = TCodageEtude::Utf8;
    qsizetype octetInvalide = -1;   // Endommage: the first invalid byte of texte
};

// The text of a study file as the XML parser takes it. A file whose first
// line contains "UTF-8" is taken as it is when it is valid UTF-8; one without
// any valid multi-byte character is a Windows-1252 file mislabelled and is
// decoded so; one that mixes UTF-8 characters and invalid bytes is damaged.
// A file whose first line does not contain "UTF-8" (a file from an old writer,
// without the declaration) is decoded by its byte-order mark or as UTF-8 /
// Windows-1252, its own declaration dropped, and every "&" that starts no
// reference is escaped so that it reads back as "&". Linear in the size of the
// file; the bytes are not copied when they are taken as they are. The file
// itself is never touched.
TTexteEtude TexteEtudePourLecture(QByteArray octets);

// Reads a study from the file's bytes. versionProgramme: the running
// program's version, compared with the file's; fichier: the file's name, for
// the messages. Only regular files are read, up to TDocumentXml::kTailleMaximale
// bytes.
TResultatLectureEtude LitEtude(const QByteArray &octets, const QString &versionProgramme,
                               const QString &fichier = QString());
TResultatLectureEtude LitFichierEtude(const QString &fichier, const QString &versionProgramme);

// The study as the bytes of its file.
QByteArray EcritEtude(const TBatimentTmx &etude, const QString &versionProgramme, bool optionKrabelsUniquement);
// The same bytes written to the device piece by piece; false when the device
// refused part of them.
bool EcritEtude(const TBatimentTmx &etude, QIODevice &appareil, const QString &versionProgramme, bool optionKrabelsUniquement);
// Writes the file through a temporary file; false (and erreur) when it could
// not be written, the previous file being then left whole.
bool EnregistreEtude(const TBatimentTmx &etude, const QString &fichier, const QString &versionProgramme,
                     bool optionKrabelsUniquement, QString *erreur);

// The program's commands on the current study (BatimentEnCours) and the
// global range flag. ChargeEtude: true when the file was read; the study read
// becomes the current study, and a correction of its encoding is told in an
// information box. On failure the reason is shown in an error box and the
// current study stays. SauveEtude: false, after an error box, when
// there is no current study or the file could not be written.
bool ChargeEtude(const QString &fichier);
bool SauveEtude(const QString &fichier);
