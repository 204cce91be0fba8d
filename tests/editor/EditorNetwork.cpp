#include "EditorNetwork.h"

EditorNetwork::EditorNetwork(int stations) {
    state.StationRecords.allocate(MaxStations);
    state.LineRecords.allocate(MaxLines);
    state.BlockPostRecords.allocate(MaxBlockPosts);
    state.TimetableTrains.allocate(MaxTimetableTrains);
    for (int i = 1; i <= stations; ++i) {
        NewStation s;
        s.Nazev = QStringLiteral("Stanice %1").arg(i);
        s.ZkracenyNazev = QStringLiteral("S%1").arg(i);
        s.Zkratka = QStringLiteral("s%1").arg(i);
        s.MapPos = QPoint(10 * i, 10);
        AddStation(state.StationRecords, s);
    }
}

int EditorNetwork::line(int a, int b, int length) {
    NewLine l;
    l.EndStation = {a, b};
    l.Length = length;
    const int n = AddLine(state.LineRecords, l);
    for (int end : {a, b}) {
        TStation& s = state.StationRecords[end];
        const auto k = std::size_t(++s.ExitCount);
        s.ExitStation[k] = end == a ? b : a;
        s.ExitLine[k] = n;
        s.ExitSide[k] = end == a ? 0 : 1;
    }
    return n;
}

int EditorNetwork::train(int kind, const std::vector<int>& route) {
    TTrain t;
    t.Kind = std::uint8_t(kind);
    t.TrainNumber = 1000 + state.TimetableTrainCount() + 1;
    t.StartStation = route.front();
    t.EndStation = route.back();
    const int n = state.TimetableTrains.add(t);
    for (std::size_t k = 0; k < route.size(); ++k) {
        NewTimetableEntry e;
        e.FromStation = k > 0 ? route[k - 1] : 0;
        e.ToStation = k + 1 < route.size() ? route[k + 1] : 0;
        e.PlanArrival = 10 / 24.0;
        e.PlanDeparture = 10 / 24.0 + 1 / 1440.0;
        e.Train = n;
        e.TrainNumber = t.TrainNumber;
        AddTimetableEntry(e, 60, 0, 0, {}, {}, state.StationRecords[route[k]].PlanEntries);
    }
    state.SelectedTrain = n;
    return n;
}

std::vector<int> EditorNetwork::route() const {
    std::vector<int> stations;
    int s = state.TimetableTrains[state.SelectedTrain].StartStation;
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
