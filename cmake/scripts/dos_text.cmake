# A text file with DOS line ends (CR LF): dos_text(IN OUT), for the scripts that include this
# one, or as a script of its own, cmake -DIN=... -DOUT=... -P dos_text.cmake.
# The sources are ASCII, so they are code page 437 as they stand.
function(dos_text in out)
    file(READ ${in} text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${out} "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    dos_text(${IN} ${OUT})
endif()
