# Every header of simulator/panel/ includes PanelViewGuard.h, which refuses a build without the panel's
# definition: so no header of the view can be included by an operation. Run by CTest with
# -DSOURCE_DIR=<the repository>.
file(GLOB headers "${SOURCE_DIR}/simulator/panel/*.h")
set(unguarded "")
foreach(header IN LISTS headers)
    get_filename_component(name "${header}" NAME)
    if(name STREQUAL "PanelViewGuard.h")
        continue()
    endif()
    file(STRINGS "${header}" guard REGEX "#include \"simulator/panel/PanelViewGuard.h\"")
    if(NOT guard)
        list(APPEND unguarded "${header}")
    endif()
endforeach()
if(unguarded)
    list(JOIN unguarded "\n  " listed)
    message(FATAL_ERROR "These headers of the view do not include PanelViewGuard.h:\n  ${listed}")
endif()
