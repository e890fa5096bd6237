#pragma once
// Where the study reader stands (the header, a conduit, a floor) and the
// first fault it met, for the message shown when a study cannot be opened.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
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

    // The text of UTF-8 bytes. A study repeats its codes and labels from
    // floor to floor: a short text already read is given again (shared, as
    // Qt shares the copies of a string) instead of being made anew.
    QString TexteLu(QByteArrayView utf8)
    {
        if (utf8.isEmpty() || utf8.size() > kTexteRetenuMax)
            return QString::fromUtf8(utf8);
        const auto trouve = FTextesLus.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
        if (trouve != FTextesLus.cend())
            return *trouve;
        QString texte = QString::fromUtf8(utf8);
        if (FTextesLus.size() < kTextesRetenusMax)
            FTextesLus.insert(utf8.toByteArray(), texte);
        return texte;
    }

private:
    static constexpr qsizetype kTexteRetenuMax = 64;
    static constexpr qsizetype kTextesRetenusMax = 4096;
    QString FErreur;
    QHash<QByteArray, QString> FTextesLus;
};
