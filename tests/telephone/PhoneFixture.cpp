#include "telephone/PhoneFixture.h"

#include "simulator/network/LineRecords.h"
#include "simulator/telephone/AnswerCalls.h"
#include "simulator/telephone/OutgoingCall.h"
#include "simulator/telephone/TelephoneKeys.h"
#include "simulator/telephone/TelephoneUpdate.h"

#include <gtest/gtest.h>

namespace {

// A station's or a block post's names and the dispatcher or signalman who answers there.
struct People {
    const char* name;
    // v and z are the forms the texts use after "v"/"ve" and "z"/"ze", as in "v Alfě" and "z
    // Alfy".
    const char* v;
    const char* z;
    const char* person;
    // man picks the masculine verb in answers, Rozuměl rather than Rozuměla.
    bool man;
};

// The names a station and a block post share; the short one is the name itself.
template <typename Record> void name(Record& record, const People& p) {
    record.Nazev = QString::fromUtf8(p.name);
    record.NazevV = QString::fromUtf8(p.v);
    record.NazevZ = QString::fromUtf8(p.z);
    record.ZkracenyNazev = record.Nazev;
}

// Every call of the fixture's trains stops for half a minute.
void stops(TTimetableEntry& e) {
    e.StopHere = 1;
    e.DwellSeconds = 30;
}

} // namespace

PhoneFixture::PhoneFixture() {
    s.StationBuilt = true;
    s.FirstTick = false;
    s.CurrentStation = Ta;
    s.SimStartTime = HoursMinutesSeconds(9, 50, 0);
    s.SimTime = s.SimStartTime;

    // The order of this table is the order of Ta, Alfa, Beta and Gama.
    const People stations[] = {
        {"Tarnovec", "Tarnovci", "Tarnovce", "Novotný", true},
        {"Alfa", "Alfě", "Alfy", "Dvořáková", false},
        {"Beta", "Betě", "Bety", "Procházka", true},
        {"Gama", "Gamě", "Gamy", "Kučera", true},
    };
    for (const People& p : stations) {
        TStation& st = station(net.station(QString()));
        name(st, p);
        st.Vypravci = QString::fromUtf8(p.person);
        st.VypravciMale = p.man ? 1 : 0;
    }
    ta().StationKind = TStationKind::Simulated;
    // Gama's texts use "ve" and "ze", as in "ve Gamě" and "ze Gamy".
    station(Gama).UseZe = 1;
    station(Gama).UseVe = 1;
    // Lines and phone links are made in the order Alfa, Beta, Gama, which is the order of the
    // header's link numbers 1 to 3.
    for (const int neighbour : {Alfa, Beta, Gama}) {
        net.line(neighbour, Ta, 5000);
        net.phones(Ta, neighbour);
    }
    // The line to Gama becomes a line block, which changes the kinds offered on Gama's calls.
    line(3).BlockKind = TBlockKind::LineBlock;

    // Both posts sit on Beta's line, at 2000 and 4000; the second one, Ostrov, is the nearer to
    // Tarnovec.
    const struct {
        People keeper;
        int location;
    } posts[] = {
        {{"Pilínkov", "Pilínkově", "", "Pokorný", true}, 2000},
        {{"Ostrov", "Ostrově", "", "Malá", false}, 4000},
    };
    for (const auto& [keeper, location] : posts) {
        const int k = net.post(2, location);
        name(post(k), keeper);
        post(k).Hlaskar = QString::fromUtf8(keeper.person);
        post(k).HlaskarMale = keeper.man ? 1 : 0;
        net.postPhones(k);
    }
}

int PhoneFixture::addTrain(int number, int from, int to, double planArrival, double planDeparture) {
    const int train = net.liveTrain(number);
    // A from or to of 0 means Tarnovec itself for the live train's ends, but means no neighbour on
    // the Tarnovec entry.
    s.LiveTrains[train].StartStation = from == 0 ? Ta : from;
    s.LiveTrains[train].EndStation = to == 0 ? Ta : to;
    stops(net.liveEntry(Ta, train, from, to, planArrival, planDeparture));
    // Each neighbour gets an entry pointing back to Tarnovec. The origin departs 5 minutes before
    // Tarnovec's arrival and the destination is reached 5 minutes after it; for example, 1141 from
    // Alfa due at 10:05 gives Alfa a 10:00 departure.
    for (const int other : {from, to}) {
        if (other == 0)
            continue;
        TTimetableEntry& n = net.liveEntry(other, train, other == to ? Ta : 0, other == from ? Ta : 0,
                                           other == to ? planArrival + 5 * OneMinute : NoTime,
                                           other == from ? planArrival - 5 * OneMinute : NoTime);
        stops(n);
    }
    // PrevDeparture equals the origin's departure, 10:00 in that example; tests that need another
    // value overwrite it.
    taEntry(train).PrevDeparture = planArrival - 5 * OneMinute;
    return train;
}

TTimetableEntry& PhoneFixture::taEntry(int train) {
    return entryAt(Ta, train);
}

TTimetableEntry& PhoneFixture::entryAt(int st, int train) {
    return net.liveEntryOf(st, train);
}

void PhoneFixture::callStation(int link) {
    PressLineKey(s, link);
    // The line key's result is not checked, but the ringing key must place the call.
    ASSERT_TRUE(PressRingKey(s));
}

void PhoneFixture::farStationPicksUp(int st) {
    TStation& far = station(st);
    // The far side's active link becomes its link to Tarnovec, and Tarnovec's PartnerAnswered
    // tells the next update that the call was picked up.
    far.ActiveLink = std::uint8_t(FindPhoneLink(far.PhoneLinks, far.PhoneLinkCount, Ta));
    far.AnswerPending = 0;
    ta().PartnerAnswered = 1;
}

void PhoneFixture::postJoins(int p) {
    TStation& t = ta();
    // The count is raised before writing, so entries start at index 1; PostAcksUnseen makes the
    // next update read the new entry.
    ++t.PostAckCount;
    t.PostAcks[t.PostAckCount] = {TPostAckKind::PickedUp, p};
    ++t.PostAcksUnseen;
    post(p).ActiveLink = StationCallLink;
    post(p).AnswerPending = 0;
}

void PhoneFixture::lift() {
    update(); // the handset goes down as the far side answers
    ASSERT_TRUE(LiftHandset(s));
}

void PhoneFixture::choose(const QString& kind, int trainNumber) {
    OutgoingCallForm& form = s.OutgoingCall;
    form.KindIndex = int(form.Kinds.indexOf(kind));
    // An ASSERT here ends only the helper, so a missing kind or train leaves the test running on a
    // stale form.
    ASSERT_GE(form.KindIndex, 0) << kind.toStdString();
    OutgoingKindChosen(s);
    form.TrainIndex = int(form.Trains.indexOf(QString::number(trainNumber)));
    ASSERT_GE(form.TrainIndex, 0) << trainNumber;
    OutgoingTrainChosen(s);
}

void PhoneFixture::send() {
    OutgoingCallPressed(s, world.ports);
    // The press and the timer's poll happen in one step, which works where speech is idle at once.
    SendSpokenMessage(s);
}

void PhoneFixture::farAnswers(int st, TReplyState replyState, const QString& reason) {
    // Writes the reply where the player's side reads it and marks the message as delivered at the
    // far station.
    ta().ReplyState = replyState;
    ta().ReplyText = reason;
    station(st).MessageDelivered = 1;
}

void PhoneFixture::postReplies(int p, TPostReplyState replyState) {
    TStation& t = ta();
    ++t.PostReplyCount;
    // Same 1-based append as postJoins.
    t.PostReplies[t.PostReplyCount] = {replyState, std::uint8_t(p)};
    t.PostRepliesChanged = 1;
    post(p).MessageDelivered = 1;
    // An Understood reply sets the post to listening Understood only when the station has
    // accepted.
    if (replyState == TPostReplyState::Understood && t.ReplyState == TReplyState::Accepted)
        post(p).Listening = TListening::Understood;
}

void PhoneFixture::neighbourCalls(int st, TMessageKind kind, int train, double time) {
    TStation& far = station(st);
    // Tarnovec's link to the caller rings and the caller's link 1, its link to Tarnovec, calls.
    // The update then lets the line key answer.
    const int toPlayer = FindPhoneLink(ta().PhoneLinks, ta().PhoneLinkCount, st);
    ta().PhoneLinks[std::size_t(toPlayer)].State = TLinkState::Ringing;
    far.MsgTrain = std::uint8_t(train);
    far.MsgTime = time;
    far.MsgKind = kind;
    far.PhoneLinks[1].State = TLinkState::Calling;
    far.ActiveLink = 1;
    far.CallActive = 1;
    update();
    ASSERT_TRUE(PressLineKey(s, toPlayer));
}

void PhoneFixture::neighbourSpeaks(int st) {
    TStation& far = station(st);
    ta().MsgTrain = far.MsgTrain;
    ta().MsgTime = far.MsgTime;
    ta().MsgKind = far.MsgKind;
    // Copying the message to Tarnovec and setting MessageDelivered lets the next update show the
    // caller's words and answers.
    far.MessageDelivered = 1;
    update();
}

void PhoneFixture::neighbourHangsUp(int st) {
    TStation& far = station(st);
    TStation& t = ta();
    // This must run before the loop, which zeroes ActiveLink.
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
