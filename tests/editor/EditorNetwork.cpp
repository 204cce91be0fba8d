/*
 * Builds small networks on a SimState for the editor's tests. The constructor allocates every
 * record array at its full capacity and adds numbered stations through SmallNetwork. line() and
 * train() add to that network, and train() also makes its train the selected one. route() and
 * entry() read back whichever train is selected, so they see the last train made unless a test
 * changes SelectedTrain itself.
 */
#include "EditorNetwork.h"

EditorNetwork::EditorNetwork(int stations) {
    // Every array is allocated at its maximum, so the editor finds room for a new station, line,
    // post or train without reallocating.
    state.StationRecords.allocate(MaxStations);
    state.LineRecords.allocate(MaxLines);
    state.BlockPostRecords.allocate(MaxBlockPosts);
    state.TimetableTrains.allocate(MaxTimetableTrains);
    for (int i = 1; i <= stations; ++i) {
        // Station i gets the short name "S<i>", which line labels show as "S1-S2", and a dot at
        // (10·i, 10); station 3, for example, sits at (30, 10).
        TStation& s = state.StationRecords[net.station(QStringLiteral("Stanice %1").arg(i))];
        s.ZkracenyNazev = QStringLiteral("S%1").arg(i);
        s.Zkratka = QStringLiteral("s%1").arg(i);
        s.MapPos = QPoint(10 * i, 10);
    }
}

int EditorNetwork::line(int a, int b, int length) {
    return net.line(a, b, length);
}

int EditorNetwork::train(int kind, const std::vector<int>& route) {
    // The train number is 1000 plus the next timetable train count, so the first train made is
    // 1001.
    const int n = net.timetableTrain(1000 + state.TimetableTrainCount() + 1, kind);
    TTrain& t = state.TimetableTrains[n];
    t.StartStation = route.front();
    t.EndStation = route.back();
    for (std::size_t k = 0; k < route.size(); ++k) {
        // Each entry links to the previous and next station of the route, with 0 at either end. It
        // arrives at 10/24 of a day (10:00) and departs one minute (1/1440) later.
        TTimetableEntry& e =
            net.planEntry(route[k], n, k > 0 ? route[k - 1] : 0, k + 1 < route.size() ? route[k + 1] : 0,
                          10 / 24.0, 10 / 24.0 + 1 / 1440.0);
        e.StopHere = 1;
        e.DwellSeconds = 60;
    }
    state.SelectedTrain = n;
    return n;
}

std::vector<int> EditorNetwork::route() const {
    std::vector<int> stations;
    int s = state.TimetableTrains[state.SelectedTrain].StartStation;
    // Walks the ToStation links from the start station. It stops at station 0, at a station where
    // the train has no editor entry, or after 20 stations, so a chain of entries that loops still
    // ends.
    while (s != 0 && stations.size() < 20) {
        const int e = FindEditorEntry(state, state.SelectedTrain, s);
        if (e == 0)
            break;
        stations.push_back(s);
        s = state.StationRecords[s].PlanEntries[e].ToStation;
    }
    return stations;
}

const TTimetableEntry& EditorNetwork::entry(int station) const {
    return state.StationRecords[station].PlanEntries[FindEditorEntry(state, state.SelectedTrain, station)];
}
