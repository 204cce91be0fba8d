#pragma once

#include "day/DayBehaviour.h"
#include "day/DayInvariants.h"
#include "day/ScriptedDispatcher.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/app/StdRandom.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// How a soaked day runs, as a fuzz input's bytes say (missing bytes read as 0): the seed of its random
// draws, the speed and length of its first stretch, and how far its dispatcher strays.
struct SoakInput {
    std::uint32_t seed = 0;
    int speed = 50;
    int firstTicks = 200; // the first stretch at `speed`; the day goes on at 50x from then on
    DayBehaviour behaviour;
    // Chances in a thousand per tick after the first stretch: the speed changed for a while or the day
    // paused for a few ticks; "Počáteční zpoždění" answered and the day restarted (once a day).
    int speedChanges = 0;
    int restarts = 0;
    // A chance in a thousand per tick after the first stretch: a command of the menu (useTheMenu).
    int menuCommands = 0;
};
SoakInput ReadSoakInput(const std::uint8_t* data, std::size_t size);

// What one tick did, as the simulation counts it: SimState's TrainSteps, EventsCarriedOut and
// ForecastSteps, as they grew in it.
struct TickWork {
    std::int64_t trainSteps = 0;
    std::int64_t events = 0;
    std::int64_t forecastSteps = 0;
};

// A day of a timetable, played tick by tick by the scripted dispatcher (Tarnovec's routes, levers and
// telephone), with the day's invariants checked after every tick: a broken rule, a tick that throws or
// reports an error box other than those a day may rightly show (DayTexts of BoxTexts.h) ends it. A game
// over (a train passing a block post unaccepted) ends it as it would end the program.
class SoakedDay {
public:
    // The end of a soaked day: half an hour past midnight.
    static constexpr double EndTime = 1.0 + 30.0 / 1440.0;

    // The simulator started on the timetable file's bytes, which are also its default timetable in its
    // start directory; the dispatcher runs the trains through Tarnovec, every other train stays out of
    // the day.
    SoakedDay(const QByteArray& timetable, const SoakInput& input);

    // After a timetable was read again (the day restarted with "Počáteční zpoždění", or "Načíst JŘ"): the
    // dispatcher and the rules start on the new day.
    void restartDay();
    // After the editor mode was left (and the day restarted, when the edited timetable was read again):
    // edits may make trains late as they please (times, preparation times, speeds, a line's length), so
    // the day's end asks of an edited day that every line carries trains again (linesCarryTheirTrains).
    void editsMade();

    // Whether the timetable loaded; a day that did not has nothing to run.
    bool loaded() const { return dispatcher_.has_value(); }
    // One tick; the rule it broke, or nothing.
    std::string tick();
    // Ticks until the clock passes `until`, a rule breaks or the game is over; the rule broken, or
    // nothing.
    std::string runUntil(double until);
    // The whole day: ticks to EndTime, then the rules of the day's end (EndOfDay); a game over breaks them
    // unless the dispatcher sent a train unaccepted.
    std::string runToTheEnd();
    // What must hold at the end of the day: every train of the day due at Tarnovec before LastDueTime has
    // run through it, or is held by the dispatcher's choice: its offer refused the last time it was
    // offered or refused until it was accepted too late to come in time, sent unaccepted, the line clear
    // of its line block lost to an emergency cancel; or held by such a train: the train it continues held so,
    // a train its station sends after it, every track of its group taken with a held train among them, or the
    // single line it needs kept by a held train accepted onto it or awaited at its next station. A train an
    // edited timetable cannot bring into the day (made "Norm." at Tarnovec, which has no track to appear
    // on, one with no departure time where it starts, which leaves there only as the day ends, or
    // continuing a train that never ends where it starts) holds as a held one does and is not due;
    // after edits in the running day (editsMade), every line carries trains instead: each way, a train
    // has reached its other end since the edits, or one is on it still on its way. The rule broken, or
    // nothing.
    std::string EndOfDay() const;
    // Trains due later may still be on their way when the day ends.
    static constexpr double LastDueTime = 23.0 / 24.0;
    // A train may stand at a signal this long (simulated minutes) while a route could take it on; longer
    // is a dispatcher who no longer sees a way that is there.
    static constexpr double LongestStandAtASettableSignal = 60.0;
    // A train on a line is on its way over it while it has moved within this long (simulated minutes):
    // a line made long carries a train that takes hours to run it, but not one that stands on it.
    static constexpr double LongestStandOnALine = 60.0;
    // A train refused by the way-in rule waits for the trains that keep it out (ScriptedDispatcher::
    // keptOutByTrains): one it still refuses this long (simulated minutes) after no train kept it out any
    // more, beyond its own run over its line into Tarnovec (runIn), is refused by a rule that no longer sees
    // the way in there is. Once the last train is out of its way, routes may still hold its tracks: one set
    // for a train on its way in over its line, until that train is in, or one nobody takes, until it is
    // cancelled (ScriptedDispatcher::StaleRouteMinutes); and the neighbour offers the train again two
    // minutes after a refusal, once the calls before it are over (DayInvariants::LongestCallMinutes each).
    // Each train has its own bound: a long line, or a slow train on it, raises no other line's.
    static constexpr double LongestWayInRefusal = 60.0;
    // The input, the tick and the time of day, for a report.
    std::string where() const;
    // How near the day came to the bounds of its rules, for a report: the busiest tick's work, and the
    // offers refused by why, with the refusal by the way-in rule that came nearest its train's bound after
    // trains last kept its train out.
    std::string nearestToTheBounds() const;

    std::unique_ptr<SimState> owned = std::make_unique<SimState>();
    SimState& s = *owned;
    FakeWorld world;
    FakeTickHost host;
    StdRandom random;
    StdRandom choices;
    Ports ports;
    int ticks = 0;
    int runThroughs = 0; // switches trains ran through
    int restartsMade = 0;
    int menuCommandsMade = 0;
    // A day's commands of the menu: each writes a file and syncs it, or reads a timetable, and a day
    // with hundreds of them would take several times as long as one without.
    static constexpr int MostMenuCommands = 40;
    int reloadsMade = 0; // "Načíst JŘ" of the day's own timetable
    // The most ticks a soaked day takes. A day at 50x is some 18 000 ticks; its restarts (with
    // "Počáteční zpoždění", "Načíst JŘ" and the edited day's reloads, each from the morning again), the
    // stray ticks slowed or paused (MostStrayTicks) and the calls at 1x (MostPhoneSlowTicks) add to it, to
    // some 50 000 in the soak's corpus. A day beyond this bound has run away, however fast the machine:
    // one at 1x takes 864 000.
    static constexpr int MostTicks = 200000;

    const ScriptedDispatcher& dispatcher() const { return *dispatcher_; }
    ScriptedDispatcher& dispatcher() { return *dispatcher_; }

    // The most work one tick may do: over ten times what the busiest tick of the day targets' corpora does
    // (48 train steps, 24 events, 14 forecast steps; edits neither add trains nor make a tick much busier),
    // and for the departure forecasts ten forecasts that give up after their hundred cycles. Unlike a
    // tick's time it does not depend on the machine: a tick beyond it is a program frozen while it works,
    // however fast.
    static constexpr TickWork MostTickWork{600, 250, 1000};
    TickWork mostWork; // the most of each kind that one tick of the day did
    // The refusal by the way-in rule that came nearest its train's bound after trains last kept its train
    // out: how long after (minutes), and the bound (LongestWayInRefusal and the train's run in).
    struct RefusalWithoutTrain {
        double minutes = 0;
        double bound = 0;
    };
    RefusalWithoutTrain nearestRefusalWithoutTrain;

private:
    std::string standingAtASettableSignal();
    std::string refusedWhileNoTrainKeepsItOut();
    bool heldByItsLastRefusal(int train) const;
    std::string tickWork(const TickWork& before);
    TickWork workDone() const;
    std::map<int, double> runsIn() const;
    double runIn(int train) const;
    double wayInBound(int train) const;
    std::string linesCarryTheirTrains(const std::set<int>& held) const;
    void watchTheLines();
    bool onItsWay(int train) const;
    std::string strayAfterTheFirstStretch();
    std::string useTheMenu();
    void countRunThroughs();

    QTemporaryDir startDirectory_;
    int pausedFor_ = 0; // ticks the day stays paused
    int slowFor_ = 0;   // ticks until the day goes back to 50x
    // Ticks spent paused or slowed after the first stretch. A day slowed again and again would take
    // hundreds of thousands of ticks (at 1x a day is 864000): beyond this budget the speed stays, so that a
    // soaked day takes at most about twice the ticks of a day at 50x.
    static constexpr int MostStrayTicks = 10000;
    int strayTicks_ = 0;
    // Ticks the telephone held the clock at 1x for a call. A dispatcher who refuses every offer and gives
    // up its calls is on the telephone most of the day, which would then take most of the 864000 ticks of
    // a day at 1x: after this budget it refuses and gives up no more, so that a soaked day stays within
    // the time an input has.
    static constexpr int MostPhoneSlowTicks = 20000;
    int phoneSlowTicks_ = 0;
    std::vector<std::uint8_t> runThrough_;
    SoakInput input_;
    struct SignalStand {
        std::vector<int> where;
        double since = NoTime;
        bool settableAtTheLastCheck = false; // a route would have taken it on a minute ago
    };
    std::map<int, SignalStand> signalStands_; // by train
    double nextStandCheck_ = 0;
    // The trains whose offers the way-in rule refuses: since its first refusal in a row, and when trains
    // last kept it out.
    struct WayInRefusal {
        double since = NoTime;
        double keptOutAt = NoTime;
        // Since when no train has kept it out.
        double withoutTrainSince() const { return keptOutAt != NoTime ? keptOutAt : since; }
    };
    // Whether train k, refused by the way-in rule since `withoutTrainSince` with no train keeping it out,
    // has been refused for too long.
    bool tooLongWithoutTrain(int k, double withoutTrainSince) const;
    std::map<int, WayInRefusal> wayInRefusals_; // by train
    int refusalsSeen_ = 0;
    double nextWayInCheck_ = 0;
    // Each train's run over the line it comes into Tarnovec on, at its speed there (days); after edits, the
    // longer of its runs before and after them.
    std::map<int, double> runsIn_;
    double editedAt_ = NoTime;
    // How each line of Tarnovec has been used since the edits: a line made hundreds of kilometres long
    // takes hours to run, and its single track carries one train at a time.
    struct LineUse {
        double busySince = NoTime; // a train on it since
        double freeSince = NoTime; // no train on it since
        double longestRun = 0;     // the longest time a train was on it on its way
        double lastMoved = 0;      // while busy: when a train on it last moved
        double longestFree = 0;    // the longest time no train was, from an hour after the edits
    };
    std::map<int, LineUse> lineUse_;
    // Since the edits, the trains whose head is on a line: where (line, metre), since when.
    std::map<int, std::pair<std::pair<int, int>, double>> headsOnLines_;
    LineUse lineUseNow(int line) const;
    std::optional<ScriptedDispatcher> dispatcher_;
    std::optional<DayInvariants> invariants_;
};
