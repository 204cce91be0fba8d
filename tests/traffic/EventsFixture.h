#pragma once

#include "simulator/network/LineRecords.h"
#include "simulator/station/PanelTables.h"
#include "simulator/station/SectionIndication.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/StationEvents.h"
#include "traffic/MovementFixture.h"

#include <gtest/gtest.h>
#include <vector>

// The movement fixture's network with its telephones (linkTelephones) and a line block:
//   Alfa (2) ==line 1, post 1== Tarnovec (1) ==line 2, line block== Beta (3)
// Tarnovec's dispatcher panel has block end 1 on line 2, free with the line clear.
struct EventsFixture : testing::Test, MovementFixture {
    EventsFixture() {
        linkTelephones();
        s.BlockEnds.allocate(10);
        TBlockEnd end;
        end.LineClear = 1;
        end.NeighbourStation = 3;
        // Its lamps: given, received, line clear, arrived.
        s.DispatcherElements.allocate(10);
        for (const ElementKind kind :
             {ElementKind::WhiteLamp, ElementKind::WhiteLamp, ElementKind::GreenLamp, ElementKind::RedLamp}) {
            TIndicationElement lamp;
            lamp.LampKind = kind;
            s.DispatcherElements.add(lamp);
        }
        end.GivenElement = 1;
        end.ReceivedElement = 2;
        end.ClearElement = 3;
        end.ArrivedElement = 4;
        s.BlockEnds.add(end);
        ShowBlockEndStates(s);
        NewDispatcherPanel(BuiltinDispatcherPanelFields(s), 1, s.BuiltinDispatcherPanel);
        station(1).DispatcherPanel = &s.BuiltinDispatcherPanel;
        TLine& two = line(2);
        two.BlockKind = TBlockKind::LineBlock;
        two.BlockEndIndex = {1, 0}; // Tarnovec is end 0 of line 2
        s.Settings.SoundsOn = false;
    }

    TBlockEnd& blockEnd() { return s.BlockEnds[1]; }
    // The block end's lamps that are lit, in the order given, received, line clear, arrived.
    std::vector<int> litBlockLamps() const {
        std::vector<int> lit;
        for (int k = 1; k <= 4; ++k)
            if (s.DispatcherElements[k].State != IndicationState::Off)
                lit.push_back(k);
        return lit;
    }

    // Queues an event at `st`, due now plus `seconds`.
    void queue(int st, StationEventCode code, int p1, int p2, int seconds = 0) {
        station(st).Events.append({code, s.SimTime + seconds * OneSecond, p1, p2});
    }
    // Runs the queue of `st` after the clock advanced by `seconds`.
    void run(int st, double seconds = 0.1) {
        s.SimTime += seconds * OneSecond;
        RunStationEvents(s, world.ports, host, st);
        OpenDayBoxes(s, world.ports, host);
    }
    // Seconds from now until the first event of `st` falls due (rounded), -1 when the queue is empty.
    int dueIn(int st, int position = 1) {
        if (station(st).Events.count() < position)
            return -1;
        return int(std::lround((station(st).Events[position].DueTime - s.SimTime) / OneSecond));
    }
};
