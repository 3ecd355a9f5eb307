# From the host's build: MOLVEX.COM (and SCRDUMP.COM, which the DOSBox tests run) made by the
# real-mode build (pc/dos/CMakeLists.txt), a project of its own in build/real-mode with its own
# toolchain, so that no flag of the host's build (its build type, sanitizers, coverage)
# reaches real-mode code. Both programs land in the host's build tree, where the tests and
# packages find them (the target molvex_com's MOLVEX_PROGRAM); the compiler the host's tests
# of the real-mode flags use is its MOLVEX_COMPILER.
define_property(TARGET PROPERTY MOLVEX_COMPILER BRIEF_DOCS "The g++ that compiles real-mode code")
molvex_require_program(MOLVEX_DOS_CXX g++ "MOLVEX.COM (or configure with -DMOLVEX_DOS=OFF)")
molvex_core_sources(core_sources)
set(com ${PROJECT_BINARY_DIR}/MOLVEX.COM)
molvex_sub_build(molvex_com real-mode real-mode SOURCE_DIR ${PROJECT_SOURCE_DIR}/pc/dos PROGRAM ${com}
    CMAKE_CACHE_ARGS -DCMAKE_CXX_COMPILER:FILEPATH=${MOLVEX_DOS_CXX}
                     -DMOLVEX_CORE_SOURCES:STRING=${core_sources}
                     -DMOLVEX_OUTPUT_DIR:PATH=${PROJECT_BINARY_DIR}
    BUILD_BYPRODUCTS ${com} ${PROJECT_BINARY_DIR}/SCRDUMP.COM)
set_target_properties(molvex_com PROPERTIES MOLVEX_COMPILER ${MOLVEX_DOS_CXX})
molvex_product(MOLVEX.COM "built (-DMOLVEX_DOS=OFF leaves it out)")
