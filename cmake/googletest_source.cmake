# GoogleTest built with the tree's compiler from the sources MOLVEX_GOOGLETEST_SOURCE names,
# for a CPU that has no GoogleTest installed (the s390x tree: Debian's googletest package).
# Only what the tests link: no gMock, nothing installed.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${MOLVEX_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set(GTest_FOUND ON)
