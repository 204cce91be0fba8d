# The scripted day: Tarnovec's dispatcher played by a script (its telephone and the signal box's levers),
# the ways it may stray from a good day and the day's invariants. The whole-day test, the busiest-hour
# benchmark and the day's soak (fuzz/) all build it; whichever comes first defines it.
if(NOT TARGET scripted_day)
    add_library(scripted_day STATIC
        ${CMAKE_CURRENT_LIST_DIR}/DayBehaviour.cpp
        ${CMAKE_CURRENT_LIST_DIR}/DayInvariants.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScriptedDispatcher.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScriptedLevers.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ScriptedTelephone.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SoakedDay.cpp
    )
    target_include_directories(scripted_day PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
    target_link_libraries(scripted_day PUBLIC sim_logic)
endif()
