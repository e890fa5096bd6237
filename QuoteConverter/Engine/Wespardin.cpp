/*
 * Runs the quote converter. ExecuteWespardin checks the arguments. ConvertitDevis checks the
 * binary file and fills the program-wide table, then has the XML quote written. Every failure
 * arrives as an exception and ends as one line on standard output with exit code 1. The reader and
 * the XML writer share the table through tabsai_dev.
 */
#include "QuoteConverter/Engine/Wespardin.h"

#include "QuoteConverter/Engine/EConversionDevis.h"
#include "QuoteConverter/Engine/LectureDevis.h"
#include "QuoteConverter/Engine/RaisonsFichierDevis.h"
#include "QuoteConverter/Engine/u_DevToDostramekin.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

tabdevis &tabsai_dev()
{
    // Built on first use; LitDevis resets it on each read, so earlier data does not carry into a
    // conversion.
    static tabdevis table;
    return table;
}

namespace {

[[noreturn]] void Refuse(const QString &pRaison) { throw EConversionDevis(pRaison.toStdString()); }

void RefuseIllisible(const QString &pFichier)
{
    Refuse(QStringLiteral("Le fichier %1 ne peut pas être converti : %2.")
               .arg(NomCite(pFichier), RaisonLectureDevis(pFichier)));
}

} // namespace

bool ConvertitDevis(const QString &pFichier, const QString &pNomDuProjet)
{
    // A missing file or a folder is refused before anything is removed: an
    // earlier quote of that name stays.
    if (!QFileInfo(pFichier).isFile())
        RefuseIllisible(pFichier);
    // A file that bears its own XML name would be deleted by the removal below, so it is refused
    // first; for example "devis.xml" maps to itself.
    if (EstSonPropreDevisXml(pFichier))
        Refuse(MessageSonPropreDevisXml(pFichier));
    // The old XML is removed before the checks that can still fail, so a failed conversion leaves
    // no XML file.
    SupprimeDevisXml(NomFichierXmlDevis(pFichier));
    {
        // The QFile lives only in this block, so it is closed before OuvertureOldGrumalet opens
        // the path again.
        QFile fichier(pFichier);
        const QString defaut = DefautFichierDevis(fichier, pFichier);
        if (!defaut.isEmpty())
            Refuse(defaut);
    }
    if (!OuvertureOldGrumalet(pFichier, tabsai_dev()))
        RefuseIllisible(pFichier);
    QString raison;
    // false is passed, so the .DEV file is never removed by this call.
    if (!DevToDostramekin(tabsai_dev(), pFichier, pNomDuProjet, false, &raison))
        Refuse(raison);
    return true;
}

namespace {

QString nomClasse(const std::exception &e)
{
    const char *brut = typeid(e).name();
    int etat = 0;
    // __cxa_demangle returns a buffer from malloc, which the unique_ptr frees; if demangling
    // fails, the raw name from typeid is written instead.
    const std::unique_ptr<char, decltype(&std::free)> lisible(abi::__cxa_demangle(brut, nullptr, nullptr, &etat),
                                                              &std::free);
    return QString::fromUtf8(etat == 0 && lisible ? lisible.get() : brut);
}

} // namespace

QString UsageWespardin()
{
    return QStringLiteral("Utilisation : Wespardin \"<fichier>.DEV\" \"<nom du projet>\"\n"
                          "Convertit le devis binaire <fichier>.DEV en devis XML <fichier>.xml, écrit dans le même "
                          "dossier ; le nom du projet devient le nom du chantier du devis.\n"
                          "Code de sortie : 0 devis écrit, 1 conversion impossible (la raison est écrite sur la "
                          "sortie standard), 2 appel incorrect (rien n'est converti).\n");
}

int ExecuteWespardin(const QStringList &pArguments, QTextStream &pSortie, QTextStream &pErreurs)
{
    // Asked for, the usage is the answer, on standard output.
    if (pArguments == QStringList{QStringLiteral("--help")}) {
        pSortie << UsageWespardin();
        pSortie.flush();
        return kWespardinConverti;
    }
    // A call that cannot name a file and a project converts nothing: it is
    // not a success, and the caller is told how to call.
    if (pArguments.size() != 2) {
        pErreurs << UsageWespardin();
        pErreurs.flush();
        return kWespardinAppelIncorrect;
    }
    try {
        ConvertitDevis(pArguments.at(0), pArguments.at(1));
        return kWespardinConverti;
    } catch (const std::exception &e) {
        // Example: "EConversionDevis: Le fichier « a.DEV » ne peut pas être converti : il n'existe
        // pas."
        pSortie << nomClasse(e) << ": " << QString::fromUtf8(e.what()) << Qt::endl;
    } catch (...) {
        pSortie << "Exception: exception inconnue" << Qt::endl;
    }
    return kWespardinEchec;
}
