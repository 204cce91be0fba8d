#pragma once

#include "day/DayBehaviour.h"
#include "day/ScriptedLevers.h"
#include "day/ScriptedTelephone.h"
#include "day/StationEntries.h"

#include <QtCore/qnamespace.h>

#include <functional>
#include <map>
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
// (ScriptedLevers). On a line with a line block it gives the consent for a train it has accepted,
// withdraws one that no train comes for, and gives the arrival notice once that train's route is
// dissolved. A train leaves only once its next station has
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
    // Its telephone asks it about the way in (wayIn), so it stays where it was made.
    ScriptedDispatcher(const ScriptedDispatcher&) = delete;
    ScriptedDispatcher& operator=(const ScriptedDispatcher&) = delete;
    void act();
    // From now on it refuses no offer and gives up no call of its own.
    void answerEveryCall() {
        behaviour_.refusedOffers = 0;
        behaviour_.droppedCalls = 0;
    }

    // Whether train k, not yet in the station, could be taken in now from the line it comes on, leaving
    // its neighbour at `departs`: a route from the line's entry signal leads to a free track of its group,
    // directly or over a free track from which a two-list route leads on into one, and no train is to be
    // placed on those tracks before it can be through them (its run over the line and WayInMarginMinutes
    // after it sets off). A train placed on the only track a line comes in on, before the train accepted
    // from that line is in, would hold the track while it waits for that line, and neither could go.
    bool wayIn(int k, double departs) const;
    // The time allowed, beyond its run over the line, for a train accepted from it to come in: the way in
    // is held by its entry route from the moment it sets off, but a route held up by another keeps it
    // waiting at the entry signal.
    static constexpr double WayInMarginMinutes = 15.0;
    // Whether trains alone keep train k out, leaving its neighbour at `departs`, as wayIn would find it if
    // only trains took tracks: every track of its group has a train on it, a train stands in front of the
    // entry signal, or every way in leads over a track a train stands on or is to be placed on before k
    // could be through it. Routes held for other trains do not count: a route ends once its train is in,
    // and one nobody takes is cancelled (StaleRouteMinutes).
    bool keptOutByTrains(int k, double departs) const;

    // Whether a route that takes train k on from the signal it stands at could be set now, by the
    // buttons or by the signal box's levers where the signal box holds its start: into its track group
    // (directly or over a track from which a two-list route leads on, or from an intermediate signal by a
    // two-list route), or, once its next station has accepted it, out towards that station (from its
    // track, or over the two-list route to the track where the exit signal stands). Looks at the track
    // as setting the route would.
    bool routeSettableFor(int k);

    // How many routes it set; routes it could not set were left to a later try.
    int routesSet = 0;
    // The trains whose exit route it set before their next station had accepted them.
    std::set<int> sentUnaccepted;
    // The lines whose line block its emergency cancels left without the line clear that a cleared exit
    // signal had used up: no train can leave onto them again, as the panel has no way back.
    std::set<int> lineClearLost;

    // A route chosen, locked or set this long, never entered, is one no train will take: an entry route
    // is set as its train sets off at the neighbour, and no line takes half an hour.
    static constexpr double StaleRouteMinutes = 30.0;
    // A shunting signal nobody uses stays cleared this long.
    static constexpr double ShuntingMinutes = 5.0;
    // Called while a button or lever is held down and while an emergency button's cover is open: where
    // the window would draw the panel in the middle of the dispatcher's work.
    std::function<void()> whilePressed;

private:
    bool wayInPast(int k, double departs, bool onlyTrains) const;
    bool wouldBeSet(int start, int end, int end2 = 0);
    void setRoutes();
    void setEntryRoute(int train);
    void setExitRoute(int train);
    bool setOnwardFrom(int train, int section, int direction);
    bool setFirstPartTo(int train, int section);
    bool setRouteTo(int start, int end, int end2 = 0);
    void dissolveReleasedRoutes();
    void cancelStaleRoutes();
    void putShuntingSignalsBack();
    void emergencyCancel(int start);
    void pressEmergencyButton(int button);
    void workLineBlock();
    void strayAtRandom();
    void turnASwitchAgainstATrain();
    void clickAt(Qt::MouseButton button, int x, int y);
    void release(Qt::MouseButton button);

    SimState& s_;
    RandomPort& random_;
    std::set<int> trains_;
    std::set<int> passedItsTrack_;        // passing trains that have been on a track of their group
    std::map<int, double> litSince_;      // start button -> when its route was chosen
    std::map<int, double> shuntingSince_; // signal lever -> since when its signal shows white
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
