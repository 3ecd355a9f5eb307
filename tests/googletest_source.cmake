# GoogleTest built with the cross compiler from the sources a toolchain file names
# (tests/s390x-linux-gnu.cmake: Debian's googletest package), for a CPU that has no
# GoogleTest installed. Only what the tests link: no gMock, nothing installed.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${MOLVEX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(GTest_FOUND ON)
