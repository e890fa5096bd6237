#pragma once
// Independent pieces of one piece of work shared among a few threads: the
// calling thread takes its share, each piece is run once, and the call
// returns when all are done.
#include <cstddef>
#include <functional>

namespace Platform {

// Runs piece(i) for every i from 0 to n - 1, on the calling thread and at
// most `fils` - 1 threads of its own (fewer where the machine has fewer
// processors or there are fewer pieces). Pieces are taken in their order,
// each by the first thread free; they must not depend on each other. The
// first exception a piece throws is thrown again here once every thread has
// stopped (the pieces not yet started are then not run).
void ExecuteEnParallele(std::size_t n, std::size_t fils, const std::function<void(std::size_t)> &piece);

} // namespace Platform
