# Every header of grafikon/drawing/ includes DiagramDrawingGuard.h, which refuses a build without the
# drawing's definition: so no header of the drawing can be included by the document or its commands. Run
# by CTest with -DSOURCE_DIR=<the repository>.
file(GLOB headers "${SOURCE_DIR}/grafikon/drawing/*.h")
set(unguarded "")
foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    if(name STREQUAL "DiagramDrawingGuard.h")
        continue()
    endif()
    file(STRINGS "${header}" guard REGEX "#include \"grafikon/drawing/DiagramDrawingGuard.h\"")
    if(NOT guard)
        list(APPEND unguarded "${header}")
    endif()
endforeach()
if(unguarded)
    list(JOIN unguarded "\n  " listed)
    message(FATAL_ERROR "These headers of the drawing do not include DiagramDrawingGuard.h:\n  ${listed}")
endif()
