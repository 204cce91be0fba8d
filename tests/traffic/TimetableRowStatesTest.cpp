/*
 * Checks MarkDueTimetableRows on a timetable with a single entry. Each case builds a fresh OneRow,
 * sets the entry's plan times, actual arrival, received notice and delay, and sets the clock. It
 * then expects the call's result, TimetableChanged and the entry's RowState to agree on whether
 * the row has fallen due. A second test covers rows the call leaves as they are.
 */
#include "simulator/traffic/TimetableRowStates.h"
#include "simulator/app/SimState.h"

#include <gtest/gtest.h>

namespace {

// Ten o'clock as a simulation time; the cases shift it by multiples of OneMinute and OneHour.
constexpr double Ten = HoursMinutesSeconds(10, 0, 0);

// The displayed station with one live entry of train 1, which is at the station.
struct OneRow {
    SimState s;
    // Record arrays are indexed from 1: after allocate, each add fills the next index, so station
    // 1, live train 1 and entry 1 are the records station() and entry() return.
    OneRow() {
        s.StationRecords.allocate(2);
        s.StationRecords.add(TStation{});
        s.LiveTrains.allocate(2);
        TTrain train;
        // HeadStation 1 puts the train at the station; the skip cases clear it to make a train
        // that is nowhere.
        train.HeadStation = 1;
        s.LiveTrains.add(train);
        station().Entries.allocate(4);
        TTimetableEntry e;
        e.Train = 1;
        station().Entries.add(e);
        s.CurrentStation = 1;
    }
    TStation& station() { return s.StationRecords[1]; }
    TTimetableEntry& entry() { return station().Entries[1]; }
};

TEST(TimetableRowStates, RowsFallDueFiveMinutesAhead) {
    // Worked case: a 10:00 departure delayed 3 minutes is expected at 10:03. At 9:56 that is seven
    // minutes ahead and the row stays None; at 9:58 it is five minutes ahead and falls due.
    const struct {
        const char* name;
        double arrival;
        double departure;
        double actualArrival;
        double noticeReceived;
        int delay;
        double clock;
        bool due;
    } cases[] = {
        {"departure in six minutes", NoTime, Ten, NoTime, NoTime, 0, Ten - 6 * OneMinute, false},
        {"departure in five minutes", NoTime, Ten, NoTime, NoTime, 0, Ten - 5 * OneMinute, true},
        {"delay moves the departure", NoTime, Ten, NoTime, NoTime, 3, Ten - 4 * OneMinute, false},
        {"delayed departure due", NoTime, Ten, NoTime, NoTime, 3, Ten - 2 * OneMinute, true},
        {"arriving train not in yet", Ten - OneHour, Ten, NoTime, NoTime, 0, Ten, false},
        {"arriving train in", Ten - OneHour, Ten, Ten - OneHour, NoTime, 0, Ten - 5 * OneMinute, true},
        {"arrival announced", Ten, NoTime, NoTime, Ten - OneHour, 0, Ten - 5 * OneMinute, true},
        {"arrival announced, too early", Ten, NoTime, NoTime, Ten - OneHour, 0, Ten - 6 * OneMinute, false},
        {"arrival not announced", Ten, NoTime, NoTime, NoTime, 0, Ten, false},
        {"no departure, train in, past midnight", Ten, NoTime, Ten, NoTime, 0, 1.0 + OneHour, false},
        {"departure past midnight", NoTime, 1.0 + OneHour, NoTime, NoTime, 0, 1.0 + OneHour, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so no case sees a RowState or TimetableChanged left by
        // the one before.
        OneRow r;
        r.entry().PlanArrival = c.arrival;
        r.entry().PlanDeparture = c.departure;
        r.entry().ActualArrival = c.actualArrival;
        r.entry().DepartureNoticeReceived = c.noticeReceived;
        r.entry().DelayMinutes = c.delay;
        r.s.SimTime = c.clock;
        EXPECT_EQ(MarkDueTimetableRows(r.s), c.due);
        EXPECT_EQ(r.s.TimetableChanged, c.due);
        EXPECT_EQ(r.entry().RowState, c.due ? TRowState::Due : TRowState::None);
    }
}

TEST(TimetableRowStates, SkippedRowsKeepTheirState) {
    const struct {
        const char* name;
        TRowState rowState;
        Byte finished;
        int headStation;
        int headLine;
    } cases[] = {
        {"already due", TRowState::Due, 0, 1, 0},
        {"finished", TRowState::None, 1, 1, 0},
        {"train nowhere yet", TRowState::None, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneRow r;
        // The departure equals the clock, so without the skipping state the row would fall due.
        r.entry().PlanDeparture = Ten;
        r.entry().RowState = c.rowState;
        r.entry().Finished = c.finished;
        r.s.LiveTrains[1].HeadStation = c.headStation;
        r.s.LiveTrains[1].HeadLine = c.headLine;
        r.s.SimTime = Ten;
        EXPECT_FALSE(MarkDueTimetableRows(r.s));
        EXPECT_EQ(r.entry().RowState, c.rowState);
    }
    // HeadStation 0 alone is not nowhere: with HeadLine 3 the same row still falls due.
    OneRow onLine;
    onLine.entry().PlanDeparture = Ten;
    onLine.s.LiveTrains[1].HeadStation = 0;
    onLine.s.LiveTrains[1].HeadLine = 3;
    onLine.s.SimTime = Ten;
    EXPECT_TRUE(MarkDueTimetableRows(onLine.s)) << "a train on a line is somewhere";
}

} // namespace
