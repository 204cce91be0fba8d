/*
 * Collects what a tick tells or asks the user as DayBox records in state.DayBoxes, and shows them
 * through ports.dialogs once the tick is over. Each Leave call only appends a box, and the
 * game-over one also sets GameOver. OpenDayBoxes then works through the queue from the front: it
 * shows the front box, applies any occupied-track answer, and only then pops the box. DayBoxOpen
 * stops a second walk from starting while a dialog runs, and AppClosing stops the walk. Showing
 * the game-over box empties the queue and closes the main window.
 */
#include "simulator/traffic/DayBoxes.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainPlacement.h"

void LeaveMessageBox(SimState& state, const QString& text) {
    state.DayBoxes.push_back({DayBoxKind::Message, text, 0, {}, {}});
}

void LeaveErrorBox(SimState& state, const QString& text) {
    state.DayBoxes.push_back({DayBoxKind::Error, text, 0, {}, {}});
}

// The names are looked up now, so the dialog gets them in the same order as the track indices kept
// in the box.
void LeaveOccupiedTrackQuestion(SimState& state, int train, const QString& text, std::vector<int> tracks) {
    QStringList names;
    for (const int track : tracks)
        names << state.TrackSections[track].Name;
    state.DayBoxes.push_back({DayBoxKind::OccupiedTrack, text, train, std::move(tracks), std::move(names)});
}

void LeaveGameOverBox(SimState& state, const QString& text) {
    state.GameOver = true;
    state.DayBoxes.push_back({DayBoxKind::GameOver, text, 0, {}, {}});
}

void OpenDayBoxes(SimState& state, Ports& ports, TickHost& host) {
    if (state.DayBoxOpen)
        return;
    state.DayBoxOpen = true;
    // Clears DayBoxOpen on every way out of this function, including the game-over return and an
    // exception thrown by a dialog.
    struct Closed {
        SimState& s;
        ~Closed() { s.DayBoxOpen = false; }
    } closed{state};
    while (!state.DayBoxes.empty() && !state.AppClosing) {
        // Taken off only once answered, so that no tick runs while it is open.
        const DayBox box = state.DayBoxes.front();
        switch (box.kind) {
        case DayBoxKind::Message:
            ports.dialogs.showMessage(box.text);
            break;
        case DayBoxKind::Error:
            ports.dialogs.showError(box.text);
            break;
        case DayBoxKind::OccupiedTrack: {
            const OccupiedTrackAnswer answer = ports.dialogs.askOccupiedTrack(box.text, box.trackNames);
            if (!state.AppClosing)
                ApplyOccupiedTrackAnswer(state, ports, box, answer);
            break;
        }
        case DayBoxKind::GameOver:
            ports.dialogs.showMessage(box.text);
            state.DayBoxes.clear();
            // The window's close releases the data once its handler has returned; nothing is touched here
            // after it.
            host.CloseMainWindow();
            state.AppClosing = true;
            return;
        }
        if (!state.DayBoxes.empty())
            state.DayBoxes.pop_front();
    }
}
