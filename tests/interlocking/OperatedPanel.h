#pragma once

#include "fakes/FakePorts.h"
#include "panel/PanelTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

// A click, as the user makes it: press and release at (x, y), the panel drawn from the state after each
// as the window draws it, and each of those images compared with the image drawn anew (the held-down
// images of buttons and levers among them).
void PanelClick(SimState& state, PanelView& view, RandomPort& random, Qt::MouseButton button, int x, int y);

// The built-in station with the dispatcher panel drawn, operated by clicks at its buttons' points. A
// loaded station (signalBox) makes the signal box's release levers work their starts, as a timetable
// load does.
class OperatedPanel : public ::testing::Test {
protected:
    void SetUp() override;
    // Whatever a test did, the panel drawn element by element is the one a full repaint makes.
    void TearDown() override;

    // Station record 1, shown, with the built-in panels; a second station as the block end's neighbour.
    void giveStationWithSignalBox();

    void leftClick(int x, int y);
    void rightClick(int x, int y);
    void clickStart(int k);
    void clickEnd(int k);
    void rightClickStart(int k);

    // What the route locking may change: the track's lock and occupancy flags and the switches'
    // positions, for comparing before and after a refused operation.
    struct TrackSnapshot {
        std::vector<int> Values;
        bool operator==(const TrackSnapshot&) const = default;
    };
    TrackSnapshot track() const;
    // The sections a route has locked: the exit sections stay locked at rest and are left out.
    std::vector<int> routeLockedSections() const;
    std::vector<int> routeLockedSwitches() const;
    std::vector<int> litPanelLamps() const;

    SimState state;
    PanelView view;
    FakeRandom random;
    std::vector<int> lockedAtRest;
};
