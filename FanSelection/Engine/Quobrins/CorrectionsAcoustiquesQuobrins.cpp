/*
 * Loads the octave-band sound corrections of the not-rated and smoke ranges into one list, then
 * adds the bands of the first matching row to a configuration. Loading must come before any
 * lookup. The NC file is read before the DES file, so when a row of each has the same key, the NC
 * row is the one applied.
 */
#include "FanSelection/Engine/Quobrins/CorrectionsAcoustiquesQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"
#include "FanSelection/Engine/Quobrins/Quobrin.h"

const QString TCorrectionsAcoustiquesQuobrins::kNomFichierNC = QStringLiteral("ezno_correctionAcoustique_NC.csv");
const QString TCorrectionsAcoustiquesQuobrins::kNomFichierDES = QStringLiteral("ezno_correctionAcoustique_DES.csv");

TCorrectionAcoustiqueQuobrin TCorrectionAcoustiqueQuobrin::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    TCorrectionAcoustiqueQuobrin l;
    l.famille = texte(c, 0);
    l.gamme = texte(c, 1);
    l.code = texte(c, 2);
    l.moyeu = texte(c, 3);
    l.typePale = texte(c, 4);
    // Columns 6 to 13 fill the eight bands in rising frequency; column 5 is never read, which is
    // why the row declares 14 columns.
    int *bandes[8] = {&l.hz63, &l.hz125, &l.hz250, &l.hz500, &l.hz1k, &l.hz2k, &l.hz4k, &l.hz8k};
    for (int i = 0; i < 8; ++i)
        *bandes[i] = entier(c, 6 + i);
    return l;
}

void TCorrectionsAcoustiquesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichierNC, 4, m_liste);
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichierDES, 4, m_liste);
}

void TCorrectionsAcoustiquesQuobrins::setCorrectionsAcoustiques(TQuobrin &quobrin) const
{
    for (const TCorrectionAcoustiqueQuobrin &l : m_liste) {
        // The key joins blade type and hub with one blank: typePale "P" and moyeu "M" match a
        // BladeType of exactly "P M".
        if (l.gamme == quobrin.TypeAD && l.typePale + QLatin1Char(' ') + l.moyeu == quobrin.BladeType) {
            quobrin.ajouterAuxBandes(l.bandes());
            // Stopping at the first match means a configuration gets at most one correction per
            // call.
            return;
        }
    }
}
