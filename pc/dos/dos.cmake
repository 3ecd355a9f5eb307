# From the host's build: MOLVEX.COM (and SCRDUMP.COM, which the DOSBox tests run) made by the
# real-mode build, a project of its own in build/real-mode with its own toolchain, so that no
# flag of the host's build (its build type, sanitizers, coverage) reaches real-mode code.
# Both programs land in the host's build tree, where the tests and packages find them.
include(${CMAKE_CURRENT_LIST_DIR}/flags.cmake)
find_program(MOLVEX_DOS_CXX g++)
if(NOT MOLVEX_DOS_CXX)
    message(FATAL_ERROR "MOLVEX.COM needs g++ (or configure with -DMOLVEX_DOS=OFF)")
endif()
include(ExternalProject)
set(MOLVEX_COM ${CMAKE_BINARY_DIR}/MOLVEX.COM)
ExternalProject_Add(molvex_com
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/real-mode
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/real-mode.cmake
    CMAKE_CACHE_ARGS -DCMAKE_CXX_COMPILER:FILEPATH=${MOLVEX_DOS_CXX}
                     -DMOLVEX_CORE_SOURCES:STRING=${MOLVEX_CORE_SOURCES}
                     -DMOLVEX_OUTPUT_DIR:PATH=${CMAKE_BINARY_DIR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${MOLVEX_COM} ${CMAKE_BINARY_DIR}/SCRDUMP.COM)
