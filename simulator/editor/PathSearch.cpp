/*
 * Edits the selected train's route from the network map. A station pick either cuts the route's
 * start back to a station the train already calls at, or searches the exits for the shortest way
 * from the current start to the picked station and writes that way in front of the route.
 * PathSearch walks depth-first with an explicit stack of branch records and keeps a copy of the
 * stack at the shortest arrival. pathSteps replays that copy station by station, and writePath
 * checks every list for room before changing any entry. MarkEditorTrainPath follows ToStation
 * links from the start to fill the lines the view marks.
 */
#include "simulator/editor/PathSearch.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"

#include <algorithm>
#include <vector>

namespace {

// One station of more than two exits on the current way; the start always takes the first record.
// best_ is a copy of these records, so it holds one chosen exit per branch and nothing for the
// two-exit stations between branches.
struct BranchRecord {
    int station = 0;
    // Metres walked from the start when this station was reached; backtrack restores it before
    // trying the next exit.
    int distance = 0;
    int exit = 0;
    // The exit that leads back along the way, skipped when advancing; 0 at the start station.
    int enteredBy = 0;
    std::size_t wayMark = 0; // length of the way up to and including this station
};

// Stop values of a new call by train kind: passing kinds, 30-second kinds, the rest 560 seconds.
struct StopValues {
    std::uint8_t passThrough;
    int dwell;
};

// For example, kind 5 gives {1, 0}, and kind 13, which lies in none of the ranges, gives {0, 560}.
StopValues stopValuesForKind(int kind) {
    if ((kind >= 2 && kind <= 11) || (kind >= 15 && kind <= 20) || (kind >= 22 && kind <= 28))
        return {1, 0};
    if (kind == 1 || kind == 21)
        return {0, 30};
    return {0, 560};
}

bool validStation(const SimState& state, int s) {
    return state.StationRecords.valid(s);
}

// Exits are numbered from 1. The count is capped at the arrays' capacity so a larger stored count
// cannot index past them.
int exitCount(const TStation& s) {
    return std::min<int>(s.ExitCount, ExitCapacity);
}

class PathSearch {
public:
    PathSearch(SimState& state, Ports& ports, int train, int target)
        : state_(state), ports_(ports), train_(train), target_(target) {}

    // The shortest way's branch records; empty when no way was found.
    std::vector<BranchRecord> run() {
        const int start = state_.TimetableTrains[train_].StartStation;
        const TStation& s0 = state_.StationRecords[start];
        // usedExit_ is the exit the train's present route leaves the start by, or 0 when it has no
        // entry or exit there. The first pass tries the other exits, lowest first; when exit 2
        // does not exist, x falls back to 1.
        const int entry = FindEditorEntry(state_, train_, start);
        const int next = entry != 0 ? s0.PlanEntries[entry].ToStation : 0;
        usedExit_ = next != 0 ? ExitTowards(s0, next) : 0;
        int x = usedExit_ == 1 ? 2 : 1;
        if (x > exitCount(s0))
            x = 1;
        way_.push_back(start);
        // The start's record gets wayMark 1, so backtracking to it trims the way to the start
        // alone.
        stack_.push_back({start, 0, x, 0, way_.size()});
        follow(start, x, 0);
        return best_;
    }

private:
    // True when the train already has a plan entry at the station, meaning its present route calls
    // there.
    bool calls(int station) const { return FindEditorEntry(state_, train_, station) != 0; }
    bool onWay(int station) const { return std::find(way_.begin(), way_.end(), station) != way_.end(); }

    // Follows exits until every way the rules allow has been tried.
    void follow(int s, int x, int d) {
        // step walks until a way ends, then backtrack resumes at the next untried exit. The loop
        // ends when backtrack finds no exit left anywhere.
        for (;;) {
            if (!step(s, x, d) && !backtrack(s, x, d))
                return;
        }
    }

    // Walks from station s through exit x until the way ends; false when it ended (go back).
    bool step(int& s, int& x, int& d) {
        for (;;) {
            const TStation& from = state_.StationRecords[s];
            if (x < 1 || x > exitCount(from))
                return false;
            const int line = from.ExitLine[std::size_t(x)];
            // Only a valid line adds its length; an invalid one adds nothing to d.
            if (state_.LineRecords.valid(line))
                d += state_.LineRecords[line].Length;
            const int n = from.ExitStation[std::size_t(x)];
            // Reaching the target ends this way. Its length is reported, and the stack is copied
            // only when the way is strictly shorter, so among equal ways the first one found is
            // kept.
            if (n == target_) {
                ports_.dialogs.showMessage(QStringLiteral("Vzdal: ") + QString::number(d));
                if (d < bestLength_) {
                    bestLength_ = d;
                    best_ = stack_;
                }
                return false;
            }
            // A station already on this way closes a ring: going on would never end.
            if (!validStation(state_, n) || onWay(n))
                return false;
            const TStation& arrived = state_.StationRecords[n];
            const int count = exitCount(arrived);
            // A station of one exit is a dead end, since its only exit leads back.
            if (count <= 1)
                return false;
            // guided holds in the second pass while every station so far is one the train calls
            // at. The first station off its calls sets offRoute_ for the rest of that way.
            const bool guided = second_ && !offRoute_;
            if (count == 2) {
                if (guided && !calls(n))
                    offRoute_ = true;
                way_.push_back(n);
                // A two-exit station offers no choice: the exit that does not lead back is taken
                // and no branch record is pushed.
                x = ExitTowards(arrived, s) == 1 ? 2 : 1;
                s = n;
                continue;
            }
            // A branch station the train already calls at ends the way in the first pass, and also
            // in the second pass once the way has left the route. Only a guided way may pass
            // through the route's own branches.
            if (calls(n) && !guided)
                return false;
            if (guided && !calls(n))
                offRoute_ = true;
            if (stack_.size() >= std::size_t(BranchStackCapacity))
                return false;
            const int entered = ExitTowards(arrived, s);
            way_.push_back(n);
            x = entered == 1 ? 2 : 1;
            // The record keeps d at this station, so backtrack can resume with the distance up to
            // here.
            stack_.push_back({n, d, x, entered, way_.size()});
            s = n;
        }
    }

    // Goes back to the latest branch with an exit left; false when the search is over.
    bool backtrack(int& s, int& x, int& d) {
        for (;;) {
            if (stack_.empty())
                return false;
            BranchRecord& top = stack_.back();
            // Stations past this branch are dropped from the way, so the ring check sees only the
            // way up to it.
            way_.resize(top.wayMark);
            // Example: a branch entered by exit 2 whose exit 1 has been tried goes on with exit 3.
            int next = top.exit + 1;
            if (next == top.enteredBy)
                ++next;
            // Back at a called station in the second pass, the way from here lies on the route
            // again.
            if (second_ && offRoute_ && calls(top.station))
                offRoute_ = false;
            const bool atStart = stack_.size() == 1;
            if (atStart && next == usedExit_)
                ++next;
            top.exit = next;
            const int count = exitCount(state_.StationRecords[top.station]);
            if (atStart) {
                if (second_)
                    return false;
                // When the first pass has tried every exit of the start without finding a way, a
                // second pass leaves by usedExit_ and follows the train's present route while it
                // calls at stations. It is not run when a way was found or no exit is in use, and
                // it ends once backtrack returns to the start.
                if (next > count) {
                    if (!best_.empty() || usedExit_ == 0)
                        return false;
                    next = usedExit_;
                    top.exit = next;
                    second_ = true;
                    offRoute_ = false;
                }
            }
            // A branch with no exit left is popped, and the branch before it is tried.
            if (next > count) {
                stack_.pop_back();
                continue;
            }
            s = top.station;
            x = next;
            d = top.distance;
            return true;
        }
    }

    SimState& state_;
    Ports& ports_;
    int train_;
    int target_;
    int usedExit_ = 0;
    bool second_ = false;
    bool offRoute_ = false;
    // Branch records of the way being walked.
    std::vector<BranchRecord> stack_;
    // Every station of the current way, start included, kept for the ring check.
    std::vector<int> way_;
    std::vector<BranchRecord> best_;
    // Only a way shorter than this is kept.
    int bestLength_ = PathSearchNoWay;
};

// Every call of the train from its starting station up to `target` is removed; target becomes the start.
void cutBack(SimState& state, int train, int target) {
    TTrain& t = state.TimetableTrains[train];
    int s = t.StartStation;
    // The guard ends the walk after at most StationCount() + 1 steps, in case the ToStation links
    // never reach target.
    for (int guard = 0; s != target && guard <= state.StationCount(); ++guard) {
        if (!validStation(state, s))
            break;
        const int entry = FindEditorEntry(state, train, s);
        if (entry == 0)
            break;
        TStation& station = state.StationRecords[s];
        // The onward station is read before deleting, because deletion moves the list's last entry
        // into this index.
        const int next = station.PlanEntries[entry].ToStation;
        DeleteTimetableEntry(station, entry);
        s = next;
    }
    const int last = FindEditorEntry(state, train, target);
    if (last != 0)
        state.StationRecords[target].PlanEntries[last].FromStation = 0;
    t.StartStation = target;
}

// One station of the way found, from the starting station to the target: where the train comes from
// (next, towards the old start) and goes to (previous) once the way is written.
struct PathStep {
    int station = 0;
    int next = 0;
    int previous = 0;
    bool kindValues = false; // a new call here gets the stop values of the train's kind
};

// The way of the best path, station by station. It depends on the exits only, so it is the same before
// and after the entries are written.
std::vector<PathStep> pathSteps(const SimState& state, int target, const std::vector<BranchRecord>& best) {
    // Walks the exits again from the start. At a station of more than two exits the next best
    // record gives the exit, at a two-exit station the exit not leading back is taken, and the
    // target ends the walk with next 0.
    std::vector<PathStep> steps;
    std::size_t j = 0;
    int s = best[0].station;
    int m = state.StationRecords[s].ExitStation[std::size_t(best[0].exit)];
    int p = 0;
    while (j < best.size() && validStation(state, s)) {
        // kindValues holds after the start while a later branch record remains. With records for
        // the start, B1 and B2, stations after the start and before B2 get the kind's values,
        // while B2 and the stations from it up to the target do not.
        steps.push_back({s, m, p, p != 0 && j + 1 < best.size()});
        if (m == 0)
            break;
        p = s;
        s = m;
        if (!validStation(state, s))
            break;
        const TStation& next = state.StationRecords[s];
        if (s == target) {
            m = 0;
        } else if (exitCount(next) > 2) {
            if (++j >= best.size())
                break;
            m = next.ExitStation[std::size_t(best[j].exit)];
        } else {
            m = next.ExitStation[1] == p ? next.ExitStation[2] : next.ExitStation[1];
        }
    }
    return steps;
}

// Writes the way into the plan entries; refuses (changing nothing) when a station's list is full.
bool writePath(SimState& state, Ports& ports, int train, int target, const std::vector<BranchRecord>& best) {
    TTrain& t = state.TimetableTrains[train];
    const std::vector<PathStep> steps = pathSteps(state, target, best);
    // All lists are checked first, so a full list refuses the whole way before any entry changes.
    // A station that already has the train's entry needs no room.
    for (const PathStep& step : steps) {
        const EntryList& list = state.StationRecords[step.station].PlanEntries;
        if (FindEditorEntry(state, train, step.station) == 0 && list.allocated() &&
            list.count() >= list.capacity()) {
            ports.dialogs.showError(QStringLiteral("Trasu nelze zapsat, stanice %1 má plný jízdní řád.")
                                        .arg(state.StationRecords[step.station].Nazev));
            return false;
        }
    }
    const StopValues kindValues = stopValuesForKind(t.Kind);
    for (const PathStep& step : steps) {
        TStation& station = state.StationRecords[step.station];
        const int entry = FindEditorEntry(state, train, step.station);
        // Only the old start already has an entry. When that entry already leads on to step.next
        // it is deleted; otherwise it is kept and now comes from step.next.
        if (entry != 0) {
            if (station.PlanEntries[entry].ToStation == step.next)
                DeleteTimetableEntry(station, entry);
            else
                station.PlanEntries[entry].FromStation = step.next;
            continue;
        }
        // A station without an entry list gets one of EntryListCapacity before its first entry is
        // added.
        if (!station.PlanEntries.allocated())
            station.PlanEntries.allocate(EntryListCapacity);
        // Stations without kindValues, the target among them, get a 30-second stop instead of the
        // kind's values.
        const StopValues values = step.kindValues ? kindValues : StopValues{0, 30};
        NewTimetableEntry fields;
        // The train now runs from the target towards the old start, so each new call comes from
        // the step's next station and goes to its previous one.
        fields.FromStation = step.next;
        fields.ToStation = step.previous;
        fields.PassThrough = values.passThrough;
        fields.Train = train;
        fields.TrainNumber = t.TrainNumber;
        AddTimetableEntry(fields, values.dwell, 0, 0, {}, {}, station.PlanEntries);
    }
    t.StartStation = target;
    return true;
}

} // namespace

void DeleteTimetableEntry(TStation& station, int index) {
    EntryList& list = station.PlanEntries;
    const int count = list.count();
    // Indices are 1-based; an index out of range changes nothing.
    if (index < 1 || index > count)
        return;
    // Example with count 5 and index 2: connections to entry 2 are dropped, those to entry 5 are
    // renumbered 2, then entry 5 is copied to slot 2 and slot 5 is cleared. Kept connections are
    // packed from slot 1 in their order.
    for (int k = 1; k <= count; ++k) {
        TTimetableEntry& e = list[k];
        int kept = 0;
        for (int c = 1; c <= std::min<int>(e.ExtraCount, ConnectionCapacity); ++c) {
            TEntryConnection connection = e.Extras[std::size_t(c)];
            if (connection.Entry == index)
                continue;
            if (connection.Entry == count)
                connection.Entry = index;
            e.Extras[std::size_t(++kept)] = connection;
        }
        for (int c = kept + 1; c <= ConnectionCapacity; ++c)
            e.Extras[std::size_t(c)] = TEntryConnection{};
        e.ExtraCount = std::uint8_t(kept);
    }
    if (index < count)
        list[index] = list[count];
    list[count] = TTimetableEntry{};
    list.setCount(count - 1);
}

bool AddTrainPathToStation(SimState& state, Ports& ports, int station) {
    const int train = state.SelectedTrain;
    if (!state.TimetableTrains.valid(train) || !validStation(state, station))
        return false;
    const int start = state.TimetableTrains[train].StartStation;
    // A station the route already calls at needs no search; the calls before it are cut off.
    if (FindEditorEntry(state, train, station) != 0) {
        cutBack(state, train, station);
        return true;
    }
    std::vector<BranchRecord> best;
    // No search runs when the start is invalid or has no exits, and the empty result then gives
    // the no-way message.
    if (validStation(state, start) && exitCount(state.StationRecords[start]) > 0)
        best = PathSearch(state, ports, train, station).run();
    if (best.empty()) {
        ports.dialogs.showMessage(QStringLiteral("Nelze najít vhodnou trasu"));
        return false;
    }
    return writePath(state, ports, train, station, best);
}

int StationAtMapPoint(const SimState& state, int x, int y) {
    for (int i = 1; i <= state.StationCount(); ++i) {
        const QPoint dot = state.StationRecords[i].MapPos;
        // The comparisons are strict, so a point counts when it is at most 2 pixels off the dot on
        // each axis.
        if (dot.x() - 3 < x && x < dot.x() + 3 && dot.y() - 3 < y && y < dot.y() + 3)
            return i;
    }
    return 0;
}

bool PickStationForPath(SimState& state, Ports& ports, int x, int y) {
    if (!state.EditorMode || state.PickStationForPath != 1)
        return false;
    const int station = StationAtMapPoint(state, x, y);
    // A press that hits no station leaves the pick pending.
    if (station == 0)
        return false;
    // The pick ends whether or not the path could be changed.
    AddTrainPathToStation(state, ports, station);
    state.PickStationForPath = 0;
    return true;
}

void MarkEditorTrainPath(SimState& state) {
    state.TrainPathLines.fill(0);
    if (state.TimetableTrains.valid(state.SelectedTrain)) {
        const TTrain& t = state.TimetableTrains[state.SelectedTrain];
        int c = t.StartStation;
        // TrainPathLines is indexed from 1, so at most size() - 1 lines are marked. The walk stops
        // at the end station, at a station without the train's entry, or at one with no exit
        // towards its next station.
        for (int k = 1; k < int(state.TrainPathLines.size()) && validStation(state, c); ++k) {
            if (c == t.EndStation)
                break;
            const int entry = FindEditorEntry(state, state.SelectedTrain, c);
            if (entry == 0)
                break;
            const TStation& station = state.StationRecords[c];
            const int x = station.PlanEntries[entry].ToStation;
            const int exit = x != 0 ? ExitTowards(station, x) : 0;
            if (exit == 0)
                break;
            // Each hop marks the line of the exit the train leaves by.
            state.TrainPathLines[std::size_t(k)] = station.ExitLine[exit];
            c = x;
        }
    }
}
