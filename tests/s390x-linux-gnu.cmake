# A big-endian test build: the native molvex and the tests of the core and the virtual PC
# for IBM Z (s390x) with Debian's g++-s390x-linux-gnu, run under qemu-s390x. It ships
# nowhere; it keeps the virtual PC free of the host's byte order. The host's build makes it
# in build/s390x/ (tests/cross_tests.cmake); on its own:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=tests/s390x-linux-gnu.cmake -DMOLVEX_DOS=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(MOLVEX_CROSS s390x-linux-gnu)
set(CMAKE_C_COMPILER ${MOLVEX_CROSS}-gcc)
set(CMAKE_CXX_COMPILER ${MOLVEX_CROSS}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${MOLVEX_CROSS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Linked statically, so that qemu-s390x runs every program with no s390x library installed;
# GoogleTest's own test discovery runs them under it too.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x)
# GoogleTest built from Debian's sources (the googletest package) with the cross compiler.
set(MOLVEX_GOOGLETEST_SOURCE /usr/src/googletest)
