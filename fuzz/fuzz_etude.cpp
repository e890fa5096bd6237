// libFuzzer target of the study reader: any bytes must give a study or a
// message, never a crash; and a study that reads must write, read back and
// write again to the same bytes.
#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const QString kVersion = QStringLiteral("2.6.2.0");
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The floors ask for the program's folder: an application object must exist.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray octets(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TResultatLectureEtude lu = LitEtude(octets, kVersion);
    if (!lu.Reussi()) {
        if (lu.message.isEmpty())
            std::abort();   // every failure has its message
        return 0;
    }
    const QByteArray ecrit = EcritEtude(*lu.etude, kVersion, true);
    TResultatLectureEtude relu = LitEtude(ecrit, kVersion);
    if (!relu.Reussi()) {
        std::fprintf(stderr, "relecture impossible : %s\n", qPrintable(relu.message));
        std::abort();
    }
    if (EcritEtude(*relu.etude, kVersion, true) != ecrit) {
        std::fprintf(stderr, "la seconde écriture diffère de la première\n");
        std::abort();
    }
    return 0;
}
