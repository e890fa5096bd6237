#pragma once
// Texts and small rules of the column page: the help topics of its help
// panel, its messages, the numbers of floors a screen can show, the hints of
// the floor grid and the outlet requirements.
#include <QString>
#include <QStringList>

#include "ColumnDesign/Engine/ControlesColonne.h"

class TColonne;
class TEtage;

struct TAide {
    QString Titre;
    QString Texte;
};
// The help topic of a help picture's number (1 to 5); empty for another.
TAide AideColonne(int sujet);

// "3", then 4 to 10 while that many floors (650/3 pixels each) fit into
// 94 % of the screen's height.
QStringList ChoixEtagesAEcran(int hauteurEcran);

// Messages of the page.
QString MessageAvertissementDujamir();   // the old range, once a visit
QString MessageTailleSansFamille();      // a size chosen for a floor without a range
QString MessageCaracTourellesAbsent(const QString &detail);
QString MessageConduitAbsent();
QString AideDimensionsChangees();        // floor grid hint on a floor marked changed
// A placed shutter whose size a new search no longer offers.
QString MessageTailleNonProposee(const TColonne &colonne, const TEtage &etage);
QString AideSoucheNonConforme();         // on the fan row of a supply conduit
QString MessageExigencesSouche();        // the requirements buttons
QString MessageReseauSansCaisson();      // "Réseau de raccordement" without a box fan
QString MessageCourbeCopiee();

// Caption of the main window on the column page.
QString TitrePageColonne(bool amenee, const QString &nomConduit);

// Why a control of the page is switched off, as its hint says it.
QString RaisonControleInactif(TControleColonne id);
