/*
 * Loads a ';'-separated file into one kept text plus a flat table of cell bounds, then serves each
 * cell as a view into that text. charge reads and decodes the bytes, and chargeTexte splits them
 * line by line into m_bornes and m_premierChamp. nbChamps and vue turn a (column, row) pair into a
 * slice of the text, and the number readers build on vue. TFichiersGrilles keeps one grid per file
 * name, failures included, and TexteCourt cuts a cell to a single-byte capacity.
 */
#include "FanSelection/Engine/Catalogues/GrilleCsv.h"

#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"

#include "StudyModel/Engine/DecoupageCsv.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

bool TGrilleCsv::charge(const QString &chemin, QString *raison)
{
    // Emptied first, so a failed read leaves an empty grid rather than the previous file's cells.
    vide();
    QByteArray octets;
    const EtatLecture etat = LitOctetsFichier(chemin, octets, false, raison);
    // An empty file is not a failure: it loads as a grid with no rows.
    if (etat != EtatLecture::Lu && etat != EtatLecture::Vide)
        return false;
    chargeTexte(DecodeTexteFichier(octets));
    return true;
}

bool TGrilleCsv::chargeDansDossier(const QString &dossier, const QString &nom, QStringList *erreurs)
{
    vide();
    QString chemin;
    QString message;
    QString raison;
    // At most one message is built, and success is recognised below by its absence.
    if (!CheminDansDossier(dossier, nom, chemin))
        message = QStringLiteral("Nom de fichier refusé (hors du dossier des données) : « %1 ».").arg(nom);
    else if (!charge(chemin, &raison))
        message = QStringLiteral("Impossible de lire le fichier « %1 » : %2.").arg(chemin, raison);
    if (message.isEmpty())
        return true;
    if (erreurs)
        erreurs->append(message);
    return false;
}

TFichiersGrilles::TFichiersGrilles(const QString &dossier, QStringList *erreurs)
    : m_dossier(dossier)
    , m_erreurs(erreurs)
{
}

const TGrilleCsv *TFichiersGrilles::grille(const QString &nom)
{
    auto it = m_fichiers.find(nom);
    if (it == m_fichiers.end()) {
        TGrilleCsv grille;
        const bool lue = grille.chargeDansDossier(m_dossier, nom, m_erreurs);
        // A failed read is stored as nullopt, so the file is not tried again and its message
        // reaches erreurs only once.
        it = m_fichiers.emplace(nom, lue ? std::optional<TGrilleCsv>(std::move(grille)) : std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
}

void TGrilleCsv::vide()
{
    m_texte.clear();
    m_bornes.clear();
    // The leading 0 makes nbLignes() return 0 on an empty grid, since it is the size minus one.
    m_premierChamp.assign(1, 0);
    m_nbColonnes = 0;
}

void TGrilleCsv::chargeTexte(const QString &texte)
{
    vide();
    m_texte = texte;
    const QChar *debutTexte = m_texte.constData();
    // Every ';' separates two cells, a final ';' included: the file is a
    // plain grid, not a quoted CSV. An empty line is a row without cells.
    ParcourtLignes(m_texte, [&](QStringView ligne) {
        const size_t premier = m_bornes.size();
        // BornesChamps gives positions inside the line; adding the line's offset from the start of
        // m_texte turns them into positions in the whole text, as vue needs.
        const qsizetype decalage = ligne.data() - debutTexte;
        const int champs = BornesChamps(ligne, false, m_bornes);
        for (size_t k = premier; k < m_bornes.size(); ++k)
            m_bornes[k] += decalage;
        // The end of this row's bounds is the start of the next row's.
        m_premierChamp.push_back(m_bornes.size());
        m_nbColonnes = std::max(m_nbColonnes, champs);
    });
}

void TGrilleCsv::chargeLignes(const QStringList &lignes)
{
    chargeTexte(lignes.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

int TGrilleCsv::nbChamps(int r) const
{
    if (r < 0 || r >= nbLignes())
        return 0;
    const size_t bornes = m_premierChamp[static_cast<size_t>(r) + 1] - m_premierChamp[static_cast<size_t>(r)];
    // A row keeps one bound more than its fields, because vue reads the end of cell c from bound c
    // + 1. For "a;b" the bounds 0, 2, 4 give 2 fields; a row with no bounds has 0.
    return bornes == 0 ? 0 : static_cast<int>(bornes) - 1;
}

QStringView TGrilleCsv::vue(int c, int r) const
{
    if (c < 0 || c >= nbChamps(r))
        return {};
    const size_t k = m_premierChamp[static_cast<size_t>(r)] + static_cast<size_t>(c);
    const qsizetype debut = m_bornes[k];
    // The length leaves out the separator before the next bound. For "a;b" with bounds 0, 2, 4,
    // cell 1 starts at 2 and has length 4 - 1 - 2 = 1, giving "b".
    return QStringView(m_texte).sliced(debut, m_bornes[k + 1] - 1 - debut);
}

int TGrilleCsv::entier(int c, int r) const
{
    return StrToIntSansErreur(vue(c, r));
}

double TGrilleCsv::nombre(int c, int r) const
{
    return StrToFloatSansErreur(vue(c, r));
}

bool TGrilleCsv::dimension(int c, int r, uint32_t &valeur) const
{
    const int v = entier(c, r);
    // A negative cell gives 0 and false, and the caller decides whether to report it.
    valeur = v < 0 ? 0u : static_cast<uint32_t>(v);
    return v >= 0;
}

QString MessageDimensionNegative(const QString &fichier, int ligne, const QString &quoi, const QString &texte)
{
    return QStringLiteral("« %1 », ligne %2 : %3 « %4 » refusée, une dimension ne peut pas être négative.")
        .arg(fichier)
        .arg(ligne)
        .arg(quoi, texte);
}

QString TexteCourt(QStringView texte, int capacite)
{
    // A capacity of 0 or less gives an empty text.
    if (capacite <= 0)
        return QString();
    // ASCII is its own single-byte form: only the cut remains.
    bool ascii = true;
    for (const QChar c : texte)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return texte.left(capacite).toString();
    // One encoder and decoder for the thread (making an ICU converter costs
    // far more than converting a cell), each brought back to its initial
    // state, as a new one would be.
    thread_local QStringEncoder encodeur("windows-1252", QStringConverter::Flag::Default);
    thread_local QStringDecoder decodeur("windows-1252");
    if (!encodeur.isValid() || !decodeur.isValid())
        return texte.left(capacite).toString();
    // Resetting the state keeps a partial sequence left by an earlier call on this thread from
    // changing this result.
    encodeur.resetState();
    decodeur.resetState();
    QByteArray octets = encodeur.encode(texte);
    // In a single-byte code page, each byte is one character, so cutting the bytes cuts the
    // characters.
    if (octets.size() > capacite)
        octets.truncate(capacite);
    return decodeur.decode(octets);
}
