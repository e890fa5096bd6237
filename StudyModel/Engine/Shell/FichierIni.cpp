/*
 * Keeps the file as its list of lines, each with the line end found for it, so a save that
 * concatenates them reproduces every untouched byte of text. Every lookup scans the lines again:
 * first for the header of the section, then for the key between that header and the next one. Each
 * write edits the list and then saves it through QSaveFile; if the save fails, the copy taken
 * before the edit is put back. Deferred mode holds back only the saving in WriteString;
 * EraseSection and DeleteKey still save at once.
 */
#include "StudyModel/Engine/Shell/FichierIni.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// A section header is a line "[name]" (blanks around it allowed).
bool estEntete(const QString &ligne)
{
    const QString t = ligne.trimmed();
    // "[abc" with no ']' is an ordinary line, while "[a]b" counts as a header.
    return t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'));
}

// Section name of a header line.
QString nomSection(const QString &ligne)
{
    const QString t = ligne.trimmed();
    // The name is what lies between '[' and the first ']', trimmed, so "[ Options ] x" names
    // "Options".
    return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
}

// Key of a "key=value" line; empty for any other line.
QString nomCle(const QString &ligne)
{
    const qsizetype egal = ligne.indexOf(QLatin1Char('='));
    // A line with no '=' has no key, so ReadSection and chercheCle pass over it.
    return egal < 0 ? QString() : ligne.left(egal).trimmed();
}

// Only b is trimmed here because a always comes already trimmed from nomSection or nomCle.
bool memeNom(const QString &a, const QString &b) { return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

bool contientFinDeLigne(const QString &texte)
{
    return texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n'));
}

// What one line of the file can hold: no line break anywhere, no '=' in a
// key, no ']' in a section name, and names that are not blank. Anything else
// would change the file's structure (a value that starts a new section).
bool ecrivible(const QString &section, const QString &cle, const QString &valeur)
{
    return !contientFinDeLigne(section) && !contientFinDeLigne(cle) && !contientFinDeLigne(valeur)
           && !section.contains(QLatin1Char(']')) && !cle.contains(QLatin1Char('=')) && !cle.trimmed().isEmpty();
}
} // namespace

TFichierIni::TFichierIni(const QString &chemin)
    : m_chemin(chemin)
{
    QFile f(chemin);
    // A missing or unreadable file leaves no lines, m_existe false, and the default "\r\n" line
    // end.
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return;
    m_existe = true;
    m_encodage = DetecteEncodage(octets);
    const QString texte = DecodeTexte(octets, m_encodage);
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    bool finTrouvee = false;
    // "a\r\nb\nc" splits into ("a", "\r\n"), ("b", "\n") and ("c", ""). Skipping longueurFin - 1
    // characters keeps the LF of a CR LF pair from being read as a second, empty line.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        qsizetype longueurFin = 1;
        if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n'))
            longueurFin = 2;
        Ligne ligne{texte.mid(debut, i - debut), texte.mid(i, longueurFin)};
        if (!finTrouvee) {
            m_finDeLigne = ligne.fin; // new lines follow the file's own line ends
            finTrouvee = true;
        }
        m_lignes.push_back(std::move(ligne));
        i += longueurFin - 1;
        debut = i + 1;
    }
    // Text after the last line end becomes a line with an empty end. A file that ends with a line
    // break gets no extra empty line.
    if (debut < n)
        m_lignes.push_back(Ligne{texte.mid(debut), QString()});
}

TFichierIni::Bornes TFichierIni::chercheSection(const QString &section) const
{
    Bornes b;
    // Only the first section of the name counts. Its end is the next header of any name, so a
    // later section with the same name is never searched.
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_lignes.size()); ++i) {
        const QString &texte = m_lignes[static_cast<size_t>(i)].texte;
        if (!estEntete(texte))
            continue;
        if (b.entete >= 0) {
            b.fin = i;
            return b;
        }
        if (memeNom(nomSection(texte), section))
            b.entete = i;
    }
    if (b.entete >= 0)
        b.fin = static_cast<qsizetype>(m_lignes.size());
    return b;
}

qsizetype TFichierIni::chercheCle(const Bornes &bornes, const QString &cle) const
{
    if (bornes.entete < 0)
        return -1;
    for (qsizetype i = bornes.entete + 1; i < bornes.fin; ++i) {
        const QString nom = nomCle(m_lignes[static_cast<size_t>(i)].texte);
        if (!nom.isEmpty() && memeNom(nom, cle))
            return i;
    }
    return -1;
}

QString TFichierIni::ReadString(const QString &section, const QString &cle, const QString &defaut) const
{
    const qsizetype i = chercheCle(chercheSection(section), cle);
    if (i < 0)
        return defaut;
    const QString &texte = m_lignes[static_cast<size_t>(i)].texte;
    // The value is everything after the first '=', trimmed, so "k = a=b" reads "a=b".
    return texte.mid(texte.indexOf(QLatin1Char('=')) + 1).trimmed();
}

int TFichierIni::ReadInteger(const QString &section, const QString &cle, int defaut) const
{
    int valeur = defaut;
    // A missing key reads as empty text and goes through the same conversion. The default is kept
    // whenever EssaieStrToInt reports failure.
    return EssaieStrToInt(ReadString(section, cle, QString()).trimmed(), valeur) ? valeur : defaut;
}

bool TFichierIni::ReadBool(const QString &section, const QString &cle, bool defaut) const
{
    // Any non-zero integer reads as true. A text such as "yes" is not an integer, so it gives the
    // default.
    return ReadInteger(section, cle, defaut ? 1 : 0) != 0;
}

bool TFichierIni::SectionExists(const QString &section) const { return chercheSection(section).entete >= 0; }

bool TFichierIni::ValueExists(const QString &section, const QString &cle) const
{
    return chercheCle(chercheSection(section), cle) >= 0;
}

QStringList TFichierIni::ReadSection(const QString &section) const
{
    QStringList cles;
    const Bornes b = chercheSection(section);
    if (b.entete < 0)
        return cles;
    for (qsizetype i = b.entete + 1; i < b.fin; ++i) {
        const QString nom = nomCle(m_lignes[static_cast<size_t>(i)].texte);
        if (!nom.isEmpty())
            cles.append(nom);
    }
    return cles;
}

bool TFichierIni::WriteString(const QString &section, const QString &cle, const QString &valeur)
{
    if (!ecrivible(section, cle, valeur))
        return false;
    // This copy of the lines is what a failed save restores.
    const std::vector<Ligne> avant = m_lignes;
    const QString nomCleEcrit = cle.trimmed();
    const QString nouvelle = nomCleEcrit + QLatin1Char('=') + valeur;
    Bornes b = chercheSection(section);
    const qsizetype i = chercheCle(b, cle);
    if (i >= 0) {
        Ligne &ligne = m_lignes[static_cast<size_t>(i)];
        // The key keeps its spelling from the file, so writing "width" over "Width = 3" gives
        // "Width=<value>".
        const QString texteEcrit = nomCle(ligne.texte) + QLatin1Char('=') + valeur;
        // Nothing is saved when the line already holds the value, but only if the file exists. A
        // file not yet created is still written.
        if (ligne.texte == texteEcrit && m_existe)
            return true; // the file already says so
        ligne.texte = texteEcrit;
    } else {
        // The last line must end before anything is appended after it.
        const auto termineDerniere = [this](qsizetype position) {
            // If the line before the insertion point has no end, it gets one first. Otherwise the
            // new line would join it on the same line of the file.
            if (position > 0 && m_lignes[static_cast<size_t>(position - 1)].fin.isEmpty())
                m_lignes[static_cast<size_t>(position - 1)].fin = m_finDeLigne;
        };
        if (b.entete < 0) {
            const qsizetype fin = static_cast<qsizetype>(m_lignes.size());
            termineDerniere(fin);
            // A blank line separates a new section from the previous text, unless the file is
            // empty or already ends with a blank line.
            if (fin > 0 && !m_lignes.back().texte.trimmed().isEmpty())
                m_lignes.push_back(Ligne{QString(), m_finDeLigne});
            m_lignes.push_back(Ligne{QLatin1Char('[') + section.trimmed() + QLatin1Char(']'), m_finDeLigne});
            m_lignes.push_back(Ligne{nouvelle, m_finDeLigne});
        } else {
            // After the section's last non-blank line.
            qsizetype position = b.fin;
            // The key goes before the section's trailing blank lines, so the blank line that
            // separates it from the next header stays in place.
            while (position > b.entete + 1 && m_lignes[static_cast<size_t>(position - 1)].texte.trimmed().isEmpty())
                --position;
            termineDerniere(position);
            m_lignes.insert(m_lignes.begin() + position, Ligne{nouvelle, m_finDeLigne});
        }
    }
    // When the file's current encoding cannot hold the new text, as judged by EncodagePeutEcrire,
    // the whole file is saved as UTF-8 from now on.
    if (!EncodagePeutEcrire(valeur + section + cle, m_encodage))
        m_encodage = EncodageTexte::Utf8;
    // In deferred mode the change stays only in memory, and no copy is kept to undo it.
    if (m_differe)
        return true;
    if (enregistre())
        return true;
    m_lignes = avant;
    return false;
}

bool TFichierIni::WriteInteger(const QString &section, const QString &cle, int valeur)
{
    return WriteString(section, cle, QString::number(valeur));
}

bool TFichierIni::WriteBool(const QString &section, const QString &cle, bool valeur)
{
    return WriteString(section, cle, valeur ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TFichierIni::EraseSection(const QString &section)
{
    const Bornes b = chercheSection(section);
    if (b.entete < 0)
        return true;
    const std::vector<Ligne> avant = m_lignes;
    // The erased span runs from the header up to the next header, taking any blank lines before it
    // as well.
    m_lignes.erase(m_lignes.begin() + b.entete, m_lignes.begin() + b.fin);
    if (enregistre())
        return true;
    m_lignes = avant;
    return false;
}

bool TFichierIni::DeleteKey(const QString &section, const QString &cle)
{
    const qsizetype i = chercheCle(chercheSection(section), cle);
    if (i < 0)
        return true;
    const std::vector<Ligne> avant = m_lignes;
    m_lignes.erase(m_lignes.begin() + i);
    if (enregistre())
        return true;
    m_lignes = avant;
    return false;
}

bool TFichierIni::Enregistre()
{
    // Deferred mode ends before the save, so later writes save at once even if this save fails.
    m_differe = false;
    return enregistre();
}

bool TFichierIni::enregistre()
{
    QString texte;
    for (const Ligne &ligne : m_lignes)
        texte += ligne.texte + ligne.fin;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file as it was.
    QSaveFile f(m_chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(EncodeTexte(texte, m_encodage));
    if (!f.commit())
        return false;
    // Owner-only permissions are set only when this object creates the file, never on a file it
    // found already there.
    if (!m_existe) {
        // A new preferences file is the user's own: nobody else reads it.
        QFile::setPermissions(m_chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_existe = true;
    }
    return true;
}
