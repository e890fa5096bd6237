// Test entry shared by every test executable: a QApplication on the offscreen
// platform when no display is set, so widget tests run on a machine without X.
// The user's folders (home, application data, documents, runtime) point into a
// scratch folder of the run, so no test reads or writes the real ones, nor the
// desktop's secret service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir maison;
    if (maison.isValid()) {
        const QByteArray base = QFile::encodeName(maison.path());
        for (const char *sousDossier : {"config", "share", "run", "Documents"})
            QDir(maison.path()).mkpath(QString::fromLatin1(sousDossier));
        QFile(maison.path() + QStringLiteral("/run")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", base);
        qputenv("XDG_CONFIG_HOME", base + "/config");
        qputenv("XDG_DATA_HOME", base + "/share");
        qputenv("XDG_RUNTIME_DIR", base + "/run");
        // No session bus: the secret store never reaches the desktop's keyring
        // and keeps its sealed values in the scratch folder.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + base + "/run/sans-bus");
    }
    // Results must not depend on the machine's regional settings: the tests
    // run in the locale the program sets itself at start-up, French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tromalyxe"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
