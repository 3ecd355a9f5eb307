# The builds for other Linux machines, tested from the host's build: the static molvex
# (e2e/static_test.py: no dynamic section; --version and a prompt in a chroot that holds
# only it and /dev); the aarch64 build (terminal/linux_archives.cmake) and a big-endian
# s390x test build, each under Debian's qemu-user in tmux on the key table's cases
# (e2e/qemu_test.py); and the s390x build's unit and scenario tests under qemu-s390x, which
# keep the virtual PC free of the host's byte order.
if(NOT TARGET molvex_static)
    return()
endif()
molvex_e2e_tests(static static_test.py $<TARGET_FILE:molvex_static> 60 native)
if(NOT MOLVEX_CROSS)
    return()
endif()

find_program(MOLVEX_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
find_program(MOLVEX_QEMU_S390X NAMES qemu-s390x qemu-s390x-static)
if(MOLVEX_AARCH64_STATIC AND MOLVEX_QEMU_AARCH64)
    molvex_e2e_tests(qemu_aarch64 qemu_test.py "${MOLVEX_QEMU_AARCH64};${MOLVEX_AARCH64_STATIC}" 60 qemu)
elseif(MOLVEX_AARCH64_STATIC)
    message(STATUS "molvex for aarch64 not tested: it needs qemu-user (scripts/install-deps.sh)")
endif()

find_program(MOLVEX_S390X_CXX s390x-linux-gnu-g++)
if(NOT MOLVEX_S390X_CXX OR NOT MOLVEX_QEMU_S390X OR NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(STATUS "No big-endian test build: it needs g++-s390x-linux-gnu, qemu-user and googletest "
                   "(scripts/install-deps.sh)")
    return()
endif()
include(ExternalProject)
set(s390x ${CMAKE_BINARY_DIR}/s390x)
ExternalProject_Add(molvex_s390x
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${s390x}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_SOURCE_DIR}/s390x-linux-gnu.cmake
               -DCMAKE_BUILD_TYPE=Release -DMOLVEX_DOS=OFF -DMOLVEX_WINDOWS=OFF
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
foreach(tests molvex_unit_tests molvex_scenario_tests)
    add_test(NAME s390x.${tests} COMMAND ${MOLVEX_QEMU_S390X} ${s390x}/tests/${tests})
    set_tests_properties(s390x.${tests} PROPERTIES LABELS "qemu;s390x" TIMEOUT 300)
endforeach()
molvex_e2e_tests(qemu_s390x qemu_test.py "${MOLVEX_QEMU_S390X};${s390x}/molvex" 60 qemu)
