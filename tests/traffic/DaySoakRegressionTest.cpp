// Days of the day's soak (fuzz/DaySoak.cpp) that once broke its rules, replayed from their inputs
// (kept in fuzz/corpus/day/, where the soak replays them whole) to well past the moment they broke.

#include "day/SoakedDay.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/LineEditRules.h"
#include "simulator/interlocking/RouteLookups.h"
#include "simulator/network/EventQueues.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/EditedDay.h"
#include "simulator/traffic/SpeedCommands.h"
#include "simulator/traffic/TrainStep.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

QByteArray defaultTimetable() {
    QFile file(QStringLiteral(SIM_RUN_DIRECTORY) + u'/' + DefaultTimetableName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Train `number`'s row at Tarnovec.
const TTimetableEntry* rowAtTarnovec(const SoakedDay& day, int number) {
    const TStation& tarnovec = day.s.StationRecords[day.s.CurrentStation];
    for (int k = 1; k <= tarnovec.EntryCount(); ++k)
        if (tarnovec.Entries[k].TrainNumber == number)
            return &tarnovec.Entries[k];
    return nullptr;
}

// The trains due at Tarnovec before the last one due that never ran through it, but for `except`.
std::vector<int> notRun(const SoakedDay& day, const std::set<int>& except) {
    std::vector<int> numbers;
    const TStation& tarnovec = day.s.StationRecords[day.s.CurrentStation];
    for (int k = 1; k <= tarnovec.EntryCount(); ++k) {
        const TTimetableEntry& e = tarnovec.Entries[k];
        const bool departs = e.PlanDeparture != NoTime;
        if (day.s.LiveTrains[e.Train].HeadStation >= 0 && except.count(e.TrainNumber) == 0 &&
            (departs ? e.PlanDeparture : e.PlanArrival) < SoakedDay::LastDueTime &&
            (departs ? e.ActualDeparture : e.ActualArrival) == NoTime)
            numbers.push_back(e.TrainNumber);
    }
    return numbers;
}

// Seed 923926401 at 50x, an emergency cancel now and then: an exit route was cancelled while the train's
// head ran on it, another route turned a switch in front of the train, and the section the train had
// come from stayed occupied from 6:11 on.
TEST(DaySoakRegression, ARouteIsNotCancelledUnderATrainThatRunsOnIt) {
    const std::vector<std::uint8_t> bytes{0x37, 0x11, 0xff, 0x81, 0x05, 0xc8, 0x36, 0x91, 0xff, 0xc2, 0xfa};
    SoakInput input = ReadSoakInput(bytes.data(), bytes.size());
    input.behaviour.sentUnaccepted = 0; // a train sent unaccepted may end the day before 7:00, as it may
    SoakedDay day(defaultTimetable(), input);
    ASSERT_TRUE(day.loaded());
    const std::string broken = day.runUntil(HoursMinutesSeconds(7, 0, 0));
    EXPECT_EQ(broken, "") << day.where();
    EXPECT_GE(day.s.SimTime, HoursMinutesSeconds(7, 0, 0));
}

// The rules of a day's end speak up, each where the day breaks it. A good day keeps them all; a train due
// before 23:00 that never ran, with no offer of it refused, and a game over nobody meant break them in the
// same day at its end.
TEST(DayEndRules, AGoodDayKeepsThemAndATrainThatNeverRanOrAGameOverBreaksThem) {
    SoakedDay day(defaultTimetable(), SoakInput{});
    ASSERT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_EQ(day.EndOfDay(), "");
    TStation& tarnovec = day.s.StationRecords[day.s.CurrentStation];
    for (int k = 1; k <= tarnovec.EntryCount(); ++k)
        if (TTimetableEntry& e = tarnovec.Entries[k]; e.PlanDeparture < HoursMinutesSeconds(12, 0, 0)) {
            const double left = e.ActualDeparture;
            e.ActualDeparture = NoTime;
            EXPECT_NE(day.EndOfDay().find("never ran through Tarnovec (" +
                                          std::to_string(day.s.LiveTrains[e.Train].TrainNumber)),
                      std::string::npos)
                << day.EndOfDay();
            e.ActualDeparture = left;
            break;
        }
    EXPECT_EQ(day.EndOfDay(), "");
    day.s.AppClosing = true; // the window closed from inside a tick
    EXPECT_EQ(day.runToTheEnd(), "the game is over, and no train was sent unaccepted");
}

// A way-in rule that refuses every train from Jeřmanice for good, as if none of them had a way in: once
// nothing but the rule has kept one of them out for longer than LongestWayInRefusal and its own run in,
// the rules break, naming the neighbour and that train. Its refusals are counted as forced, apart from the
// seed's random ones (it has none). The day's own rule (the good day above) refuses none so long.
TEST(DayEndRules, AWayInRuleThatRefusesANeighbourForGoodBreaksThem) {
    SoakedDay day(defaultTimetable(), SoakInput{});
    ASSERT_TRUE(day.loaded());
    ScriptedTelephone& telephone = day.dispatcher().telephone;
    const int jermanice = 4;
    std::set<int> refused;
    telephone.wayIn = [&, ownRule = telephone.wayIn](int k, double departs) {
        const int entry = FindStationEntry(day.s, k, day.s.CurrentStation);
        if (day.s.StationRecords[day.s.CurrentStation].Entries[entry].FromStation != jermanice)
            return ownRule(k, departs);
        refused.insert(day.s.LiveTrains[k].TrainNumber);
        return false;
    };
    const std::string broken = day.runToTheEnd();
    const std::string from = " from Jeřmanice has been refused by the way-in rule for ";
    const std::size_t named = broken.find(from);
    ASSERT_NE(named, std::string::npos) << broken;
    ASSERT_EQ(broken.rfind("train ", 0), 0u) << broken;
    EXPECT_EQ(refused.count(std::stoi(broken.substr(6, named - 6))), 1u) << broken;
    EXPECT_NE(broken.find("with no train on its way in nor one to be placed there"), std::string::npos)
        << broken;
    EXPECT_LT(day.s.SimTime, HoursMinutesSeconds(12, 0, 0)) << day.where();
    EXPECT_GT(telephone.offersRefused.noWayIn, 0);
    EXPECT_EQ(telephone.offersRefused.atRandom, 0);
}

namespace {

// The default day with the line from Mníšek made `metres` long in the editor mode, once no train runs on
// it after `from`: its trains take the longer run from then on, and the day's end asks that every line
// carries trains again.
void lengthenTheLineFromMnisek(SoakedDay& day, double from, int metres) {
    const int line = 4;
    ASSERT_EQ(day.runUntil(from), "") << day.where();
    while (!LineInUseRefusal(day.s, line).isEmpty())
        ASSERT_EQ(day.tick(), "") << day.where();
    StartEditorMode(day.s, [&day] { PauseSimulation(day.s); });
    day.s.SelectedLine = line;
    ASSERT_EQ(EditorNumberRefusal(day.s, EditorNumber::LineLength, metres), QString());
    StoreEditorNumber(day.s, EditorNumber::LineLength, metres);
    EndEditorMode(day.s, [&day] { ResumeSimulation(day.s); });
    day.editsMade();
}

// The longest a train from `neighbour` takes over `line` into Tarnovec at its speed there (minutes).
double longestRunFrom(const SoakedDay& day, int neighbour, int line) {
    const TStation& tarnovec = day.s.StationRecords[day.s.CurrentStation];
    double longest = 0;
    for (int k = 1; k <= tarnovec.EntryCount(); ++k)
        if (const TTimetableEntry& e = tarnovec.Entries[k]; e.FromStation == neighbour) {
            const int speed =
                std::max<int>(1, e.SpeedLate != 0 ? e.SpeedLate : day.s.LiveTrains[e.Train].Speed);
            longest = std::max(longest, day.s.LineRecords[line].Length / (speed * 1000.0) * 60.0);
        }
    return longest;
}

} // namespace

// Each train the way-in rule refuses is bound by its own line's run, not by the longest line of the day.
// With the line from Mníšek made 120 km long at 6:00 its trains take well over an hour over it, and the
// other neighbours' trains, each refused no longer than its own bound, keep the day's rules. On that day
// a way-in rule that refuses the trains of Jeřmanice for good breaks them once nothing but the rule has
// kept the first of them out for an hour and its own short run, long before the long line's bound.
TEST(DayEndRules, EachRefusedTrainIsBoundByItsOwnLinesRun) {
    constexpr int LongLine = 120000;
    {
        SoakedDay day(defaultTimetable(), SoakInput{});
        ASSERT_TRUE(day.loaded());
        lengthenTheLineFromMnisek(day, HoursMinutesSeconds(6, 0, 0), LongLine);
        EXPECT_EQ(day.runToTheEnd(), "") << day.where() << "; " << day.nearestToTheBounds();
        EXPECT_GT(day.dispatcher().telephone.offersRefused.noWayIn, 0);
    }
    SoakedDay day(defaultTimetable(), SoakInput{});
    ASSERT_TRUE(day.loaded());
    lengthenTheLineFromMnisek(day, HoursMinutesSeconds(6, 0, 0), LongLine);
    ScriptedTelephone& telephone = day.dispatcher().telephone;
    const int jermanice = 4;
    telephone.wayIn = [&, ownRule = telephone.wayIn](int k, double departs) {
        const int entry = FindStationEntry(day.s, k, day.s.CurrentStation);
        return day.s.StationRecords[day.s.CurrentStation].Entries[entry].FromStation != jermanice &&
               ownRule(k, departs);
    };
    const std::string broken = day.runToTheEnd();
    EXPECT_NE(broken.find(" from Jeřmanice has been refused by the way-in rule for "), std::string::npos)
        << broken;
    const QRegularExpressionMatch last = QRegularExpression(QStringLiteral("the last (\\d+) with no train"))
                                             .match(QString::fromStdString(broken));
    ASSERT_TRUE(last.hasMatch()) << broken;
    const double ownBound = SoakedDay::LongestWayInRefusal + longestRunFrom(day, jermanice, 3);
    const double minutes = last.captured(1).toDouble();
    EXPECT_GE(minutes, SoakedDay::LongestWayInRefusal) << broken;
    EXPECT_LE(minutes, ownBound + 1) << broken;
    const int mnisek = 5;
    EXPECT_LT(ownBound + 10, SoakedDay::LongestWayInRefusal + longestRunFrom(day, mnisek, 4));
}

// The default day to the end of its busiest hour: its busiest tick does some of each kind of work a tick
// is held to, and within a tenth of the most a tick may do. Then every station's event queue is loaded with
// due events that have nothing left to do (the lamp they would put back to stop is not there), short of
// full: the next tick carries out half of them, some three hundred, far more than any tick of the day,
// and the rules break.
TEST(DayEndRules, ATickThatDoesFarMoreWorkThanAnyOfTheDayBreaksThem) {
    SoakedDay day(defaultTimetable(), SoakInput{});
    ASSERT_TRUE(day.loaded());
    SimState& s = day.s;
    int hour = 0;
    BusiestHourOfTheDay(s, hour);
    ASSERT_EQ(day.runUntil((hour + 1) / 24.0), "") << day.where();
    const TickWork most = SoakedDay::MostTickWork;
    EXPECT_GT(day.mostWork.trainSteps, 0);
    EXPECT_GT(day.mostWork.events, 0);
    EXPECT_GT(day.mostWork.forecastSteps, 0);
    EXPECT_LE(day.mostWork.trainSteps * 10, most.trainSteps);
    EXPECT_LE(day.mostWork.events * 10, most.events);
    EXPECT_LE(day.mostWork.forecastSteps * 10, most.forecastSteps);
    for (int station = 1; station <= s.StationCount(); ++station)
        while (s.StationRecords[station].Events.count() < StationEventCapacity - 1)
            AddStationEvent(s, StationEventCode::PanelSignalBackToStop, 0, 0, station, s.SimTime);
    const std::string broken = day.tick();
    EXPECT_EQ(broken.rfind("the tick did ", 0), 0u) << broken;
    EXPECT_NE(broken.find(" events and "), std::string::npos) << broken;
    EXPECT_GT(day.mostWork.events, most.events);
}

// Edited at 8:00: the day's end asks that every line carries trains again. The trains from Jeřmanice
// taken out of the day's record leave its line carrying none to Tarnovec. One of them put back on the line,
// held at the block post Pilínkov (its signalman does not clear the signal; it stands there with a
// reason), carries the line while it is on its way there, as a train on a line made long does, but not
// once it has stood on the line for an hour: a train stuck on a line does not carry it.
TEST(DayEndRules, AfterEditsALineThatCarriesNoTrainBreaksThem) {
    SoakedDay day(defaultTimetable(), SoakInput{});
    ASSERT_EQ(day.runUntil(HoursMinutesSeconds(8, 0, 0)), "");
    day.editsMade();
    ASSERT_EQ(day.runToTheEnd(), "") << day.where();
    SimState& s = day.s;
    TStation& tarnovec = s.StationRecords[s.CurrentStation];
    const int jermanice = 4;
    int last = 0;
    for (int k = 1; k <= tarnovec.EntryCount(); ++k)
        if (TTimetableEntry& e = tarnovec.Entries[k]; e.FromStation == jermanice) {
            e.ActualArrival = e.ActualDeparture = NoTime;
            last = e.Train;
        }
    const std::string noTrain = "line 3 carried no train to Tarnovec after the edits";
    EXPECT_EQ(day.EndOfDay(), noTrain);

    ASSERT_NE(last, 0);
    const int line = 3;
    TTrain& t = s.LiveTrains[last];
    t.Active = 1;
    t.HeadStation = t.RearStation = 0;
    t.HeadLine = t.RearLine = line;
    t.HeadSection = t.RearSection = t.HeadSwitch = t.RearSwitch = 0;
    t.HeadDir = t.RearDir = s.LineRecords[line].EndStation[1] == s.CurrentStation ? 1 : 0;
    FirstPostAhead(s, line, t.HeadDir, t.HeadNextPost, t.HeadNextPostPos);
    ASSERT_TRUE(s.BlockPostRecords.valid(t.HeadNextPost));
    ASSERT_GT(t.HeadNextPostPos, t.TrainLength);
    t.HeadLinePos = t.HeadNextPostPos;
    t.RearLinePos = t.HeadLinePos - t.TrainLength;
    FirstPostAhead(s, line, t.RearDir, t.RearNextPost, t.RearNextPostPos);
    const auto holdAtThePost = [&] {
        s.BlockPostRecords[t.HeadNextPost].SignalClear[t.HeadDir] = 0;
        return day.tick();
    };
    ASSERT_EQ(holdAtThePost(), "");
    EXPECT_EQ(day.EndOfDay(), "");
    const double since = s.SimTime;
    while (s.SimTime < since + SoakedDay::LongestStandOnALine * OneMinute)
        ASSERT_EQ(holdAtThePost(), "") << day.where();
    EXPECT_EQ(t.HeadLine, line);
    EXPECT_EQ(t.HeadLinePos, t.HeadNextPostPos);
    EXPECT_EQ(day.EndOfDay(), noTrain);
}

// A dispatcher who never sets a route leaves the first train of the day standing at its exit signal:
// 6502 on track 2 from 4:30, bound for Jeřmanice, whose exit route only the signal box's levers set. The
// rule of a train standing at a signal for over an hour while a route would take it on speaks up for it,
// at the signal box's start as at any other.
TEST(DayEndRules, ATrainLeftStandingAtASignalBoxStartBreaksThem) {
    SoakInput input;
    input.behaviour.lateRoutes = 1000; // no route is ever set
    SoakedDay day(defaultTimetable(), input);
    const std::string broken = day.runUntil(HoursMinutesSeconds(9, 0, 0));
    EXPECT_EQ(broken.rfind("train 6502 has stood at a signal for 6", 0), 0u) << broken;
    EXPECT_NE(broken.find("minutes while a route would take it on"), std::string::npos) << broken;
    EXPECT_LT(day.s.SimTime, HoursMinutesSeconds(5, 35, 0)) << day.where();
    // Every route that ends at its track its way, the exit routes among them, starts where the signal box
    // releases it.
    const SimState& s = day.s;
    const TTrain* train = nullptr;
    for (int k = 1; k <= s.LiveTrainCount(); ++k)
        if (s.LiveTrains[k].TrainNumber == 6502)
            train = &s.LiveTrains[k];
    ASSERT_NE(train, nullptr);
    int starts = 0;
    for (int start = 1; start <= s.RouteStartButtons.count(); ++start) {
        const TRouteStartButton& b = s.RouteStartButtons[start];
        for (int j = 1; j <= b.List1Count; ++j) {
            const TRouteEndButton& end = s.RouteEndButtons[b.EndList1[std::size_t(j)]];
            if (b.List2Count == 0 && end.Section == train->HeadSection && end.Direction == train->HeadDir) {
                ++starts;
                EXPECT_NE(FindReleaseLeverOfStart(s, start).Lever, 0) << start;
            }
        }
    }
    EXPECT_GT(starts, 0);
}

// The soak's day whose dispatcher strays at 16x (fuzz/corpus/day/straying-dispatcher-16x) once left the
// station frozen from 6:26: a passing train standing beyond its track after its exit route was cancelled
// got no exit route, a start left blinking by a click at random kept every other route from being chosen,
// routes nobody took held their switches, a shunting signal cleared at random held its stretch, and a
// train at an entry signal occupied the section its own route begins with. It now runs to midnight with
// every train through. The trains it sends unaccepted now and then are left out here: one of them ends
// the day with a game over, as it may, before the day has shown the rest.
TEST(DaySoakRegression, AStrayingDispatchersDayRunsEveryTrain) {
    const std::vector<std::uint8_t> bytes{0x00, 0x00, 0x00, 0x03, 0x04, 0x96,
                                          0x14, 0x64, 0x32, 0x20, 0x28, 0x1e};
    SoakInput input = ReadSoakInput(bytes.data(), bytes.size());
    input.behaviour.sentUnaccepted = 0;
    SoakedDay day(defaultTimetable(), input);
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
}

// After the first stretch the user changes the speed now and then, pauses the day for a few ticks and
// answers "Počáteční zpoždění" with a restart: the day starts again from its morning on the default
// timetable and runs to its end under every rule.
TEST(DaySoakRegression, SpeedChangesPausesAndARestartKeepTheDayRunning) {
    SoakInput input;
    input.seed = 7;
    input.speedChanges = 20;
    input.restarts = 1000; // at the first tick after the first stretch
    SoakedDay day(defaultTimetable(), input);
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_EQ(day.restartsMade, 1);
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
}

// After the first stretch the user now and then uses the menu, a quarter of the time on a disk that is
// full: "Zvuky" turned on and off, its setting written; both exports written over an earlier one; a
// timetable file cut short opened with "Načíst JŘ" and refused; and once the day's own timetable read
// again, which starts the day anew. Every file is written whole or refused with the old one kept, and
// the day runs to its end under every rule.
TEST(DaySoakRegression, MenuCommandsOnADiskThatFillsKeepTheDayRunning) {
    SoakInput input;
    input.seed = 11;
    input.menuCommands = 10;
    SoakedDay day(defaultTimetable(), input);
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
    EXPECT_GE(day.menuCommandsMade, 20);
    EXPECT_EQ(day.reloadsMade, 1);
}

// Seed 923926401 with a longer first stretch: 85002 stood at the entry signal from Mníšek while the train
// behind it came up on the line, and the route set for the train behind took 85002 onto track 105, from
// which no route leads to its track group: it stood there to midnight. The dispatcher now sets the route
// for the train standing at the signal, and 85002 arrives.
TEST(DaySoakRegression, ATrainOnTheLineWaitsForTheOneAtTheEntrySignal) {
    const std::vector<std::uint8_t> input{0x37, 0x11, 0xff, 0x81, 0x05, 0xc8, 0x3f, 0x91, 0xff, 0xc2, 0xfa};
    SoakedDay day(defaultTimetable(), ReadSoakInput(input.data(), input.size()));
    ASSERT_TRUE(day.loaded());
    ASSERT_EQ(day.runUntil(HoursMinutesSeconds(10, 0, 0)), "") << day.where();
    const TStation& tarnovec = day.s.StationRecords[day.s.CurrentStation];
    bool arrived = false;
    for (int k = 1; k <= tarnovec.EntryCount(); ++k)
        if (const TTimetableEntry& e = tarnovec.Entries[k]; e.TrainNumber == 85002)
            arrived = e.ActualArrival != NoTime;
    EXPECT_TRUE(arrived);
}

// Two edits of the timetable, read again for the day: train 6702 renumbered (its rows keep their number,
// which the call dialog lists; the dispatcher once looked for the new one, hung up and called again for
// ever, so that nobody else was called), and train 84004 made "Norm." at Tarnovec, where it has no track
// to appear on (once offered to Horní Růžodol, it held that line for the rest of the day). The day runs to
// its end with every other train through.
TEST(DaySoakRegression, ARenumberedTrainAndATrainWithNoTrackLeaveTheOthersRunning) {
    SoakedDay edited(defaultTimetable(), SoakInput{});
    ASSERT_TRUE(edited.loaded());
    SimState& s = edited.s;
    for (int k = 1; k <= s.TimetableTrainCount(); ++k) {
        TTrain& t = s.TimetableTrains[k];
        if (t.TrainNumber == 6702) {
            t.TrainNumber = 837441967;
        } else if (t.TrainNumber == 84004) {
            ASSERT_EQ(t.CreationType, TCreationType::Placed);
            t.CreationType = TCreationType::Normal;
            t.RunsOnDemand = 0;
        }
    }
    SoakedDay day(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), SoakInput{});
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
    EXPECT_EQ(notRun(day, {84004}), std::vector<int>{});
}

// Seed 923926401, late routes, most offers refused and most calls given up: Vesec had accepted 75004, and
// the dispatcher accepted Vesec's 6335 while 75004 still stood in the station; Vesec took its consent
// back, 75004 stood at its exit signal and 6335 at Vesec to midnight. The offer of a train against one
// of Tarnovec that has the line is now refused, and both run.
TEST(DaySoakRegression, ANeighboursTrainIsRefusedWhileATrainOfTarnovecHasTheLine) {
    const std::vector<std::uint8_t> input{0x37, 0x11, 0xff, 0x81, 0x05, 0xc8, 0x3f, 0x91, 0xff};
    SoakedDay day(defaultTimetable(), ReadSoakInput(input.data(), input.size()));
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    ASSERT_NE(rowAtTarnovec(day, 75004), nullptr);
    ASSERT_NE(rowAtTarnovec(day, 6335), nullptr);
    EXPECT_NE(rowAtTarnovec(day, 75004)->ActualDeparture, NoTime);
    EXPECT_NE(rowAtTarnovec(day, 6335)->ActualArrival, NoTime);
}

// Seed 536870914 at 1x, an emergency cancel now and then: the cancels left the line to Vesec without its
// line clear, and the trains for Vesec filled the tracks of Vesec's group. Then 6926 came up behind 1154,
// which stood at the signal from Chrastava, and the route set for 6926 took 1154 onto track 105; 1154 had
// been offered to Jeřmanice with no track of its group free, and held the line the trains on those tracks
// waited for; the dispatcher reported a train arrived while it stood at the entry signal, and the next
// train from the line ran up behind it. The day now ends under its rules: the trains kept by the lost line
// clear, and those with no track left to go to, are the dispatcher's choice.
TEST(DaySoakRegression, ATrainWaitsBehindTheOneAtTheSignalAndNoneIsOfferedWithoutATrack) {
    const std::vector<std::uint8_t> input{0x20, 0x00, 0x00, 0x02, 0x00, 0x64, 0x00,
                                          0x00, 0x00, 0x02, 0x40, 0x00, 0x00};
    SoakedDay day(defaultTimetable(), ReadSoakInput(input.data(), input.size()));
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
    EXPECT_FALSE(day.dispatcher().lineClearLost.empty());
}

// Seed 2702259199, clicks at random, refused offers and switch levers turned against trains, the day
// restarted once: 75002 (which runs on demand) stood on track 410, ready for Vesec, when the dispatcher
// accepted Vesec's 6325, whose only way in leads over that track; neither could go. A train is now refused
// while its way in is taken, or while a train from its line still stands in front of the entry signal, and
// the day runs under every rule.
TEST(DaySoakRegression, ATrainIsRefusedWhileItsOnlyWayInIsTaken) {
    const std::vector<std::uint8_t> input{0xa1, 0x11, 0x33, 0xff, 0x05, 0xc8, 0x3f, 0x91,
                                          0xda, 0x00, 0x00, 0x00, 0xff, 0xc2, 0xfa};
    SoakedDay day(defaultTimetable(), ReadSoakInput(input.data(), input.size()));
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
    ASSERT_NE(rowAtTarnovec(day, 6325), nullptr);
    EXPECT_NE(rowAtTarnovec(day, 6325)->ActualArrival, NoTime);
}

// Seed 2702260223 at 50x, late routes, most offers refused, calls given up, switch levers turned against
// trains, speed changes and restarts: at 17:42 the dispatcher accepted Vesec's 6325, whose only way in is
// track 410, free then; at 17:45 the day placed 75002 on track 410 (a free track takes a train that starts
// there unasked), bound for Vesec over the same line, and neither could move again. A train is now refused
// while a train is to be placed on its way in before it can be through, and both run.
TEST(DaySoakRegression, NoTrainIsPlacedOnTheOnlyWayInOfAnAcceptedTrain) {
    const std::vector<std::uint8_t> input{0xa1, 0x11, 0x37, 0xff, 0x05, 0xc8, 0x3f, 0x99,
                                          0xda, 0x00, 0x00, 0x00, 0xff, 0xc2, 0x94};
    SoakedDay day(defaultTimetable(), ReadSoakInput(input.data(), input.size()));
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    EXPECT_GE(day.s.SimTime, SoakedDay::EndTime);
    for (const int number : {6325, 75002}) {
        ASSERT_NE(rowAtTarnovec(day, number), nullptr);
        EXPECT_TRUE(rowAtTarnovec(day, number)->ActualArrival != NoTime ||
                    rowAtTarnovec(day, number)->ActualDeparture != NoTime)
            << number;
    }
}

// Train 6502 continues as nobody in the edited timetable: 6501, which continues it at Jeřmanice, can never
// appear, nor can the trains that continue 6501 in turn. They are no fault of the day, which runs every
// other train: the neighbours wait for the trains that never come only on the lines those would run over.
TEST(DaySoakRegression, AContinuingTrainNobodyLeadsToLeavesTheOthersRunning) {
    SoakedDay edited(defaultTimetable(), SoakInput{});
    ASSERT_TRUE(edited.loaded());
    SimState& s = edited.s;
    for (int k = 1; k <= s.TimetableTrainCount(); ++k)
        if (s.TimetableTrains[k].TrainNumber == 6502)
            s.TimetableTrains[k].ContinuesAs = 0;
    SoakedDay day(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), SoakInput{});
    ASSERT_TRUE(day.loaded());
    EXPECT_EQ(day.runToTheEnd(), "") << day.where();
    ASSERT_NE(rowAtTarnovec(day, 6501), nullptr);
    EXPECT_EQ(rowAtTarnovec(day, 6501)->ActualArrival, NoTime);
    ASSERT_NE(rowAtTarnovec(day, 6502), nullptr);
    EXPECT_NE(rowAtTarnovec(day, 6502)->ActualDeparture, NoTime);
}

} // namespace
