# MOLVEX.COM: the core compiled for real mode, linked flat at 100h.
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
    -B${CMAKE_SOURCE_DIR}/pc/dos/toolchain/
    -Wall -Wextra -Werror)

# Rebuild the real-mode objects when the assembler front end changes: its digest is part
# of their command line.
set(MOLVEX_NEAR_AS ${CMAKE_SOURCE_DIR}/pc/dos/toolchain/as)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MOLVEX_NEAR_AS})
file(MD5 ${MOLVEX_NEAR_AS} MOLVEX_NEAR_AS_DIGEST)

# molvex_dos_program(NAME FILE SOURCES...): a .COM linked flat at 100h from the sources,
# the real-mode entry and the real-mode services.
function(molvex_dos_program name file)
    add_library(${name}_objects OBJECT ${ARGN}
        ${CMAKE_SOURCE_DIR}/pc/dos/entry.cpp
        ${CMAKE_SOURCE_DIR}/pc/dos/start.S
        ${CMAKE_SOURCE_DIR}/pc/dos/services.cpp)
    target_include_directories(${name}_objects PRIVATE ${CMAKE_SOURCE_DIR})
    # Real-mode code takes none of the host build's flags (sanitizers, coverage), and is
    # one translation unit, so that helpers used once fold into their caller.
    set_target_properties(${name}_objects PROPERTIES
        COMPILE_OPTIONS "$<IF:$<COMPILE_LANGUAGE:ASM>,-m32,${MOLVEX_DOS_FLAGS}>"
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    target_compile_definitions(${name}_objects PRIVATE MOLVEX_NEAR_AS=${MOLVEX_NEAR_AS_DIGEST})
    set(output ${CMAKE_BINARY_DIR}/${file})
    set(elf ${CMAKE_BINARY_DIR}/${name}.elf)
    set(script ${CMAKE_SOURCE_DIR}/pc/dos/com.ld)
    add_custom_command(
        OUTPUT ${output} ${elf}
        COMMAND ld -m elf_i386 -nostdlib --gc-sections --no-warn-rwx-segments -z noexecstack
                -T ${script} -Map=${CMAKE_BINARY_DIR}/${name}.map -o ${elf}
                $<TARGET_OBJECTS:${name}_objects>
        COMMAND objcopy -O binary ${elf} ${output}
        DEPENDS ${name}_objects $<TARGET_OBJECTS:${name}_objects> ${script}
        COMMAND_EXPAND_LISTS
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${output})
endfunction()


molvex_dos_program(molvex_com MOLVEX.COM ${MOLVEX_CORE_SOURCES})
set(MOLVEX_COM ${CMAKE_BINARY_DIR}/MOLVEX.COM)
