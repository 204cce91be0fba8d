// Trains that start standing on a track of the simulated station, or continue a train that ended
// there, are put onto their track when their time has come; an occupied track asks the user.

#include "simulator/traffic/TrainPlacement.h"
#include "common/TimeOfDay.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/interlocking/ShownIndications.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TickSteps.h"
#include "simulator/traffic/TrainSignals.h"
#include "simulator/traffic/TrainStep.h"

namespace {

// The tracks of the train's track group at its start station, in row order (none for a train without
// an entry there or with a group that the station does not have).
std::vector<int> groupTracks(const SimState& state, int train, int station) {
    std::vector<int> tracks;
    const int k = EntryIndexAt(state, train, station);
    if (k == 0)
        return tracks;
    const TStation& st = state.StationRecords[station];
    const int group = st.Entries[k].TrackGroup;
    if (group < 1 || group > st.TrackGroupCount || group > TrackGroupCapacity)
        return tracks;
    const TrackGroupRow& row = st.TrackGroups[std::size_t(group)];
    for (int j = 1; j <= TrackGroupRowLength && row[std::size_t(j)] != 0; ++j) {
        if (!state.TrackSections.valid(row[std::size_t(j)]))
            break;
        tracks.push_back(row[std::size_t(j)]);
    }
    return tracks;
}

void place(SimState& state, TickHost& host, TTrain& t, int S, int sec) {
    t.Placed = 1;
    t.Active = 1;
    t.StopSignal = FindSignalInBox(state, S, 1, sec, t.HeadDir);
    t.StopSignalBox = 1;
    if (t.StopSignal == 0)
        t.StopLamp = std::uint8_t(FindPanelSignalLamp(state.PanelSignalLamps, std::uint8_t(sec), t.HeadDir));
    TTrackSection& s = state.TrackSections[sec];
    s.Occupied = 1;
    if (S == state.CurrentStation)
        SetShownSectionIndication(state, s.IndicationSection, IndicationState::Occupied);
    host.RepaintTimetableLists();
}

void askForAnotherTrack(SimState& state, const TTrain& t, int train, int S, int sec) {
    const QString question =
        QStringLiteral("Není možno přistavit vlak ") + QString::number(t.TrainNumber) +
        QStringLiteral(" na ") + state.TrackSections[sec].Name +
        QStringLiteral(". kolej, protože je obsazená nebo je na ni postavena vlaková cesta. "
                       "Co udělat:");
    LeaveOccupiedTrackQuestion(state, train, question, groupTracks(state, train, S));
}

} // namespace

void ConsiderPlacingTrain(SimState& state, TickHost& host, int train) {
    TTrain& t = state.LiveTrains[train];
    if (t.Active != 0 || t.Placed != 0 || t.PlaceTime == NoTime || IsFuture(state.SimTime, t.PlaceTime))
        return;
    const int S = t.StartStation;
    const int sec = t.HeadSection;
    const bool startValid = state.StationRecords.valid(S) &&
                            state.StationRecords[S].StationKind == TStationKind::Simulated &&
                            state.TrackSections.valid(sec);
    if (!startValid) {
        // Reported once: the train is never considered again.
        t.PlaceTime = NoTime;
        LeaveErrorBox(state, NoStartTrackText.arg(t.TrainNumber));
        return;
    }
    const TTrackSection& s = state.TrackSections[sec];
    if ((s.RouteLocked == 0 && s.Occupied == 0) || t.CreationType == TCreationType::Continuing)
        place(state, host, t, S, sec);
    else
        askForAnotherTrack(state, t, train, S, sec);
}

void ApplyOccupiedTrackAnswer(SimState& state, Ports& ports, const DayBox& question,
                              const OccupiedTrackAnswer& answer) {
    if (!state.LiveTrains.valid(question.train))
        return;
    TTrain& t = state.LiveTrains[question.train];
    if (t.Active != 0 || t.Placed != 0)
        return;
    const auto& tracks = question.tracks;
    if (answer.useOtherTrack && answer.trackIndex > -1 && answer.trackIndex < int(tracks.size())) {
        const int other = tracks[std::size_t(answer.trackIndex)];
        if (!state.TrackSections.valid(other))
            return;
        if (state.TrackSections[other].Length > t.TrainLength) {
            t.HeadSection = other;
            t.RearSection = other;
            t.PlaceTime = state.SimTime + (54 + ports.random.Random(70)) * OneSecond;
        } else {
            // Asked again at the next tick, as the train's time has come.
            ports.dialogs.showError(ShorterTrackText);
        }
        return;
    }
    t.PlaceTime = state.SimTime + 2 * OneMinute;
}
