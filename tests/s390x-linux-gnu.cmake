# A big-endian test build: the native molvex and the tests of the core and the virtual PC
# for IBM Z (s390x) with Debian's g++-s390x-linux-gnu, run under qemu-s390x. It ships
# nowhere; it keeps the virtual PC free of the host's byte order. The host's build makes it
# in build/s390x/ (tests/cross_tests.cmake); on its own:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=tests/s390x-linux-gnu.cmake -DMOLVEX_DOS=OFF
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(MOLVEX_CROSS s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/../debian_cross.cmake)
# Linked statically, so that qemu-s390x runs every program with no s390x library installed;
# GoogleTest's own test discovery runs them under it too.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x)
# GoogleTest built from Debian's sources (the googletest package) with the cross compiler.
set(MOLVEX_GOOGLETEST_SOURCE /usr/src/googletest)
