#include "QuoteConverter/Engine/Wespardin.h"

#include "QuoteConverter/Engine/EConversionDevis.h"
#include "QuoteConverter/Engine/LectureDevis.h"
#include "QuoteConverter/Engine/u_DevToDostramekin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

tabdevis &tabsai_dev()
{
    static tabdevis table;
    return table;
}

bool ConvertitDevis(const QString &pFichier, const QString &pNomDuProjet)
{
    if (!QFileInfo(pFichier).isFile())
        return false;
    if (EstSonPropreDevisXml(pFichier))
        throw EConversionDevis(QStringLiteral("Le fichier %1 porte le nom du devis XML à écrire : il n'est pas converti.")
                                   .arg(QDir::toNativeSeparators(pFichier))
                                   .toStdString());
    SupprimeDevisXml(NomFichierXmlDevis(pFichier));
    {
        QFile fichier(pFichier);
        const QString defaut = DefautFichierDevis(fichier, pFichier);
        if (!defaut.isEmpty())
            throw EConversionDevis(defaut.toStdString());
    }
    if (!OuvertureOldGrumalet(pFichier, tabsai_dev()))
        return false;
    return DevToDostramekin(tabsai_dev(), pFichier, pNomDuProjet, false);
}

namespace {

QString nomClasse(const std::exception &e)
{
    const char *brut = typeid(e).name();
    int etat = 0;
    const std::unique_ptr<char, decltype(&std::free)> lisible(abi::__cxa_demangle(brut, nullptr, nullptr, &etat),
                                                              &std::free);
    return QString::fromUtf8(etat == 0 && lisible ? lisible.get() : brut);
}

} // namespace

int ExecuteWespardin(const QStringList &pArguments, QTextStream &pSortie)
{
    try {
        if (pArguments.size() == 2)
            ConvertitDevis(pArguments.at(0), pArguments.at(1));
    } catch (const std::exception &e) {
        pSortie << nomClasse(e) << ": " << QString::fromUtf8(e.what()) << Qt::endl;
    } catch (...) {
        pSortie << "Exception: exception inconnue" << Qt::endl;
    }
    return 0;
}
