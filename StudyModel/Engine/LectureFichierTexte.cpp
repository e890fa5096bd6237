/*
 * Converts catalogue bytes to text and back. DetecteEncodage picks the encoding from a byte-order
 * mark or, failing that, from a strict UTF-8 check, and DecodeTexte and EncodeTexte convert in
 * that encoding. LitOctetsFichier reads a whole file, retries a passing failure when asked, maps
 * the outcome to an EtatLecture and reports it to the journals open on the calling thread.
 * LitFichierTexte and LitLignesFichier add the decoding and the line split on top of it.
 */
#include "StudyModel/Engine/LectureFichierTexte.h"

#include "Platform/Core/LectureFichier.h"
#include "StudyModel/Engine/DecoupageCsv.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const char kWindows1252[] = "windows-1252";

// Valid UTF-8 (the strict form: no overlong form, no surrogate, nothing past
// U+10FFFF), checked on the bytes without decoding them.
bool estUtf8Valide(const QByteArray &octets)
{
    const auto *p = reinterpret_cast<const unsigned char *>(octets.constData());
    const auto *fin = p + octets.size();
    while (p < fin) {
        // Runs of ASCII go eight bytes at a time.
        if (fin - p >= 8) {
            // memcpy reads the eight bytes without an unaligned load; the mask keeps each byte's
            // top bit, and all clear means eight ASCII bytes.
            uint64_t mot;
            std::memcpy(&mot, p, 8);
            if ((mot & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int suite = 0;
        // Narrowed below for some lead bytes: E0 from A0 rejects overlong three-byte forms, ED up
        // to 9F rejects surrogates, F0 from 90 rejects overlong four-byte forms, and F4 up to 8F
        // stops at U+10FFFF.
        unsigned char min = 0x80, max = 0xBF; // range of the second byte
        // C0 and C1 are left out because they could only start overlong two-byte forms.
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            if (c == 0xE0)
                min = 0xA0;
            else if (c == 0xED)
                max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            if (c == 0xF0)
                min = 0x90;
            else if (c == 0xF4)
                max = 0x8F;
        } else {
            return false;
        }
        // Catches a sequence cut off by the end of the data: E2 as the last byte but one has suite
        // 2 and only one byte after it.
        if (fin - p <= suite)
            return false;
        if (p[1] < min || p[1] > max)
            return false;
        for (int k = 2; k <= suite; ++k)
            if ((p[k] & 0xC0) != 0x80)
                return false;
        p += suite + 1;
    }
    return true;
}

qsizetype longueurBom(EncodageTexte encodage)
{
    switch (encodage) {
    case EncodageTexte::Utf8AvecBom:
        return 3;
    case EncodageTexte::Utf16LE:
    case EncodageTexte::Utf16BE:
        return 2;
    default:
        return 0;
    }
}

// The decoder of the single-byte code page, made once: creating an ICU
// converter costs far more than decoding a line.
QString decodeWindows1252(QByteArrayView octets)
{
    // Whether the code page exists is asked only once. Without it the bytes are read as Latin-1,
    // which turns 80 to 9F into control characters.
    static const bool disponible = QStringDecoder(kWindows1252).isValid();
    if (!disponible)
        return QString::fromLatin1(octets);
    QStringDecoder decodeur(kWindows1252, QStringConverter::Flag::Stateless);
    return decodeur.decode(octets);
}

// The journals of the calling thread: a journal hears the reads of the
// thread that made it.
std::vector<TJournalLectures *> &journaux()
{
    // thread_local gives each thread its own list, which is why a journal never sees another
    // thread's reads.
    static thread_local std::vector<TJournalLectures *> ouverts;
    return ouverts;
}
} // namespace

EncodageTexte DetecteEncodage(const QByteArray &octets)
{
    if (octets.startsWith("\xEF\xBB\xBF"))
        return EncodageTexte::Utf8AvecBom;
    if (octets.startsWith("\xFF\xFE"))
        return EncodageTexte::Utf16LE;
    if (octets.startsWith("\xFE\xFF"))
        return EncodageTexte::Utf16BE;
    // An empty file passes the UTF-8 check and is reported as Utf8.
    return estUtf8Valide(octets) ? EncodageTexte::Utf8 : EncodageTexte::Windows1252;
}

QString DecodeTexte(const QByteArray &octets, EncodageTexte encodage)
{
    const qsizetype bom = longueurBom(encodage);
    // EncodeTexte of an empty text is just the mark, so the mark is stripped only when the bytes
    // really start with it; UTF-16 bytes without a mark are decoded whole.
    const bool avecBom = bom > 0 && octets.startsWith(EncodeTexte(QString(), encodage));
    const QByteArrayView corps = QByteArrayView(octets).sliced(avecBom ? bom : 0);
    switch (encodage) {
    case EncodageTexte::Utf8:
    case EncodageTexte::Utf8AvecBom:
        return QString::fromUtf8(corps);
    case EncodageTexte::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(corps);
    case EncodageTexte::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(corps);
    case EncodageTexte::Windows1252:
        break;
    }
    return decodeWindows1252(corps);
}

QByteArray EncodeTexte(const QString &texte, EncodageTexte encodage)
{
    switch (encodage) {
    case EncodageTexte::Utf8:
        return texte.toUtf8();
    case EncodageTexte::Utf8AvecBom:
        return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
    case EncodageTexte::Utf16LE:
        return QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(texte));
    case EncodageTexte::Utf16BE:
        return QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(texte));
    case EncodageTexte::Windows1252:
        break;
    }
    // Without the codec, the text is written as Latin-1.
    QStringEncoder cp1252(kWindows1252);
    if (cp1252.isValid())
        return cp1252.encode(texte);
    return texte.toLatin1();
}

bool EncodagePeutEcrire(const QString &texte, EncodageTexte encodage)
{
    if (encodage != EncodageTexte::Windows1252)
        return true;
    // A round trip shows lost characters: a character absent from the code page does not come back
    // the same, so the comparison fails.
    return DecodeTexte(EncodeTexte(texte, encodage), encodage) == texte;
}

QString DecodeTexteFichier(const QByteArray &octets)
{
    return DecodeTexte(octets, DetecteEncodage(octets));
}

QStringList DecoupeLignes(const QString &texte)
{
    QStringList lignes;
    ParcourtLignes(texte, [&](QStringView ligne) { lignes.append(ligne.toString()); });
    return lignes;
}

// Journal of reads ---------------------------------------------------------------

TJournalLectures::TJournalLectures() { journaux().push_back(this); }

// Removes this journal wherever it stands in the list, so journals may close in any order.
TJournalLectures::~TJournalLectures() { std::erase(journaux(), this); }

void TJournalLectures::signale(const TLectureFichier &lecture)
{
    // A copy: a journal's follower may open or close journals.
    const std::vector<TJournalLectures *> ouverts = journaux();
    for (auto it = ouverts.rbegin(); it != ouverts.rend(); ++it) {
        TJournalLectures *j = *it;
        // A journal closed by an earlier journal's callback during this loop is skipped and not
        // written to.
        if (std::find(journaux().begin(), journaux().end(), j) == journaux().end())
            continue;
        j->m_lectures.push_back(lecture);
        if (j->surLecture)
            j->surLecture(lecture);
    }
}

// Reading ---------------------------------------------------------------------------

EtatLecture LitOctetsFichier(const QString &chemin, QByteArray &octets, bool attendre, QString *raison)
{
    // About three seconds for a file another program holds; nothing else is
    // worth waiting for.
    constexpr int kEssais = 120;
    constexpr int kPauseMs = 25;
    Platform::ResultatLecture r = Platform::lireFichierEntier(chemin);
    // essai starts at 1, so this gives at most 120 reads with 119 pauses of 25 ms, about 3 s in
    // all. Only failures that echecPassager accepts are retried.
    for (int essai = 1; attendre && Platform::echecPassager(r.echec) && essai < kEssais; ++essai) {
        QThread::msleep(kPauseMs);
        r = Platform::lireFichierEntier(chemin);
    }
    TLectureFichier lecture;
    lecture.chemin = chemin;
    lecture.raison = r.message;
    if (r.echec == Platform::EchecLecture::Absent)
        lecture.etat = EtatLecture::Absent;
    else if (r.echec != Platform::EchecLecture::Aucun)
        lecture.etat = EtatLecture::Illisible;
    else
        lecture.etat = r.octets.isEmpty() ? EtatLecture::Vide : EtatLecture::Lu;
    lecture.octets = r.octets.size();
    // The journals are told of every outcome, failures included, before the caller sees it.
    TJournalLectures::signale(lecture);
    if (raison)
        *raison = r.message;
    // octets is replaced only on success, so on failure the caller's array keeps its content.
    if (r.echec == Platform::EchecLecture::Aucun)
        octets = std::move(r.octets);
    return lecture.etat;
}

EtatLecture LitFichierTexte(const QString &chemin, QStringList &lignes, bool attendre, QString *raison)
{
    QByteArray octets;
    const EtatLecture etat = LitOctetsFichier(chemin, octets, attendre, raison);
    // An empty file is decoded and split too, so the list is replaced.
    if (etat == EtatLecture::Lu || etat == EtatLecture::Vide)
        lignes = DecoupeLignes(DecodeTexteFichier(octets));
    return etat;
}

bool LitLignesFichier(const QString &chemin, QStringList &lignes)
{
    const EtatLecture etat = LitFichierTexte(chemin, lignes, false);
    return etat == EtatLecture::Lu || etat == EtatLecture::Vide;
}
