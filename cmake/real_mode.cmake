# From the host's build: MOLVEX.COM (and SCRDUMP.COM, which the DOSBox tests run) made by the
# real-mode build (pc/dos/CMakeLists.txt), a project of its own in build/real-mode with its own
# toolchain, so that no flag of the host's build (its build type, sanitizers, coverage)
# reaches real-mode code. Both programs land in the host's build tree, where the tests and
# packages find them.
include(${CMAKE_CURRENT_LIST_DIR}/real_mode_flags.cmake)
molvex_require_program(MOLVEX_DOS_CXX g++ "MOLVEX.COM (or configure with -DMOLVEX_DOS=OFF)")
set(MOLVEX_COM ${PROJECT_BINARY_DIR}/MOLVEX.COM)
molvex_sub_build(molvex_com real-mode real-mode SOURCE_DIR ${PROJECT_SOURCE_DIR}/pc/dos
    CMAKE_CACHE_ARGS -DCMAKE_CXX_COMPILER:FILEPATH=${MOLVEX_DOS_CXX}
                     -DMOLVEX_CORE_SOURCES:STRING=${MOLVEX_CORE_SOURCES}
                     -DMOLVEX_OUTPUT_DIR:PATH=${PROJECT_BINARY_DIR}
    BUILD_BYPRODUCTS ${MOLVEX_COM} ${PROJECT_BINARY_DIR}/SCRDUMP.COM)
molvex_product(MOLVEX.COM "built (-DMOLVEX_DOS=OFF leaves it out)")
