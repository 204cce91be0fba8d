/*
 * Builds the small station the header draws and gives tests helpers to place and move trains by
 * hand. The constructor adds sections, switches, routes, lamps and buttons in the order their
 * header numbers give, then builds the signal box panel and, through net, the stations, lines and
 * post. The helpers write train, entry and route records straight into s, and step advances the
 * clock before moving one train.
 */
#include "traffic/MovementFixture.h"

#include "simulator/network/LineRecords.h"
#include "simulator/station/DispatcherPanelModel.h"
#include "simulator/station/PanelTables.h"
#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/TickSteps.h"

namespace {

// sw and line name the switch and the line at each end, with 0 for none. Boundary {1,1} makes each
// section a circuit of its own.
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

// List1Count is incremented before each write, so the lists fill from index 1. For example,
// {{1,1},{2,2}} gives count 2, routes 1 and 2, and ends 1 and 2.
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
    // These are empty routes for the four route numbers the start buttons list.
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
    // This is built only after the tables above are filled.
    NewSignalBoxPanel(BuiltinSignalBoxPanelFields(s), 1, s.BuiltinSignalBoxPanel);

    const int tarnovec = net.station(QStringLiteral("Tarnovec"), TStationKind::Simulated);
    for (const char* name : {"Alfa", "Beta"})
        station(net.station(QString::fromLatin1(name))).Length = 400;
    TStation& t = station(tarnovec);
    t.SignalBoxCount = 1;
    t.SignalBoxPanels[1] = &s.BuiltinSignalBoxPanel;
    t.TrackGroupCount = 1;
    t.TrackGroups[1] = {0, 2, 3};
    const int one = net.line(2, tarnovec, 1000);
    line(one).EntrySection = {0, 1};
    const int two = net.line(tarnovec, 3, 1000);
    line(two).EntrySection = {4, 0};
    post(net.post(one, 500)).SignalClear = {1, 1};
}

void MovementFixture::linkTelephones() {
    net.phones(1, 2);
    net.phones(1, 3);
    net.postPhones(1);
}

int MovementFixture::addTrain(int kind, int length, int speed) {
    // The train number is 1000 plus the new count, and the returned index is that count.
    TTrain& t = train(net.liveTrain(1000 + s.LiveTrainCount() + 1, kind));
    t.TrainLength = length;
    t.Speed = std::uint8_t(speed);
    t.LastMoveTime = NoTime;
    t.Active = 1;
    t.Placed = 1;
    t.HeadNextPostPos = -1;
    t.RearNextPostPos = -1;
    t.PlaceTime = NoTime;
    t.CancelTime = NoTime;
    return s.LiveTrainCount();
}

int MovementFixture::addContinuation(int kind, int length, int speed, int station) {
    const int c = addTrain(kind, length, speed);
    TTrain& t = train(c);
    t.CreationType = TCreationType::Continuing;
    t.StartStation = station;
    t.HeadStation = 0;
    t.RearStation = 0;
    t.Active = 0;
    t.Placed = 0;
    return c;
}

TTimetableEntry& MovementFixture::addEntry(int station, int train, int from, int to) {
    TTimetableEntry& e = net.liveEntry(station, train, from, to);
    // Every entry stops for 30 s in track group 1, the tracks' group set in the constructor.
    e.TrackGroup = 1;
    e.StopHere = 1;
    e.DwellSeconds = 30;
    return e;
}

TTimetableEntry& MovementFixture::entry(int station, int train) {
    return net.liveEntryOf(station, train);
}

void MovementFixture::putOnLine(int k, int line, int dir, int headPos) {
    TTrain& t = train(k);
    // Both station fields are cleared so the train stands on the line alone. For example, head 500
    // with length 100 puts the rear at 400.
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
    // The clock moves first so that the move covers the advanced time.
    s.SimTime += secondsAhead * OneSecond;
    MoveTrain(s, world.ports, host, k);
    OpenDayBoxes(s, world.ports, host);
}

void MovementFixture::setRoute(int route, int start, int end) {
    // Only the route and button states change, and the switches and sections stay as they are.
    s.Routes[route].State = RouteState::Set;
    s.RouteStartButtons[start].State = ButtonState::Steady;
    s.RouteStartButtons[start].ChosenEnd1 = std::uint8_t(end);
    s.RouteEndButtons[end].State = ButtonState::Steady;
}
