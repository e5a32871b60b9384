/*
 * Trims glibc's heap via malloc_trim; without glibc, does nothing.
 */
#include "heap_release.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void releaseFreedHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
