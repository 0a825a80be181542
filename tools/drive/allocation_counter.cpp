#include "tools/drive/allocation_counter.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAS_SANITIZER_ALLOCATOR
#endif
#endif

namespace {
thread_local std::size_t allocationsSoFar = 0;
}

std::size_t Drive::AllocationCount() {
    return allocationsSoFar;
}

#ifdef HAS_SANITIZER_ALLOCATOR

// The sanitizer keeps its own operators, with their checks, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocationsSoFar;
}

#else

// The array and non-throwing forms come down to these.
void* operator new(std::size_t size) {
    ++allocationsSoFar;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
