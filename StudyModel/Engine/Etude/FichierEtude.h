#pragma once
// Saving and opening a study file (extension ".etx"; ".xml" is accepted on
// opening as well). Opening parses into a new study: the current study is
// replaced only when the whole file has been read, and a damaged file leaves
// it as it was, with a French message saying what is wrong and where.
// Saving goes through a temporary file that replaces the previous one only
// once it is complete.
#include "StudyModel/Engine/Etude/Batiment.h"

#include <QByteArray>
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

    bool Reussi() const { return echec == TEchecEtude::Aucun; }
};

// Message of a file written by a newer version of the program.
extern const QString kMessageVersionPlusRecente;
// Message of a file whose root is not the study's.
extern const QString kMessagePasUneEtude;

// The text of a study file as the XML parser takes it: a file whose first
// line does not contain "UTF-8" (a file from an old writer, without the
// declaration) is decoded by its byte-order mark or as UTF-8 / Windows-1252,
// its own declaration dropped, and every "&" that starts no reference is
// escaped so that it reads back as "&". The file itself is never touched.
QByteArray TexteEtudePourLecture(const QByteArray &octets, bool *repare = nullptr);

// Reads a study from the file's bytes. versionProgramme: the running
// program's version, compared with the file's.
TResultatLectureEtude LitEtude(const QByteArray &octets, const QString &versionProgramme);
TResultatLectureEtude LitFichierEtude(const QString &fichier, const QString &versionProgramme);

// The study as the bytes of its file.
QByteArray EcritEtude(const TBatimentTmx &etude, const QString &versionProgramme, bool optionKrabelsUniquement);
// Writes the file through a temporary file; false (and erreur) when it could
// not be written, the previous file being then left whole.
bool EnregistreEtude(const TBatimentTmx &etude, const QString &fichier, const QString &versionProgramme,
                     bool optionKrabelsUniquement, QString *erreur);

// The program's commands on the current study (BatimentEnCours) and the
// global range flag. ChargeEtude: true when the file was read; the study read
// becomes the current study. On failure the reason is shown in an error box
// and the current study stays. SauveEtude: false, after an error box, when
// there is no current study or the file could not be written.
bool ChargeEtude(const QString &fichier);
bool SauveEtude(const QString &fichier);
