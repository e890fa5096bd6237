// The benchmarks run under the program's own process settings, as the
// program sets them first thing at start (the heap keeping what it frees):
// the hot paths measured here run inside that program.
#include "Platform/Core/Tas.h"

namespace {
const bool kReglagesAppliques = (Platform::gardeTasLibere(), true);
} // namespace
