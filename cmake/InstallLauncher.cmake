# Run at install time (see data/CMakeLists.txt): writes the desktop launcher LAUNCHER_NAME from its
# template LAUNCHER_TEMPLATE, its Exec= naming the program LAUNCHER_PROGRAM by the path it is installed
# at under the prefix installed into. The path is quoted as the launchers' format asks: within the
# quotes a backslash, a double quote, a backquote and a dollar sign take a backslash, and every
# backslash of the value is doubled.
set(path "${CMAKE_INSTALL_PREFIX}/${LAUNCHER_BINDIR}/${LAUNCHER_PROGRAM}")
set(quoted "")
string(LENGTH "${path}" length)
math(EXPR last "${length} - 1")
foreach(i RANGE ${last})
    string(SUBSTRING "${path}" ${i} 1 c)
    if(c STREQUAL "\\" OR c STREQUAL "\"" OR c STREQUAL "`" OR c STREQUAL "$")
        string(APPEND quoted "\\")
    endif()
    string(APPEND quoted "${c}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(SIM_LAUNCHER_EXEC "\"${quoted}\"")
set(launcher "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${LAUNCHER_DATADIR}/applications/${LAUNCHER_NAME}.desktop")
message(STATUS "Installing: ${launcher}")
configure_file("${LAUNCHER_TEMPLATE}" "${launcher}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${launcher}")
