#include "pc/virtual/memory.h"

#include <stdio.h>
#include <stdlib.h>

#include "pc/virtual/large_zeroed.h"

namespace vpc {

namespace {

// The memory of the first PC a process makes (a program makes only that one): zeroed
// storage of the program's own image, which the system maps a page at a time as it is first
// touched. So a run asks the system for no memory and gives none back: no allocation call,
// no unmapping at exit. Its start is page-aligned, so that the PC's pages are the system's;
// aligned at run time, since storage aligned to a page would align all zeroed data around
// it, and leave the program's small zeroed data on a page of its own.
constexpr uintptr_t PAGE = 4096;
MOLVEX_LARGE_ZEROED("first_megabyte") uint8_t first_megabyte_storage[Memory::SIZE + PAGE - 1];
// For good: once written, it is no longer zeroed. Zeroed data, like every flag the programs
// write: MOLVEX.EXE then has no section of initialised writable data (a block of the file).
bool first_megabyte_taken;

uint8_t *first_megabyte()
{
    return (uint8_t *)(((uintptr_t)first_megabyte_storage + PAGE - 1) & ~(PAGE - 1));
}

}  // namespace

uint8_t *Memory::zeroed_megabyte()
{
    if (!first_megabyte_taken) {
        first_megabyte_taken = true;
        // Every run writes the first page (the BIOS data, the prefix): written first, it is
        // mapped once, where the display's first reading of it would map the system's zero
        // page and its first writing would then fault again.
        uint8_t *bytes = first_megabyte();
        bytes[0] = 0;
        return bytes;
    }
    void *bytes = calloc(SIZE, 1);  // later PCs (the tests make many): pages from the system
    if (!bytes) {
        fputs("virtual PC: out of memory for its 1 MiB\n", stderr);
        exit(255);
    }
    return (uint8_t *)bytes;
}

void Memory::give_back(uint8_t *bytes)
{
    if (bytes != first_megabyte())
        free(bytes);
}

}  // namespace vpc
