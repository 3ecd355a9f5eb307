// Large zeroed storage of the program's image, placed after all its small zeroed data.
//
// A start touches the small statics and the first blocks of a large store. After the
// initialised data, the statics share the page the system has made for that data, and a
// large store begins on that page too, where before them it would push them onto pages
// of their own: a page fault fewer at every start for each page spared. On x86-64 ELF, GCC
// gives storage so marked to the large-data section, which the linker places after all
// other zeroed data; elsewhere the mark is none, and the order is the linker's.
#ifndef MOLVEX_PC_VIRTUAL_LARGE_ZEROED_H
#define MOLVEX_PC_VIRTUAL_LARGE_ZEROED_H

#if defined(__ELF__) && defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MOLVEX_LARGE_ZEROED(name) __attribute__((section(".lbss." name)))
#else
#define MOLVEX_LARGE_ZEROED(name)
#endif

#endif
