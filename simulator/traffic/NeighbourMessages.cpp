// What a neighbour dispatcher does with a message it receives: judge it against its own timetable entry,
// answer with acceptance or a refusal, and on acceptance stamp the entry, lock or free the line and adjust
// the train's delay.

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/network/ClockCompare.h"
#include "simulator/traffic/NeighbourSteps.h"
#include "simulator/traffic/NeighbourSupport.h"
#include "simulator/traffic/SimulatedCalls.h"
#include "simulator/traffic/Tick.h"
#include "simulator/traffic/TrainStep.h"

namespace {

const QString AlreadyOffered = QStringLiteral("Vlak už byl nabídnut.");
const QString OtherTrainOnLine = QStringLiteral("Jiný vlak na trati.");
const QString OfferedTooEarly = QStringLiteral("Vlak je nabízen předčasně.");
const QString NotYetAccepted = QStringLiteral("Vlak ještě nebyl přijat.");
const QString NotYetLeft = QStringLiteral("Vlak ještě neodjel ze stanice.");
const QString AlreadyNotified = QStringLiteral("Vlak už byl odhlášen.");
const QString PredictedAlready = QStringLiteral("Předvídaný odjezd už byl oznámen.");
const QString PredictedTooEarly = QStringLiteral("Předvídaný odjezd je dáván předčasně.");
const QString PredictedTooLate = QStringLiteral("Předvídaný odjezd je dáván pozdě.");
// A message about a train this station does not handle, or that reaches it from a side it has no line to.
const QString NotInTimetable = QStringLiteral("Vlak sem podle jízdního řádu nejede.");

// Whom an answer goes to: a station's or a block post's reply fields.
struct Answer {
    TReplyState* state = nullptr;
    QString* text = nullptr;

    void give(TReplyState value, const QString& reason = QString()) const {
        *state = value;
        *text = CutText(reason, ReplyTextCapacity);
    }
};

Answer answerTo(TStation& station) {
    return {&station.ReplyState, &station.ReplyText};
}

Answer answerTo(TBlockPost& post) {
    return {&post.ReplyState, &post.ReplyText};
}

// The message being judged at S, with everything the rules look at.
struct Judged {
    SimState& state;
    TickHost& host;
    int S;
    TStation& station;
    int entry;          // S's entry of the message's train
    TTimetableEntry& e; //
    int k;              // S's exit towards the party answered
    TLine& line;        // the line through that exit
    std::uint8_t& lock; // S's own lock flag of that line
    Answer answer;      // the party answered

    double now() const { return state.SimTime; }
    void logEntry() { LogEntryRow(state, host, S, entry); }
};

// The party a message of `kind` about entry e is answered to: where the train comes from, or, for an
// arrival notice, where it went.
int answeredStation(const TTimetableEntry& e, TMessageKind kind) {
    return kind == TMessageKind::ArrivalNotice ? e.ToStation : e.FromStation;
}

// The time test of an offer: in time no earlier than 5 to 7 minutes before the departure it names.
bool offerInTime(Judged& j, Ports& ports) {
    const int n = ports.random.Random(2);
    const double x = ports.random.RandomReal();
    return j.station.MsgTime - ((n + 1) * x + 5) / 1440.0 <= j.now();
}

void stampAcceptance(Judged& j) {
    j.e.AcceptanceGiven = j.now();
    j.e.NeighbourPredictedDeparture = j.station.MsgTime;
    j.e.DelayMinutes = int(MinuteNumber(j.station.MsgTime) - MinuteNumber(j.e.PrevDeparture));
    ReexamineWaitingRows(j.station, j.now());
    if (j.e.ToStation != 0)
        j.e.NextCheckTime = j.now();
    j.logEntry();
}

void judgeOfferWithoutPosts(Judged& j, Ports& ports) {
    if (j.lock != 0) {
        const bool seen =
            j.e.AcceptanceGiven != NoTime || j.e.ActualArrival != NoTime || j.e.ActualDeparture != NoTime;
        j.answer.give(TReplyState::Refused, seen ? AlreadyOffered : OtherTrainOnLine);
    } else if (j.e.AcceptanceGiven != NoTime) {
        j.answer.give(TReplyState::Refused, AlreadyOffered);
    } else if (!offerInTime(j, ports)) {
        j.answer.give(TReplyState::Refused, OfferedTooEarly);
    } else {
        j.lock = 1;
        stampAcceptance(j);
        j.answer.give(TReplyState::Accepted);
    }
}

// Over block posts an accepted offer is only answered; the stamps follow when the caller closes the call.
void judgeOfferOverPosts(Judged& j, Ports& ports) {
    bool conflict = false;
    if (j.line.AcceptedTrain != 0 && j.lock != 0) {
        if (const TTimetableEntry* a = EntryOfTrain(j.state, j.S, j.line.AcceptedTrain))
            conflict = j.e.FromStation == a->ToStation || j.e.ToStation == a->FromStation;
    }
    const int lastTowardsCaller = j.line.LastTrain[std::size_t(j.station.ExitSide[std::size_t(j.k)] % 2)];
    if (j.e.AcceptanceGiven != NoTime) {
        j.answer.give(TReplyState::Refused, AlreadyOffered);
    } else if (conflict || lastTowardsCaller != j.line.AcceptedTrain) {
        j.answer.give(TReplyState::Refused, OtherTrainOnLine);
    } else if (!offerInTime(j, ports)) {
        j.answer.give(TReplyState::Refused, OfferedTooEarly);
    } else {
        j.answer.give(TReplyState::Accepted);
        j.station.CallClosing = TCallClosing::WaitingForPosts;
    }
}

// Every post of the line has confirmed the accepted offer: the train is S's to take.
void closeAcceptedOffer(Judged& j) {
    j.station.CallClosing = TCallClosing::None;
    j.lock = 1;
    j.line.AcceptedTrain = j.station.MsgTrain;
    stampAcceptance(j);
}

// The arrival notice of a train that S sent: it must have been accepted, have left at least `minutes`
// ago and not been notified yet.
void judgeArrivalNotice(Judged& j, int minutes) {
    if (j.e.AcceptanceReceived == NoTime) {
        j.answer.give(TReplyState::Refused, NotYetAccepted);
    } else if (SimTimeBefore(j.now(), 0, minutes, 0, j.e.ActualDeparture)) {
        j.answer.give(TReplyState::Refused, NotYetLeft);
    } else if (j.e.ArrivalNoticeReceived != NoTime) {
        j.answer.give(TReplyState::Refused, AlreadyNotified);
    } else {
        j.lock = 0;
        j.e.ArrivalNoticeReceived = j.now();
        j.answer.give(TReplyState::Accepted);
        ReexamineWaitingRows(j.station, j.now());
    }
}

void judgePredictedDeparture(Judged& j, Ports& ports) {
    if (j.e.AcceptanceGiven != NoTime) {
        j.answer.give(TReplyState::AlreadyAnnounced, PredictedAlready);
        return;
    }
    const int s = ports.random.Random(59);
    const int n = ports.random.Random(2);
    const double said = j.station.MsgTime;
    if (SimTimeBefore(j.now(), 0, -(n + 5), -s, said)) {
        j.answer.give(TReplyState::Refused, PredictedTooEarly);
        return;
    }
    if (!SimTimeBefore(j.now(), 0, 1, 0, said)) {
        j.answer.give(TReplyState::Refused, PredictedTooLate);
        return;
    }
    j.e.AcceptanceGiven = j.now();
    j.e.AcceptanceGivenHidden = 1;
    j.e.NeighbourPredictedDeparture = said;
    j.e.DelayMinutes = int(MinuteNumber(said) - MinuteNumber(j.e.PrevDeparture));
    j.answer.give(TReplyState::Accepted);
    ReexamineWaitingRows(j.station, j.now());
    j.logEntry();
    // The line-block consent follows a little later, never after the announced departure and never
    // sooner than the short reaction time.
    double due = j.now() + (5 + ports.random.Random(59)) * OneSecond;
    const double reaction = (2 + ports.random.Random(5)) * OneSecond;
    if (due > said)
        due = said + reaction;
    if (due < j.now() + reaction)
        due = j.now() + reaction;
    const int caller = answeredStation(j.e, TMessageKind::PredictedDeparture);
    AddStationEvent(j.state, StationEventCode::GrantLineBlockConsent, j.k, caller, j.S, due);
}

void judgeDepartureNotice(Judged& j) {
    j.answer.give(TReplyState::Accepted);
    j.e.DelayMinutes = int(MinuteNumber(j.station.MsgTime) - MinuteNumber(j.e.PrevDeparture));
    j.e.DepartureNoticeReceived = j.station.MsgTime;
    ReexamineWaitingRows(j.station, j.now());
    if (j.e.ToStation != 0)
        j.e.NextCheckTime = j.now();
}

// The caller of S's current station call, where a message that cannot be judged is answered.
TStation* callerOf(SimState& state, TStation& station) {
    if (station.ActiveLink < 1 || station.ActiveLink > station.PhoneLinkCount ||
        station.ActiveLink > PhoneLinkCapacity)
        return nullptr;
    const int c = station.PhoneLinks[station.ActiveLink].Other;
    return state.StationRecords.valid(c) ? &state.StationRecords[c] : nullptr;
}

} // namespace

void EvaluateMessage(SimState& state, Ports& ports, TickHost& host, int S) {
    TStation& station = state.StationRecords[S];
    const TMessageKind kind = station.MsgKind;
    const int entry = FindEntryOfTrain(station.MsgTrain, station.EntryCount(), station.Entries);
    const int R = entry != 0 ? answeredStation(station.Entries[entry], kind) : 0;
    const int k = ExitTowards(station, R);
    TLine* line = ExitLineOf(state, S, k);
    if (entry == 0 || !state.StationRecords.valid(R) || line == nullptr) {
        // Nothing to judge by: the caller hears that the train does not run here.
        if (station.CallClosing == TCallClosing::PostsConfirmed)
            station.CallClosing = TCallClosing::None;
        else if (TStation* caller = callerOf(state, station))
            answerTo(*caller).give(TReplyState::Refused, NotInTimetable);
        station.MessageDelivered = 1;
        return;
    }
    Judged j{state,
             host,
             S,
             station,
             entry,
             station.Entries[entry],
             k,
             *line,
             *LineEndLock(state, S, k),
             answerTo(state.StationRecords[R])};
    if (kind == TMessageKind::Offer && station.CallClosing == TCallClosing::PostsConfirmed) {
        closeAcceptedOffer(j);
        return;
    }
    switch (kind) {
    case TMessageKind::Offer:
        if (line->BlockPostCount == 0)
            judgeOfferWithoutPosts(j, ports);
        else
            judgeOfferOverPosts(j, ports);
        break;
    case TMessageKind::ArrivalNotice:
        judgeArrivalNotice(j, 2);
        break;
    case TMessageKind::PredictedDeparture:
        judgePredictedDeparture(j, ports);
        break;
    case TMessageKind::DepartureNotice:
        judgeDepartureNotice(j);
        break;
    default:
        break;
    }
    station.MessageDelivered = 1;
}

void EvaluatePostArrivalNotice(SimState& state, TickHost& host, int S) {
    TStation& station = state.StationRecords[S];
    const int link = station.ActivePostLink;
    const int P = link <= PhoneLinkCapacity ? station.PostLinks[std::size_t(link)].Other : 0;
    if (!state.BlockPostRecords.valid(P)) {
        station.MessageDelivered = 1;
        return;
    }
    TBlockPost& post = state.BlockPostRecords[P];
    const int entry = FindEntryOfTrain(station.MsgTrain, station.EntryCount(), station.Entries);
    const int k = entry != 0 ? ExitTowards(station, station.Entries[entry].ToStation) : 0;
    TLine* line = ExitLineOf(state, S, k);
    if (line == nullptr) {
        answerTo(post).give(TReplyState::Refused, NotInTimetable);
    } else {
        Judged j{state,
                 host,
                 S,
                 station,
                 entry,
                 station.Entries[entry],
                 k,
                 *line,
                 *LineEndLock(state, S, k),
                 answerTo(post)};
        // The post reports a train that has passed it: one minute after the departure is enough.
        judgeArrivalNotice(j, 1);
    }
    station.MessageDelivered = 1;
}
