#pragma once

#include "simulator/app/SimState.h"
#include "simulator/station/StationBuild.h"

#include <memory>

// A state holding only the built-in track: sections, switches and routes, registered as table 1.
inline std::unique_ptr<SimState> BuiltTrack() {
    auto state = std::make_unique<SimState>();
    BuildTrackSections(*state);
    BuildSwitches(*state);
    RegisterTrackSectionsAndSwitches(*state);
    BuildRoutes(*state);
    RegisterRoutes(*state);
    return state;
}
