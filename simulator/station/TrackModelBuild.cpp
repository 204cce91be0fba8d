/*
 * Builds the station's track model from built-in row tables: track sections, switches and routes
 * are each allocated to a fixed capacity and filled row by row, with each row's end references
 * turned into the link fields its record keeps. The Build functions must run before the matching
 * Register functions, which read record 1 and publish each array in the state's tables at slot 1.
 * ResetTrackToRest later clears the running flags of the same records and leaves their links as
 * built.
 */
#include "simulator/station/Rest.h"
#include "simulator/station/StationBuild.h"
#include "simulator/station/StationState.h"
#include "simulator/station/TrackAdders.h"

#include <string>

namespace {

// Stores an end of a section into the one link field its kind uses.
void SetSectionEnd(TTrackSection& section, int end, TrackElement beyond) {
    // Each end keeps separate link arrays per neighbour kind, so only the field matching the
    // neighbour's kind is written and the others keep their defaults; a None end writes nothing.
    switch (beyond.Kind) {
    case TrackElementKind::Section:
        section.NextSection[end] = beyond.Index;
        break;
    case TrackElementKind::Switch:
        // Switch indexes are narrowed to one byte in the section record.
        section.NextSwitch[end] = std::uint8_t(beyond.Index);
        break;
    case TrackElementKind::Line:
        section.Line[end] = beyond.Index;
        break;
    case TrackElementKind::None:
        break;
    }
}

// Stores an end of a switch (tip or a branch) into its section and switch link fields.
void SetSwitchEnd(std::uint8_t& section, std::uint8_t& sw, TrackElement beyond) {
    // A switch end stores only section or switch neighbours; Line and None ends leave both fields
    // untouched.
    if (beyond.Kind == TrackElementKind::Section)
        section = std::uint8_t(beyond.Index);
    else if (beyond.Kind == TrackElementKind::Switch)
        sw = std::uint8_t(beyond.Index);
}

bool LeadsOntoLine(const TrackSectionRow& row) {
    return row.End0.Kind == TrackElementKind::Line || row.End1.Kind == TrackElementKind::Line;
}

} // namespace

int AddTrackSection(RecordArray<TTrackSection>& sections, const TrackSectionRow& row,
                    SectionInitialState initialState) {
    TTrackSection section;
    section.Length = row.Length;
    section.Name = CutText(QString::fromUtf8(row.Name), TrackNameCapacity);
    SetSectionEnd(section, 0, row.End0);
    SetSectionEnd(section, 1, row.End1);
    section.Boundary = {std::uint8_t(row.Boundary[0]), std::uint8_t(row.Boundary[1])};
    section.HasSignal = std::uint8_t(row.HasSignal);
    // At most one initial flag is set, chosen by the state; any other state leaves the section
    // free.
    if (initialState == SectionInitialState::Occupied)
        section.Occupied = 1;
    else if (initialState == SectionInitialState::RouteLocked)
        section.RouteLocked = 1;
    else if (initialState == SectionInitialState::LeverLocked)
        section.LeverLocked = 1;
    // Returns the record index the array assigned, which callers use to patch the new record
    // afterwards.
    return sections.add(section);
}

int AddSwitch(RecordArray<TSwitch>& switches, const SwitchRow& row) {
    TSwitch sw;
    SetSwitchEnd(sw.TipSection, sw.TipSwitch, row.Tip);
    SetSwitchEnd(sw.BranchSection[0], sw.BranchSwitch[0], row.Branch0);
    SetSwitchEnd(sw.BranchSection[1], sw.BranchSwitch[1], row.Branch1);
    sw.FacingDirection = std::uint8_t(row.FacingDirection);
    sw.BranchLength = {std::uint8_t(row.BranchLength[0]), std::uint8_t(row.BranchLength[1])};
    sw.TipBoundary = std::uint8_t(row.Boundary[0]);
    sw.BranchBoundary = {std::uint8_t(row.Boundary[1]), std::uint8_t(row.Boundary[2])};
    sw.HasSignal = std::uint8_t(row.HasSignal);
    sw.CoupledSwitch = std::uint8_t(row.CoupledSwitch);
    sw.CoupledInverted = std::uint8_t(row.CoupledInverted);
    return switches.add(sw);
}

int AddRoute(RecordArray<TRoute>& routes, const RouteRow& row, RouteState state) {
    // A route holds at most RoutePairLimit switch pairs; a longer row throws instead of being cut
    // short.
    if (row.size() > std::size_t(RoutePairLimit))
        throw RecordIndexError("route with " + std::to_string(row.size()) + " switches, at most " +
                               std::to_string(RoutePairLimit));
    TRoute route;
    route.State = state;
    // Pairs are stored from slot 1 with the position shifted up by one: a row {switch 3, position
    // 0}, {switch 7, position 1} yields Pairs[1] = {3, 1}, Pairs[2] = {7, 2} and PairCount 2.
    for (std::size_t i = 0; i < row.size(); ++i)
        route.Pairs[i + 1] = {std::uint8_t(row[i].Switch), std::uint8_t(row[i].Position + 1)};
    route.PairCount = std::uint8_t(row.size());
    return routes.add(route);
}

void BuildTrackSections(StationState& state) {
    state.TrackSections.allocate(TrackSectionCapacity);
    for (const TrackSectionRow& row : BuiltinTrackSectionRows()) {
        // Sections are added with the default initial state; the route lock below is applied
        // afterwards through the returned index.
        const int added = AddTrackSection(state.TrackSections, row);
        // The exit sections stay locked until a timetable brings the lines they lead onto.
        if (LeadsOntoLine(row))
            state.TrackSections[added].RouteLocked = 1;
    }
}

void BuildSwitches(StationState& state) {
    state.Switches.allocate(SwitchCapacity);
    for (const SwitchRow& row : BuiltinSwitchRows())
        AddSwitch(state.Switches, row);
}

void RegisterTrackSectionsAndSwitches(StationState& state) {
    // Indexes record 1, so the sections and switches must already be built.
    state.TrackSections[1].TableNumber = 1;
    state.TrackSectionTable[1] = &state.TrackSections;
    state.Switches[1].TableNumber = 1;
    state.SwitchTable[1] = &state.Switches;
}

void BuildRoutes(StationState& state) {
    state.Routes.allocate(RouteCapacity);
    for (const RouteRow& row : BuiltinRouteRows())
        AddRoute(state.Routes, row);
}

void RegisterRoutes(StationState& state) {
    state.Routes[1].TableNumber = 1;
    state.RouteTable[1] = &state.Routes;
}

void ResetTrackToRest(StationState& state) {
    // Records are numbered from 1, so each loop runs up to count inclusive.
    for (int i = 1; i <= state.TrackSections.count(); ++i) {
        TTrackSection& section = state.TrackSections[i];
        // Clears occupancy, route and lever locks, end reservation and the kept-for-train lock,
        // leaving lengths and links as built.
        section.Occupied = section.RouteLocked = section.LeverLocked = section.EndReserved = 0;
        section.LockKeptForTrain = 0;
    }
    // Positions and running throws stay as they are.
    for (int i = 1; i <= state.Switches.count(); ++i) {
        TSwitch& sw = state.Switches[i];
        sw.Occupied = sw.RouteLocked = sw.LeverLocked = sw.LockKeptForTrain = sw.RunThrough = 0;
    }
    // Every route returns to Free whatever state it was built or left in.
    for (int i = 1; i <= state.Routes.count(); ++i)
        state.Routes[i].State = RouteState::Free;
}
