#include "StudyModel/Engine/Etude/Batiment.h"

#include <QDate>

TBatimentTmx::TBatimentTmx(int8_t pNumBatiment)
    : NumBatiment(pNumBatiment),
      NomEtude(QStringLiteral("Nouvelle Etude")),
      // The day's date written the French way, whatever the system's language.
      Date(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))
{
}
