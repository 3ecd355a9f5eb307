# From the host's build: MOLVEX.EXE cross-built in build/windows/ with the toolchain file,
# where Debian's mingw-w64 is installed, so that the tests and packages find it.
find_program(MOLVEX_MINGW_CXX x86_64-w64-mingw32-g++)
if(NOT MOLVEX_MINGW_CXX)
    message(STATUS "MOLVEX.EXE not built: it needs g++-mingw-w64-x86-64 (scripts/install-deps.sh)")
    return()
endif()
include(ExternalProject)
set(MOLVEX_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)
ExternalProject_Add(molvex_windows
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${MOLVEX_WINDOWS_DIR}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/windows/mingw-w64.cmake -DCMAKE_BUILD_TYPE=MinSizeRel
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
set(MOLVEX_EXE ${MOLVEX_WINDOWS_DIR}/MOLVEX.EXE)
