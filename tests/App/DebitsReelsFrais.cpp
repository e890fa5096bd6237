/*
 * Checks that the flows stored on a conduit's floors match what the page would compute now.
 * DebitsDesEtages turns each floor, skipping the fan row and default floors, into one text line of
 * its flows, leaks and error flags. Tourelle finds the fan-row floor. EcartDebitsReelsFrais takes
 * those lines as held, then either requires all zero figures or presses « Débit au volet » and
 * compares the lines again.
 */
#include "DebitsReelsFrais.h"

#include "ColumnDesign/Forms/ModeCol.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Every floor's real flows and leaks, as the rows, prints and file state them
// (the file keeps the leaks to the hundredth).
QStringList DebitsDesEtages(const TColonne &c)
{
    QStringList l;
    for (const TEtage *e : c) {
        if (e->Nature == NatureTourelle || e->Nature == NatureDefaut)
            continue;
        l << QStringLiteral("floor %1: real flow %2, low speed %3, leak %4, low speed %5, flags %6/%7")
                 .arg(e->NumEtage)
                 .arg(e->DebitOptimise)
                 .arg(e->DebitOptimisePetiteVitesse)
                 .arg(e->DebitDeFuite, 0, 'f', 2)
                 .arg(e->DebitDeFuitePetiteVitesse, 0, 'f', 2)
                 .arg(e->ErreurDebitOptimise)
                 .arg(e->ErreurDebitOptimisePetiteVitesse);
    }
    return l;
}

const TEtage *Tourelle(const TColonne &c)
{
    for (const TEtage *e : c)
        if (e->Nature == NatureTourelle)
            return e;
    return nullptr;
}

} // namespace

QString EcartDebitsReelsFrais(TFrm_mode_col &page)
{
    const TColonne *c = ColonneEnCours();
    if (!c)
        return QStringLiteral("no conduit shown");
    const QStringList tenus = DebitsDesEtages(*c);
    const TEtage *t = Tourelle(*c);
    // A fan counts only when the fan row has a component fitted and FormatVentil lies outside 1 to
    // 3, so FormatVentil 2 takes the no-fan branch.
    const bool ventilateur = t && t->ComposantPose && (t->FormatVentil < 1 || t->FormatVentil > 3);
    if (!ventilateur) {
        for (const QString &etage : tenus)
            if (!etage.contains(QLatin1String("real flow 0, low speed 0, leak 0.00, low speed 0.00,")))
                return QStringLiteral("the fan row holds no fan, yet ") + etage;
        return QString();
    }
    // The held lines were taken before this press, so whatever the press recomputes shows up as a
    // difference.
    page.Bt_deb_trappeClick();
    QApplication::processEvents();
    const QStringList frais = DebitsDesEtages(*c);
    // Only lines present in both lists are compared here; a change in the number of floors is
    // reported just after.
    for (int i = 0; i < std::min(tenus.size(), frais.size()); ++i)
        if (tenus[i] != frais[i])
            return QStringLiteral("held: %1; « Débit au volet »: %2").arg(tenus[i], frais[i]);
    return tenus.size() == frais.size() ? QString() : QStringLiteral("the floors changed under « Débit au volet »");
}
