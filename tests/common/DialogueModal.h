#pragma once
// Drives a modal dialog from inside its own event loop.
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace DialogueModal {

// Result a dialog gets when the test closes it for its driver.
constexpr int kFermeParLeTest = 99;

// Runs `ouvre`, which opens `d` modally and returns once it closes, with
// `pilote` run on the dialog as soon as its loop turns. What the driver
// leaves open is closed (kFermeParLeTest) when it returns: how long the
// driving takes, on a loaded machine or under the sanitizers, never decides
// the verdict. The guard closes, after `gardeMs`, only a dialog that opened
// once its driver had already run, and so would wait for ever; never one
// being driven.
template <typename Ouvre>
auto Pilote(QDialog &d, Ouvre &&ouvre, std::function<void()> pilote, int gardeMs = 20000)
{
    auto enCours = std::make_shared<bool>(false);
    QTimer::singleShot(0, &d, [&d, pilote = std::move(pilote), enCours] {
        *enCours = true;
        pilote();
        *enCours = false;
        if (d.isVisible())
            d.done(kFermeParLeTest);
    });
    QTimer::singleShot(gardeMs, &d, [&d, enCours] {
        if (!*enCours && d.isVisible())
            d.done(kFermeParLeTest);
    });
    return std::forward<Ouvre>(ouvre)();
}

} // namespace DialogueModal
