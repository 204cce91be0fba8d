#pragma once

#include "day/DayBehaviour.h"
#include "day/ScriptedLevers.h"
#include "day/ScriptedTelephone.h"
#include "day/StationEntries.h"

#include <QtCore/qnamespace.h>

#include <functional>
#include <set>

struct SimState;
struct Ports;
class RandomPort;
class TelephoneHost;

// Plays the people around the trains of a test day, so that chosen trains of a timetable run on their
// own: Tarnovec's dispatcher sets each train's entry route to a track of its group and, once it may
// leave, its exit route towards its next station (where the way leads over an intermediate signal, both
// routes: the one to the signal and the two-list route beyond it), through the same operations a click on the
// panel's buttons reaches (start button, then end button), and dissolves the routes the trains have left
// behind with "Ruš"; a route whose start the signal box holds is worked with its levers
// (ScriptedLevers). On a line with a line block it gives the consent for a train it has accepted and
// the arrival notice once that train's route is dissolved. A train leaves only once its next station has
// accepted it: Tarnovec's telephone (ScriptedTelephone) offers it, answers the neighbours' calls and gives
// the arrival and departure notices. A behaviour other than the good one (DayBehaviour, its chances
// drawn from `choices`) sets routes late, sends trains unaccepted, cancels routes with the emergency
// buttons and clicks anywhere on the panel. Call act() before every tick.
class ScriptedDispatcher {
public:
    ScriptedDispatcher(SimState& state, Ports& ports, TelephoneHost& host, std::set<int> trains,
                       const DayBehaviour& behaviour = {});
    ScriptedDispatcher(SimState& state, Ports& ports, TelephoneHost& host, std::set<int> trains,
                       const DayBehaviour& behaviour, RandomPort& choices);
    void act();

    // How many routes it set; routes it could not set were left to a later try.
    int routesSet = 0;
    // Called while a button or lever is held down and while an emergency button's cover is open: where
    // the window would draw the panel in the middle of the dispatcher's work.
    std::function<void()> whilePressed;

private:
    void setRoutes();
    void setEntryRoute(int train);
    void setExitRoute(int train);
    bool setOnwardFrom(int train, int section, int direction);
    bool setFirstPartTo(int train, int section);
    bool setRouteTo(int start, int end, int end2 = 0);
    void dissolveReleasedRoutes();
    void workLineBlock();
    bool ownTrainLeavingFor(int station) const;
    void strayAtRandom();
    void clickAt(Qt::MouseButton button, int x, int y);
    void release(Qt::MouseButton button);

    SimState& s_;
    RandomPort& random_;
    std::set<int> trains_;
    StationEntries atTarnovec_;
    DayBehaviour behaviour_;
    RandomPort& choices_;

public:
    ScriptedTelephone telephone;
    ScriptedLevers levers;
};

// The live trains of the default timetable that the scripted dispatcher runs: every train through
// Tarnovec, chosen only with the whole chain of trains it continues and continues as.
std::set<int> TrainsTheScriptRuns(const SimState& s);

// Every other train does not run today: it never appears, nobody offers it.
void LeaveOutOtherTrains(SimState& s, const std::set<int>& chosen);

// The hour (0..23) in which most trains arrive at or leave the displayed station, and its trains.
std::set<int> BusiestHourOfTheDay(const SimState& s, int& hour);
