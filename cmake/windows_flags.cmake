# What MOLVEX.EXE compiles and links with, for its size: the whole tree cross-built for
# Windows takes these flags (the root includes this file there, before any target).
get_property(folders DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
if(folders)
    message(FATAL_ERROR "cmake/windows_flags.cmake is included after ${folders}, which would not take its flags")
endif()
# Nothing in the program catches an exception or asks a type at run time,
# and host/runtime_failures.cpp ends the program where the runtime would throw; without
# unwind tables, the unwinder stays out, and no static of the program needs a guard.
# Optimized across files at the link, the program loses a quarter of its code: most of the
# host layer's small functions are called from one place.
add_compile_options(-fno-exceptions -fno-asynchronous-unwind-tables
                    "$<$<COMPILE_LANGUAGE:CXX>:-fno-rtti;-fno-threadsafe-statics>")
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
# Each of these measured on MOLVEX.EXE as the one before it left it, with Debian 12's g++ 12
# and Debian 13's g++ 14 (a PE file grows in whole blocks of 512 bytes, so a cut shows in the
# file only once it frees one; bench/exe-size.sh tells how near the next one is):
# - -Oz, where -Os still trades bytes for speed (g++ 12 and later have it): .text -304 on
#   g++ 12, -384 on g++ 14; the file no smaller on either yet.
# - -mcmodel=small: the program and its data lie within 2 GiB of each other, so a symbol of
#   another file is reached directly, not through a .refptr pointer kept in case it lies in a
#   DLL (what the program takes from a DLL, stdio.h and windows.h declare as imported, and
#   the link refuses any other import): .data -32 (and .text -16 on g++ 12), the file -512
#   on g++ 12, nothing on g++ 14.
# - -fno-jump-tables: a switch's table of targets in .data costs more than the compares it
#   saves (.text +64, .data -128 on both); the file no smaller yet.
# - -fipa-pta: points-to analysis across the whole program spares loads and stores it proves
#   redundant (.text -112 on g++ 12, -240 on g++ 14): the file -512 on both. A pass of the
#   link's whole-program stage, so a link option.
# - -Wl,--disable-auto-import: nothing of a DLL is reached but through its import (as above),
#   and without auto-import the linker lays the constant data in .rdata, not in .data where
#   auto-import could patch it. With no initialised writable data (zeroed flags only), .data
#   then goes, and ld 2.44's lists of static constructors, in .rdata, join the constant data
#   instead of taking a block of their own: the file -512 on g++ 14 (ld 2.44), nothing on
#   g++ 12 (ld 2.40, whose lists are in .text); the tables are read-only on both.
# - -ffixed-xmm6 to -ffixed-xmm15: the ten vector registers that Windows' calling convention
#   has a function keep, left alone. The program computes no floating point, and copies its
#   few wide values through the six others; so no function saves and restores any, and
#   run_core's setjmp (pc/virtual/seam.cpp), which must save every register a function
#   keeps, saves none of them: .text -160 on both. Given to the link too,
#   where the optimization across files generates the code.
# - -malign-data=abi: data aligned as the calling convention asks, not arrays of 32 bytes and
#   more to 32 bytes for vector loads, which the tables, read a byte at a time, never get:
#   .rdata -112 on both.
set(MOLVEX_KEPT_VECTOR_REGISTERS)
foreach(n RANGE 6 15)
    list(APPEND MOLVEX_KEPT_VECTOR_REGISTERS -ffixed-xmm${n})
endforeach()
add_compile_options(-Oz -mcmodel=small -fno-jump-tables -malign-data=abi ${MOLVEX_KEPT_VECTOR_REGISTERS})
add_link_options(-fipa-pta -Wl,--disable-auto-import ${MOLVEX_KEPT_VECTOR_REGISTERS})
# g++ 12's expensive optimizations, full redundancy elimination and loop-invariant motion
# still trade bytes for speed at -Oz: without them, .text -592 and the file -512. g++ 14's do
# not (without them, .text +64), so they stay on there.
if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-fno-expensive-optimizations -fno-tree-fre -fno-move-loop-invariants)
endif()

# What the program's code does for its size, measured the same way (Debian 12's g++ 12 and
# Debian 13's g++ 14; a PE file grows in whole blocks of 512 bytes):
# - windows/entry.c gives __acrt_iob_func itself: mingw-w64's, the one piece of its import
#   library that comes with unwind tables, would bring .pdata and .xdata, a section of 512
#   bytes each, for 20 bytes (-1,024 under both).
# - messages are appended part by part (pc/virtual/joined.h; host/prefix_tail.cpp writes its
#   counts in decimal itself), never summed: std::string's operator+ comes in four forms, and
#   its inserting ones bring _M_replace, std::to_string a table of digit pairs (g++ 12: .text
#   -512 and .data -224, file -512; g++ 14: .text -384 and .data -192, file -1,024).
# - the interfaces that nothing destroys through (the front end, its devices, the clock, the
#   screen's observer, the queued key records) have a protected destructor, not a virtual
#   one, and so no destructors in their tables of virtual functions: .rdata -96 on both,
#   .text -80 on g++ 12, -96 on g++ 14.
# - the BIOS's key codes are kept by key (pc/virtual/key_translation.cpp), and the Unicode
#   tables' counts in as few bytes as they take (characters/unicode_tables.h): .rdata -64
#   and -32 on g++ 12 (the counts take 48 bytes fewer, less alignment).
# - a run's code page (characters/run_code_page.h) keeps each byte's character by the byte,
#   not in a list of codes that grows: .text -368 on g++ 12, -336 on g++ 14, the file -512
#   on both.
# - the Unicode tables are packed for it (scripts/unicode_tables.py): blocks of 256 records
#   rather than 32, -480 on both; a letter's accented forms mostly in a byte each, the
#   tables 271 bytes fewer: .rdata -256 and .text +64 to read them on g++ 12 (with the two
#   above, .rdata -320 and .text +48 on g++ 14). Both releases: the file -512 each time.
