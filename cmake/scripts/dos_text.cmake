# cmake -DIN=... -DOUT=... -P dos_text.cmake: a text file with DOS line ends (CR LF).
# The sources are ASCII, so they are code page 437 as they stand.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
