#pragma once

#include "fakes/SmallNetwork.h"
#include "simulator/app/SimState.h"

// A running day whose entries carry stamped times, as if the trains had run: the simulated station
// Tarnovec (1) with lines to Chrastava (2) and Jeřmanice (3), and four live trains:
//   1 Os 5432, delay 7: Chrastava 10:00 (left 10:01) → Tarnovec 10:10–10:15 (in 10:13, out 10:15)
//     → Jeřmanice 10:30 (nothing recorded); accepted at Tarnovec 10:05, arrival notice 10:14;
//   2 Sp 1234: begins at Tarnovec 4:16 (left 4:15) → Jeřmanice 4:30 (in 4:32, notice 4:33);
//   3 R 77: Jeřmanice 12:00 → Tarnovec 12:20–12:22 → Chrastava, nothing recorded;
//   4 Mn 900: Chrastava → Tarnovec 23:50–23:58 (in 23:49:30, out 0:02 the next day) → Jeřmanice, no
//     planned time there, in at 0:10.
// The built-in station has 64 track sections; those of the track list carry their track names.
struct DayFixture {
    DayFixture();
    SimState state;
    SmallNetwork net{state};
    TTimetableEntry& entry(int station, int train);
};
