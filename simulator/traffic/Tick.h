#pragma once

#include "simulator/telephone/TelephoneHost.h"
#include "simulator/traffic/TopBarLabels.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct SimState;
struct Ports;
class TrafficLogHost;

// The texts of the bar above the panel that the tick writes.
enum class TopBarText {
    TimeOfDay,     // the simulated time of day
    Tenths,        // the tenths of a second of the simulated time
    TickRate,      // the measured tick rate
    ForecastCalls, // how often the departure forecast has been asked
    ForecastSteps, // how many steps its answers have taken
};

// What a host's top bar shows, as the tick last handed it over: the tick works a text out and hands it
// over only when what the text is made of has changed.
struct TopBarShown {
    std::optional<std::int64_t> second; // the time of day's whole second
    std::optional<std::int64_t> tenth;
    std::optional<QString> tickRate;
    std::optional<int> forecastCalls;
    std::optional<int> forecastSteps;
    std::vector<std::optional<LineLabelInputs>> lines;       // by line number
    std::vector<std::optional<StationLabelInputs>> stations; // by station number, those with a place
    std::vector<std::int8_t> stationPlaces;                  // by station number: -1 not asked yet
};

// What a tick needs of the windows, the telephone's needs among them.
class TickHost : public TelephoneHost {
public:
    // Kept by the tick; a new host starts with nothing shown.
    TopBarShown ShownTopBar;

    // The first tick's start-up work (panel switch, initial-delay question, sounds). It asks questions, so
    // the host runs it outside the timer's handler and ordinary ticks go on meanwhile.
    virtual void PostFirstTickWork() = 0;
    // The top bar: one of its texts, the state of a line (a line without a place there is skipped) and
    // the state of a station, worked out only for the stations that have a place there.
    virtual void ShowTopBarText(TopBarText text, const QString& value) = 0;
    virtual void ShowLineState(int line, const QString& state) = 0;
    virtual bool ShowsStationState(int station) const = 0;
    virtual void ShowStationState(int station, const QString& state) = 0;
    // Repaints the timetable list and the track list.
    virtual void RepaintTimetableLists() = 0;
    // The traffic log, where the train movement logs the rows of the displayed station.
    virtual TrafficLogHost& TrafficLog() = 0;
    // Takes entry `key` of the displayed station off the timetable list.
    virtual void RemoveListRows(int key) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // Closes the main window (the game is over); its close handler sets AppClosing.
    virtual void CloseMainWindow() = 0;
    // A step of the tick failed: the simulation pauses as "Pauza" pauses it (Paused set, the timer
    // stopped, the caption's " - Pauza"), so that the user can save the timetable and leave.
    virtual void PauseAfterFailure() = 0;
};

// One 100 ms tick of the simulation, run by the main window's timer. Does nothing while the window closes,
// while another tick (or the sound start-up) runs, while the simulation is paused, or before the station
// exists. The first tick after the panel image exists only posts the start-up work. An error in a step ends
// the tick and pauses the simulation, and then it is reported in an error box: a step that fails again and
// again is reported once, not at every tick.
void SimulationTick(SimState& state, Ports& ports, TickHost& host);

// Advances the simulated clock by one tick at the current speed; the blink phase toggles every fifth
// tick whatever the speed, and with it the route-cancellation sound follows the group cancel buttons.
void AdvanceClock(SimState& state);
