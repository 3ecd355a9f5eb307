# cmake -DSOURCE_DIR=... -DWORK=... -DCOM=... -DTEXTS=<dir> -DVERSION=... -DOUT=... -P freedos_package.cmake
# A package in FreeDOS's layout: APPINFO/MOLVEX.LSM, BIN/MOLVEX.COM, DOC/MOLVEX/ with the
# documentation and the licence, SOURCE/MOLVEX/SOURCES.ZIP with the source tree. Every name
# is 8.3 and every text file has CR LF line ends.

function(dos_copy in out)
    file(READ ${in} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${out} "${text}")
endfunction()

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
dos_copy(${TEXTS}/MOLVEX.TXT ${WORK}/DOC/MOLVEX/MOLVEX.TXT)
dos_copy(${TEXTS}/EXAMPLE.BAT ${WORK}/DOC/MOLVEX/EXAMPLE.BAT)
dos_copy(${SOURCE_DIR}/LICENSE ${WORK}/DOC/MOLVEX/LICENSE.TXT)

# The source tree: every file but the version history and the build trees, which are
# left out before they are walked (a build tree holds a whole wine prefix).
file(GLOB top LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
list(FILTER top EXCLUDE REGEX "^(build.*|\\.git)$")
set(sources)
foreach(entry ${top})
    if(IS_DIRECTORY ${SOURCE_DIR}/${entry})
        file(GLOB_RECURSE below LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${entry}/*)
        list(APPEND sources ${below})
    else()
        list(APPEND sources ${entry})
    endif()
endforeach()
list(SORT sources)
string(REPLACE ";" "\n" listing "${sources}")
file(WRITE ${WORK}/sources.txt "${listing}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${WORK}/SOURCE/MOLVEX/SOURCES.ZIP --format=zip
                        --files-from=${WORK}/sources.txt
                WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${WORK}/sources.txt)

file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT} --format=zip APPINFO BIN DOC SOURCE
                WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
