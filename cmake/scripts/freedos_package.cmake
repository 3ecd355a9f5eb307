# cmake -DSOURCE_DIR=... -DWORK=... -DCOM=... -DTEXTS=<dir> -DVERSION=... [-DGIT=<git>] -DOUT=...
#       -P freedos_package.cmake
# A package in FreeDOS's layout: APPINFO/MOLVEX.LSM, BIN/MOLVEX.COM, DOC/MOLVEX/ with the
# documentation and the licence, SOURCE/MOLVEX/SOURCES.ZIP with the source tree. Every name
# is 8.3 and every text file has CR LF line ends.

include(${CMAKE_CURRENT_LIST_DIR}/dos_text.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/APPINFO ${WORK}/BIN ${WORK}/DOC/MOLVEX ${WORK}/SOURCE/MOLVEX)

# The version's date, as its changelog entry gives it, so that the record is the same
# whenever it is made.
file(STRINGS ${SOURCE_DIR}/doc/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH "([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9])" date "${trailer}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(LENGTH "${CMAKE_MATCH_1}" day_digits)
set(day ${CMAKE_MATCH_1})
if(day_digits EQUAL 1)
    set(day 0${day})
endif()
if(month LESS 10)
    set(month 0${month})
endif()
set(entered "${CMAKE_MATCH_3}-${month}-${day}")

file(WRITE ${WORK}/APPINFO/MOLVEX.LSM
"Begin3\r
Title:          Molvex\r
Version:        ${VERSION}\r
Entered-date:   ${entered}\r
Description:    Waits for one of a list of keys, sets the errorlevel to its position\r
Keywords:       batch, errorlevel, key, prompt, menu, choice\r
Author:         The Molvex developers\r
Maintained-by:  developers@molvex.invalid\r
Copying-policy: MIT\r
End\r
")
file(COPY ${COM} DESTINATION ${WORK}/BIN)
dos_text(${TEXTS}/MOLVEX.TXT ${WORK}/DOC/MOLVEX/MOLVEX.TXT)
dos_text(${TEXTS}/EXAMPLE.BAT ${WORK}/DOC/MOLVEX/EXAMPLE.BAT)
dos_text(${SOURCE_DIR}/LICENSE ${WORK}/DOC/MOLVEX/LICENSE.TXT)

# The source tree: in a git checkout, the files git tracks, so that nothing else in the
# checkout (a build tree, an untracked file) ever ships; outside one, the files its
# SOURCES.LST names, the list that every SOURCES.ZIP holds for that (a tree unpacked from
# one). They are copied to a tree of their own, SOURCES.LST beside them, and zipped there.
set(list_name SOURCES.LST)
if(GIT)
    execute_process(COMMAND ${GIT} ls-files --error-unmatch CMakeLists.txt
                    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE outside OUTPUT_QUIET ERROR_QUIET)
endif()
if(GIT AND NOT outside)
    execute_process(COMMAND ${GIT} -c core.quotePath=false ls-files
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE tracked COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" tracked "${tracked}")
    string(REPLACE "\n" ";" listed "${tracked}")
elseif(EXISTS ${SOURCE_DIR}/${list_name})
    file(STRINGS ${SOURCE_DIR}/${list_name} listed)
else()
    message(FATAL_ERROR "The source tree is no git checkout and has no ${list_name}: "
                        "which of its files are sources is not known")
endif()
# A tracked file deleted from the checkout is no longer one of its sources.
set(sources)
foreach(source IN LISTS listed)
    if(EXISTS ${SOURCE_DIR}/${source} AND NOT source STREQUAL list_name)
        list(APPEND sources ${source})
    endif()
endforeach()
list(SORT sources)

set(tree ${WORK}/sources)
foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    file(COPY ${SOURCE_DIR}/${source} DESTINATION ${tree}/${folder})
endforeach()
string(REPLACE ";" "\n" listing "${sources}")
file(WRITE ${tree}/${list_name} "${listing}\n")
file(WRITE ${WORK}/sources.txt "${listing}\n${list_name}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK}/SOURCE/MOLVEX/SOURCES.ZIP --format=zip
                        --files-from=${WORK}/sources.txt
                WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${tree} ${WORK}/sources.txt)

file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT} --format=zip APPINFO BIN DOC SOURCE
                WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
