# From the host's build, when asked: the trees cross-built in a folder of the build, for the
# host's tests and packages to take what they make (each target's MOLVEX_PROGRAM and
# MOLVEX_BUILD_FOLDER). Each needs Debian's cross compiler.
# A cross-built tree makes none of them itself.
if(CMAKE_CROSSCOMPILING)
    foreach(product MOLVEX.EXE "molvex for aarch64" "s390x test build")
        molvex_product("${product}" "not built (a host's tree makes it)")
    endforeach()
    return()
endif()

# molvex_cross_build(OPTION TARGET PRODUCT COMPILER TOOLCHAIN FOLDER PROGRAM [ARGUMENTS...]):
# where OPTION is on, the tree TARGET cross-built with cmake/toolchains/TOOLCHAIN.cmake in
# FOLDER, making PROGRAM (relative to FOLDER); the configure step stops where COMPILER is
# missing. ARGUMENTS go on to molvex_sub_build. PRODUCT names it in the configure summary.
function(molvex_cross_build option target product compiler toolchain folder program)
    if(NOT ${option})
        string(REPLACE MOLVEX_ "" preset ${option})
        string(TOLOWER ${preset} preset)
        molvex_product("${product}" "not built (-D${option}=ON, or the preset ${preset})")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "MOLVEX_${toolchain}_CXX" compiler_variable)
    string(TOUPPER ${compiler_variable} compiler_variable)
    molvex_require_program(${compiler_variable} ${compiler} "${product} (-D${option})")
    molvex_sub_build(${target} ${folder} ${toolchain} PROGRAM ${program} ${ARGN})
    molvex_product("${product}" "built in ${folder}/")
endfunction()

# One line for each cross target: its option, target, product, compiler, toolchain, folder,
# program, and any settings of its own.
molvex_cross_build(MOLVEX_WINDOWS molvex_windows MOLVEX.EXE x86_64-w64-mingw32-g++ mingw-w64 windows MOLVEX.EXE
                   -DCMAKE_BUILD_TYPE=MinSizeRel)
# MOLVEX.COM, for its package, comes from the host's g++ there as here.
molvex_cross_build(MOLVEX_AARCH64 molvex_aarch64 "molvex for aarch64" aarch64-linux-gnu-g++ aarch64-linux-gnu aarch64
                   static/molvex -DCMAKE_BUILD_TYPE=Release -DMOLVEX_TESTS=OFF)
# No GoogleTest is installed for s390x: the s390x tree builds its own from Debian's sources.
molvex_cross_build(MOLVEX_S390X molvex_s390x "s390x test build" s390x-linux-gnu-g++ s390x-linux-gnu s390x
                   molvex -DCMAKE_BUILD_TYPE=Release -DMOLVEX_DOS=OFF -DMOLVEX_GOOGLETEST_SOURCE=/usr/src/googletest)
if(MOLVEX_S390X AND NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "The s390x test build needs GoogleTest's sources in /usr/src/googletest "
                        "(Debian's googletest, scripts/install-deps.sh)")
endif()
