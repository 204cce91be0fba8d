#pragma once

#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/LinkTables.h"
#include "simulator/station/PanelTables.h"
#include "simulator/station/SignalBoxModel.h"
#include "simulator/station/StationCodes.h"
#include "simulator/station/TrackModel.h"

#include <cstdint>

// The panels' working variables that the station's construction and rest states set.
struct StationPanelFlags {
    StationPanel ActivePanel = StationPanel::SignalBox;
    int MovingSwitchCount = 0;
    int SelectingStart = 0;
    std::uint8_t AwaitingEnd1 = 0;
    std::uint8_t AwaitingEnd2 = 0;
    std::uint8_t FirstChosenEnd = 0;
    // Set once the built-in station exists; a failed start-up leaves it clear and nothing may draw or
    // operate the station.
    bool StationBuilt = false;
};

// The built-in station: its track, both panels, the link tables that find them and the panels' working
// flags. The simulator's whole state (SimState) derives from it, so the station's construction works on
// this part alone and knows nothing of the network, the settings or the windows.
struct StationState : TrackModel,
                      DispatcherPanelModel,
                      SignalBoxModel,
                      LinkTables,
                      PanelTableStore,
                      StationPanelFlags {};
