#pragma once
// Texts of the download window: sizes in megabytes, the transfer rate and the
// remaining time, with the program's decimal separator. The rate and time are
// refreshed at most once a second (the first time at once), the size and the
// bar at every notification.
#include <QString>

#include <optional>

// octets / 1024 / 1024 with one decimal, followed by " Mo" ("5 Mo", "1,5 Mo").
QString TexteTailleMo(qint64 octets);
// A rate in kilobytes per second: "Indéterminé" when it is not positive,
// below 1024 the kilobytes without decimal followed by " Ko/s", else the
// megabytes with one decimal followed by " Mo/s" ("400 Ko/s", "1,5 Mo/s").
QString TexteTaux(double koParSeconde);
// The remaining time, one second added, in its largest unit that is not zero
// (whole units, within one day): "2 heures", "1 minute", "1 seconde", "???"
// for nothing left.
QString TexteTempsRestant(double secondes);

struct TAffichageDebit {
    QString taux;
    QString tempsRestant; // "???" when the total is unknown
};

// The rate and remaining time of one transfer.
class TMesureDebit {
public:
    // A new transfer: the next measure is shown at once.
    void Demarre() { m_premier = true; }
    // msEcoulees since the start, recus bytes so far, total announced (-1
    // when unknown). The texts when they are due: at the first measure with
    // time elapsed, then once more than a second has passed since the last.
    std::optional<TAffichageDebit> Mesure(qint64 msEcoulees, qint64 recus, qint64 total);

private:
    bool m_premier = true;
    qint64 m_dernier = 0;
};
