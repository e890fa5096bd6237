#pragma once
// Large buffers filled once (a file read whole, a document being parsed or
// written) spend most of their first use in the system giving them memory a
// page at a time. Asking for large pages on such a buffer, before it is
// touched, lets the system give it in far fewer steps. Only a hint: where
// large pages are not available nothing changes.
#include <cstddef>

namespace Platform {

// Hint for the pages of [debut, debut + taille) not yet touched. Buffers under
// a few megabytes are left alone.
void conseilleGrandesPages(void *debut, std::size_t taille);

} // namespace Platform
