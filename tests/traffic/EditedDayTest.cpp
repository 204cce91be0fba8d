// Edits made in the editor mode in the middle of the default day, at moments that touch what the day is
// doing: leaving the editor mode ends what they took away, and the day's rules hold from the next tick on.

#include "simulator/traffic/EditedDay.h"
#include "day/SoakedDay.h"
#include "fakes/TarnovecAsNeighbour.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray defaultTimetable() {
    QFile file(QStringLiteral(SIM_RUN_DIRECTORY) + u'/' + DefaultTimetableName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The day of a timetable under the good dispatcher at 50x, by default the default timetable's.
struct EditedDay {
    explicit EditedDay(const QByteArray& timetable = defaultTimetable()) : day(timetable, SoakInput{}) {}

    SoakedDay day;
    SimState& s = day.s;

    // Ticks until `moment` holds; false when the day ends first or a rule breaks.
    bool runUntil(const std::function<bool()>& moment) {
        while (s.SimTime < SoakedDay::EndTime && !s.AppClosing) {
            if (const std::string broken = day.tick(); !broken.empty()) {
                ADD_FAILURE() << day.where() << ": " << broken;
                return false;
            }
            if (moment())
                return true;
        }
        return false;
    }
    // "Editovat JŘ" on, the edit, and off again.
    void edit(const std::function<void()> change) {
        s.EditorMode = true;
        PauseSimulation(s);
        change();
        s.EditorMode = false;
        EndWhatEditsTookAway(s);
        ResumeSimulation(s);
    }
    // The next two hours keep the day's rules (a call nobody ends, a track occupied without a train and a
    // train standing without a reason all show within them).
    void runOn() {
        const std::string broken = day.runUntil(s.SimTime + 2 * OneHour);
        EXPECT_EQ(broken, "") << day.where();
    }
};

int pilinkov(const SimState& s) {
    for (int k = 1; k <= s.BlockPostCount(); ++k)
        if (s.BlockPostRecords[k].Zkratka == QStringLiteral("Pi"))
            return k;
    return 0;
}

// Pilínkov taken off its line while it is in a call: the call ends at both ends when the editor mode is
// left, and the post rests on no line.
TEST(EditedDay, ABlockPostTakenOffItsLineDuringItsCallLeavesTheCall) {
    EditedDay d;
    const int post = pilinkov(d.s);
    ASSERT_NE(post, 0);
    const TBlockPost& p = d.s.BlockPostRecords[post];
    ASSERT_TRUE(d.runUntil([&] { return p.InCall != 0 && p.ActiveLink != 0; }));
    const int line = p.Line;
    d.edit([&] {
        const TLine& l = d.s.LineRecords[line];
        for (int k = 1; k <= l.BlockPostCount; ++k) {
            if (l.Posts[std::size_t(k)] == post) {
                ASSERT_TRUE(RemoveBlockPostFromLine(d.s, line, k));
            }
        }
    });
    EXPECT_EQ(p.InCall, 0);
    EXPECT_EQ(p.ActiveLink, 0);
    EXPECT_EQ(p.Engaged, TEngaged::Free);
    d.runOn();
}

// A second block post put on line 3 while Jeřmanice's offer over that line rings at Tarnovec: the call goes
// on with the line as it is now, the new post joining it, and ends.
TEST(EditedDay, ABlockPostPutOnALineDuringACallOverItJoinsTheCall) {
    EditedDay d;
    const int jermanice = 4;
    const TStation& j = d.s.StationRecords[jermanice];
    ASSERT_TRUE(d.runUntil([&] {
        return j.CallActive != 0 && j.ActiveLink != 0 && j.MsgKind == TMessageKind::Offer &&
               j.PartnerAnswered == 0 && !d.s.IncomingCall.Open && !d.s.OutgoingCall.Open;
    }));
    int added = 0;
    d.edit([&] {
        added = AddEditorBlockPost(d.s).number;
        ASSERT_NE(added, 0);
        ASSERT_EQ(AssignBlockPostToLine(d.s, added, 3).number, added);
    });
    EXPECT_EQ(d.s.BlockPostRecords[added].Engaged, TEngaged::StationCall);
    EXPECT_EQ(d.s.BlockPostRecords[added].EngagedBy, jermanice);
    d.runOn();
}

// Line 3 from Jeřmanice shortened to 1000 m under a train coming into Tarnovec, its rear still on the line
// far beyond that: the rear stays on the line, at its new end, and comes in behind the head; no track
// stays occupied without a train.
TEST(EditedDay, ALineShortenedUnderATrainKeepsTheTrainOnIt) {
    EditedDay d;
    int train = 0;
    ASSERT_TRUE(d.runUntil([&] {
        for (int k = 1; k <= d.s.LiveTrainCount(); ++k) {
            const TTrain& t = d.s.LiveTrains[k];
            if (t.Active != 0 && t.HeadStation == 1 && t.RearLine == 3 && t.RearLinePos > 1500) {
                train = k;
                return true;
            }
        }
        return false;
    }));
    d.edit([&] {
        d.s.SelectedLine = 3;
        ASSERT_TRUE(StoreEditorNumber(d.s, EditorNumber::LineLength, 1000));
    });
    const TTrain& t = d.s.LiveTrains[train];
    EXPECT_EQ(t.RearLine, 3);
    EXPECT_EQ(t.RearLinePos, 1000);
    d.runOn();
}

// The default timetable saved by an earlier editor with Tarnovec as a neighbour of kind 1: its day runs
// no train and keeps its rules well past the hour at which a day that ran its trains would stop for good.
// "Typ st." 0 on Tarnovec mends it within the program, and the timetable saved and opened again runs its
// morning past 7:00 at 50x without an error box.
TEST(EditedDay, ATimetableWithTarnovecAsANeighbourRunsOnceTheEditorMakesItSimulatedAgain) {
    const QByteArray kindOne = WithTarnovecAsNeighbour(defaultTimetable(), EditedDay().s);
    ASSERT_FALSE(kindOne.isEmpty());
    EditedDay d(kindOne);
    ASSERT_TRUE(d.day.loaded());
    EXPECT_EQ(d.s.LiveTrainCount(), 0);
    const std::string quiet = d.day.runUntil(HoursMinutesSeconds(7, 30, 0));
    EXPECT_EQ(quiet, "") << d.day.where();
    EXPECT_TRUE(d.day.world.dialogs.shown.empty());

    d.s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY); // where the default timetable lies
    d.edit([&] {
        d.s.SelectedStation = 1;
        ASSERT_TRUE(StoreEditorNumber(d.s, EditorNumber::StationKind, 0));
    });
    d.runOn(); // the day goes on, without trains, until the timetable is opened again
    const QByteArray saved = WriteTimetable(d.s.TimetableName, d.s.SimStartTime, d.s, d.s);
    EXPECT_EQ(saved, defaultTimetable());

    EditedDay mended(saved);
    ASSERT_TRUE(mended.day.loaded());
    EXPECT_GT(mended.s.LiveTrainCount(), 150);
    const std::string broken = mended.day.runUntil(HoursMinutesSeconds(7, 5, 0));
    EXPECT_EQ(broken, "") << mended.day.where();
    EXPECT_GE(mended.s.SimTime, HoursMinutesSeconds(7, 5, 0));
    EXPECT_TRUE(mended.day.world.dialogs.shown.empty());
}

} // namespace
