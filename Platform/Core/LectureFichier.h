#pragma once
// Reading a whole file in one open, with the reason of a failure. Only a
// regular file is read: a folder, a named pipe or a device in its place is
// refused at once (a pipe would block, a device never end).
#include <QByteArray>
#include <QString>

namespace Platform {

enum class EchecLecture {
    Aucun,        // read
    Absent,       // no such file
    Dossier,      // a folder stands in its place
    PasUnFichier, // a pipe, a device, a socket
    AccesRefuse,  // the user may not read it
    Occupe,       // held by another program for the moment: waiting may help
    Autre,        // any other failure (input/output error...)
};

struct ResultatLecture {
    QByteArray octets;
    EchecLecture echec = EchecLecture::Aucun;
    QString message; // French reason of the failure; empty when read
};

ResultatLecture lireFichierEntier(const QString &chemin);

// The failure an errno value stands for (0 is Aucun).
EchecLecture echecDepuisErrno(int numero);

// True for a failure that may pass if one waits (a file held by another
// program); false for those waiting cannot mend.
bool echecPassager(EchecLecture echec);

} // namespace Platform
