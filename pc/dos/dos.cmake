# MOLVEX.COM: the core compiled for real mode, linked flat at 100h.
set(MOLVEX_DOS_FLAGS
    -m16 -march=i386 -Os -ffreestanding -fno-exceptions -fno-rtti -nostdlib
    -mregparm=3 -fno-pic -fomit-frame-pointer -fno-stack-protector -fcf-protection=none
    -mno-mmx -mno-sse -mpreferred-stack-boundary=2 -fno-asynchronous-unwind-tables
    -fno-threadsafe-statics -freg-struct-return
    -fcall-used-esi -fcall-used-edi -malign-data=abi -ffunction-sections -fdata-sections
    -B${CMAKE_SOURCE_DIR}/pc/dos/toolchain/
    -Wall -Wextra -Werror)

add_library(molvex_dos_objects OBJECT
    ${MOLVEX_CORE_SOURCES}
    ${CMAKE_SOURCE_DIR}/pc/dos/start.S
    ${CMAKE_SOURCE_DIR}/pc/dos/pc_dos.S
)
target_include_directories(molvex_dos_objects PRIVATE ${CMAKE_SOURCE_DIR})
# Real-mode code takes none of the host build's flags (sanitizers, coverage, debug levels).
# One translation unit for the whole core, so that helpers used once fold into their caller.
set_target_properties(molvex_dos_objects PROPERTIES
    COMPILE_OPTIONS "$<IF:$<COMPILE_LANGUAGE:ASM>,-m32,${MOLVEX_DOS_FLAGS}>"
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)

set(MOLVEX_COM ${CMAKE_BINARY_DIR}/MOLVEX.COM)
set(MOLVEX_COM_ELF ${CMAKE_BINARY_DIR}/molvex-com.elf)
set(MOLVEX_COM_LD ${CMAKE_SOURCE_DIR}/pc/dos/com.ld)
add_custom_command(
    OUTPUT ${MOLVEX_COM} ${MOLVEX_COM_ELF}
    COMMAND ld -m elf_i386 -nostdlib --gc-sections --no-warn-rwx-segments -z noexecstack -T ${MOLVEX_COM_LD}
            -Map=${CMAKE_BINARY_DIR}/molvex-com.map -o ${MOLVEX_COM_ELF}
            $<TARGET_OBJECTS:molvex_dos_objects>
    COMMAND objcopy -O binary ${MOLVEX_COM_ELF} ${MOLVEX_COM}
    DEPENDS molvex_dos_objects $<TARGET_OBJECTS:molvex_dos_objects> ${MOLVEX_COM_LD}
    COMMAND_EXPAND_LISTS
    VERBATIM)
add_custom_target(molvex_com ALL DEPENDS ${MOLVEX_COM})
# Rebuild the real-mode objects when the assembler front end changes: its digest is part
# of their command line.
set(MOLVEX_NEAR_AS ${CMAKE_SOURCE_DIR}/pc/dos/toolchain/as)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MOLVEX_NEAR_AS})
file(MD5 ${MOLVEX_NEAR_AS} MOLVEX_NEAR_AS_DIGEST)
target_compile_definitions(molvex_dos_objects PRIVATE MOLVEX_NEAR_AS=${MOLVEX_NEAR_AS_DIGEST})
