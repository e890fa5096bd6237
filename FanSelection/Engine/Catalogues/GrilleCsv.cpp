#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"

#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

bool TGrilleCsv::charge(const QString &chemin)
{
    vide();
    QStringList lignes;
    if (!LitLignesFichier(chemin, lignes))
        return false;
    chargeLignes(lignes);
    return true;
}

bool TGrilleCsv::chargeDansDossier(const QString &dossier, const QString &nom, QStringList *erreurs)
{
    vide();
    QString chemin;
    QString message;
    if (!CheminDansDossier(dossier, nom, chemin))
        message = QStringLiteral("Nom de fichier refusé (hors du dossier des données) : « %1 ».").arg(nom);
    else if (!charge(chemin))
        message = QStringLiteral("Impossible de lire le fichier « %1 ».").arg(chemin);
    if (message.isEmpty())
        return true;
    if (erreurs)
        erreurs->append(message);
    return false;
}

void TGrilleCsv::chargeLignes(const QStringList &lignes)
{
    vide();
    m_lignes.reserve(static_cast<size_t>(lignes.size()));
    for (const QString &ligne : lignes) {
        // Every ';' separates two cells, a final ';' included: the file is a
        // plain grid, not a quoted CSV.
        m_lignes.push_back(ligne.split(QLatin1Char(';')));
        m_nbColonnes = std::max(m_nbColonnes, static_cast<int>(m_lignes.back().size()));
    }
}

int TGrilleCsv::nbChamps(int r) const
{
    if (r < 0 || r >= nbLignes())
        return 0;
    return static_cast<int>(m_lignes[static_cast<size_t>(r)].size());
}

QString TGrilleCsv::cellule(int c, int r) const
{
    if (c < 0 || c >= nbChamps(r))
        return QString();
    return m_lignes[static_cast<size_t>(r)].at(c);
}

int TGrilleCsv::entier(int c, int r) const
{
    return StrToIntSansErreur(cellule(c, r));
}

double TGrilleCsv::nombre(int c, int r) const
{
    return StrToFloatSansErreur(cellule(c, r));
}

QString TexteCourt(const QString &texte, int capacite)
{
    if (capacite <= 0)
        return QString();
    QStringEncoder encodeur("windows-1252", QStringConverter::Flag::Default);
    QStringDecoder decodeur("windows-1252");
    if (!encodeur.isValid() || !decodeur.isValid())
        return texte.left(capacite);
    QByteArray octets = encodeur.encode(texte);
    if (octets.size() > capacite)
        octets.truncate(capacite);
    return decodeur.decode(octets);
}
