#pragma once
// Small fixtures of the dwelling-configuration tests: a terminal flow table
// built in code, and configuration rows written as the CSV files hold them.
#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "VentilationModels/Engine/ConfigsLogement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace VentilationFixtures {

// A terminal record with its flows given directly.
inline void ajouteBouche(TBaseBouche &base, const QString &nom, double foisonneMin, double qminF, double qmaxF,
                         bool hygro, double qminMi = 0, double qmaxMi = 0, double qTempoMi = 0,
                         double qminRejet = 0, double qmaxRejet = 0, bool gaz = false)
{
    auto b = std::make_unique<TBouche>();
    b->nom = nom;
    b->isHygro = hygro;
    b->isGaz = gaz;
    b->QFoisonneMin = foisonneMin;
    b->QminF = qminF;
    b->QmaxF = qmaxF;
    b->QFoisonneMax = qmaxF;
    b->do_calcule = true;
    b->QminMi = qminMi;
    b->QmaxMi = qmaxMi;
    b->QTempoMi = qTempoMi;
    b->QminPourRejetMi = qminRejet;
    b->QmaxPourRejetMi = qmaxRejet;
    base.bouches.push_back(std::move(b));
}

// Kitchen "C1" (hygro, timed 105), bathroom "B1" (hygro), WC "W1" (timed,
// not hygro), shared room with presence "BW1", fixed bathroom "B30".
inline TBaseBouche baseDeTest()
{
    TBaseBouche base;
    ajouteBouche(base, "C1", 20, 45, 105, true, 20, 105, 105, 20, 105);
    ajouteBouche(base, "B1", 10, 30, 30, true, 10, 35, 0, 10, 30);
    ajouteBouche(base, "W1", 5, 5, 30, false, 5, 30, 30, 5, 30);
    base.bouches.back()->isTemporise = true;
    ajouteBouche(base, "BW1", 8, 25, 45, true, 8, 45, 45, 8, 45);
    ajouteBouche(base, "B30", 30, 0, 0, false, 30, 30, 0, 30, 30);
    base.bouches.back()->do_calcule = false;
    return base;
}

// A humidity-controlled row: type cell, counts, eight numbers, then the 17
// terminal names (kitchen first), filled with empty names.
inline QByteArray ligneHygro(const QString &type, int sdb, int wc, int commun, int sde, const QStringList &nombres,
                             QStringList bouches)
{
    QStringList c{type, QString::number(sdb), QString::number(wc), QString::number(commun), QString::number(sde)};
    c += nombres;
    while (bouches.size() < 17)
        bouches << QString();
    c += bouches;
    return c.join(';').toUtf8() + "\r\n";
}

inline QByteArray ligneAuto(const QString &type, int sdb, int wc, int commun, int sde, int qmin, int qmax,
                            const QString &smea)
{
    return QStringList{type, QString::number(sdb), QString::number(wc), QString::number(commun), QString::number(sde),
                       QString::number(qmin), QString::number(qmax), smea}
               .join(';')
               .toUtf8()
           + "\r\n";
}

// A collective humidity-controlled row; the terminal names go to the kitchen,
// bathroom 1, WC 1, WC 2 and shared room 1.
inline std::unique_ptr<TRT2005ConfigHygro> configHygro(const char *type, int sdb, int wc, int commun, double smea,
                                                       double qvarep, double qvrep, double std, double zv, double zvPlus,
                                                       QStringList bouches)
{
    auto c = std::make_unique<TRT2005ConfigHygro>();
    c->FMarche = 3;
    c->TypeDeLogement = type;
    c->SDB = sdb;
    c->WC = wc;
    c->SdbWcCommun = commun;
    c->Smea = smea;
    c->QvarepspecPourCdep1 = qvarep;
    c->Qvrep = qvrep;
    c->QvrepSTD = std;
    c->QvrepZv = zv;
    c->QvrepZvPlus = zvPlus;
    QString *places[] = {&c->BoucheCUISINE, &c->BoucheSDB1, &c->BoucheWC1, &c->BoucheWC2, &c->BoucheSdbWcCommun1};
    for (int i = 0; i < bouches.size() && i < 5; ++i)
        *places[i] = bouches[i];
    return c;
}

// A collective self-regulating T3 with one bathroom and one WC: 45 to 135 m3/h.
inline std::unique_ptr<TRT2005ConfigAuto> configAutoT3()
{
    auto a = std::make_unique<TRT2005ConfigAuto>();
    a->FMarche = 3;
    a->TypeDeLogement = "T3";
    a->NbSdb = a->NbWC = 1;
    a->Qmin = 45;
    a->Qmax = 135;
    a->Smea = 90;
    return a;
}

} // namespace VentilationFixtures
