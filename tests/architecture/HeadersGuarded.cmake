# Every header of a view's folder includes the view's guard header, which refuses a build without the
# view's definition: so no header of the view can be included by the code the view is kept from. Run by
# CTest with -DSOURCE_DIR=<the repository> -DFOLDER=<the view's folder> -DGUARD=<the guard's file name>.
file(GLOB headers "${SOURCE_DIR}/${FOLDER}/*.h")
set(unguarded "")
foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    if(name STREQUAL "${GUARD}")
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
