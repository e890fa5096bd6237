#include "Platform/Ui/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Platform {

QTranslator *installerTraductionsQt()
{
    static QTranslator *installe = nullptr;
    if (installe)
        return installe;
    auto *traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return nullptr;
    }
    installe = traducteur;
    return installe;
}

} // namespace Platform
