// Times and whole numbers outside their ranges, and files whose day cannot be made, are refused before
// anything loaded is replaced.

#include "TimetableFixture.h"
#include "fakes/FakePorts.h"
#include "fakes/NamedPipe.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/timetable/TimetableWindowsHost.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

QByteArray bytesOf(TimetableFixture& f) {
    return WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state);
}

TimetableReadResult readSpoiled(const std::function<void(TimetableFixture&)>& spoil) {
    TimetableFixture f;
    spoil(f);
    LoadedTimetable loaded;
    return ReadTimetable(bytesOf(f), f.state, loaded);
}

// `count` more placed trains like the fixture's at Tarnovec, each with its entry there, or
// normal trains from Dolní Lhota without entries.
void addPlacedTrains(TimetableFixture& f, int count, bool withEntries) {
    for (int k = 0; k < count; ++k) {
        TTrain t = f.state.TimetableTrains[2];
        t.TrainNumber = 7000 + k;
        const int index = f.state.TimetableTrains.add(t);
        if (withEntries) {
            TTimetableEntry e;
            e.ToStation = 2;
            e.PlanDeparture = 0.3;
            e.Train = index;
            e.TrainNumber = t.TrainNumber;
            f.state.StationRecords[1].PlanEntries.add(e);
        }
    }
}

void addNormalTrains(TimetableFixture& f, int count, bool onDemand) {
    for (int k = 0; k < count; ++k) {
        TTrain t = f.state.TimetableTrains[1];
        t.ContinuesAs = 0;
        t.TrainNumber = 8000 + k;
        t.RunsOnDemand = onDemand ? 1 : 0;
        t.Probability = 2;
        f.state.TimetableTrains.add(t);
    }
}

// A state that has loaded the fixture's timetable, with what a refused load must keep.
struct Loaded {
    TimetableFixture f;
    FakeWorld world;
    QByteArray held;
    int liveTrains = 0;
    int tarnovecEvents = 0;

    Loaded() {
        const QByteArray bytes = bytesOf(f);
        FreeTimetableData(f.state);
        EXPECT_EQ(LoadTimetableBytes(f.state, world.ports, bytes, false), TimetableLoadResult::Loaded);
        held = bytesOf(f);
        liveTrains = f.state.LiveTrainCount();
        tarnovecEvents = f.state.StationRecords[1].EventCount();
    }

    void expectKept() {
        EXPECT_EQ(bytesOf(f), held);
        EXPECT_EQ(f.state.LiveTrainCount(), liveTrains);
        EXPECT_EQ(f.state.StationRecords[1].EventCount(), tarnovecEvents);
    }
};

class ThrowingHost : public TimetableWindowsHost {
public:
    int refills = 0;
    void RefillDirectionFilter(SimState&) override {
        if (++refills == 1)
            throw RecordIndexError("no such exit");
    }
};

} // namespace

TEST(TimetableLimits, TimesOutsideTheDayAndNumbersOutOfRangeAreReadErrors) {
    struct Case {
        const char* what;
        std::function<void(TimetableFixture&)> spoil;
    };
    const std::vector<Case> cases{
        {"start time NaN", [](TimetableFixture& f) { f.state.SimStartTime = NaN; }},
        {"start time negative", [](TimetableFixture& f) { f.state.SimStartTime = -0.1; }},
        {"cancel time infinite", [](TimetableFixture& f) { f.state.TimetableTrains[1].CancelTime = Inf; }},
        {"place time past a day", [](TimetableFixture& f) { f.state.TimetableTrains[2].PlaceTime = 1.5; }},
        {"prep time -inf", [](TimetableFixture& f) { f.state.TimetableTrains[3].PrepTime = -Inf; }},
        {"arrival just past no-time",
         [](TimetableFixture& f) {
             f.state.StationRecords[1].PlanEntries[1].PlanArrival = std::nextafter(1.0, 2.0);
         }},
        {"departure 1e300",
         [](TimetableFixture& f) { f.state.StationRecords[2].PlanEntries[1].PlanDeparture = 1e300; }},
        {"transfer time NaN",
         [](TimetableFixture& f) { f.state.StationRecords[1].PlanEntries[3].Extras[1].TransferTime = NaN; }},
        {"train length INT_MIN",
         [](TimetableFixture& f) {
             f.state.TimetableTrains[1].TrainLength = std::numeric_limits<int>::min();
         }},
        {"train length beyond 1000 km",
         [](TimetableFixture& f) { f.state.TimetableTrains[2].TrainLength = MaxMetres + 1; }},
        {"train number negative", [](TimetableFixture& f) { f.state.TimetableTrains[1].TrainNumber = -1; }},
        {"station length negative", [](TimetableFixture& f) { f.state.StationRecords[2].Length = -1; }},
        {"map position beyond the view",
         [](TimetableFixture& f) { f.state.StationRecords[1].MapPos.setX(40000); }},
        {"map position below the view",
         [](TimetableFixture& f) { f.state.BlockPostRecords[1].MapPos2.setY(-40000); }},
        {"dwell negative",
         [](TimetableFixture& f) { f.state.StationRecords[1].PlanEntries[1].DwellSeconds = -1; }},
        {"dwell past a day",
         [](TimetableFixture& f) {
             f.state.StationRecords[1].PlanEntries[1].DwellSeconds = MaxDwellSeconds + 1;
         }},
        {"entry train number negative",
         [](TimetableFixture& f) { f.state.StationRecords[1].PlanEntries[1].TrainNumber = -5; }},
        {"designated track negative",
         [](TimetableFixture& f) { f.state.StationRecords[1].PlanEntries[1].DesignatedTrack = -3; }},
        {"post location negative", [](TimetableFixture& f) { f.state.BlockPostRecords[1].Location = -2000; }},
        {"line length INT_MAX",
         [](TimetableFixture& f) { f.state.LineRecords[1].Length = std::numeric_limits<int>::max(); }},
        {"stop location negative",
         [](TimetableFixture& f) { f.state.LineRecords[1].Stops[1].Umisteni = -1; }},
        {"stop platform beyond 1000 km",
         [](TimetableFixture& f) { f.state.LineRecords[1].Stops[1].DelkaNast = MaxMetres + 1; }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readSpoiled(c.spoil), TimetableReadResult::ReadError) << c.what;
}

TEST(TimetableLimits, EdgesOfEveryRangeLoad) {
    TimetableFixture f;
    f.state.SimStartTime = 0.0;
    f.state.TimetableTrains[1].CancelTime = std::nextafter(1.0, 0.0);
    f.state.TimetableTrains[2].PlaceTime = NoTime;
    f.state.TimetableTrains[1].TrainLength = MaxMetres;
    for (int k = 1; k <= f.state.TrackSections.count(); ++k)
        f.state.TrackSections[k].Length = MaxMetres + 1; // the tracks it may end on are longer
    f.state.TimetableTrains[1].TrainNumber = std::numeric_limits<int>::max();
    f.state.StationRecords[2].Length = MaxMetres;
    f.state.StationRecords[1].MapPos = QPoint(MinMapCoordinate, MaxMapCoordinate);
    f.state.StationRecords[1].PlanEntries[1].DwellSeconds = MaxDwellSeconds;
    f.state.LineRecords[2].Length = MaxMetres;
    f.state.BlockPostRecords[1].Location = 0;
    LoadedTimetable loaded;
    ASSERT_EQ(ReadTimetable(bytesOf(f), f.state, loaded), TimetableReadResult::Ok);
    FakeWorld world;
    EXPECT_NO_THROW(MakeLiveDay(loaded.Network, world.random, true));
    EXPECT_EQ(loaded.Network.LiveTrains[1].RearPos, 0); // a train as long as its start station
}

TEST(TimetableLimits, DispatchesBeyondTheEventQueueStayOutOfTheDay) {
    // The fixture already places train 2 on a Tarnovec track with its entry there.
    struct Case {
        int withEntries, withoutEntries;
        int leftOut;
    };
    for (const Case c : {Case{StationEventCapacity - 1, 0, 0}, Case{StationEventCapacity, 0, 1},
                         Case{StationEventCapacity + 1, 50, 2}, Case{StationEventCapacity - 1, 50, 0}}) {
        Loaded s;
        TimetableFixture file;
        addPlacedTrains(file, c.withEntries, true);
        addPlacedTrains(file, c.withoutEntries, false);
        ASSERT_EQ(LoadTimetableBytes(s.f.state, s.world.ports, bytesOf(file), false),
                  TimetableLoadResult::Loaded)
            << c.withEntries;
        EXPECT_EQ(s.f.state.StationRecords[1].EventCount(), StationEventCapacity);
        // The last ones placed are the ones left out, named in one box.
        int notRunning = 0;
        for (int k = 1; k <= s.f.state.TimetableTrainCount(); ++k)
            if (s.f.state.TimetableTrains[k].CreationType == TCreationType::Placed &&
                s.f.state.TimetableTrains[k].RunsToday == 0)
                ++notRunning;
        EXPECT_EQ(notRunning, c.leftOut);
        EXPECT_EQ(s.world.dialogs.texts().size(), c.leftOut > 0 ? 1 : 0);
        if (c.leftOut > 0) {
            EXPECT_TRUE(
                s.world.dialogs.texts()[0].endsWith(QString::number(7000 + c.withEntries - 1) + u'.'));
        }
    }
}

TEST(TimetableLimits, PlacedTrainsWithoutAStartTrackStayOutOfTheDayAlone) {
    // Starts the editor can leave for a placed train: each file loads; the day runs without that train,
    // tells so once, and a train continuing as it continues as none.
    struct Case {
        const char* what;
        std::function<void(TimetableFixture&)> spoil;
    };
    const std::vector<Case> cases{
        {"placed at a neighbour", [](TimetableFixture& f) { f.state.TimetableTrains[2].StartStation = 2; }},
        {"no start track chosen", [](TimetableFixture& f) { f.state.TimetableTrains[2].HeadSection = 0; }},
        {"start track beyond the station's track",
         [](TimetableFixture& f) { f.state.TimetableTrains[2].HeadSection = 41; }},
    };
    for (const Case& c : cases) {
        Loaded s;
        TimetableFixture file;
        file.state.TimetableTrains[1].ContinuesAs = 2;
        c.spoil(file);
        const QByteArray bytes = bytesOf(file);
        ASSERT_EQ(LoadTimetableBytes(s.f.state, s.world.ports, bytes, false), TimetableLoadResult::Loaded)
            << c.what;
        EXPECT_EQ(s.world.dialogs.texts(),
                  QStringList{
                      QStringLiteral("Tyto vlaky nelze přistavit na výchozí kolej, dnes nepojedou: Vn 55.")})
            << c.what;
        const NetworkModel& n = s.f.state;
        EXPECT_EQ(n.TimetableTrains[2].RunsToday, 0) << c.what;
        EXPECT_EQ(n.LiveTrainIndex[2], 0) << c.what;
        EXPECT_EQ(n.LiveTrains[1].ContinuesAs, 0) << c.what;
        EXPECT_EQ(n.LiveTrains[2].TrainNumber, 1235) << c.what;
    }
    // With the simulated station made a neighbour no train has a track to start on, nor any other to
    // run through: the day runs none, and its box says why.
    Loaded s;
    TimetableFixture file;
    file.state.StationRecords[1].StationKind = TStationKind::Neighbour;
    ASSERT_EQ(LoadTimetableBytes(s.f.state, s.world.ports, bytesOf(file), false),
              TimetableLoadResult::Loaded);
    ASSERT_EQ(s.world.dialogs.texts().size(), 1);
    EXPECT_TRUE(s.world.dialogs.texts()[0].startsWith(
        QStringLiteral("Simulovaná stanice musí mít typ 0: stanice "
                       "Tarnovec je v jízdním řádu uložena jako typ 1")));
    EXPECT_EQ(s.f.state.LiveTrainCount(), 0);
}

// A train that ends at Tarnovec on a track no longer than itself would stand there for good, its rear
// outside the track: the file loads, the day runs without that train and says so once. The track it ends
// on is its designated track, when one of its group bears that name; otherwise the day may end it on any
// track of its group, and it stays out only when none is longer than the train.
TEST(TimetableLimits, ATrainTooLongForTheTrackItEndsOnStaysOutOfTheDay) {
    const QString tooLong =
        QStringLiteral("Tyto vlaky jsou delší než kolej, na které končí, dnes nepojedou: Os 1234.");
    // The fixture's train 1 ends on a track of group 1: sections 5, 7 and 9.
    const struct {
        int designated, length;
        int tooShort; // the track that cannot hold it, 0 when it runs
    } cases[] = {
        {7, 450, 0},              // its own track holds it, though track 5 of the group would not
        {7, 500, 7},              // exactly as long as its track
        {5, 450, 5},              // its own track is too short, though track 7 would hold it
        {3, 450, 0},              // no track of its group is named 3: track 7 holds it
        {3, 499, 0}, {3, 500, 7}, // nor track 7, the longest
        {0, 450, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "designated " << c.designated << ", " << c.length << " m");
        Loaded s;
        TimetableFixture file;
        for (TimetableFixture* f : {&s.f, &file})
            for (const auto& [section, length] : {std::pair{5, 300}, std::pair{7, 500}, std::pair{9, 400}}) {
                f->state.TrackSections[section].Length = length;
                f->state.TrackSections[section].Name = QString::number(section);
            }
        file.state.TimetableTrains[1].TrainLength = c.length;
        TStation& tarnovec = file.state.StationRecords[1];
        for (int e = 1; e <= tarnovec.PlanEntryCount(); ++e)
            if (tarnovec.PlanEntries[e].Train == 1)
                tarnovec.PlanEntries[e].DesignatedTrack = c.designated;
        EXPECT_EQ(EndTrackTooShort(file.state, 1, c.length), c.tooShort);
        ASSERT_EQ(LoadTimetableBytes(s.f.state, s.world.ports, bytesOf(file), false),
                  TimetableLoadResult::Loaded);
        const NetworkModel& n = s.f.state;
        if (c.tooShort != 0) {
            EXPECT_EQ(s.world.dialogs.texts(), QStringList{tooLong});
            EXPECT_EQ(n.LiveTrainIndex[1], 0);
        } else {
            EXPECT_TRUE(s.world.dialogs.shown.empty()) << s.world.dialogs.texts().join(u'|').toStdString();
            EXPECT_NE(n.LiveTrainIndex[1], 0);
        }
    }
}

// Whatever checks a load knows its boxes by the lists of BoxTexts.h: each box a load shows is known by
// its own list (a refusal's by the refusals', a loaded day's by the loaded day's), and by that list alone.
TEST(TimetableLimits, EveryBoxOfALoadIsKnownByItsOwnList) {
    struct Case {
        const char* what;
        std::function<void(TimetableFixture&)> spoil;
        std::function<void(QByteArray&)> spoilBytes;
        TimetableLoadResult result;
    };
    const auto none = [](auto&) {};
    const std::vector<Case> cases{
        {"trains left out for both reasons",
         [](TimetableFixture& f) {
             f.state.TimetableTrains[1].TrainLength = 500;
             f.state.TimetableTrains[2].HeadSection = 41;
         },
         none, TimetableLoadResult::Loaded},
        {"more running trains than live numbers",
         [](TimetableFixture& f) { addNormalTrains(f, MaxLiveTrains, false); }, none,
         TimetableLoadResult::TooManyTrains},
        {"a newer version", none, [](QByteArray& b) { b.replace(b.indexOf("v.00.01"), 7, "v.00.02"); },
         TimetableLoadResult::NewerVersion},
        {"no timetable", none, [](QByteArray& b) { b.fill('\0'); }, TimetableLoadResult::NotTimetable},
        {"cut short", none, [](QByteArray& b) { b.chop(1); }, TimetableLoadResult::ReadError},
    };
    for (const Case& c : cases) {
        Loaded s;
        TimetableFixture file;
        c.spoil(file);
        QByteArray bytes = bytesOf(file);
        c.spoilBytes(bytes);
        ASSERT_EQ(LoadTimetableBytes(s.f.state, s.world.ports, bytes, false), c.result) << c.what;
        ASSERT_EQ(s.world.dialogs.texts().size(), 1) << c.what;
        const QString box = s.world.dialogs.texts()[0];
        const bool loaded = c.result == TimetableLoadResult::Loaded;
        if (loaded) {
            EXPECT_EQ(box.count(QStringLiteral("dnes nepojedou: ")), 2) << qPrintable(box); // one box, both
        }
        EXPECT_EQ(IsBoxOf(LoadedDayTexts, box), loaded) << qPrintable(box);
        EXPECT_EQ(IsBoxOf(LoadRefusalTexts, box), !loaded) << qPrintable(box);
        EXPECT_FALSE(IsBoxOf(DayTexts, box)) << qPrintable(box);
    }
    for (const QString& foreign :
         {QString(), QStringLiteral("Chyba při načítání souboru."),
          QStringLiteral("Kolej je kratší než vlak"),
          QStringLiteral("Tyto vlaky nelze přistavit na výchozí kolej, dnes nepojedou: .")}) {
        EXPECT_FALSE(IsBoxOf(LoadRefusalTexts, foreign) || IsBoxOf(LoadedDayTexts, foreign) ||
                     IsBoxOf(DayTexts, foreign))
            << qPrintable(foreign);
    }
    EXPECT_TRUE(IsBoxOf(DayTexts, QStringLiteral("Vlak 6503 nelze přistavit: jeho výchozí kolej ve stanici "
                                                 "neexistuje.")));
}

TEST(TimetableLimits, MoreRunningTrainsThanLiveNumbersAreRefused) {
    // The fixture has four trains; train 4 runs on demand. Extra normal trains follow, then extra
    // on-demand ones; each on-demand train runs when its draw is 0.
    struct Case {
        int normal, onDemand;
        std::deque<int> draws;
        int live; // 0: refused
    };
    const std::vector<Case> cases{
        {MaxLiveTrains - 4, 0, {0}, MaxLiveTrains},          {MaxLiveTrains - 3, 0, {0}, 0},
        {MaxLiveTrains - 3, 0, {1}, MaxLiveTrains},          {MaxLiveTrains - 4, 3, {0, 1, 1, 0}, 0},
        {MaxLiveTrains - 4, 3, {0, 1, 1, 1}, MaxLiveTrains},
    };
    for (const Case& c : cases) {
        Loaded s;
        TimetableFixture file;
        addNormalTrains(file, c.normal, false);
        addNormalTrains(file, c.onDemand, true);
        s.world.random.script = c.draws;
        const TimetableLoadResult result = LoadTimetableBytes(s.f.state, s.world.ports, bytesOf(file), false);
        if (c.live != 0) {
            EXPECT_EQ(result, TimetableLoadResult::Loaded) << c.normal << " " << c.onDemand;
            EXPECT_EQ(s.f.state.LiveTrainCount(), c.live);
            continue;
        }
        EXPECT_EQ(result, TimetableLoadResult::TooManyTrains);
        EXPECT_EQ(s.world.dialogs.texts(),
                  QStringList{QStringLiteral("Podle jízdního řádu by dnes jelo 256 vlaků, simulátor jich "
                                             "zvládne nejvýše 255.")});
        s.expectKept();
    }
}

TEST(TimetableLimits, AnErrorWhileTheDayStartsBringsBackTheTimetableHeld) {
    Loaded s;
    TimetableFixture file;
    file.state.TimetableName = QStringLiteral("Jiný");
    ThrowingHost host;
    EXPECT_EQ(LoadTimetableBytes(s.f.state, s.world.ports, bytesOf(file), true, &host),
              TimetableLoadResult::DayFailed);
    EXPECT_EQ(s.world.dialogs.texts(), QStringList{QStringLiteral("Chyba při načítání souboru")});
    EXPECT_EQ(host.refills, 2); // the held timetable's day started afresh
    s.expectKept();
    EXPECT_NE(s.f.state.TimetableName, QStringLiteral("Jiný"));
}

TEST(TimetableLimits, AFileLargerThanAnyTimetableIsRefusedUnread) {
    Loaded s;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("obri.sgv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytesOf(s.f));
    ASSERT_TRUE(file.resize(MaxTimetableFileSize + 1)); // sparse: the disk holds next to nothing
    file.close();
    s.world.files.openAnswer = path;
    EXPECT_FALSE(LoadTimetable(s.f.state, s.world.ports, true));
    EXPECT_EQ(
        s.world.dialogs.texts(),
        QStringList{QStringLiteral(
            "Soubor „obri.sgv“ je větší než 64 MB. Tak velký soubor nemůže být správný, nelze jej načíst.")});
    s.expectKept();
}

// A named pipe chosen in the dialog would keep the reader waiting for a writer, and the program with it.
TEST(TimetableLimits, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    Loaded s;
    const NamedPipe pipe(QStringLiteral("roura.sgv"));
    ASSERT_TRUE(pipe.created());
    s.world.files.openAnswer = pipe.path();
    bool loaded = true;
    EXPECT_TRUE(pipe.ReturnsWithoutAWriter([&] { loaded = LoadTimetable(s.f.state, s.world.ports, true); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(s.world.dialogs.texts(),
              QStringList{QStringLiteral("„roura.sgv“ není obyčejný soubor, nelze jej načíst.")});
    s.expectKept();
}
