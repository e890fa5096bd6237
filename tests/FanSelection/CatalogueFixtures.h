#pragma once
// Small data folders for the catalogue tests, written into a temporary folder.
#include "common/TestSupport.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace CatalogueFixtures {

class DossierTemporaire {
public:
    QString chemin() const { return m_dir.path() + QLatin1Char('/'); }
    void ecrit(const QString &nom, const QString &texte) const
    {
        TestSupport::writeFile(chemin() + nom, texte.toUtf8());
    }

private:
    QTemporaryDir m_dir;
};

// One 41-column line of "Volets.csv": the given columns, the others "0"
// (texts empty).
inline QString ligneVolet(const QMap<int, QString> &colonnes)
{
    QStringList champs;
    for (int c = 0; c < 41; ++c) {
        const bool texte = c == 5 || c == 6 || c == 8 || c == 9 || c >= 38;
        champs << colonnes.value(c, texte ? QString() : QStringLiteral("0"));
    }
    return champs.join(QLatin1Char(';'));
}

// "Volets.csv" from its data lines (a header line first).
inline QString fichierVolets(const QStringList &lignes)
{
    return QStringLiteral("entete\n") + lignes.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace CatalogueFixtures
