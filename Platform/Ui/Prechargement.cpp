#include "Platform/Ui/Prechargement.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>

#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

namespace {

std::mutex g_verrou;
std::map<QString, std::shared_future<QImage>> g_images;
std::shared_future<void> g_polices;
std::shared_future<void> g_decodage;

// The picture as lireImage reads it: the format its suffix names, no
// plugin asked to recognise it.
QImage decode(const QString &chemin)
{
    QImageReader lecteur(chemin, QFileInfo(chemin).suffix().toLower().toLatin1());
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}

} // namespace

void prechargeImages(const QStringList &chemins)
{
    // One thread for all of them, in the order given (the first window's
    // first): at start-up the processors have other work.
    std::vector<std::pair<QString, std::promise<QImage>>> aDecoder;
    {
        const std::lock_guard verrou(g_verrou);
        for (const QString &chemin : chemins) {
            if (chemin.isEmpty() || g_images.count(chemin))
                continue;
            std::promise<QImage> promesse;
            g_images.emplace(chemin, promesse.get_future().share());
            aDecoder.emplace_back(chemin, std::move(promesse));
        }
        if (aDecoder.empty())
            return;
        g_decodage = std::async(std::launch::async, [aDecoder = std::move(aDecoder)]() mutable {
                         for (auto &[chemin, promesse] : aDecoder)
                             promesse.set_value(decode(chemin));
                     }).share();
    }
}

std::optional<QImage> imagePrechargee(const QString &chemin)
{
    std::shared_future<QImage> image;
    {
        const std::lock_guard verrou(g_verrou);
        const auto it = g_images.find(chemin);
        if (it == g_images.end())
            return std::nullopt;
        image = std::move(it->second);
        g_images.erase(it);
    }
    return image.get();
}

void prechargePolices()
{
    // Measuring a text makes Qt read the font configuration and match the
    // default family once for the whole program.
    const std::lock_guard verrou(g_verrou);
    if (!g_polices.valid())
        g_polices = std::async(std::launch::async, [] {
                        QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Tromalyxe"));
                    }).share();
}

void termineePrechargements()
{
    std::map<QString, std::shared_future<QImage>> images;
    std::shared_future<void> polices, decodage;
    {
        const std::lock_guard verrou(g_verrou);
        images.swap(g_images);
        polices = std::exchange(g_polices, {});
        decodage = std::exchange(g_decodage, {});
    }
    for (const std::shared_future<void> &travail : {polices, decodage})
        if (travail.valid())
            travail.wait();
}

} // namespace Platform
