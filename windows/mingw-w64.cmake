# Cross-builds MOLVEX.EXE for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=windows/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MOLVEX_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MOLVEX_MINGW}-gcc)
set(CMAKE_CXX_COMPILER ${MOLVEX_MINGW}-g++)
set(CMAKE_RC_COMPILER ${MOLVEX_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MOLVEX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Size: printf and the like from msvcrt, which Windows ships, rather than mingw-w64's own,
# which brings a floating-point formatter along: a fifth of MOLVEX.EXE.
set(CMAKE_C_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=0)
set(CMAKE_CXX_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=0)
