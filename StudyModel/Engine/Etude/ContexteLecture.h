#pragma once
// Where the study reader stands (the header, a conduit, a floor) and the
// first fault it met, for the message shown when a study cannot be opened.
#include <QString>

class TContexteLecture {
public:
    // "en-tête de l'étude", "conduit VH1", "conduit VH1, étage 3" ...
    QString lieu;
    // The pictures folder of the floors read (asked for once a study).
    QString dossierImages;

    // Records the fault (the first one only, with the current place) and
    // returns false, so that readers can write `return ctx.Echec(...)`.
    bool Echec(const QString &message)
    {
        if (FErreur.isEmpty())
            FErreur = lieu.isEmpty() ? message : lieu + QStringLiteral(" : ") + message;
        return false;
    }
    bool EnEchec() const { return !FErreur.isEmpty(); }
    const QString &Erreur() const { return FErreur; }

private:
    QString FErreur;
};
