#include "simulator/timetable/SimulatedStation.h"

#include "common/RegularFile.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/app/SimState.h"
#include "simulator/network/LineEntrySections.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <QFile>
#include <optional>

namespace {

// The station timetable `bytes` binds to the built-in track, bound through `state`'s link tables; none
// when they do not read or bind no station to the track.
std::optional<TStation> simulatedStationOf(const SimState& state, const QByteArray& bytes) {
    LoadedTimetable loaded;
    if (ReadTimetable(bytes, state, loaded) != TimetableReadResult::Ok)
        return std::nullopt;
    NetworkModel& n = loaded.Network;
    for (int k = 1; k <= n.StationCount(); ++k)
        if (n.StationRecords[k].StationKind == TStationKind::Simulated &&
            n.StationRecords[k].TrackSections != nullptr)
            return std::move(n.StationRecords[k]);
    return std::nullopt;
}

// The station the default timetable beside the program binds to the built-in track; where that file is
// gone or was itself saved with Tarnovec as a neighbour, the one of the copy built into the program.
std::optional<TStation> defaultSimulatedStation(const SimState& state) {
    const RegularFileContents file = ReadRegularFile(DefaultTimetablePath(state), MaxTimetableFileSize);
    if (file.status == RegularFileStatus::Read)
        if (std::optional<TStation> bound = simulatedStationOf(state, file.bytes))
            return bound;
    QFile builtIn(BuiltInTimetableCopy);
    if (!builtIn.open(QIODevice::ReadOnly))
        return std::nullopt;
    return simulatedStationOf(state, builtIn.readAll());
}

bool builtInTrackHeld(const SimState& state) {
    for (int k = 1; k <= state.StationCount(); ++k)
        if (state.StationRecords[k].TrackSections != nullptr)
            return true;
    return false;
}

// Station 1 of either kind without a track, while no station holds the built-in track.
bool mayBind(const SimState& state, int station) {
    return station == SimulatedStationNumber && state.StationRecords.valid(station) &&
           !builtInTrackHeld(state);
}

} // namespace

QString SimulatedStationKindProblem(const NetworkModel& network) {
    if (!network.StationRecords.valid(SimulatedStationNumber))
        return {};
    const TStation& s = network.StationRecords[SimulatedStationNumber];
    const QString name = NameInBox(s.Nazev, SimulatedStationNumber);
    if (s.StationKind == TStationKind::Simulated)
        return s.TrackSections != nullptr ? QString() : SimulatedStationTrackText.arg(name);
    // One pass, so that a name holding "%2" stays as it is.
    return SimulatedStationKindText.arg(name, QString::number(int(CodeValue(s.StationKind))));
}

bool SimulatedWithoutTrack(const NetworkModel& network, int station) {
    return network.StationRecords.valid(station) &&
           network.StationRecords[station].StationKind == TStationKind::Simulated &&
           network.StationRecords[station].TrackSections == nullptr;
}

bool CanBindToBuiltInTrack(const SimState& state, int station) {
    return mayBind(state, station) && defaultSimulatedStation(state).has_value();
}

bool BindToBuiltInTrack(SimState& state, int station) {
    if (!mayBind(state, station))
        return false;
    const std::optional<TStation> bound = defaultSimulatedStation(state);
    if (!bound)
        return false;
    TStation& s = state.StationRecords[station];
    s.StationKind = TStationKind::Simulated;
    s.Length = 0;
    s.DispatcherPanel = bound->DispatcherPanel;
    s.SignalBoxCount = bound->SignalBoxCount;
    s.SignalBoxPanels = bound->SignalBoxPanels;
    s.TrackSections = bound->TrackSections;
    s.TrackSectionCount = bound->TrackSectionCount;
    s.Switches = bound->Switches;
    s.SwitchCount = bound->SwitchCount;
    s.Routes = bound->Routes;
    s.RouteCount = bound->RouteCount;
    s.TrackGroupCount = bound->TrackGroupCount;
    s.TrackGroups = bound->TrackGroups;
    // The lines that meet it lead onto its track again.
    FindLineEntrySections(state);
    return true;
}
