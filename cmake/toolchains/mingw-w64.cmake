# 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64), for MOLVEX.EXE:
#   cmake -S . -B build-mingw -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake
# The host's tree makes this build in build/windows/ with -DMOLVEX_WINDOWS=ON.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MOLVEX_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/gnu_cross.cmake)

# Size: printf and the like from msvcrt, which Windows ships, rather than mingw-w64's own,
# which brings a floating-point formatter along: a fifth of MOLVEX.EXE.
set(CMAKE_C_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=0)
set(CMAKE_CXX_FLAGS_INIT -D__USE_MINGW_ANSI_STDIO=0)
