// The default day under many dispatchers, from its morning to past midnight: each input chooses a random
// seed, the speed and length of the day's first stretch (the rest runs at 50x) and how far Tarnovec's
// scripted dispatcher strays (late routes, refused offers, calls given up at any step, trains sent
// unaccepted, emergency cancels, clicks anywhere on the panel) and how often the user takes to the menu
// ("Zvuky", the exports, "Načíst JŘ", now and then on a disk that is full). After every tick the day's
// invariants must hold and the tick must have reported no error nor done more work than a tick may, no
// train may stand at a signal for over an hour where a route would take it on, and none be refused by the
// way-in rule long after trains last kept it out; at the day's end every train due before 23:00 has run,
// unless the dispatcher held it by its own choice, and a game over only follows a train the dispatcher sent
// unaccepted (SoakedDay::runToTheEnd). A broken rule prints the input's seed and the tick, and aborts, so
// that libFuzzer keeps the input; a day kept prints its busiest tick and its refusals by why.

#include "DefaultTimetable.h"
#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "day/SoakedDay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// The default timetable is built before the first input, outside the time each input has.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    DefaultTimetable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTimer timer(data, size);
    SoakedDay day(DefaultTimetable(), ReadSoakInput(data, size));
    FuzzCheck(day.loaded(), "the default timetable loads");
    if (const std::string broken = day.runToTheEnd(); !broken.empty()) {
        std::fprintf(stderr, "day soak: %s: %s\n", day.where().c_str(), broken.c_str());
        std::abort();
    }
    std::fprintf(stderr, "day soak: %s, %s, %d switches run through, %d restarts, %d menu commands; %s\n",
                 day.where().c_str(), day.s.AppClosing ? "ended by a game over" : "whole day",
                 day.runThroughs, day.restartsMade + day.reloadsMade, day.menuCommandsMade,
                 day.nearestToTheBounds().c_str());
    return 0;
}
