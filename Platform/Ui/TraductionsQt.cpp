#include "Platform/Ui/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace Platform {

namespace {

struct TCorrection {
    const char *contexte;
    const char *texte;
    const char *francais;
};

const TCorrection kCorrections[] = {
    // The question of the file dialogs before replacing a file: Qt's
    // translation drops the full stop that ends its first sentence.
    {"QFileDialog", "%1 already exists.\nDo you want to replace it?",
     "Le fichier %1 existe déjà.\nVoulez-vous l'écraser ?"},
    // The types the file dialogs' list gives what is not a file, which Qt's
    // translation leaves in English.
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};

// Qt's translations, our corrections looked up first.
class TTraductionsQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char *contexte, const char *texte, const char *precision, int n) const override
    {
        if (contexte && texte)
            for (const TCorrection &c : kCorrections)
                if (std::strcmp(contexte, c.contexte) == 0 && std::strcmp(texte, c.texte) == 0)
                    return QString::fromUtf8(c.francais);
        return QTranslator::translate(contexte, texte, precision, n);
    }
};

} // namespace

QTranslator *installerTraductionsQt()
{
    static QTranslator *traducteur = nullptr;
    if (!traducteur) {
        auto *charge = new TTraductionsQt(QCoreApplication::instance());
        if (!charge->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete charge;
            return nullptr;
        }
        traducteur = charge;
    }
    // Once in the application's list, however often asked.
    QCoreApplication::removeTranslator(traducteur);
    QCoreApplication::installTranslator(traducteur);
    return traducteur;
}

} // namespace Platform
