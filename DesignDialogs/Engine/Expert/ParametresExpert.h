#pragma once
// The expert settings of the design: leak rate of a closed shutter (%),
// shutter body thickness (mm) and maximum selection velocity at a shutter
// (m/s). The three texts are the settings themselves: the pages that need
// them read them whenever they need them. One instance for the run.
//
// Readers: the column page (leak rate, thickness, velocity maximum of its
// velocity spin), the conduit set-up dialog (thickness in its sleeve rules,
// velocity maximum of its three shutter velocities), the shutter mode
// (thickness, leak rate, velocity maxima; it connects to
// vitesseMaxiAppliquee for its own three velocity spins).
#include <QObject>
#include <QString>

class TBatimentTmx;

class TParametresExpert : public QObject {
    Q_OBJECT
public:
    explicit TParametresExpert(QObject *parent = nullptr);

    // ed_taux_fuite, Edit3, edVitesseMaxi. The velocity starts at 20 m/s.
    QString TexteTauxFuite() const { return m_tauxFuite; }
    QString TexteEpaisseurVolet() const { return m_epaisseurVolet; }
    QString TexteVitesseMaxi() const { return m_vitesseMaxi; }
    // The same read as integers (0 when a text is not one).
    int TauxDeFuite() const;
    int EpaisseurVolet() const;
    int VitesseMaxi() const;

    void DefinitTauxFuite(const QString &texte);
    void DefinitEpaisseurVolet(const QString &texte);
    void DefinitVitesseMaxi(const QString &texte);

    // Empty when the three texts are values of their ranges
    // (PlageModeExpert); otherwise the message naming the first field that
    // is not, and its range.
    static QString Verifie(const QString &tauxFuite, const QString &epaisseurVolet, const QString &vitesseMaxi);

    // Showing the dialog: the leak rate of the study, when there is one.
    void Affiche(const TBatimentTmx *etude);
    // "Valider": checks the texts (nothing changes and the message is
    // returned when they are not usable), stores them, makes the velocity the
    // maximum of every velocity spin that follows it (vitesseMaxiAppliquee;
    // the column page's through its registered part) and, when there is a
    // study, stores the leak rate into it. Empty on success.
    QString Valide(const QString &tauxFuite, const QString &epaisseurVolet, const QString &vitesseMaxi,
                   TBatimentTmx *etude);

    // "Abandon", or the dialog closed: the texts typed stay the settings,
    // as the dialog's fields that they are, each only when it is a value of
    // its range (PlageModeExpert); nothing is applied (no velocity spin is
    // limited until the next "Valider") and the study is not changed. While
    // a study is open its leak rate stays the study's: the column page
    // computes that study's real flows and leaks with it, and only
    // "Valider" writes it into the study.
    void Abandonne(const QString &tauxFuite, const QString &epaisseurVolet, const QString &vitesseMaxi,
                   const TBatimentTmx *etude);

signals:
    void change();
    void vitesseMaxiAppliquee(int maximum);

private:
    QString m_tauxFuite = QStringLiteral("5");
    QString m_epaisseurVolet = QStringLiteral("110");
    QString m_vitesseMaxi = QStringLiteral("20");
};

// The run's instance.
TParametresExpert &ParametresExpert();
