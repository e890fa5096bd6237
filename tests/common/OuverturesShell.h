#pragma once
// Catches what the program asks the shell to open (a document in its viewer,
// an address in the browser), so a test sees it and nothing is launched.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace TestSupport {

class TOuvertures : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresses;
    TOuvertures()
    {
        for (const char *schema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(schema), this, "ouvre");
    }
    ~TOuvertures() override
    {
        for (const char *schema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    }
public slots:
    void ouvre(const QUrl &url) { adresses.append(url); }
};

} // namespace TestSupport
