#pragma once
// Reading text files of the catalogues: a byte-order mark decides the
// encoding; without one, valid UTF-8 is read as UTF-8 and anything else as
// Windows-1252. Lines end with CR LF, LF or CR.
//
// Every catalogue file is read whole in one open through LitFichierTexte (or
// LitOctetsFichier), which tells the journals of reads installed at the time
// (TJournalLectures): start-up names the files that could not be read, the
// benchmarks count what the loaders open.
#include "StudyModel/Engine/DecoupageCsv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Encoding of a text file, as found by the rule above; a file rewritten in
// the encoding it was read with keeps its bytes.
enum class EncodageTexte { Utf8, Utf8AvecBom, Utf16LE, Utf16BE, Windows1252 };

EncodageTexte DetecteEncodage(const QByteArray &octets);
// The text of the bytes in that encoding (byte-order mark removed).
QString DecodeTexte(const QByteArray &octets, EncodageTexte encodage);
// The bytes of the text in that encoding (with its byte-order mark).
QByteArray EncodeTexte(const QString &texte, EncodageTexte encodage);
// True when every character of the text exists in the encoding.
bool EncodagePeutEcrire(const QString &texte, EncodageTexte encodage);

// Decodes the bytes of a text file by the rule above.
QString DecodeTexteFichier(const QByteArray &octets);
// Splits a text into its lines (no trailing empty line for a final line end).
QStringList DecoupeLignes(const QString &texte);

// What became of a read.
enum class EtatLecture {
    Lu,        // read (possibly after waiting for another program to let go)
    Vide,      // read, holds no byte
    Absent,    // no such file
    Illisible, // exists but cannot be read (a folder, access refused...)
};

struct TLectureFichier {
    QString chemin;
    qint64 octets = 0;
    EtatLecture etat = EtatLecture::Lu;
    QString raison; // French reason when Illisible
};

// A journal of the reads made while it exists: every read through the
// routines below is appended to each journal alive at the time (latest
// first), whatever the order in which they end. A journal hears only the
// reads of the thread that made it, and is used on that thread alone.
class TJournalLectures {
public:
    TJournalLectures();
    ~TJournalLectures();
    TJournalLectures(const TJournalLectures &) = delete;
    TJournalLectures &operator=(const TJournalLectures &) = delete;

    const std::vector<TLectureFichier> &lectures() const { return m_lectures; }
    // Called after each read (the splash keeps painting through it).
    std::function<void(const TLectureFichier &)> surLecture;

    static void signale(const TLectureFichier &lecture);

private:
    std::vector<TLectureFichier> m_lectures;
};

// Reads the whole file in one open. A file held by another program is tried
// again for about three seconds when attendre is set; a missing file, a
// folder, a pipe or a file the user may not read fail at once. The read is
// told to the journals. raison (when given) receives the French reason of a
// failure.
EtatLecture LitOctetsFichier(const QString &chemin, QByteArray &octets, bool attendre, QString *raison = nullptr);
// The same, decoded by the rule above and split into lines. The list is
// left unchanged when the file cannot be read.
EtatLecture LitFichierTexte(const QString &chemin, QStringList &lignes, bool attendre, QString *raison = nullptr);
// Reads the file into its lines without waiting. False (and the list
// unchanged) when the file cannot be read.
bool LitLignesFichier(const QString &chemin, QStringList &lignes);

// Reads the file as LitFichierTexte does (the journals told, the encoding
// rule, a file held by another program waited for when attendre is set) and
// calls f(const TLigneCsv &) for each of its lines after the first
// `entetes`, cut into its ';' fields as views into the decoded text (the cut
// of decoupeLigneCsv, or of DecoupeLigneCsvHtml with the HTML decoding: no
// quoted runs); no line is copied. f is not called when the file cannot be
// read.
template <class F>
EtatLecture ParcourtFichierCsv(const QString &chemin, int entetes, bool attendre, F &&f,
                               TLigneCsv::Decodage decodage = TLigneCsv::Decodage::Aucun)
{
    QByteArray octets;
    const EtatLecture etat = LitOctetsFichier(chemin, octets, attendre);
    if (etat != EtatLecture::Lu && etat != EtatLecture::Vide)
        return etat;
    const QString texte = DecodeTexteFichier(octets);
    octets = QByteArray();
    int numero = 0;
    ParcourtLignes(texte, [&](QStringView ligne) {
        if (numero++ >= entetes)
            f(TLigneCsv(ligne, decodage));
    });
    return etat;
}
