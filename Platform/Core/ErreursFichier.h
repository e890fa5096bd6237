#pragma once
// Why a file could not be read or written, in a French sentence that names
// the file and that a user can act on (a missing folder, a folder in place of
// the file, a read-only file or disk, a full disk, a permission refused),
// instead of the system's English text. The cause is found from the device's
// error and from what the file system shows of the path.
#include <QFileDevice>
#include <QString>

namespace Platform {

enum class OperationFichier { Lecture, Enregistrement };

enum class CauseEchecFichier {
    Aucune,
    Absent,                  // the file does not exist
    DossierAbsent,           // its folder does not exist
    CheminBarreParUnFichier, // a file stands in the path where a folder should be
    EstUnDossier,            // a folder stands where the file should be
    PasUnFichierOrdinaire,   // a device, a pipe or a socket
    AccesRefuse,             // the user may not read the file or write in its folder
    LectureSeule,            // the existing file is read-only
    DisquePlein,
    DisqueLectureSeule,
    TropVolumineux,          // larger than the caller accepts
    Autre,
};

// The cause of a failed operation on the file, from the device's error (as
// QFile, QSaveFile report it) and the state of the path.
CauseEchecFichier causeEchecFichier(const QString &chemin, OperationFichier operation,
                                    QFileDevice::FileError erreur = QFileDevice::UnspecifiedError);

// "Le fichier « … » ne peut pas être lu : <cause>." or "Le fichier « … » n'a
// pas pu être enregistré : <cause>." (a missing file: "Le fichier « … »
// n'existe pas.").
QString messageEchecFichier(const QString &chemin, OperationFichier operation, CauseEchecFichier cause);
QString messageEchecFichier(const QString &chemin, OperationFichier operation,
                            QFileDevice::FileError erreur = QFileDevice::UnspecifiedError);

// A regular file open for reading, closed with the object. A folder, a
// device, a pipe or a socket is refused without reading it (a pipe would
// block, a device may never end); cause() tells why the file is not open.
class TFichierOrdinaireLu {
public:
    explicit TFichierOrdinaireLu(const QString &chemin);
    ~TFichierOrdinaireLu();
    TFichierOrdinaireLu(const TFichierOrdinaireLu &) = delete;
    TFichierOrdinaireLu &operator=(const TFichierOrdinaireLu &) = delete;

    CauseEchecFichier cause() const { return m_cause; }
    // The size the system reports (the file may have grown since).
    qint64 taille() const { return m_taille; }
    // Reads on into destination until it is full or the file ends: the
    // number of bytes read, -1 on a read error.
    qint64 lit(char *destination, qint64 capacite);

private:
    int m_fd = -1;
    CauseEchecFichier m_cause = CauseEchecFichier::Aucune;
    qint64 m_taille = 0;
};

// Reads a regular file whole into octets. A device, a pipe or a socket is
// refused without reading it (a pipe would block, a device may never end), and
// the size limit holds for the bytes actually read, not for the size the system
// reports. The buffer is sized once from the file. Aucune on success.
CauseEchecFichier litFichierOrdinaire(const QString &chemin, qint64 tailleMaximale, QByteArray &octets);

} // namespace Platform
