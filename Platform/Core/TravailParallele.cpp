/*
 * Shares indices 0 to n - 1 among the caller and helper threads through one atomic counter. The
 * first exception stops the taking of new pieces and is thrown again after every helper has
 * joined.
 */
#include "Platform/Core/TravailParallele.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace Platform {

void ExecuteEnParallele(std::size_t n, std::size_t fils, const std::function<void(std::size_t)> &piece)
{
    const std::size_t processeurs = std::max(1u, std::thread::hardware_concurrency());
    // Threads in all are capped by fils, by the processors and by n, and the caller counts as one.
    // With fils 8, 4 processors and n 100, that makes 3 helpers; if n or fils is 0, there are
    // none.
    const std::size_t aides = std::min({fils, processeurs, n}) > 0 ? std::min({fils, processeurs, n}) - 1 : 0;
    std::atomic<std::size_t> suivante{0};
    std::atomic<bool> arret{false};
    std::exception_ptr erreur;
    std::mutex verrouErreur;
    const auto travaille = [&] {
        // Each index is taken exactly once. After arret is set, pieces already running still
        // finish.
        for (std::size_t i = suivante++; i < n && !arret; i = suivante++) {
            try {
                piece(i);
            } catch (...) {
                const std::lock_guard verrou(verrouErreur);
                if (!erreur)
                    erreur = std::current_exception();
                arret = true;
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(aides);
    for (std::size_t k = 0; k < aides; ++k) {
        try {
            threads.emplace_back(travaille);
        } catch (const std::system_error &) {
            // If a helper cannot be started, the threads that did start take its share.
            break; // no thread to be had: the others do the work
        }
    }
    // The caller works too, so the work still gets done with no helpers at all.
    travaille();
    for (std::thread &t : threads)
        t.join();
    if (erreur)
        std::rethrow_exception(erreur);
}

} // namespace Platform
