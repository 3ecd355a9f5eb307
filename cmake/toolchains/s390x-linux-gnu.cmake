# IBM Z (s390x) Linux, big-endian, with Debian's g++-s390x-linux-gnu; its programs run under
# qemu-s390x. Used for a test build that ships nowhere and keeps the virtual PC free of the
# host's byte order. The host's tree makes it in build/s390x/ with -DMOLVEX_S390X=ON; on its
# own (no GoogleTest is installed for s390x, so it is built from Debian's googletest sources):
#   cmake -S . -B build-big-endian -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
#         -DMOLVEX_DOS=OFF -DMOLVEX_GOOGLETEST_SOURCE=/usr/src/googletest
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(MOLVEX_TRIPLET s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/gnu_cross.cmake)
# Linked statically, so that qemu-s390x runs every program with no s390x library installed;
# GoogleTest's own test discovery runs them under it too.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x)
