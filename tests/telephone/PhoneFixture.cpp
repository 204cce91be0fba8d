#include "telephone/PhoneFixture.h"

#include "simulator/network/LineRecords.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/telephone/TelephoneUpdate.h"

#include <gtest/gtest.h>

namespace {

TStation makeStation(const char* name, const char* v, const char* z, const char* shortName,
                     const char* dispatcher, bool man) {
    TStation st;
    st.Nazev = QString::fromUtf8(name);
    st.NazevV = QString::fromUtf8(v);
    st.NazevZ = QString::fromUtf8(z);
    st.ZkracenyNazev = QString::fromUtf8(shortName);
    st.Vypravci = QString::fromUtf8(dispatcher);
    st.VypravciMale = man ? 1 : 0;
    st.StationKind = TStationKind::Neighbour;
    st.Entries.allocate(EntryListCapacity);
    return st;
}

TStation neighbour(const char* name, const char* v, const char* z, const char* shortName,
                   const char* dispatcher, bool man, int line) {
    TStation st = makeStation(name, v, z, shortName, dispatcher, man);
    st.ExitCount = 1;
    st.ExitStation[1] = 1;
    st.ExitLine[1] = line;
    st.ExitSide[1] = 1;
    st.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, 1, 0, st.PhoneLinks));
    return st;
}

TBlockPost blockPost(const char* name, const char* v, const char* shortName, const char* keeper,
                     int location) {
    TBlockPost p;
    p.Line = 2;
    p.SideStation = {3, 1};
    p.Nazev = QString::fromUtf8(name);
    p.NazevV = QString::fromUtf8(v);
    p.ZkracenyNazev = QString::fromUtf8(shortName);
    p.Hlaskar = QString::fromUtf8(keeper);
    p.HlaskarMale = 1;
    p.Location = location;
    p.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, 3, 0, p.PhoneLinks));
    p.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, 1, p.PhoneLinkCount, p.PhoneLinks));
    return p;
}

} // namespace

PhoneFixture::PhoneFixture() {
    s.StationBuilt = true;
    s.FirstTick = false;
    s.CurrentStation = Ta;
    s.SimStartTime = HoursMinutesSeconds(9, 50, 0);
    s.SimTime = s.SimStartTime;

    s.StationRecords.allocate(MaxStations);
    TStation ta = makeStation("Tarnovec", "Tarnovci", "Tarnovce", "Tarnovec", "Novotný", true);
    ta.StationKind = TStationKind::Simulated;
    ta.ExitCount = 3;
    for (int k = 1; k <= 3; ++k) {
        ta.ExitStation[std::size_t(k)] = k + 1;
        ta.ExitLine[std::size_t(k)] = k;
        ta.ExitSide[std::size_t(k)] = 0;
        ta.PhoneLinkCount = std::uint8_t(AddPair(TLinkState::Idle, k + 1, ta.PhoneLinkCount, ta.PhoneLinks));
    }
    ta.PostLinkCount = std::uint8_t(AddPair(TLinkState::Idle, 1, 0, ta.PostLinks));
    ta.PostLinkCount = std::uint8_t(AddPair(TLinkState::Idle, 2, ta.PostLinkCount, ta.PostLinks));
    s.StationRecords.add(ta);
    s.StationRecords.add(neighbour("Alfa", "Alfě", "Alfy", "Alfa", "Dvořáková", false, 1));
    s.StationRecords.add(neighbour("Beta", "Betě", "Bety", "Beta", "Procházka", true, 2));
    TStation gama = neighbour("Gama", "Gamě", "Gamy", "Gama", "Kučera", true, 3);
    gama.UseZe = 1;
    gama.UseVe = 1;
    s.StationRecords.add(gama);

    s.LineRecords.allocate(MaxLines);
    for (int k = 1; k <= 3; ++k) {
        TLine l;
        l.EndStation = {k + 1, 1};
        l.Length = 5000;
        s.LineRecords.add(l);
    }
    line(2).BlockPostCount = 2;
    line(2).Posts[1] = 1;
    line(2).Posts[2] = 2;
    line(3).BlockKind = TBlockKind::LineBlock;

    s.BlockPostRecords.allocate(MaxBlockPosts);
    s.BlockPostRecords.add(blockPost("Pilínkov", "Pilínkově", "Pilínkov", "Pokorný", 2000));
    s.BlockPostRecords.add(blockPost("Ostrov", "Ostrově", "Ostrov", "Malá", 4000));
    post(2).HlaskarMale = 0;

    s.LiveTrains.allocate(MaxLiveTrains);
}

int PhoneFixture::addTrain(int number, int from, int to, double planArrival, double planDeparture) {
    TTrain t;
    t.TrainNumber = number;
    t.StartStation = from == 0 ? Ta : from;
    t.EndStation = to == 0 ? Ta : to;
    const int train = s.LiveTrains.add(t);
    NewTimetableEntry e;
    e.FromStation = from;
    e.ToStation = to;
    e.PlanArrival = planArrival;
    e.PlanDeparture = planDeparture;
    e.Train = train;
    e.TrainNumber = number;
    InitTimetableEntry(e, 1, ta().Entries);
    for (const int other : {from, to}) {
        if (other == 0)
            continue;
        NewTimetableEntry n;
        n.FromStation = other == to ? Ta : 0;
        n.ToStation = other == from ? Ta : 0;
        n.PlanArrival = other == to ? planArrival + 5 * OneMinute : NoTime;
        n.PlanDeparture = other == from ? planArrival - 5 * OneMinute : NoTime;
        n.Train = train;
        n.TrainNumber = number;
        InitTimetableEntry(n, 1, station(other).Entries);
    }
    ta().Entries[ta().EntryCount()].PrevDeparture = planArrival - 5 * OneMinute;
    return train;
}

TTimetableEntry& PhoneFixture::taEntry(int train) {
    return entryAt(Ta, train);
}

TTimetableEntry& PhoneFixture::entryAt(int st, int train) {
    return station(st).Entries[FindEntryOfTrain(train, station(st).Entries)];
}

void PhoneFixture::callStation(int link) {
    TratTelefon1Click(s, link);
    ASSERT_TRUE(Vyzvaneni1Click(s));
}

void PhoneFixture::farStationPicksUp(int st) {
    TStation& far = station(st);
    far.ActiveLink = std::uint8_t(FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, Ta));
    far.AnswerPending = 0;
    ta().PartnerAnswered = 1;
}

void PhoneFixture::postJoins(int p) {
    TStation& t = ta();
    ++t.PostAckCount;
    t.PostAcks[t.PostAckCount] = {TPostAckKind::PickedUp, p};
    ++t.PostAcksUnseen;
    post(p).ActiveLink = StationCallLink;
    post(p).AnswerPending = 0;
}

void PhoneFixture::lift() {
    update(); // the handset goes down as the far side answers
    ASSERT_TRUE(Sluchatko1Click(s));
}

void PhoneFixture::choose(const QString& kind, int trainNumber) {
    OutgoingCallForm& form = s.OutgoingCall;
    form.KindIndex = int(form.Kinds.indexOf(kind));
    ASSERT_GE(form.KindIndex, 0) << kind.toStdString();
    OutgoingKindChosen(s);
    form.TrainIndex = int(form.Trains.indexOf(QString::number(trainNumber)));
    ASSERT_GE(form.TrainIndex, 0) << trainNumber;
    OutgoingTrainChosen(s);
}

void PhoneFixture::send() {
    OutgoingCallPressed(s, world.ports);
    OutgoingTimer1Timer(s);
}

void PhoneFixture::farAnswers(int st, TReplyState replyState, const QString& reason) {
    ta().ReplyState = replyState;
    ta().ReplyText = reason;
    station(st).MessageDelivered = 1;
}

void PhoneFixture::postReplies(int p, TPostReplyState replyState) {
    TStation& t = ta();
    ++t.PostReplyCount;
    t.PostReplies[t.PostReplyCount] = {replyState, std::uint8_t(p)};
    t.PostRepliesChanged = 1;
    post(p).MessageDelivered = 1;
    if (replyState == TPostReplyState::Understood && t.ReplyState == TReplyState::Accepted)
        post(p).Listening = TListening::Understood;
}

void PhoneFixture::neighbourCalls(int st, TMessageKind kind, int train, double time) {
    TStation& far = station(st);
    const int toPlayer = FindPhoneLink(ta().PhoneLinks, ta().PhoneLinkCount, st);
    ta().PhoneLinks[std::size_t(toPlayer)].State = TLinkState::Ringing;
    far.MsgTrain = std::uint8_t(train);
    far.MsgTime = time;
    far.MsgKind = kind;
    far.PhoneLinks[1].State = TLinkState::Calling;
    far.ActiveLink = 1;
    far.CallActive = 1;
    update();
    ASSERT_TRUE(TratTelefon1Click(s, toPlayer));
}

void PhoneFixture::neighbourSpeaks(int st) {
    TStation& far = station(st);
    ta().MsgTrain = far.MsgTrain;
    ta().MsgTime = far.MsgTime;
    ta().MsgKind = far.MsgKind;
    far.MessageDelivered = 1;
    update();
}

void PhoneFixture::neighbourHangsUp(int st) {
    TStation& far = station(st);
    TStation& t = ta();
    t.PhoneLinks[t.ActiveLink].State = TLinkState::Idle;
    for (TStation* side : {&t, &far}) {
        side->MsgKind = TMessageKind::None;
        side->CallCoolDown = 3;
        side->ActiveLink = 0;
        side->CallActive = 0;
        side->MessageDelivered = 0;
        side->ReplyState = TReplyState::None;
        side->PartnerAnswered = 0;
    }
    far.PhoneLinks[1].State = TLinkState::Idle;
}

void PhoneFixture::update() {
    UpdateTelephone(s, host);
}
