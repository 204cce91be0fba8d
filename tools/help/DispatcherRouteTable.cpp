/*
 * Gathers the dispatcher panel's route-start places and their routes from the station's records,
 * for the help tables. DispatcherPlaces walks the emergency cancel buttons and sorts each one's
 * two starts into departure and entry by caption. It then fills in the line beyond the place, the
 * tracks of both end lists and whether any release lever names either start. DispatcherRouteRows
 * expands each place's departure start into one row per end, in list order. Each row stores an
 * index into the places vector, so rows are only meaningful together with the vector they were
 * built from. Records are read with 1-based numbers, and a start number of 0 means none.
 */
#include "DispatcherRouteTable.h"

#include "SignalBoxRouteTable.h"

#include "simulator/station/StationState.h"

#include <algorithm>

namespace {

// Any caption beginning "Odj" counts as a departure, so both "Odj" and "Odj." match. Every other
// caption counts as the entry start.
bool IsDeparture(const QString& caption) {
    return caption.startsWith(QStringLiteral("Odj"));
}

// The line beyond a start's boundary section, walked over sections in the start's direction; 0 for a
// start at a switch (a junction of two track groups) or where no line is reached.
int LineBeyond(const StationState& station, const TRouteStartButton& start) {
    // Direction 0 walks index 0 of Line and NextSection; any other direction walks index 1.
    const std::size_t d = start.Direction == 0 ? 0 : 1;
    int section = start.StartSection;
    // The walk ends on an invalid next section, or after count + 1 steps. That bound stops a chain
    // of NextSection that loops back from running forever, and such a chain gives 0.
    for (int steps = 0; station.TrackSections.valid(section) && steps <= station.TrackSections.count();
         ++steps) {
        if (const int line = station.TrackSections[section].Line[d]; line != 0)
            return line;
        section = station.TrackSections[section].NextSection[d];
    }
    return 0;
}

// Only list 1 is tested; any other list number reads list 2.
int ListCount(const TRouteStartButton& start, int list) {
    return list == 1 ? start.List1Count : start.List2Count;
}

// `i` indexes the end arrays as passed, and every caller here passes 1 up to the list's count.
int EndOf(const TRouteStartButton& start, int list, int i) {
    return (list == 1 ? start.EndList1 : start.EndList2)[std::size_t(i)];
}

int RouteOf(const TRouteStartButton& start, int list, int i) {
    return (list == 1 ? start.RouteList1 : start.RouteList2)[std::size_t(i)];
}

QString TrackOfEnd(const StationState& station, int end) {
    const int section = station.RouteEndButtons[end].Section;
    // An end whose section is not a valid record has an empty track name.
    return station.TrackSections.valid(section) ? station.TrackSections[section].Name : QString();
}

bool BoxWorks(const StationState& station, int start) {
    // A start counts as worked by the box if any release lever names it; with no levers the result
    // is false.
    for (int k = 1; k <= station.ReleaseLevers.count(); ++k)
        if (station.ReleaseLevers[k].StartButton == start)
            return true;
    return false;
}

// An end button after the first one at the same end of the same track is named by the panel's label
// that carries the track's name with more (the nearest of them); empty for the first one.
QString VariantCaption(const StationState& station, int end) {
    const TRouteEndButton& button = station.RouteEndButtons[end];
    bool second = false;
    // Only lower-numbered buttons are compared, so the lowest-numbered button at a section and
    // direction is the first and gets no caption. For example, of buttons 4 and 9 at the same
    // place, only 9 is captioned.
    for (int k = 1; k < end; ++k)
        if (station.RouteEndButtons[k].Section == button.Section &&
            station.RouteEndButtons[k].Direction == button.Direction)
            second = true;
    if (!second)
        return {};
    const QString track = TrackOfEnd(station, end);
    QString best;
    long bestDistance = -1;
    for (int k = 1; k <= station.DispatcherLabels.count(); ++k) {
        const TPanelLabel& label = station.DispatcherLabels[k];
        // For track "3", the label "3" is skipped and a label such as "3a" is a candidate.
        if (label.Text == track || !label.Text.contains(track))
            continue;
        const long dx = label.X - button.X;
        const long dy = label.Y - button.Y;
        // Squared distances are compared, with -1 meaning no candidate yet. A later label must be
        // strictly nearer, so the first of equally near labels wins, and no candidate leaves the
        // caption empty.
        if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = label.Text;
        }
    }
    return best;
}

} // namespace

std::vector<DispatcherPlace> DispatcherPlaces(const StationState& station) {
    std::vector<DispatcherPlace> places;
    for (int k = 1; k <= station.EmergencyCancelButtons.count(); ++k) {
        const TEmergencyCancelButton& cancel = station.EmergencyCancelButtons[k];
        DispatcherPlace place;
        // StartB is assigned after StartA, so if both have the same kind of caption, StartB's
        // number is the one kept.
        for (const int start : {int(cancel.StartA), int(cancel.StartB)}) {
            if (!station.RouteStartButtons.valid(start))
                continue;
            (IsDeparture(StartButtonCaption(station, start)) ? place.departureStart : place.entryStart) =
                start;
        }
        // A place whose departure field is still 0 is dropped, since the rows below read
        // everything from the departure start.
        if (place.departureStart == 0)
            continue;
        place.name = StartButtonPlace(station, place.departureStart);
        const TRouteStartButton& start = station.RouteStartButtons[place.departureStart];
        place.line = LineBeyond(station, start);
        // One name is added per end, duplicates included, so tracks[i] has exactly as many entries
        // as list i + 1 has ends.
        for (int list = 1; list <= 2; ++list)
            for (int i = 1; i <= ListCount(start, list); ++i)
                place.tracks[std::size_t(list - 1)] << TrackOfEnd(station, EndOf(start, list, i));
        place.signalBox = BoxWorks(station, place.departureStart) || BoxWorks(station, place.entryStart);
        places.push_back(place);
    }
    // Places beyond a line come before junction places, and each group is sorted by name. A stable
    // sort keeps emergency-cancel order for equal names.
    std::stable_sort(places.begin(), places.end(), [](const DispatcherPlace& a, const DispatcherPlace& b) {
        if ((a.line == 0) != (b.line == 0))
            return a.line != 0;
        return a.name < b.name;
    });
    return places;
}

std::vector<DispatcherRouteRow> DispatcherRouteRows(const StationState& station,
                                                    const std::vector<DispatcherPlace>& places) {
    std::vector<DispatcherRouteRow> rows;
    for (std::size_t p = 0; p < places.size(); ++p) {
        const TRouteStartButton& start = station.RouteStartButtons[places[p].departureStart];
        for (int list = 1; list <= 2; ++list)
            for (int i = 1; i <= ListCount(start, list); ++i) {
                DispatcherRouteRow row;
                // The row keeps the index p, which DispatcherRouteTable uses to group rows under a
                // heading per place.
                row.place = p;
                row.list = list;
                row.route = RouteOf(start, list, i);
                row.endButton = EndOf(start, list, i);
                row.endTrack = TrackOfEnd(station, row.endButton);
                // Any nonzero direction of the end button is taken as the track's left end.
                row.leftEnd = station.RouteEndButtons[row.endButton].Direction != 0;
                row.variant = VariantCaption(station, row.endButton);
                rows.push_back(row);
            }
    }
    return rows;
}

bool StartLeavesListTracks(const StationState& station, int start, int list) {
    const TRouteStartButton& s = station.RouteStartButtons[start];
    // An empty list gives false; otherwise the first end's direction decides for the whole list.
    if (ListCount(s, list) == 0)
        return false;
    // A same-direction end lies outside the route, behind the train: the train starts from its track.
    return station.RouteEndButtons[EndOf(s, list, 1)].Direction == s.Direction;
}
