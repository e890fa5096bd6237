/*
 * Chooses the font family the charts draw "Arial" with, and turns a chart font into a QFont. The
 * first call to FamillePoliceGraphe loads the fonts of the Ressource/Polices/ folder beside the
 * program, unless ChargePolicesGraphe has already run. It keeps the family of the file named by
 * kFichierPolice, and PoliceQt then uses that family for "Arial".
 */
#include "FanSelection/Engine/Graphe/PoliceGraphe.h"

#include "FanSelection/Engine/Graphe/GrapheTextes.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace {

const QString kNomDemande = QStringLiteral("Arial");
const QString kFichierPolice = QStringLiteral("DejaVuSans.ttf");

struct EtatPolices {
    bool essaiFait = false;
    QString famille;        // family of the shipped chart font, empty when not loaded
};

EtatPolices &Etat()
{
    // One state shared by every call, created on first use.
    static EtatPolices etat;
    return etat;
}

} // namespace

bool ChargePolicesGraphe(const QString &dossier)
{
    EtatPolices &etat = Etat();
    // The attempt is marked done before the scan, so a folder that gives no chart font is not
    // scanned again for each chart.
    etat.essaiFait = true;
    const QDir rep(dossier);
    const QStringList fichiers = rep.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                                               QDir::Name);
    for (const QString &fichier : fichiers) {
        const int id = QFontDatabase::addApplicationFont(rep.filePath(fichier));
        if (id < 0)
            continue;
        const QStringList familles = QFontDatabase::applicationFontFamilies(id);
        // The family is taken only from the file named by kFichierPolice, compared without regard
        // to case. The other files are still registered.
        if (fichier.compare(kFichierPolice, Qt::CaseInsensitive) == 0 && !familles.isEmpty())
            etat.famille = familles.front();
    }
    return !etat.famille.isEmpty();
}

QString FamillePoliceGraphe()
{
    EtatPolices &etat = Etat();
    if (!etat.essaiFait)
        ChargePolicesGraphe(GetRepertoireExe() + QStringLiteral("Ressource/Polices/"));
    return etat.famille.isEmpty() ? kNomDemande : etat.famille;
}

QFont PoliceQt(const TGraphePolice &police)
{
    const QString famille =
        police.fontname.compare(kNomDemande, Qt::CaseInsensitive) == 0 ? FamillePoliceGraphe() : police.fontname;
    QFont font(famille);
    // Points at 96 pixels per inch, rounded to whole pixels as the charts'
    // layouts were designed.
    const long taille = std::lround(police.fontsize * 96.0 / 72.0);
    font.setPixelSize(int(std::clamp(taille, 1L, 2000L)));
    font.setBold(police.fontStyle & 1);
    font.setItalic(police.fontStyle & 2);
    font.setUnderline(police.fontStyle & 4);
    font.setStrikeOut(police.fontStyle & 8);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
