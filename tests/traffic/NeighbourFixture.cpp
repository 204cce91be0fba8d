/*
 * Builds the four-station network described in the header and gives tests short ways to add live
 * trains and timetable entries, to plant a telephone message at a station, and to run one pass of
 * the station logic. The constructor fixes the clock at 10:00:00 with Tarnovec displayed. Tests
 * then set up state with addTrain, addEntry and deliver, and act on it with runStations. deliver
 * writes both ends of a call, so the answered station and its caller agree on link, message kind,
 * train and time.
 */
#include "traffic/NeighbourFixture.h"

#include "simulator/traffic/DayBoxes.h"
#include "simulator/traffic/TickSteps.h"

#include <array>
#include <cmath>

NeighbourFixture::NeighbourFixture() {
    s.SimTime = HoursMinutesSeconds(10, 0, 0);
    s.CurrentStation = Tarnovec;

    net.station(QStringLiteral("Tarnovec"), TStationKind::Simulated);
    for (const char* name : {"A", "B", "C"})
        net.station(QString::fromLatin1(name));
    for (int k = Tarnovec; k <= C; ++k)
        station(k).Length = 400;
    // The order of this list sets line numbers 1 to 4 and the order of each station's links and
    // exits. Tests rely on it, for example A's exit 3 leading to C.
    const std::array<std::array<int, 2>, 4> ends{{{Tarnovec, A}, {A, B}, {B, C}, {A, C}}};
    for (const auto& [left, right] : ends) {
        net.line(left, right, 3000);
        net.phones(left, right);
    }
    line(4).BlockKind = TBlockKind::LineBlock;
    for (int location : {1000, 2000})
        net.postPhones(net.post(3, location));
}

int NeighbourFixture::addTrain(int number, int kind) {
    const int train = net.liveTrain(number, kind);
    s.LiveTrains[train].Active = 1;
    s.LiveTrains[train].HeadStation = -1;
    return train;
}

int NeighbourFixture::addEntry(int st, int train, int from, int to, double arrival, double departure) {
    TTimetableEntry& e = net.liveEntry(st, train, from, to, arrival, departure);
    // An entry stops only when both times are given; NoTime on either side makes it a pass-through
    // with StopHere 0.
    e.StopHere = arrival != NoTime && departure != NoTime ? 1 : 0;
    e.DwellSeconds = 60;
    // This is the station's count after appending, used as the new entry's position.
    return station(st).EntryCount();
}

TTimetableEntry& NeighbourFixture::entry(int st, int train) {
    return net.liveEntryOf(st, train);
}

TPhoneLink& NeighbourFixture::link(int S, int other) {
    TStation& x = station(S);
    return x.PhoneLinks[FindPhoneLink(x.PhoneLinks, x.PhoneLinkCount, other)];
}

void NeighbourFixture::deliver(int S, int caller, TMessageKind kind, int train, double time) {
    TStation& x = station(S);
    x.ActiveLink = std::uint8_t(FindPhoneLink(x.PhoneLinks, x.PhoneLinkCount, caller));
    // 0 leaves the message waiting for S, while the caller's side below is marked 1, already said.
    x.MessageDelivered = 0;
    x.MsgKind = kind;
    x.MsgTrain = std::uint8_t(train);
    x.MsgTime = time;
    TStation& c = station(caller);
    c.CallActive = 1;
    c.ActiveLink = std::uint8_t(FindPhoneLink(c.PhoneLinks, c.PhoneLinkCount, S));
    c.PartnerAnswered = 1;
    c.MessageDelivered = 1;
    c.MsgKind = kind;
    c.MsgTrain = std::uint8_t(train);
    c.MsgTime = time;
}

void NeighbourFixture::runStations() {
    // Day boxes are opened after the stations have acted, with the same ports and host.
    RunStations(s, world.ports, host);
    OpenDayBoxes(s, world.ports, host);
}

int RealDraw(double x) {
    // Scales x to RandomPort::RealSteps and rounds to the nearest step, so x = 0 gives 0 and x =
    // 0.5 gives half of RealSteps.
    return int(std::lround(x * RandomPort::RealSteps));
}
