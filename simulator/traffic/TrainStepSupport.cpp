/*
 * Support for the movement step. It looks up a train's timetable entry at a station, finds a
 * continuation waiting there, and stops a train that has no entry. It also works out directions on
 * a line and the positions of its block posts, and applies the departure speed and the lateness
 * taken over. Post positions are run distances from the end where the train starts. The next post
 * is always the nearest one strictly beyond the one just passed, so the head and the rear walk
 * through the posts independently.
 */
#include "common/TimeOfDay.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/network/TrainRecords.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Metres a train of `direction` runs on the line before it reaches the post.
int runPosition(const TLine& line, const TBlockPost& post, int direction) {
    // E.g. a 5000 m line with a post at Location 1200: direction 0 reaches it after 1200 m,
    // direction 1 after 3800 m.
    return direction == 0 ? post.Location : line.Length - post.Location;
}

} // namespace

// 0 means no entry, for an invalid station as well as a train without a row there.
int EntryIndexAt(const SimState& state, int train, int station) {
    if (!state.StationRecords.valid(station))
        return 0;
    return FindEntryOfTrain(train, state.StationRecords[station].Entries);
}

TTimetableEntry* EntryAt(SimState& state, int train, int station) {
    const int k = EntryIndexAt(state, train, station);
    return k != 0 ? &state.StationRecords[station].Entries[k] : nullptr;
}

int ContinuationWaitingAt(const SimState& state, const TTrain& ending, int station) {
    const int c = ending.ContinuesAs;
    if (!state.LiveTrains.valid(c))
        return 0;
    const TTrain& next = state.LiveTrains[c];
    // All five must hold: a train already running, placed or started elsewhere is not taken over.
    const bool waiting = next.CreationType == TCreationType::Continuing && next.StartStation == station &&
                         next.HeadStation == 0 && next.Placed == 0 && next.Active == 0;
    return waiting ? c : 0;
}

void StopTrainWithoutEntry(TrainStep& step, int station) {
    TTrain& t = step.t();
    t.Active = 0;
    step.ended = true;
    // An invalid station is named by its number in the message.
    const QString name = step.state.StationRecords.valid(station) ? step.state.StationRecords[station].Nazev
                                                                  : QString::number(station);
    LeaveMessageBox(step.state, QStringLiteral("Vlak %1 nemá ve stanici %2 zápis v jízdním řádu, a proto tam "
                                               "zůstává stát.")
                                    .arg(t.TrainNumber)
                                    .arg(name));
}

std::uint8_t LeavingDirection(const SimState& state, int station, int line) {
    if (state.StationRecords.valid(station)) {
        const TStation& st = state.StationRecords[station];
        // Exits are scanned in order, and the first one onto the line decides; the line's ends are
        // used only when no exit matches.
        for (int x = 1; x <= st.ExitCount && x <= ExitCapacity; ++x)
            if (st.ExitLine[std::size_t(x)] == line)
                return st.ExitSide[std::size_t(x)];
    }
    // Leaving from end 0 runs towards EndStation[1], which is direction 1; anything else, invalid
    // input included, gives 0.
    if (state.LineRecords.valid(line) && state.LineRecords[line].EndStation[0] == station)
        return 1;
    return 0;
}

void FirstPostAhead(const SimState& state, int line, int direction, int& post, int& pos) {
    post = 0;
    pos = -1;
    if (!state.LineRecords.valid(line))
        return;
    const TLine& l = state.LineRecords[line];
    if (l.BlockPostCount == 0)
        return;
    // Direction 0 takes the first listed post, and direction 1 the last one, clamped to the
    // capacity.
    const int p =
        l.Posts[std::size_t(direction == 0 ? 1 : std::min<int>(l.BlockPostCount, LinePostCapacity))];
    if (!state.BlockPostRecords.valid(p))
        return;
    post = p;
    pos = runPosition(l, state.BlockPostRecords[p], direction);
}

void NextPostAfter(const SimState& state, int line, int direction, int passedPos, int& post, int& pos) {
    post = 0;
    pos = -1;
    if (!state.LineRecords.valid(line))
        return;
    const TLine& l = state.LineRecords[line];
    // Invalid post records are skipped; of equal positions the first listed is kept. E.g. posts at
    // 1200 and 3000 with passedPos 1200 give 3000, and with none beyond, post 0 and pos -1.
    for (int k = 1; k <= l.BlockPostCount && k <= LinePostCapacity; ++k) {
        const int p = l.Posts[std::size_t(k)];
        if (!state.BlockPostRecords.valid(p))
            continue;
        const int at = runPosition(l, state.BlockPostRecords[p], direction);
        if (at > passedPos && (pos < 0 || at < pos)) {
            post = p;
            pos = at;
        }
    }
}

void ApplyDepartureSpeed(TTrain& train, const TTimetableEntry& entry, double simTime) {
    // A SpeedOnTime of 0 leaves the speed as it is.
    if (entry.SpeedOnTime == 0)
        return;
    // The recorded departure time takes precedence over the current time.
    const double t = entry.ActualDeparture != NoTime ? entry.ActualDeparture : simTime;
    // One km/h more for a train on time; the top speed of a byte stays the top speed.
    train.Speed = !TimeAfter(t, ShiftedTime(0, 1, 0, entry.PlanDeparture))
                      ? std::uint8_t(std::min(255, entry.SpeedOnTime + 1))
                      : entry.SpeedLate;
}

void LogEntryRow(SimState& state, TickHost& host, int station, int entry) {
    // Rows of other stations are not logged.
    if (station == state.CurrentStation)
        LogTimetableEntry(state, host.TrafficLog(), entry);
}

void TakeOverLateness(const SimState& state, TTrain& next, TTimetableEntry& kc) {
    // Times are in days, so ×1440 gives minutes: 0.005 day late is 7.2, which rounds to 7.
    const double late = (state.SimTime + next.PrepTime - kc.PlanDeparture) * 1440.0;
    // A preparation time no day could hold (a damaged file) counts as the most a delay can say.
    const int n =
        late > 0.0 ? int(std::nearbyint(std::min(late, double(std::numeric_limits<int>::max())))) : 0;
    // Delay is only ever raised, and the entry's DelayMinutes follows it.
    if (n > next.Delay) {
        next.Delay = n;
        kc.DelayMinutes = n;
    }
}

bool IsStoppingKind(int kind) {
    // True when the kind appears in StoppingKinds.
    return ByteInList(kind, StoppingKinds);
}
