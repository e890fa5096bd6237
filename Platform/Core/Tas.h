#pragma once
// The program's heap keeps what it frees for the next allocations instead of
// giving it back to the system at once. Start-up builds and frees large
// temporaries (a file's text, a table being cut into records) one after the
// other; giving each back and asking for it again costs a system call, the
// clearing of every page and, on a machine with several processors, a
// flush of the other processors' address caches each time. Kept, freed
// memory is reused as it is. The program holds its catalogues for the whole
// run, so little is ever given back anyway.
namespace Platform {

// The memory the heap may keep free (at its top) before it gives any back.
inline constexpr int kTasLibreGarde = 64 * 1024 * 1024;
// Blocks from this size up are mapped apart and given back when freed.
inline constexpr int kTasSeuilBlocsApart = 32 * 1024 * 1024;

// Sets the two limits above for the whole process (every thread's heap).
// Called first thing at start; the results of the program do not depend on
// it, only the cost of its allocations.
void gardeTasLibere();

} // namespace Platform
