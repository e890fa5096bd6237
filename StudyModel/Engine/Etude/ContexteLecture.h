#pragma once
// Where the study reader stands (the header, a conduit, a floor) and the
// first fault it met, for the message shown when a study cannot be opened.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

class TContexteLecture {
public:
    // "en-tête de l'étude", "conduit VH1" ...
    QString lieu;
    // The floor being read within lieu: its row in the conduit (0: none) and,
    // once read, its number. A message adds them to lieu ("…, étage n° 3
    // (ligne 4 du conduit)"); nothing is composed while all goes well.
    int ligneEtage = 0;
    std::optional<int> numeroEtage;
    // The pictures folder of the floors read (asked for once a study).
    QString dossierImages;

    // Records the fault (the first one only, with the current place) and
    // returns false, so that readers can write `return ctx.Echec(...)`.
    bool Echec(const QString &message)
    {
        if (FErreur.isEmpty()) {
            const QString ici = Lieu();
            FErreur = ici.isEmpty() ? message : ici + QStringLiteral(" : ") + message;
        }
        return false;
    }
    // Where the reader stands, the floor included.
    QString Lieu() const
    {
        if (ligneEtage == 0)
            return lieu;
        const QString ligne = QStringLiteral("ligne %1 du conduit").arg(ligneEtage);
        return numeroEtage ? QStringLiteral("%1, étage n° %2 (%3)").arg(lieu).arg(*numeroEtage).arg(ligne)
                           : QStringLiteral("%1, %2").arg(lieu, ligne);
    }
    bool EnEchec() const { return !FErreur.isEmpty(); }
    // Takes the fault another context recorded (its place already in it),
    // unless a fault is recorded here already; returns false.
    bool ReprendEchec(const TContexteLecture &autre)
    {
        if (FErreur.isEmpty())
            FErreur = autre.FErreur;
        return false;
    }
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
