/*
 * Loads the characteristic/value translation rows of the data folder's CSV into a vector and
 * searches them by a linear scan on both designations. LoadFromCsv decodes the file, skips the
 * header and blank lines, and cuts each remaining line with DecoupeLigne. FindCarac and FindValeur
 * return the given label when no row fits. RechCaracValeur hands out one function-local static
 * table.
 */
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"

#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QStringList>

#include <utility>

namespace {

const QString kFichierCaracsValeurs = QStringLiteral("Tmx.CaracsValeurs.csv");

// Takes the text before the next ';' and removes it with its ';'; when there
// is no ';' the field is empty and nothing is removed.
QString prendChamp(QStringView &reste)
{
    const qsizetype p = reste.indexOf(QLatin1Char(';'));
    // On a line with too few ';' the missing fields read empty. For "A;B" this gives CARAC "A",
    // both designations empty and VALEUR "B".
    if (p < 0)
        return QString();
    const QString champ = reste.first(p).toString();
    reste = reste.sliced(p + 1);
    return champ;
}

} // namespace

TRechCaracValeur::TRechCaracValeur(const QString &dossierDonnees)
{
    LoadFromCsv(dossierDonnees);
}

TCaracValeur TRechCaracValeur::DecoupeLigne(QStringView ligne)
{
    TCaracValeur cv;
    QStringView reste = ligne;
    cv.CARAC = prendChamp(reste);
    cv.DesigCARAC = prendChamp(reste);
    cv.DesigVALEUR = prendChamp(reste);
    // The value code keeps the whole rest of the line, any further ';' included.
    cv.VALEUR = reste.toString();
    return cv;
}

bool TRechCaracValeur::LoadFromCsv(const QString &dossierDonnees)
{
    QString chemin;
    // A file name that leaves the folder is refused before any read.
    if (!CheminDansDossier(dossierDonnees, kFichierCaracsValeurs, chemin))
        return false;
    // One pass over the decoded text, each line cut in place: only the four
    // texts kept are copied.
    QByteArray octets;
    const EtatLecture etat = LitOctetsFichier(chemin, octets, false);
    if (etat != EtatLecture::Lu && etat != EtatLecture::Vide)
        return false;
    const QString texte = DecodeTexteFichier(octets);
    // The bytes are released before the pass, since only the decoded text is used from here on.
    octets = QByteArray();
    bool entete = true; // the first line is the header
    ParcourtLignes(texte, [&](QStringView ligne) {
        // std::exchange returns true only for the first line and clears the flag, so only the
        // header is skipped this way; blank lines are skipped too.
        if (!std::exchange(entete, false) && !ligne.isEmpty())
            m_lignes.push_back(DecoupeLigne(ligne));
    });
    return true;
}

const TCaracValeur *TRechCaracValeur::trouve(const QString &desigCarac, const QString &desigValeur) const
{
    for (const TCaracValeur &cv : m_lignes)
        if (cv.DesigCARAC == desigCarac && cv.DesigVALEUR == desigValeur)
            return &cv;
    return nullptr;
}

QString TRechCaracValeur::FindCarac(const QString &pLibelleCarac, const QString &pLibelleValeur) const
{
    const TCaracValeur *cv = trouve(pLibelleCarac, pLibelleValeur);
    // The first matching row wins. A match whose code is empty falls back to the designation, just
    // as no match does.
    return cv && !cv->CARAC.isEmpty() ? cv->CARAC : pLibelleCarac;
}

QString TRechCaracValeur::FindValeur(const QString &pLibelleValeur, const QString &pLibelleCarac) const
{
    const TCaracValeur *cv = trouve(pLibelleCarac, pLibelleValeur);
    return cv && !cv->VALEUR.isEmpty() ? cv->VALEUR : pLibelleValeur;
}

const TCaracValeur *TRechCaracValeur::GetItem(int indice) const
{
    if (indice < 0 || indice >= Count())
        return nullptr;
    return &m_lignes[static_cast<size_t>(indice)];
}

bool TRechCaracValeur::SetItem(int indice, const TCaracValeur &ligne)
{
    if (indice < 0 || indice >= Count())
        return false;
    m_lignes[static_cast<size_t>(indice)] = ligne;
    return true;
}

TRechCaracValeur &RechCaracValeur()
{
    // Built on the first call and empty until some caller runs LoadFromCsv on it.
    static TRechCaracValeur table;
    return table;
}
