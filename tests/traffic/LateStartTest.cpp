// The default day started later than its first trains, as a timetable file with a later start time starts
// it: no train is left out. Every train that should have been put onto its track by then is put there at
// the first tick, in the order of the help's table of placed trains, unless a train above it in that table
// already stands on the same track: then the placement question comes at once. The neighbours offer their
// first trains of the day at once, whatever the hour, with a departure half a minute ahead.

#include "traffic/DefaultDay.h"

#include "day/ScriptedDispatcher.h"

#include "PlacedTrainTable.h"
#include "common/TextUtils.h"
#include "simulator/reports/ListRows.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/traffic/Tick.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// The default timetable written with the start time `start` and loaded as "Načíst JŘ" loads a file.
void RestartAt(DefaultDay& day, double start) {
    SimState& s = day.s;
    const QByteArray bytes = WriteTimetable(s.TimetableName, start, s, s);
    ASSERT_EQ(LoadTimetableBytes(s, day.world.ports, bytes, false), TimetableLoadResult::Loaded);
    s.FirstTick = false;
    SelectSpeed(s, 50);
}

QString Question(int train, const QString& track) {
    return QStringLiteral("Není možno přistavit vlak %1 na %2. kolej, protože je obsazená nebo je na ni "
                          "postavena vlaková cesta. Co udělat:")
        .arg(train)
        .arg(track);
}

// A neighbour's call ringing at Tarnovec: its kind, train number and the time it names.
struct Ringing {
    TMessageKind kind;
    int train;
    double time;
};
std::map<QString, Ringing> CallsRinging(const SimState& s) {
    std::map<QString, Ringing> calls;
    const TStation& ta = s.StationRecords[Tarnovec];
    for (int l = 1; l <= ta.PhoneLinkCount; ++l) {
        const TPhoneLink& link = ta.PhoneLinks[std::size_t(l)];
        if (link.State != TLinkState::Ringing)
            continue;
        const TStation& caller = s.StationRecords[link.Other];
        calls[caller.Zkratka] = {caller.MsgKind, s.LiveTrains[caller.MsgTrain].TrainNumber, caller.MsgTime};
    }
    return calls;
}

} // namespace

TEST(LateStart, TrainsDueArePutOntoTheirTracksAtOnceAndATrainBehindAnotherAsks) {
    for (const int hour : {6, 15, 22}) {
        SCOPED_TRACE(hour);
        DefaultDay day;
        SimState& s = day.s;
        const double start = hour / 24.0 + 30 * OneMinute;
        RestartAt(day, start);
        const std::vector<PlacedTrainRow> rows = PlacedTrainRows(s, s);
        ASSERT_FALSE(rows.empty());
        // The calls ringing at once slow the clock to normal speed: ten seconds take a hundred ticks.
        for (int n = 0; n < 1000 && s.SimTime < start + 10 * OneSecond; ++n)
            SimulationTick(s, day.world.ports, day.host);

        QStringList asked;
        std::map<int, QString> standing; // track section -> the train put there
        for (const PlacedTrainRow& row : rows) {
            const int k = s.LiveTrainIndex[row.train];
            if (k == 0)
                continue; // does not run today
            const TTrain& t = s.LiveTrains[k];
            SCOPED_TRACE(row.name.toStdString());
            if (row.placeTime > start) {
                EXPECT_EQ(t.Placed, 0) << "not yet due";
                continue;
            }
            if (standing.count(row.section) != 0) {
                EXPECT_EQ(t.Placed, 0) << "its track holds " << standing[row.section].toStdString();
                EXPECT_TRUE(row.before.contains(standing[row.section])) << "the table names the train before";
                asked << Question(s.TimetableTrains[row.train].TrainNumber, row.track);
                continue;
            }
            standing[row.section] = row.name;
            EXPECT_EQ(t.Placed, 1);
            EXPECT_EQ(t.HeadSection, row.section);
            const TTimetableEntry& e = day.atTarnovec(k);
            EXPECT_EQ(e.RowState, TRowState::Standing) << "a red dot: it waits at its exit signal";
            // The list shows its planned departure alone: the late start gives it no delay figure.
            EXPECT_EQ(TimetableRowTexts(s, Tarnovec, FindStationEntry(s, k, Tarnovec), true).columns[6].text,
                      TimeToText(false, row.departure).trimmed());
        }
        QStringList questions;
        for (const auto& q : day.world.dialogs.trackQuestions)
            questions << q.text;
        EXPECT_EQ(questions, asked) << "the questions of the first tick, in the table's order";
        EXPECT_EQ(hour == 6, asked.isEmpty()) << "at 6:30 every train due stands on a track of its own";
        if (hour == 15) {
            // The help names the trains that may ask at 15:30: those with a train above them on their track.
            QStringList behind;
            for (const PlacedTrainRow& row : rows)
                if (row.placeTime <= start && !row.before.isEmpty())
                    behind << row.name;
            EXPECT_EQ(behind.join(u','),
                      QStringLiteral("Mn 83002,Mn 84002,Os 6812,Os 6318,Os 6356,Mn 84004"));
        }
    }
}

// The neighbours send the day's trains from its first ones, whatever the hour: at 6:30 and at 15:30 alike,
// Vesec announces Os 6351 (due to leave at 6:02) and Jeřmanice offers R 1141 (due at 6:14) at the first
// tick, each half a minute after the clock.
TEST(LateStart, NeighboursOfferTheirFirstTrainsAtOnceHalfAMinuteAhead) {
    for (const int hour : {6, 15}) {
        SCOPED_TRACE(hour);
        DefaultDay day;
        SimState& s = day.s;
        RestartAt(day, hour / 24.0 + 30 * OneMinute);
        SimulationTick(s, day.world.ports, day.host);
        const std::map<QString, Ringing> calls = CallsRinging(s);
        ASSERT_EQ(calls.size(), 2U);
        const Ringing& vt = calls.at(QStringLiteral("Vt"));
        const Ringing& jr = calls.at(QStringLiteral("Jř"));
        EXPECT_EQ(vt.kind, TMessageKind::PredictedDeparture);
        EXPECT_EQ(vt.train, 6351);
        EXPECT_EQ(jr.kind, TMessageKind::Offer);
        EXPECT_EQ(jr.train, 1141);
        for (const Ringing& call : {vt, jr})
            EXPECT_NEAR(call.time, s.SimTime + 30 * OneSecond, 0.5 * OneSecond);
    }
}

// From 6:30, Horní Růžodol and Mníšek hold their own late trains while the trains due to leave Tarnovec
// for them before (Os 6802 and Os 6701) still stand on their tracks: left there, ten minutes bring no
// call from either, while Vesec and Jeřmanice call at once.
TEST(LateStart, NeighboursWaitingForTarnovecsTrainDoNotCall) {
    DefaultDay day;
    SimState& s = day.s;
    const double start = HoursMinutesSeconds(6, 30, 0);
    RestartAt(day, start);
    std::set<QString> called;
    for (int n = 0; n < 20000 && s.SimTime < start + 10 * OneMinute; ++n) {
        SimulationTick(s, day.world.ports, day.host);
        for (const auto& [station, call] : CallsRinging(s))
            called.insert(station);
    }
    EXPECT_GE(s.SimTime, start + 10 * OneMinute);
    EXPECT_EQ(called, (std::set<QString>{QStringLiteral("Vt"), QStringLiteral("Jř")}));
    for (const int train : {6802, 6701}) {
        const int k = *day.trainsNumbered({train}).begin();
        EXPECT_EQ(s.LiveTrains[k].HeadStation, Tarnovec) << train << " still stands at Tarnovec";
    }
}

// A train that continues another takes over its lateness: from 6:30, with Os 6502 and the trains its set
// runs as after it worked by the scripted dispatcher, Os 6501 leaves Jeřmanice only after Os 6502 has come
// in there, and Os 6504, which continues Os 6501 at Tarnovec, shows in the timetable list its departure
// with the minutes it is late, counted from Os 6501's arrival and its preparation time.
// Os 6502 ends in Jeřmanice and goes on as Os 6501, which ends here and goes on as Os 6504. Each takes over
// as late as its predecessor's arrival and its preparation time make it, hundreds of minutes in a day
// started in the afternoon: Jeřmanice offers Os 6501 for then, not at once, and Os 6504 leaves here no
// earlier; the list shows the whole delay.
TEST(LateStart, ATrainContinuingALateOneTakesOverItsWholeLateness) {
    for (const auto& [hour, minute] : {std::pair{6, 30}, std::pair{16, 45}}) {
        SCOPED_TRACE(hour);
        DefaultDay day;
        SimState& s = day.s;
        RestartAt(day, HoursMinutesSeconds(hour, minute, 0));
        std::set<int> chain;
        for (int k = *day.trainsNumbered({6502}).begin(); k != 0; k = s.LiveTrains[k].ContinuesAs)
            chain.insert(k);
        LeaveOutOtherTrains(s, chain);
        ScriptedDispatcher dispatcher(s, day.world.ports, day.host, chain);
        const int os6502 = *day.trainsNumbered({6502}).begin();
        const int os6501 = *day.trainsNumbered({6501}).begin();
        const int os6504 = *day.trainsNumbered({6504}).begin();
        ASSERT_EQ(s.LiveTrains[os6501].ContinuesAs, os6504);
        const int jr = s.LiveTrains[os6502].EndStation;
        double offeredFor = NoTime;
        for (int n = 0; n < 40000 && s.LiveTrains[os6504].HeadSection == 0; ++n) {
            const TStation& j = s.StationRecords[jr];
            if (offeredFor == NoTime && j.CallActive != 0 && j.MsgTrain == os6501 &&
                j.MsgKind == TMessageKind::Offer)
                offeredFor = j.MsgTime;
            dispatcher.act();
            SimulationTick(s, day.world.ports, day.host);
        }
        const TTimetableEntry& atJr = s.StationRecords[jr].Entries[FindStationEntry(s, os6502, jr)];
        ASSERT_NE(atJr.ActualArrival, NoTime);
        const double readyAtJr = atJr.ActualArrival + s.LiveTrains[os6501].PrepTime;
        EXPECT_GE(offeredFor, readyAtJr - OneMinute) << "offered for when its train is ready, not at once";
        const TTimetableEntry& arrived = day.atTarnovec(os6501);
        const TTimetableEntry& leaves = day.atTarnovec(os6504);
        ASSERT_NE(arrived.ActualArrival, NoTime);
        const int late = int(std::nearbyint(
            (arrived.ActualArrival + s.LiveTrains[os6504].PrepTime - leaves.PlanDeparture) * 1440.0));
        // The help: from 16:45 Os 6504 is over seven hundred minutes late.
        EXPECT_GT(late, hour > 12 ? 700 : 90) << "the day's lateness, less what the turns take back";
        EXPECT_EQ(leaves.DelayMinutes, late);
        EXPECT_EQ(s.LiveTrains[os6504].Delay, late);
        const TimetableRow row = TimetableRowTexts(s, Tarnovec, FindStationEntry(s, os6504, Tarnovec), true);
        EXPECT_EQ(row.columns[6].text, QStringLiteral("5:30+%1").arg(late));
        // Its predecessor's row shows how late it left Jeřmanice: "Odj.sou.st." with its delay.
        const TimetableRow before =
            TimetableRowTexts(s, Tarnovec, FindStationEntry(s, os6501, Tarnovec), true);
        EXPECT_TRUE(before.columns[2].text.startsWith(QStringLiteral("5:00+")))
            << before.columns[2].text.toStdString();
        // Os 6504 leaves no earlier than its lateness says.
        for (int n = 0; n < 40000 && leaves.ActualDeparture == NoTime; ++n) {
            dispatcher.act();
            SimulationTick(s, day.world.ports, day.host);
        }
        ASSERT_NE(leaves.ActualDeparture, NoTime);
        EXPECT_GE(leaves.ActualDeparture, leaves.PlanDeparture + (late - 1) * OneMinute);
    }
}
