#include "StudyModel/Engine/Etude/Batiment.h"

#include <QDate>
#include <QLocale>

TBatimentTmx::TBatimentTmx(int8_t pNumBatiment)
    : NumBatiment(pNumBatiment),
      NomEtude(QStringLiteral("Nouvelle Etude")),
      Date(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat))
{
}
