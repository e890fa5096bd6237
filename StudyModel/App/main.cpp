/*
 * Runs a Qt application whose single window is a fixed-size label carrying the program's name.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tromalyxe"));
    QLabel window(QStringLiteral("Tromalyxe"));
    window.setWindowTitle(QStringLiteral("Tromalyxe"));
    window.resize(1008, 729);
    window.show();
    return app.exec();
}
