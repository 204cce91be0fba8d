#include "traffic/NeighbourFixture.h"

#include "simulator/traffic/TickSteps.h"

#include <cmath>

namespace {

TStation makeStation(const char* name, TStationKind kind) {
    TStation st;
    st.Nazev = QString::fromUtf8(name);
    st.StationKind = kind;
    st.Length = 400;
    st.Entries.allocate(EntryListCapacity);
    return st;
}

void addExit(TStation& st, int other, int line, std::uint8_t side) {
    ++st.ExitCount;
    st.ExitStation[st.ExitCount] = other;
    st.ExitLine[st.ExitCount] = line;
    st.ExitSide[st.ExitCount] = side;
    st.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, other, st.PhoneLinkCount, st.PhoneLinks));
}

} // namespace

NeighbourFixture::NeighbourFixture() {
    s.StationRecords.allocate(10);
    s.LineRecords.allocate(10);
    s.BlockPostRecords.allocate(10);
    s.LiveTrains.allocate(50);
    s.SimTime = HoursMinutesSeconds(10, 0, 0);
    s.CurrentStation = Tarnovec;

    TStation t = makeStation("Tarnovec", TStationKind::Simulated);
    TStation a = makeStation("A", TStationKind::Neighbour);
    TStation b = makeStation("B", TStationKind::Neighbour);
    TStation c = makeStation("C", TStationKind::Neighbour);
    // Side: the direction in which a train leaving through the exit runs.
    addExit(t, A, 1, 1);
    addExit(a, Tarnovec, 1, 0);
    addExit(a, B, 2, 1);
    addExit(b, A, 2, 0);
    addExit(b, C, 3, 1);
    addExit(c, B, 3, 0);
    addExit(a, C, 4, 1);
    addExit(c, A, 4, 0);
    for (int p : {1, 2})
        b.PostLinkCount = std::uint8_t(AddPair(TLinkState::Idle, p, b.PostLinkCount, b.PostLinks));
    for (int p : {1, 2})
        c.PostLinkCount = std::uint8_t(AddPair(TLinkState::Idle, p, c.PostLinkCount, c.PostLinks));
    for (TStation* st : {&t, &a, &b, &c})
        s.StationRecords.add(*st);

    const std::array<std::array<int, 2>, 4> ends{{{Tarnovec, A}, {A, B}, {B, C}, {A, C}}};
    for (const auto& e : ends) {
        TLine l;
        l.EndStation = e;
        l.Length = 3000;
        s.LineRecords.add(l);
    }
    line(3).BlockPostCount = 2;
    line(3).Posts[1] = 1;
    line(3).Posts[2] = 2;
    line(4).BlockKind = TBlockKind::LineBlock;
    for (int p : {1, 2}) {
        TBlockPost bp;
        bp.Line = 3;
        bp.SideStation = {std::uint8_t(B), std::uint8_t(C)};
        bp.Location = 1000 * p;
        bp.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, B, bp.PhoneLinkCount, bp.PhoneLinks));
        bp.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, C, bp.PhoneLinkCount, bp.PhoneLinks));
        s.BlockPostRecords.add(bp);
    }
}

int NeighbourFixture::addTrain(int number, int kind) {
    TTrain t;
    t.TrainNumber = number;
    t.Kind = std::uint8_t(kind);
    t.Active = 1;
    t.HeadStation = -1;
    return s.LiveTrains.add(t);
}

int NeighbourFixture::addEntry(int st, int train, int from, int to, double arrival, double departure) {
    TTimetableEntry e;
    e.Train = train;
    e.TrainNumber = s.LiveTrains[train].TrainNumber;
    e.FromStation = from;
    e.ToStation = to;
    e.PlanArrival = arrival;
    e.PlanDeparture = departure;
    e.StopHere = arrival != NoTime && departure != NoTime ? 1 : 0;
    e.DwellSeconds = 60;
    return station(st).Entries.add(e);
}

TTimetableEntry& NeighbourFixture::entry(int st, int train) {
    TStation& x = station(st);
    return x.Entries[FindEntryOfTrain(train, x.EntryCount(), x.Entries)];
}

TPhoneLink& NeighbourFixture::link(int S, int other) {
    TStation& x = station(S);
    return x.PhoneLinks[FindPhoneLink(x.PhoneLinks, x.PhoneLinkCount, other)];
}

void NeighbourFixture::deliver(int S, int caller, TMessageKind kind, int train, double time) {
    TStation& x = station(S);
    x.ActiveLink = std::uint8_t(FindPhoneLink(x.PhoneLinks, x.PhoneLinkCount, caller));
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
    RunStations(s, world.ports, host);
}

int RealDraw(double x) {
    return int(std::lround(x * RandomPort::RealSteps));
}
