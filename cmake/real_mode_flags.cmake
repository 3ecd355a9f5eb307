# The real-mode compiler's flags, for GCC: read by the real-mode build (pc/dos/CMakeLists.txt)
# and by the host's tests of the assembler front end's guards, which compile with them.
# The assembler front end that -B puts in front of GNU as lives with the DOS code.
cmake_path(SET MOLVEX_NEAR_AS NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../pc/dos/toolchain/as)
cmake_path(GET MOLVEX_NEAR_AS PARENT_PATH near_as_dir)
set(MOLVEX_DOS_FLAGS
    -m16 -march=i386 -Oz -ffreestanding -fno-exceptions -fno-rtti -nostdlib
    # Arguments in EAX, EDX and ECX, none on the stack, where near calls would misplace
    # them. -mrtd makes a function that takes any return with "ret $n", which is how the
    # assembler front end spots it and stops the build (it changes no byte otherwise).
    -mregparm=3 -mrtd
    -fno-pic -fomit-frame-pointer -fno-stack-protector -fcf-protection=none
    -mno-mmx -mno-sse -mpreferred-stack-boundary=2 -fno-asynchronous-unwind-tables
    -fno-threadsafe-statics -fwhole-program -ffunction-sections -fdata-sections
    # Data aligned as the i386 ABI asks and no more: GCC's default pads arrays of 32 bytes
    # and over to 32, which costs 34 bytes of padding here (1,053 bytes against 1,019).
    -malign-data=abi
    # EBX, ESI and EDI left to each function to use freely rather than saved with prefixed
    # pushes and pops; the services name them as clobbered where a BIOS may change them.
    -fcall-used-ebx -fcall-used-esi -fcall-used-edi
    # Passes that trade bytes for speed in 16-bit code, where every 32-bit operation costs a
    # prefix byte: turned off, each one measured on MOLVEX.COM and kept only while it saves
    # bytes (1,122 bytes with all of them on, 1,019 with these off; each alone back on:
    # if-conversion 1,026, expensive optimizations 1,048, code hoisting 1,040, phi-opt 1,021,
    # PRE and FRE together 1,024).
    -fno-if-conversion -fno-expensive-optimizations -fno-code-hoisting -fno-ssa-phiopt
    -fno-tree-pre -fno-tree-fre
    # For size, GCC widens 8- and 16-bit arithmetic to 32 bits, which is shorter in 32-bit
    # code and longer here by a prefix byte; the tuning for CPUs that stall on partial
    # registers keeps it at its own width. Tree reassociation, which reorders arithmetic for
    # speed, comes out longer here too. Measured on MOLVEX.COM: 960 bytes without either, 940
    # with the first, 956 with the second, 938 with both (coalescing variables off as well
    # gave 938 again, 963 alone: left on).
    -mtune-ctrl=partial_reg_stall -fno-tree-reassoc
    -B${near_as_dir}/
    -Wall -Wextra -Werror)
