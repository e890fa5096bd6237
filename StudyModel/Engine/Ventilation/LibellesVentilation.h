#pragma once
// Labels of the ventilation selection built from the interface texts
// (TextesInterface, filled at start-up; the texts quoted below are the French
// ones it then holds): the ventilation type, the tertiary building families
// and sub-families, the default of an empty text and the opening setting of a
// shutter.
#include <QString>
#include <QStringList>

// 2 "Extraction", 3 "Soufflage", 4 "Double flux", 5 "Extraction et
// soufflage"; empty for any other code.
QString GetLibelleTypeVentilation(int typeVentilation);
// Name of tertiary building family 1 to 7; empty for another.
QString NomTypeBatiment(int typeBatiment);
// Sub-family names of a tertiary building family, in order; empty for
// another family.
QStringList ListeSousFamillesBatiment(int typeBatiment);
// The text, or "Autre" when it is empty.
QString TexteOuDefaut(const QString &texte);
// "n %" for 0 to 100, else "Hors du domaine réglable".
QString TextePourcentageOuverture(int pourcentage);
// "Ouverture = " followed by TextePourcentageOuverture.
QString TexteReglageOuverture(int pourcentage);
