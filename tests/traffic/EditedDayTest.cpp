// Edits made in the editor mode in the middle of the default day, at moments that touch what the day is
// doing: leaving the editor mode ends what they took away, and the day's rules hold from the next tick on.

#include "simulator/traffic/EditedDay.h"
#include "day/SoakedDay.h"
#include "fakes/TarnovecAsNeighbour.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/LineEditRules.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/SpeedCommands.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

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
    // "Editovat JŘ" on, the edit, and off again, as the main window does it.
    void edit(const std::function<void()>& change) {
        StartEditorMode(s, [this] { PauseSimulation(s); });
        change();
        EndEditorMode(s, [this] { ResumeSimulation(s); });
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

// A block post put on line 2 while Horní Růžodol's offer over that line rings at Tarnovec (the line is
// free: the train is not yet accepted): the call goes on with the line as it is now, the new post joining
// it, and ends.
TEST(EditedDay, ABlockPostPutOnALineDuringACallOverItJoinsTheCall) {
    EditedDay d;
    const int horniRuzodol = 3;
    const TStation& h = d.s.StationRecords[horniRuzodol];
    ASSERT_TRUE(d.runUntil([&] {
        return h.CallActive != 0 && h.ActiveLink != 0 && h.MsgKind == TMessageKind::Offer &&
               h.PartnerAnswered == 0 && !d.s.IncomingCall.Open && !d.s.OutgoingCall.Open;
    }));
    int added = 0;
    d.edit([&] {
        added = AddEditorBlockPost(d.s).number;
        ASSERT_NE(added, 0);
        ASSERT_EQ(AssignBlockPostToLine(d.s, added, 2).refusal, QString());
    });
    EXPECT_EQ(d.s.BlockPostRecords[added].Engaged, TEngaged::StationCall);
    EXPECT_EQ(d.s.BlockPostRecords[added].EngagedBy, horniRuzodol);
    d.runOn();
}

// Whether every line still carries its trains since `since`: each line has brought a train to each of its
// ends where one was due, and every train of the day due at Tarnovec from an hour after it until 23:00
// has run through; what failed, or nothing.
std::string linesCarryTheirTrains(const SimState& s, double since) {
    std::string failed;
    for (int l = 1; l <= s.LineCount(); ++l) {
        const TLine& line = s.LineRecords[l];
        for (int d = 0; d < 2; ++d) {
            const TStation& to = s.StationRecords[line.EndStation[std::size_t(d)]];
            int due = 0;
            int came = 0;
            for (int k = 1; k <= to.EntryCount(); ++k) {
                const TTimetableEntry& e = to.Entries[k];
                if (e.FromStation != line.EndStation[std::size_t(1 - d)] ||
                    s.LiveTrains[e.Train].HeadStation < 0)
                    continue;
                due += e.PlanArrival != NoTime && e.PlanArrival > since + OneHour &&
                       e.PlanArrival < HoursMinutesSeconds(23, 0, 0);
                came += (e.ActualArrival != NoTime ? e.ActualArrival : e.ActualDeparture) > since &&
                        (e.ActualArrival != NoTime || e.ActualDeparture != NoTime);
            }
            if (due > 0 && came == 0)
                failed +=
                    "line " + std::to_string(l) + " brought no train to " + to.Nazev.toStdString() + "; ";
        }
    }
    const TStation& tarnovec = s.StationRecords[1];
    for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
        const TTimetableEntry& e = tarnovec.Entries[k];
        const double planned = e.PlanDeparture != NoTime ? e.PlanDeparture : e.PlanArrival;
        const double actual = e.PlanDeparture != NoTime ? e.ActualDeparture : e.ActualArrival;
        if (s.LiveTrains[e.Train].HeadStation >= 0 && planned > since + OneHour &&
            planned < HoursMinutesSeconds(23, 0, 0) && actual == NoTime)
            failed += "train " + std::to_string(s.LiveTrains[e.Train].TrainNumber) + " did not run; ";
    }
    return failed;
}

bool onTheLine(const SimState& s, int line) {
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        if (t.Active != 0 && t.HeadStation == 0 && t.HeadLine == line)
            return true;
    }
    return false;
}

// The edits that left a line dead until midnight, each made in a running day: while a train runs on the
// line the edit is refused and says why; once the line is free it goes in, or is refused because no day
// could run the line so, with the reason; either way the day goes on to midnight with every line carrying
// its trains.
const QString OneBlockPost =
    QStringLiteral("Na trati už je hláska Pilínkov. Vlaky se po trati hlásí jen přes jednu "
                   "hlásku, druhou nelze přiřadit.");

struct LineEdit {
    const char* id;
    const char* name; // what the edit does
    int line;
    std::function<QString(SimState&)> change;
    QString whileBusy; // a part of the refusal while a train runs on the line
    QString whenFree;  // the refusal once it is free; empty: the edit went in
};

const LineEdit LineEdits[] = {
    {"NewPostBesidePilinkov", "a new block post put on line 3 beside Pilínkov", 3,
     [](SimState& s) {
         const int post = s.BlockPostRecords[s.BlockPostCount()].Line == 0 ? s.BlockPostCount()
                                                                           : AddEditorBlockPost(s).number;
         return AssignBlockPostToLine(s, post, 3).refusal;
     },
     OneBlockPost, OneBlockPost},
    {"NewPostOnLine2", "a new block post put on line 2", 2,
     [](SimState& s) {
         const int post = s.BlockPostRecords[s.BlockPostCount()].Line == 0 ? s.BlockPostCount()
                                                                           : AddEditorBlockPost(s).number;
         return AssignBlockPostToLine(s, post, 2).refusal;
     },
     QStringLiteral("teď nelze měnit, jede po ní vlak"), QString()},
    {"Line3Shortened", "line 3 cut to 100 m, then to 4000 m", 3,
     [](SimState& s) {
         s.SelectedLine = 3;
         const QString refusal = EditorNumberRefusal(s, EditorNumber::LineLength, 100);
         StoreEditorNumber(s, EditorNumber::LineLength, 4000);
         return refusal + EditorNumberRefusal(s, EditorNumber::LineLength, 4000);
     },
     QStringLiteral("teď nelze měnit, jede po ní vlak"),
     QStringLiteral("Hláska Pilínkov leží 3800 m od začátku trati, trať musí být delší.")},
    {"Line1BlockEnds", "line 1's block ends set to 3 and 4", 1,
     [](SimState& s) {
         s.SelectedLine = 1;
         QString refusal;
         for (const auto& [field, value] :
              {std::pair{EditorNumber::LineBlockEnd0, 3}, std::pair{EditorNumber::LineBlockEnd1, 4}}) {
             refusal += EditorNumberRefusal(s, field, value);
             StoreEditorNumber(s, field, value);
         }
         return refusal;
     },
     QStringLiteral("teď nelze měnit, jede po ní vlak"),
     QStringLiteral("Stanice Tarnovec nemá na panelu poloautomatický blok číslo 4 k trati do stanice Vesec u "
                    "Tarnovce, k té vede její blok číslo 1.")},
    {"Line1Shortened", "line 1 cut to 50 m, then to 1000 m", 1,
     [](SimState& s) {
         s.SelectedLine = 1;
         const QString refusal = EditorNumberRefusal(s, EditorNumber::LineLength, 50);
         StoreEditorNumber(s, EditorNumber::LineLength, 1000);
         return refusal + EditorNumberRefusal(s, EditorNumber::LineLength, 1000);
     },
     QStringLiteral("teď nelze měnit, jede po ní vlak"),
     QStringLiteral("Po trati jezdí vlak Mn 83001 dlouhý 220 m, trať nemůže být kratší.")},
    {"Line1TelephoneBlock", "line 1 switched to the telephone block", 1,
     [](SimState& s) {
         s.SelectedLine = 1;
         const QString refusal = EditorNumberRefusal(s, EditorNumber::LineBlockKind, 0);
         StoreEditorNumber(s, EditorNumber::LineBlockKind, 0);
         return refusal;
     },
     QStringLiteral("teď nelze měnit, jede po ní vlak"), QString()},
};

void PrintTo(const LineEdit& edit, std::ostream* os) {
    *os << edit.name;
}

class EditsOfALine : public testing::TestWithParam<LineEdit> {};

TEST_P(EditsOfALine, LeaveItCarryingItsTrains) {
    const LineEdit& c = GetParam();
    EditedDay d;
    ASSERT_TRUE(
        d.runUntil([&] { return d.s.SimTime > HoursMinutesSeconds(8, 0, 0) && onTheLine(d.s, c.line); }));
    QString refusal;
    d.edit([&] { refusal = c.change(d.s); });
    EXPECT_TRUE(refusal.contains(c.whileBusy)) << refusal.toStdString();
    ASSERT_TRUE(d.runUntil([&] { return LineInUseRefusal(d.s, c.line).isEmpty(); }));
    const double editedAt = d.s.SimTime;
    d.edit([&] { refusal = c.change(d.s); });
    EXPECT_EQ(refusal.toStdString(), c.whenFree.toStdString());
    const std::string broken = d.day.runUntil(SoakedDay::EndTime);
    EXPECT_EQ(broken, "") << d.day.where();
    EXPECT_EQ(linesCarryTheirTrains(d.s, editedAt), "") << "edited at " << editedAt * 24;
}

// One test a day, so that the days run side by side.
INSTANTIATE_TEST_SUITE_P(EditedDay, EditsOfALine, testing::ValuesIn(LineEdits),
                         [](const testing::TestParamInfo<LineEdit>& info) {
                             return std::string(info.param.id);
                         });

// "Odstr. hl. z trati" is the one edit of a line that goes in while a train runs on it: Pilínkov taken off
// line 3 (7600 m from Jeřmanice to Tarnovec, the post at 3800 m) under a train on each side of it, each
// way. Leaving the editor mode ends what the post took part in, the train runs on without it, and the
// day goes on to midnight under its rules with every line carrying its trains.
struct PostUnderATrain {
    const char* id;
    const char* name;
    int towards; // the train's direction: 1 to Tarnovec, 0 to Jeřmanice
    bool passed; // the whole train beyond the post
};

const PostUnderATrain PostsUnderATrain[] = {
    {"ToTarnovecBeforeThePost", "a train to Tarnovec before the post", 1, false},
    {"ToTarnovecPastThePost", "a train to Tarnovec past the post", 1, true},
    {"ToJermaniceBeforeThePost", "a train to Jeřmanice before the post", 0, false},
    {"ToJermanicePastThePost", "a train to Jeřmanice past the post", 0, true},
};

void PrintTo(const PostUnderATrain& c, std::ostream* os) {
    *os << c.name;
}

// Whether a train of direction `towards` runs wholly on `line` on the given side of the post at `post`.
bool trainAtPost(const SimState& s, int line, int post, int towards, bool passed) {
    for (int k = 1; k <= s.LiveTrainCount(); ++k) {
        const TTrain& t = s.LiveTrains[k];
        if (t.Active == 0 || t.HeadStation != 0 || t.RearStation != 0 || t.HeadLine != line ||
            t.RearLine != line || t.HeadDir != towards)
            continue;
        const bool headBefore = towards == 1 ? t.HeadLinePos < post : t.HeadLinePos > post;
        const bool rearPast = towards == 1 ? t.RearLinePos > post : t.RearLinePos < post;
        if (passed ? rearPast : headBefore)
            return true;
    }
    return false;
}

class PostTakenOff : public testing::TestWithParam<PostUnderATrain> {};

TEST_P(PostTakenOff, UnderATrainLeavesTheLineCarryingItsTrains) {
    const PostUnderATrain& c = GetParam();
    EditedDay d;
    const int post = pilinkov(d.s);
    ASSERT_NE(post, 0);
    const int line = d.s.BlockPostRecords[post].Line;
    const int location = d.s.BlockPostRecords[post].Location;
    ASSERT_TRUE(d.runUntil([&] {
        return d.s.SimTime > HoursMinutesSeconds(6, 0, 0) &&
               trainAtPost(d.s, line, location, c.towards, c.passed);
    }));
    const double editedAt = d.s.SimTime;
    d.edit([&] {
        const TLine& l = d.s.LineRecords[line];
        for (int k = 1; k <= l.BlockPostCount; ++k) {
            if (l.Posts[std::size_t(k)] == post) {
                ASSERT_TRUE(RemoveBlockPostFromLine(d.s, line, k));
            }
        }
    });
    EXPECT_EQ(d.s.LineRecords[line].BlockPostCount, 0);
    EXPECT_EQ(d.s.BlockPostRecords[post].Line, 0);
    const std::string broken = d.day.runUntil(SoakedDay::EndTime);
    EXPECT_EQ(broken, "") << d.day.where();
    EXPECT_EQ(linesCarryTheirTrains(d.s, editedAt), "") << "edited at " << editedAt * 24;
}

INSTANTIATE_TEST_SUITE_P(EditedDay, PostTakenOff, testing::ValuesIn(PostsUnderATrain),
                         [](const testing::TestParamInfo<PostUnderATrain>& info) {
                             return std::string(info.param.id);
                         });

// "Uložit JŘ" and "Načíst JŘ" in the editor mode in the middle of the day: the edited timetable read again
// restarts the day on it, from its morning. Later that day the user pauses it and stays in the editor
// mode a second time: leaving keeps the user's pause, and once resumed the day runs to its end under the
// rules of the day's soak.
TEST(EditedDay, TheEditedTimetableReadAgainRestartsTheDayAndASecondStayFollows) {
    EditedDay d;
    ASSERT_TRUE(d.runUntil([&] {
        return d.s.SimTime > HoursMinutesSeconds(10, 0, 0) && !d.s.IncomingCall.Open &&
               !d.s.OutgoingCall.Open;
    }));
    bool reloaded = false;
    d.edit([&] {
        d.s.SelectedStation = 4;
        ASSERT_TRUE(StoreEditorNumber(d.s, EditorNumber::StationMapX, 70));
        const QString path = d.s.StartDirectory + QStringLiteral("/upraveny.sgv");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteTimetable(d.s.TimetableName, d.s.SimStartTime, d.s, d.s));
        file.close();
        d.day.world.files.openAnswer = path;
        reloaded = LoadTimetable(d.s, d.day.ports, true);
    });
    ASSERT_TRUE(reloaded);
    d.day.restartDay();
    EXPECT_LT(d.s.SimTime, HoursMinutesSeconds(4, 30, 0)) << "the day starts again";
    EXPECT_EQ(d.s.StationRecords[4].MapPos.x(), 70);

    ASSERT_TRUE(d.runUntil([&] {
        return d.s.SimTime > HoursMinutesSeconds(9, 0, 0) && !d.s.IncomingCall.Open && !d.s.OutgoingCall.Open;
    }));
    PauseSimulation(d.s);
    d.edit([] {});
    EXPECT_TRUE(d.s.Paused) << "the user's own pause stays";
    ResumeSimulation(d.s);
    EXPECT_EQ(d.day.runToTheEnd(), "") << d.day.where();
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

// The default timetable as an earlier editor saved it once "Typ st." 0 had been set on Tarnovec as a
// neighbour: Tarnovec of kind 0 without its track. Its day runs no train and keeps its rules; "Typ st." 0
// stored on Tarnovec as it is (no other value first) mends it within the program, and the timetable
// saved and opened again runs its morning past 7:00 at 50x without an error box.
TEST(EditedDay, ATimetableWithTarnovecOfKindZeroWithoutItsTrackRunsOnceTheEditorBindsIt) {
    const QByteArray kindZero = WithTarnovecWithoutItsTrack(defaultTimetable(), EditedDay().s);
    ASSERT_FALSE(kindZero.isEmpty());
    EditedDay d(kindZero);
    ASSERT_TRUE(d.day.loaded());
    EXPECT_EQ(d.s.LiveTrainCount(), 0);
    EXPECT_EQ(d.day.runUntil(HoursMinutesSeconds(6, 0, 0)), "") << d.day.where();

    d.s.StartDirectory = QStringLiteral(SIM_RUN_DIRECTORY); // where the default timetable lies
    d.edit([&] {
        d.s.SelectedStation = 1;
        ASSERT_EQ(d.s.StationRecords[1].StationKind, TStationKind::Simulated);
        ASSERT_TRUE(StoreEditorNumber(d.s, EditorNumber::StationKind, 0));
    });
    EXPECT_EQ(d.s.StationRecords[1].TrackSections, &d.s.TrackSections);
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
