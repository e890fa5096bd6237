/*
 * Turns a download's counts into display texts. TMesureDebit limits how often the rate and
 * remaining time are recomputed. The rate is the average since the start: all bytes received over
 * all the time elapsed.
 */
#include "CloudServices/Engine/MiseAJour/TextesTelechargement.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <cmath>

QString TexteTailleMo(qint64 octets)
{
    // 1572864 bytes give 1.5 before " Mo".
    return ArrondiEnTexte(1, static_cast<long double>(octets) / 1024 / 1024) + QStringLiteral(" Mo");
}

QString TexteTaux(double koParSeconde)
{
    // The negated test also catches NaN, which is never greater than zero.
    if (!(koParSeconde > 0))
        return QStringLiteral("Indéterminé");
    // 400 stays "400 Ko/s"; 1536 becomes 1.5 before " Mo/s".
    if (koParSeconde / 1024 < 1)
        return ArrondiEnTexte(0, koParSeconde) + QStringLiteral(" Ko/s");
    return ArrondiEnTexte(1, koParSeconde / 1024) + QStringLiteral(" Mo/s");
}

QString TexteTempsRestant(double secondes)
{
    if (!std::isfinite(secondes) || secondes < 0)
        return QStringLiteral("???");
    // Whole seconds of a time of day.
    const auto total = static_cast<long long>(std::fmod(std::floor(secondes + 1), 86400.0));
    const long long heures = total / 3600, minutes = total / 60 % 60, sec = total % 60;
    const auto texte = [](long long n, const char *un, const char *plusieurs) {
        return n == 1 ? QString::fromUtf8(un) : QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(plusieurs);
    };
    if (heures >= 1)
        return texte(heures, "1 heure", "heures");
    if (minutes >= 1)
        return texte(minutes, "1 minute", "minutes");
    // Reached when the added second makes a whole day: 86399.5 s floors to 86400, which becomes 0.
    if (sec == 0)
        return QStringLiteral("???");
    return texte(sec, "1 seconde", "secondes");
}

std::optional<TAffichageDebit> TMesureDebit::Mesure(qint64 msEcoulees, qint64 recus, qint64 total)
{
    // Due at the first call with time elapsed, then only after more than 1000 ms since the last
    // measure shown; exactly 1000 ms still waits.
    if (msEcoulees <= 0 || !(m_premier || msEcoulees - m_dernier > 1000))
        return std::nullopt;
    m_premier = false;
    m_dernier = msEcoulees;
    // In Ko/s: 2048000 bytes over 2000 ms give 1000. The remaining time is the bytes left divided
    // by this rate.
    const double taux = recus / 1024.0 / (msEcoulees / 1000.0);
    TAffichageDebit a;
    a.taux = TexteTaux(taux);
    a.tempsRestant = total >= 0 && taux > 0 ? TexteTempsRestant((total - recus) / 1024.0 / taux)
                                            : QStringLiteral("???");
    return a;
}
