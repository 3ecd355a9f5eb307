# From the host's build, when asked: the tree cross-built in a folder of the build, for the
# host's tests and packages to take what it makes. Each needs Debian's cross compiler.
#   -DMOLVEX_WINDOWS=ON  MOLVEX.EXE and its archive in build/windows/
#   -DMOLVEX_AARCH64=ON  molvex for 64-bit ARM, its archive and Debian package in build/aarch64/
#   -DMOLVEX_S390X=ON    the big-endian s390x test build in build/s390x/, run under qemu-s390x
# A cross-built tree makes none of them itself.
if(CMAKE_CROSSCOMPILING)
    foreach(product MOLVEX.EXE "molvex for aarch64" "s390x test build")
        molvex_product("${product}" "not built (a host's tree makes it)")
    endforeach()
    return()
endif()

if(MOLVEX_WINDOWS)
    molvex_require_program(MOLVEX_MINGW_CXX x86_64-w64-mingw32-g++ "MOLVEX.EXE (-DMOLVEX_WINDOWS)")
    molvex_sub_build(molvex_windows windows mingw-w64 -DCMAKE_BUILD_TYPE=MinSizeRel)
    set(MOLVEX_EXE ${PROJECT_BINARY_DIR}/windows/MOLVEX.EXE)
    molvex_product(MOLVEX.EXE "built in windows/")
else()
    molvex_product(MOLVEX.EXE "not built (-DMOLVEX_WINDOWS=ON, or the preset windows)")
endif()

# MOLVEX.COM, for its package, comes from the host's g++ there as here.
if(MOLVEX_AARCH64)
    molvex_require_program(MOLVEX_AARCH64_CXX aarch64-linux-gnu-g++ "molvex for aarch64 (-DMOLVEX_AARCH64)")
    molvex_sub_build(molvex_aarch64 aarch64 aarch64-linux-gnu -DCMAKE_BUILD_TYPE=Release -DMOLVEX_TESTS=OFF)
    set(MOLVEX_AARCH64_DIR ${PROJECT_BINARY_DIR}/aarch64)
    set(MOLVEX_AARCH64_STATIC ${MOLVEX_AARCH64_DIR}/static/molvex)
    molvex_product("molvex for aarch64" "built in aarch64/")
else()
    molvex_product("molvex for aarch64" "not built (-DMOLVEX_AARCH64=ON, or the preset aarch64)")
endif()

# No GoogleTest is installed for s390x: the s390x tree builds its own from Debian's sources.
if(MOLVEX_S390X)
    molvex_require_program(MOLVEX_S390X_CXX s390x-linux-gnu-g++ "The s390x test build (-DMOLVEX_S390X)")
    set(googletest /usr/src/googletest)
    if(NOT EXISTS ${googletest}/CMakeLists.txt)
        message(FATAL_ERROR "The s390x test build needs GoogleTest's sources in ${googletest} "
                            "(Debian's googletest, scripts/install-deps.sh)")
    endif()
    molvex_sub_build(molvex_s390x s390x s390x-linux-gnu -DCMAKE_BUILD_TYPE=Release -DMOLVEX_DOS=OFF
                     -DMOLVEX_GOOGLETEST_SOURCE=${googletest})
    set(MOLVEX_S390X_DIR ${PROJECT_BINARY_DIR}/s390x)
    molvex_product("s390x test build" "built in s390x/")
else()
    molvex_product("s390x test build" "not built (-DMOLVEX_S390X=ON, or the preset s390x)")
endif()
