# Every header of a folder includes the guard header, which refuses a build that the folder is kept from:
# so no header of it can be included there. Run by CTest with -DSOURCE_DIR=<the repository>
# -DFOLDER=<the folder> -DGUARD=<the guard's file name>, and -DOPEN=<names, comma-separated> for the
# headers left open on purpose.
file(GLOB headers "${SOURCE_DIR}/${FOLDER}/*.h")
string(REPLACE "," ";" open "${OPEN}")
set(unguarded "")
foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    list(FIND open "${name}" left_open)
    if(name STREQUAL "${GUARD}" OR left_open GREATER -1)
        continue()
    endif()
    file(STRINGS "${header}" guard REGEX "#include \"${FOLDER}/${GUARD}\"")
    if(NOT guard)
        list(APPEND unguarded "${header}")
    endif()
endforeach()
if(unguarded)
    list(JOIN unguarded "\n  " listed)
    message(FATAL_ERROR "These headers of ${FOLDER} do not include ${GUARD}:\n  ${listed}")
endif()
