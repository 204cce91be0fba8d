# The standard library's, Qt's and GoogleTest's headers that nearly every source includes, parsed once per
# build instead of once per source: a library's source then compiles in half the time, a test's in three
# quarters. Two targets hold them, one for the programs' code (the standard library, Qt Core and Gui) and
# one for the tests (the same and GoogleTest); every target of the build that links Qt Gui takes its
# headers from one of them (sim_share_precompiled_headers, called once all targets are defined), so a new
# target needs nothing of its own.
#
# A precompiled header serves only a source compiled with its options and, for the macros it reads, its
# definitions. The holders are compiled with the build's own options and define only what every target
# that takes them defines too (Qt Core and Gui's definitions, GoogleTest's for the tests), and they hold
# no header of ours: the macros our headers read (the view guards') stay with each source. A source
# compiled with options of its own keeps out of them (SKIP_PRECOMPILE_HEADERS).
#
# A compiler cache keeps nothing compiled with a precompiled header unless it is told to be sloppy about
# them, so a build with a compiler launcher goes without, unless asked.
if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(sim_precompile_default OFF)
else()
    set(sim_precompile_default ON)
endif()
option(SIM_PRECOMPILE_HEADERS "Precompile the standard library's, Qt's and GoogleTest's headers"
       ${sim_precompile_default})

if(SIM_PRECOMPILE_HEADERS)
    set(sim_precompiled_headers
        <algorithm>
        <array>
        <chrono>
        <functional>
        <map>
        <memory>
        <numeric>
        <optional>
        <set>
        <span>
        <string>
        <unordered_map>
        <variant>
        <vector>
        <QByteArray>
        <QColor>
        <QFont>
        <QFontMetrics>
        <QHash>
        <QImage>
        <QList>
        <QObject>
        <QPainter>
        <QPoint>
        <QRect>
        <QSize>
        <QString>
        <QStringList>
    )
    add_library(sim_precompiled_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)
    target_link_libraries(sim_precompiled_headers PRIVATE Qt6::Gui)
    target_precompile_headers(sim_precompiled_headers PRIVATE ${sim_precompiled_headers})
    set_target_properties(sim_precompiled_headers PROPERTIES AUTOMOC OFF)

    if(SIM_TESTS)
        find_package(GTest REQUIRED)
        add_library(sim_precompiled_test_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)
        target_link_libraries(sim_precompiled_test_headers PRIVATE Qt6::Gui GTest::gtest)
        target_precompile_headers(sim_precompiled_test_headers PRIVATE
            ${sim_precompiled_headers} <sstream> <QDir> <QFile> <QTemporaryDir> <gtest/gtest.h>)
        set_target_properties(sim_precompiled_test_headers PROPERTIES AUTOMOC OFF)
    endif()
endif()

# Sets <result> to whether <target> links <wanted>, itself or through the libraries it links.
function(sim_links_to target wanted result)
    set(seen)
    set(queue ${target})
    while(queue)
        list(POP_FRONT queue current)
        # A static library's private dependencies stand in its interface as $<LINK_ONLY:...>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" current "${current}")
        if(current STREQUAL wanted)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        set(properties INTERFACE_LINK_LIBRARIES)
        get_target_property(type ${current} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND properties LINK_LIBRARIES)
        endif()
        foreach(property IN LISTS properties)
            get_target_property(linked ${current} ${property})
            if(linked)
                list(APPEND queue ${linked})
            endif()
        endforeach()
    endwhile()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

# Every target compiled in <directory> and the folders below it that links Qt Gui takes the precompiled
# headers: the tests' if it links GoogleTest, else the programs'.
function(sim_share_precompiled_headers directory)
    if(NOT SIM_PRECOMPILE_HEADERS)
        return()
    endif()
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
           OR target MATCHES "^sim_precompiled_")
            continue()
        endif()
        sim_links_to(${target} Qt6::Gui gui)
        if(NOT gui)
            continue()
        endif()
        sim_links_to(${target} GTest::gtest test)
        if(test AND TARGET sim_precompiled_test_headers)
            target_precompile_headers(${target} REUSE_FROM sim_precompiled_test_headers)
        else()
            target_precompile_headers(${target} REUSE_FROM sim_precompiled_headers)
        endif()
    endforeach()
    get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(folder IN LISTS folders)
        sim_share_precompiled_headers(${folder})
    endforeach()
endfunction()
