#include "Platform/Core/Tas.h"

#include <cstdlib> // defines __GLIBC__ with the GNU library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void gardeTasLibere()
{
#if defined(__GLIBC__)
    // Setting either limit also stops the library from moving them itself
    // after each large free.
    mallopt(M_TRIM_THRESHOLD, kTasLibreGarde);
    mallopt(M_MMAP_THRESHOLD, kTasSeuilBlocsApart);
#endif
}

} // namespace Platform
