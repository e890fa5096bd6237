/*
 * Builds the binary quote files and has an external converter turn each one into an XML quote.
 * DecoupeListeDevis cuts the table rows into one line list per file. EnregistrementsDevis lays
 * each list out as fixed 256-byte records through the local Enregistrement buffer, and
 * CreerFichierDevis writes them with a QSaveFile at the path from CheminFichierDevis.
 * CreerDevisBinaires drives the run: for each cut it writes the file, removes any older XML beside
 * it, calls the launcher, collects the XML paths and reports once through the requester.
 */
#include "ProjectQuote/Engine/Devis/FichierDevis.h"

#include "Platform/Core/ErreursFichier.h"

#include "ProjectQuote/Engine/GestionProjet.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>

#include <cstring>

using Platform::Answer;
using Platform::MessageKind;

namespace {

// A file is a plain run of these records with no separator, so its size is always a multiple of
// 256.
constexpr int kTailleEnr = 256;
// With kSeuilFichierDevis at 980 this is 979; past it, DecoupeListeDevis lets only OPTION and COMM
// rows extend the current file.
constexpr int kLignesAvantSuite = kSeuilFichierDevis - 1; // lines a file takes whatever their kind

// Offsets and capacities of the record's fields.
struct Champ {
    int position;
    // Maximum text bytes. A field spans capacite + 1 bytes because the first byte holds the
    // length, so kCodDevis covers bytes 0 to 18 and kCodimpDev begins at 19.
    int capacite;
};
constexpr Champ kCodDevis{0, 18};
constexpr Champ kCodimpDev{19, 18};
// A 4-byte integer at bytes 38 to 41, just after kCodimpDev's 19 bytes (19 + 19 = 38).
constexpr int kQteDev = 38;
// kCommDev spans bytes 58 to 98, kNomCaracDev 154 to 164 and kValCaracDev 165 to 195; the bytes
// between and after the fields stay zero.
constexpr Champ kCommDev{58, 40};
constexpr Champ kNomCaracDev{154, 10};
constexpr Champ kValCaracDev{165, 30};

// Builds one record in a zero-filled byte array. Fields may be written in any order, and a later
// write to the same field replaces the earlier one because Chaine clears the whole field first.
class Enregistrement {
public:
    // Every record starts with "0" as its code. Comment and option records keep it because they
    // never set kCodDevis.
    Enregistrement() : m_octets(kTailleEnr, '\0') { Chaine(kCodDevis, QStringLiteral("0")); }

    void Chaine(Champ champ, const QString &texte)
    {
        // Built once and shared by all records. Stateless makes each encode call independent of
        // the text encoded before; when the codec is not available, Latin-1 is used instead.
        static QStringEncoder encodeur("windows-1252", QStringConverter::Flag::Stateless);
        QByteArray octets = encodeur.isValid() ? QByteArray(encodeur.encode(texte)) : texte.toLatin1();
        // Truncation counts encoded bytes, so a longer code keeps only its first 18 bytes in
        // kCodDevis.
        octets.truncate(champ.capacite);
        char *debut = m_octets.data() + champ.position;
        // Clears the length byte and all capacite text bytes, so a shorter string leaves no tail
        // of an earlier, longer one.
        std::memset(debut, 0, static_cast<std::size_t>(champ.capacite) + 1);
        // The length fits in one byte because no field here has a capacity above 40.
        debut[0] = static_cast<char>(octets.size());
        std::memcpy(debut + 1, octets.constData(), static_cast<std::size_t>(octets.size()));
    }
    void Entier(int position, int32_t valeur)
    {
        // The cast to unsigned keeps the two's-complement bits, so -1 is written as FF FF FF FF.
        // Bytes go least significant first, so 1 is written as 01 00 00 00.
        const auto v = static_cast<uint32_t>(valeur);
        for (int i = 0; i < 4; ++i)
            m_octets[position + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    const QByteArray &Octets() const { return m_octets; }

private:
    QByteArray m_octets;
};

// Puts the comment tag in kCodimpDev and the text in kCommDev; the code stays the constructor's
// "0".
QByteArray Commentaire(const QString &texte)
{
    Enregistrement e;
    e.Chaine(kCodimpDev, QStringLiteral("<COMM>"));
    e.Chaine(kCommDev, texte);
    return e.Octets();
}

// True for the two row kinds that may run on past the 979th entry of a file.
bool EstOptionOuCommentaire(const TEnr_Ligne_Materiel &r)
{
    const QString code = r.CodeLigne.Texte();
    return code == QLatin1String("OPTION") || code == QLatin1String("COMM");
}

// The name with its first lower-case ".xml" removed; a default for an empty one.
QString NomDevis(const QString &nom)
{
    if (nom.isEmpty())
        return QStringLiteral("devis_desenfumage");
    QString resultat = nom;
    // For example, "plan.xml.v2" gives "plan.v2", while "plan.XML" is left as it is.
    const qsizetype xml = resultat.indexOf(QLatin1String(".xml"));
    if (xml >= 0)
        resultat.remove(xml, 4);
    return resultat;
}

} // namespace

std::vector<std::vector<TLigneDevis>> DecoupeListeDevis(const TTableLignesMateriel &table)
{
    // Starts with one empty file, so an empty table still yields a single file and fichiers.back()
    // is always valid.
    std::vector<std::vector<TLigneDevis>> fichiers(1);
    int i = 1;
    // Row numbers start at 1. The first row with an empty designation ends the list, even when
    // later rows are filled.
    while (i <= TTableLignesMateriel::NombreLignes && !table.Ligne(i)->DesignationLigne.EstVide()) {
        std::vector<TLigneDevis> &fichier = fichiers.back();
        const TEnr_Ligne_Materiel &r = *table.Ligne(i);
        const int taille = static_cast<int>(fichier.size());
        // suite means the row may join this file: always for the first 979 entries, and after that
        // only for OPTION or COMM rows. The hard limit of kLignesParFichierDevis entries is
        // applied as well.
        const bool suite = taille < kLignesAvantSuite || EstOptionOuCommentaire(r);
        if (suite && taille < kLignesParFichierDevis) {
            fichier.push_back({i, r.DesignationLigne.Texte(), r.CodeLigne.Texte(), r.QuantiteLigne.Texte()});
            ++i;
            continue;
        }
        // The file is full. When an option row would be cut from its article,
        // the article and its options move to the next file, unless the
        // article opens this file (then the options run on in the next one).
        if (taille >= kLignesParFichierDevis && r.CodeLigne.Texte() == QLatin1String("OPTION")) {
            // Walks back from the last entry over option entries to the article they belong to.
            // Example: with 995 entries where entries 990 to 994 are options of entry 989, article
            // stops at 989, i goes back to that article's row and the file keeps entries 0 to 988.
            int article = taille - 1;
            while (article > 0 && fichier[static_cast<std::size_t>(article)].Code == QLatin1String("OPTION"))
                --article;
            const QString code = fichier[static_cast<std::size_t>(article)].Code;
            // If article is 0, the options run back to the start of the file; if a COMM stands
            // there, the options follow a comment. In both cases nothing moves, and the options
            // continue in the next file.
            if (article > 0 && code != QLatin1String("COMM")) {
                i = fichier[static_cast<std::size_t>(article)].Ligne;
                fichier.resize(static_cast<std::size_t>(article));
            }
        }
        // i is not advanced here, so the row that did not fit, or the article moved back, opens
        // the new file on the next pass.
        fichiers.emplace_back();
    }
    return fichiers;
}

QByteArray EnregistrementsDevis(const std::vector<TLigneDevis> &lignes, const TTableLignesMateriel &table,
                                const QDate &date)
{
    // The same date text goes into the first header after the version, and alone into the third
    // header.
    const QString jour = date.toString(QStringLiteral("dd/MM/yyyy"));
    QByteArray fichier;
    Enregistrement entete1;
    entete1.Chaine(kCodDevis, QStringLiteral("header1"));
    entete1.Chaine(kCodimpDev, QStringLiteral("4.15;") + jour);
    entete1.Entier(kQteDev, 1);
    fichier += entete1.Octets();
    Enregistrement entete2;
    entete2.Chaine(kCodDevis, QStringLiteral("header2"));
    entete2.Chaine(kCommDev, QStringLiteral("FRANCE"));
    fichier += entete2.Octets();
    Enregistrement entete3;
    entete3.Chaine(kCodDevis, QStringLiteral("header3"));
    entete3.Chaine(kNomCaracDev, jour);
    fichier += entete3.Octets();

    fichier += Commentaire(QStringLiteral("*** Projet Tromalyxe ***"));
    // Capped at 995 so that, with the opening comment and the four closing comments, there are at
    // most 1000 line records. A file holds 3 + 1 + n + 4 records, so 10 lines give 18 records, or
    // 4608 bytes.
    const std::size_t n = std::min<std::size_t>(lignes.size(), kLignesParFichierDevis);
    for (std::size_t k = 0; k < n; ++k) {
        const TLigneDevis &l = lignes[k];
        Enregistrement e;
        // Every line's designation goes into kCommDev, whatever its kind.
        e.Chaine(kCommDev, l.Designation);
        // Comments and options keep the constructor's "0" code and get no quantity; only article
        // lines set kCodDevis and kQteDev.
        if (l.Code == QLatin1String("COMM")) {
            e.Chaine(kCodimpDev, QStringLiteral("<COMM>"));
        } else if (l.Code == QLatin1String("OPTION")) {
            e.Chaine(kCodimpDev, QStringLiteral("<CARAC>"));
            // The characteristic comes from the table row the line was cut from, found by its row
            // number. A missing row or an empty name leaves kValCaracDev zero.
            const TEnr_Ligne_Materiel *r = table.Ligne(l.Ligne);
            if (r != nullptr && !r->NomCaracLigne.EstVide())
                e.Chaine(kValCaracDev, r->NomCaracLigne.Texte());
        } else {
            e.Chaine(kCodDevis, l.Code);
            e.Entier(kQteDev, StrToIntSansErreur(l.Quantite));
        }
        fichier += e.Octets();
    }
    for (const QString &texte : {QStringLiteral("Devis généré par TROMALYXE."),
                                 QStringLiteral("Pensez à vérifier la présence et"),
                                 QStringLiteral("la compatibilité des options et"), QStringLiteral("accessoires.")})
        fichier += Commentaire(texte);
    return fichier;
}

QString CheminFichierDevis(const QString &dossier, const QString &nom)
{
    // Example: folder "/q" and name "site.xml" give "/q/site.DEV"; QDir::filePath adds the
    // separator.
    return QDir(dossier).filePath(NomDevis(nom) + QStringLiteral(".DEV"));
}

TResultatFichierDevis CreerFichierDevis(const QString &dossier, const QString &nom,
                                        const std::vector<TLigneDevis> &lignes, const TTableLignesMateriel &table,
                                        TDemandeurGestionProjet &demandeur, const QDate &date)
{
    TResultatFichierDevis resultat;
    resultat.Chemin = CheminFichierDevis(dossier, nom);
    // Declining the overwrite returns before anything is built. CodeErreur stays at -1 with Chemin
    // filled in, and the caller counts this as a failure.
    if (QFileInfo::exists(resultat.Chemin)
        && demandeur.QuestionOuiNon(QStringLiteral("Le fichier ") + resultat.Chemin
                                    + QStringLiteral(" existe . Voulez vous ecraser ?"))
               != Answer::Yes)
        return resultat;
    // QSaveFile writes to a temporary file and renames it onto Chemin only at commit, so the file
    // already in place is replaced whole or not at all.
    QSaveFile fichier(resultat.Chemin);
    const QByteArray octets = EnregistrementsDevis(lignes, table, date);
    // A short write counts as a failure, just like an open error or a commit error.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size() || !fichier.commit()) {
        // When error() reports NoError, 1 is used instead, so CodeErreur is never 0 on this path.
        resultat.CodeErreur = fichier.error() != QFileDevice::NoError ? static_cast<int>(fichier.error()) : 1;
        demandeur.Message(MessageKind::Error, Platform::messageEchecFichier(resultat.Chemin, Platform::OperationFichier::Enregistrement,
                                                                            fichier.error()));
        return resultat;
    }
    resultat.CodeErreur = 0;
    return resultat;
}

QString FichierXmlDevis(const QString &cheminDev)
{
    const QFileInfo info(cheminDev);
    const QString suffixe = info.suffix();
    // Only the last suffix is replaced: "/q/site.2.DEV" gives "/q/site.2.xml". A path without a
    // suffix gets ".xml" appended.
    const QString base = suffixe.isEmpty() ? cheminDev : cheminDev.chopped(suffixe.size() + 1);
    return base + QStringLiteral(".xml");
}

namespace {

// "5 minutes", "1 minute", "30 secondes", "1 seconde".
QString Duree(int delaiMs)
{
    // Minutes are used only when the delay is an exact number of them: 300000 gives "5 minutes",
    // while 90000 falls through to seconds.
    if (delaiMs >= 60000 && delaiMs % 60000 == 0) {
        const int minutes = delaiMs / 60000;
        return minutes > 1 ? QStringLiteral("%1 minutes").arg(minutes) : QStringLiteral("1 minute");
    }
    // Seconds round up, so 1500 gives "2 secondes" and 90000 gives "90 secondes". Any delay up to
    // 1000 gives the singular.
    const int secondes = (delaiMs + 999) / 1000;
    return secondes > 1 ? QStringLiteral("%1 secondes").arg(secondes) : QStringLiteral("1 seconde");
}

// Why the files named failed: their converter was stopped at the time-out.
QString ConvertisseurArrete(const QStringList &fichiers, int delaiMs)
{
    QStringList noms;
    for (const QString &f : fichiers)
        noms << QStringLiteral("« %1 »").arg(f);
    // Picks singular or plural wording for both the article and the closing clause. With two
    // files, the names follow the plural article as « a.DEV », « b.DEV ».
    const bool un = fichiers.size() == 1;
    return QStringLiteral("Le convertisseur Wespardin ne s'est pas terminé dans le délai de %1 pour %2 %3 : il "
                          "a été arrêté, et %4 en devis XML. Relancez la création du devis ; si le convertisseur ne se "
                          "termine toujours pas, réinstallez le programme.")
        .arg(Duree(delaiMs), un ? QStringLiteral("le fichier") : QStringLiteral("les fichiers"),
             noms.join(QStringLiteral(", ")),
             un ? QStringLiteral("ce fichier n'a pas été converti") : QStringLiteral("ces fichiers n'ont pas été convertis"));
}

} // namespace

TResultatDevisBinaires CreerDevisBinaires(TBatimentTmx &etude, const TTableLignesMateriel &table,
                                          const QString &dossier, const QString &convertisseur,
                                          TDemandeurGestionProjet &demandeur, const TLanceurConvertisseur &lanceur,
                                          const std::function<void()> &marqueModifie, int delaiMs)
{
    TResultatDevisBinaires resultat;
    QStringList arretes; // the files whose converter was stopped
    // Cutting does not decide the naming: numbering follows CombienDeLignesDansDevis reaching 980,
    // not the number of cuts.
    const auto fichiers = DecoupeListeDevis(table);
    const bool numerotes = CombienDeLignesDansDevis(table) >= kSeuilFichierDevis;
    bool echec = false;
    QString dernierEcrit;
    for (std::size_t k = 0; k < fichiers.size(); ++k) {
        // The base name is the cleaned study name with a fixed suffix. In a numbered run k + 1 is
        // appended, so numbering starts at 1.
        QString nom = NettoieNomFichier(etude.NomEtude) + QStringLiteral(".Dostramekin");
        if (numerotes)
            nom += QLatin1Char('.') + QString::number(k + 1);
        // Written with today's date, the default of CreerFichierDevis.
        const TResultatFichierDevis ecrit = CreerFichierDevis(dossier, nom, fichiers[k], table, demandeur);
        const QString xml = FichierXmlDevis(ecrit.Chemin);
        // Both a declined overwrite (-1) and a failed write land here.
        if (ecrit.CodeErreur != 0) {
            // A file this run did not write is not converted: an earlier XML
            // quote beside it must not pass for this one.
            echec = true;
            continue;
        }
        dernierEcrit = ecrit.Chemin;
        // Removed before the run, so only an XML that the converter produces now passes the
        // existence test below.
        QFile::remove(xml);
        // The converter gets two arguments, the binary file's path and the name built above,
        // together with delaiMs to finish.
        const Platform::FinProgramme fin = lanceur(convertisseur, {ecrit.Chemin, nom}, delaiMs);
        if (fin == Platform::FinProgramme::Arrete)
            arretes << QFileInfo(ecrit.Chemin).fileName();
        // A converter stopped halfway may have left a partial XML quote.
        if (fin != Platform::FinProgramme::Termine || !QFileInfo::exists(xml))
            echec = true;
        else
            resultat.FichiersXml << xml;
    }
    if (!echec) {
        resultat.Succes = true;
        // Only the single-file message gets the path. The concatenation belongs to the ternary's
        // second branch, so it adds a CRLF and the first XML path in brackets.
        resultat.Message = numerotes ? QStringLiteral("Devis générés avec succès.")
                                     : QStringLiteral("Devis généré avec succès.") + QStringLiteral("\r\n(")
                                           + QDir::toNativeSeparators(resultat.FichiersXml.value(0))
                                           + QLatin1Char(')');
        demandeur.Message(MessageKind::Information, resultat.Message);
        // marqueModifie runs only on the study's first successful quote, when the flag actually
        // changes.
        if (!etude.DevisCreePourLeProjet) {
            etude.DevisCreePourLeProjet = true;
            if (marqueModifie)
                marqueModifie();
        }
    } else {
        resultat.Message = numerotes ? QStringLiteral("Erreur lors de la génération des devis.")
                                     : QStringLiteral("Erreur lors de la génération du devis.");
        if (!arretes.isEmpty())
            resultat.Message += QStringLiteral("\n\n") + ConvertisseurArrete(arretes, delaiMs);
        demandeur.Message(MessageKind::Error, resultat.Message);
    }
    // The exact file written last, with the case it was written in.
    if (!dernierEcrit.isEmpty())
        QFile::remove(dernierEcrit);
    return resultat;
}
