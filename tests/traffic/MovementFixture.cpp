#include "traffic/MovementFixture.h"

#include "simulator/network/LineRecords.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelTables.h"
#include "simulator/traffic/TickSteps.h"

namespace {

void section(SimState& s, int length, const char* name, std::array<int, 2> next, std::array<int, 2> sw,
             std::array<int, 2> line) {
    TTrackSection t;
    t.Length = length;
    t.Name = QString::fromUtf8(name);
    t.NextSection = next;
    t.NextSwitch = {std::uint8_t(sw[0]), std::uint8_t(sw[1])};
    t.Line = line;
    t.Boundary = {1, 1};
    s.TrackSections.add(t);
}

void twoWaySwitch(SimState& s, int facing, int tip, int branch0, int branch1) {
    TSwitch w;
    w.FacingDirection = std::uint8_t(facing);
    w.TipSection = std::uint8_t(tip);
    w.BranchSection = {std::uint8_t(branch0), std::uint8_t(branch1)};
    w.WaySection = {std::uint8_t(tip), std::uint8_t(branch0), std::uint8_t(branch1)};
    w.BranchLength = {20, 20};
    w.BranchLengthCopy = {20, 20};
    w.TipBoundary = 1;
    w.BranchBoundary = {1, 1};
    s.Switches.add(w);
}

void lamp(SimState& s, int section, int direction, int stopDistance) {
    TPanelSignalLamp l;
    l.Section = std::uint8_t(section);
    l.Direction = std::uint8_t(direction);
    l.StopDistance = stopDistance;
    s.PanelSignalLamps.add(l);
}

void startButton(SimState& s, int section, int direction, std::vector<std::pair<int, int>> list, int group) {
    TRouteStartButton b;
    b.StartSection = std::uint8_t(section);
    b.Direction = std::uint8_t(direction);
    b.Group = std::uint8_t(group);
    for (const auto& [route, end] : list) {
        ++b.List1Count;
        b.RouteList1[b.List1Count] = std::uint8_t(route);
        b.EndList1[b.List1Count] = std::uint8_t(end);
    }
    s.RouteStartButtons.add(b);
}

void endButton(SimState& s, int section, int direction) {
    TRouteEndButton e;
    e.Section = std::uint8_t(section);
    e.Direction = std::uint8_t(direction);
    s.RouteEndButtons.add(e);
}

TStation neighbour(const char* name, int length, int other, int line, std::uint8_t side) {
    TStation st;
    st.Nazev = QString::fromUtf8(name);
    st.StationKind = TStationKind::Neighbour;
    st.Length = length;
    st.ExitCount = 1;
    st.ExitStation[1] = other;
    st.ExitLine[1] = line;
    st.ExitSide[1] = side;
    st.Entries.allocate(EntryListCapacity);
    return st;
}

} // namespace

MovementFixture::MovementFixture() {
    s.StationBuilt = true;
    s.FirstTick = false;
    s.ActivePanel = StationPanel::Dispatcher;
    s.CurrentStation = 1;
    s.SimStartTime = HoursMinutesSeconds(8, 0, 0);
    s.SimTime = s.SimStartTime;

    s.TrackSections.allocate(TrackSectionCapacity);
    section(s, 300, "E", {0, 0}, {0, 1}, {1, 0});
    section(s, 300, "1", {0, 0}, {1, 2}, {0, 0});
    section(s, 200, "2", {0, 0}, {1, 2}, {0, 0});
    section(s, 300, "X", {0, 0}, {2, 0}, {0, 2});
    s.Switches.allocate(SwitchCapacity);
    twoWaySwitch(s, 1, 1, 2, 3);
    twoWaySwitch(s, 0, 4, 2, 3);
    s.Routes.allocate(RouteCapacity);
    for (int r = 0; r < 4; ++r)
        s.Routes.add(TRoute{});

    s.PanelSignalLamps.allocate(100);
    lamp(s, 1, 1, 10);
    lamp(s, 2, 1, 0);
    lamp(s, 3, 1, 0);
    s.RouteStartButtons.allocate(50);
    startButton(s, 1, 1, {{1, 1}, {2, 2}}, 1);
    startButton(s, 2, 1, {{3, 3}}, 2);
    startButton(s, 3, 1, {{4, 3}}, 3);
    s.RouteEndButtons.allocate(100);
    endButton(s, 2, 0);
    endButton(s, 3, 0);
    endButton(s, 4, 0);
    s.GroupCancelButtons.allocate(25);
    for (int g = 0; g < 3; ++g)
        s.GroupCancelButtons.add(TGroupCancelButton{});
    s.Signals.allocate(SignalCapacity);
    s.ReleaseLevers.allocate(ReleaseLeverCapacity);
    s.ReleaseLampPairs.allocate(ReleaseLampPairCapacity);
    NewSignalBoxPanel(BuiltinSignalBoxPanelFields(s), 1, s.BuiltinSignalBoxPanel);

    s.StationRecords.allocate(MaxStations);
    TStation tarnovec;
    tarnovec.Nazev = QStringLiteral("Tarnovec");
    tarnovec.StationKind = TStationKind::Simulated;
    tarnovec.ExitCount = 2;
    tarnovec.ExitStation[1] = 2;
    tarnovec.ExitLine[1] = 1;
    tarnovec.ExitSide[1] = 0;
    tarnovec.ExitStation[2] = 3;
    tarnovec.ExitLine[2] = 2;
    tarnovec.ExitSide[2] = 1;
    tarnovec.SignalBoxCount = 1;
    tarnovec.SignalBoxPanels[1] = &s.BuiltinSignalBoxPanel;
    tarnovec.TrackGroupCount = 1;
    tarnovec.TrackGroups[1] = {0, 2, 3};
    tarnovec.Entries.allocate(EntryListCapacity);
    s.StationRecords.add(tarnovec);
    s.StationRecords.add(neighbour("Alfa", 400, 1, 1, 1));
    s.StationRecords.add(neighbour("Beta", 400, 1, 2, 1));

    s.LineRecords.allocate(MaxLines);
    TLine one;
    one.EndStation = {2, 1};
    one.Length = 1000;
    one.BlockPostCount = 1;
    one.Posts[1] = 1;
    one.EntrySection = {0, 1};
    s.LineRecords.add(one);
    TLine two;
    two.EndStation = {1, 3};
    two.Length = 1000;
    two.EntrySection = {4, 0};
    s.LineRecords.add(two);
    s.BlockPostRecords.allocate(MaxBlockPosts);
    TBlockPost post;
    post.Line = 1;
    post.Location = 500;
    post.SignalClear = {1, 1};
    s.BlockPostRecords.add(post);

    s.LiveTrains.allocate(MaxLiveTrains);
}

int MovementFixture::addTrain(int kind, int length, int speed) {
    TTrain t;
    t.Kind = std::uint8_t(kind);
    t.TrainLength = length;
    t.Speed = std::uint8_t(speed);
    t.TrainNumber = 1000 + s.LiveTrainCount() + 1;
    t.LastMoveTime = NoTime;
    t.Active = 1;
    t.Placed = 1;
    t.HeadNextPostPos = -1;
    t.RearNextPostPos = -1;
    t.PlaceTime = NoTime;
    t.CancelTime = NoTime;
    return s.LiveTrains.add(t);
}

TTimetableEntry& MovementFixture::addEntry(int station, int train, int from, int to) {
    TTimetableEntry e;
    e.Train = train;
    e.TrainNumber = s.LiveTrains[train].TrainNumber;
    e.FromStation = from;
    e.ToStation = to;
    e.TrackGroup = 1;
    e.StopHere = 1;
    e.DwellSeconds = 30;
    EntryList& list = s.StationRecords[station].Entries;
    return list[list.add(e)];
}

TTimetableEntry& MovementFixture::entry(int station, int train) {
    EntryList& list = s.StationRecords[station].Entries;
    return list[FindEntryOfTrain(train, list)];
}

void MovementFixture::putOnLine(int k, int line, int dir, int headPos) {
    TTrain& t = train(k);
    t.HeadStation = 0;
    t.RearStation = 0;
    t.HeadLine = line;
    t.RearLine = line;
    t.HeadDir = std::uint8_t(dir);
    t.RearDir = std::uint8_t(dir);
    t.HeadLinePos = headPos;
    t.RearLinePos = headPos - t.TrainLength;
    t.HeadNextPostPos = -1;
    t.RearNextPostPos = -1;
}

void MovementFixture::step(int k, double secondsAhead) {
    s.SimTime += secondsAhead * OneSecond;
    MoveTrain(s, world.ports, host, k);
}

void MovementFixture::setRoute(int route, int start, int end) {
    s.Routes[route].State = RouteState::Set;
    s.RouteStartButtons[start].State = ButtonState::Steady;
    s.RouteStartButtons[start].ChosenEnd1 = std::uint8_t(end);
    s.RouteEndButtons[end].State = ButtonState::Steady;
}
