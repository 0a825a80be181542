#include "engine/platform/memory_policy.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void KeepFreedMemoryWhileTheSceneLasts() {
#if defined(__GLIBC__)
    // Setting the threshold at all stops it from rising with every big block freed, which would leave the heap to grow
    // by megabytes over the first scene changes without being used.
    constexpr int BigBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, BigBlock);
    // It also fixes the free space kept at the heap's top at 128 KB, and the graphics driver frees more than that
    // every frame: the heap then shrinks and grows some twenty times a frame, and each time faults its pages in anew.
    constexpr int KeptOnTop = 64 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, KeptOnTop);
#endif
}

void ReturnFreedMemoryAfterTheScene() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Engine
