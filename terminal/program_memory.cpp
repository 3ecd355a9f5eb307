// The program's operator new and delete. The runtime's own throws std::bad_alloc, which
// would bring the exception machinery back; these end the program instead
// (host/runtime_failures.cpp). The runtime's new[] and delete[] come to these.
//
// A run's blocks come from a static arena while it lasts, so that a start never calls
// malloc: its first call costs more than all the blocks together (its arena and thread
// cache set up, two brk calls, two more functions to bind). A prompt asks for 2 KiB with
// an ASCII list, some 6 KiB with a list beyond it; a block given back to the arena is not
// used again, and past its end malloc serves. The program has one thread, and no signal
// handler allocates.
#include <stddef.h>
#include <stdlib.h>

#include <new>

#include "host/runtime_failures.h"
#include "pc/virtual/large_zeroed.h"

namespace {

// AddressSanitizer watches malloc's blocks, not the arena's: under it, malloc serves all.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ARENA = false;
#elif defined(__has_feature)
constexpr bool ARENA = !__has_feature(address_sanitizer);
#else
constexpr bool ARENA = true;
#endif

constexpr size_t ALIGNMENT = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// Static: pages the system gives as first touched, the first after the small statics.
MOLVEX_LARGE_ZEROED("arena") alignas(ALIGNMENT) char arena[64 * 1024];
size_t arena_used = 0;

bool in_arena(const void *block)
{
    return block >= arena && block < arena + sizeof arena;
}

}  // namespace

void *operator new(size_t size)
{
    size_t rounded = (size + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
    if (ARENA && size != 0 && rounded >= size && rounded <= sizeof arena - arena_used) {
        void *block = arena + arena_used;
        arena_used += rounded;
        return block;
    }
    void *block = malloc(size ? size : 1);  // new never answers null, even for 0 bytes
    if (!block)
        host::out_of_memory();
    return block;
}

void operator delete(void *block) noexcept
{
    if (!in_arena(block))
        free(block);
}

void operator delete(void *block, size_t) noexcept
{
    operator delete(block);
}
