/*
 * Tests loading a timetable file into a SimState and starting its day, saving a timetable, the
 * main caption and FindLastTrainTowards. LoadSetup writes the fixture's timetable as the default
 * file in a temporary start directory and then empties the state, as at start-up. FakeWorld
 * supplies scripted random draws, the clock and the file-dialog answers, and records every box
 * shown. RecordingHost logs the order in which the windows are refilled. Each test then checks the
 * live trains, station entries and events, lines, times and the remembered file path.
 */
#include "simulator/timetable/TimetableLoad.h"

#include "TimetableFixture.h"
#include "fakes/FakePorts.h"
#include "fakes/FullDisk.h"
#include "fakes/OrdinaryUser.h"
#include "simulator/app/MainCaption.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableSave.h"
#include "simulator/timetable/TimetableWindowsHost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records each host callback, in order, so a test can compare the refill sequence; SetCaption also
// keeps the text it was given.
class RecordingHost : public TimetableWindowsHost {
public:
    QStringList calls;
    QString caption;
    void RefillDirectionFilter(SimState&) override { calls << QStringLiteral("filter"); }
    void RefillTimetableRows(SimState&) override { calls << QStringLiteral("rows"); }
    void RefillEditorLists(SimState&) override { calls << QStringLiteral("editor"); }
    void SetCaption(const QString& text) override {
        calls << QStringLiteral("caption");
        caption = text;
    }
};

// An ASSERT inside this void helper aborts only the helper, not the calling test. The file is
// flushed and closed when the QFile goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The fixture's timetable saved as the default timetable in a fresh start directory, and the fixture's
// loaded data emptied, as at start-up.
struct LoadSetup {
    TimetableFixture f;
    QTemporaryDir dir;
    FakeWorld world;
    QByteArray bytes;
    // StartDirectory must be set before DefaultTimetablePath is called, because the path is built
    // from it. The bytes are written before FreeTimetableData empties the records they come from.
    LoadSetup() {
        f.state.StartDirectory = dir.path();
        bytes = WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state);
        writeFile(DefaultTimetablePath(f.state), bytes);
        FreeTimetableData(f.state);
        // A name unlike the file's, so a test can see whether a load replaced it.
        f.state.TimetableName = QStringLiteral("GVD 1999/2000");
    }
};

} // namespace

TEST(LoadTimetable, DefaultTimetableMakesTheDayWithOnDemandDrawsFirst) {
    LoadSetup s;
    s.world.random.script = {1,             // train 4 on demand: Random(3) = 1, it does not run
                             3, 4, 0, 0,    // train 1: 5 minutes
                             3, 1, 0, 5, 9, // train 2 (kind 17): 2, then a long delay of 10
                             0, 0, 0};      // train 3: none
    s.world.clock.now = 0.7;
    s.f.state.Settings.InitialDelays = true;
    s.f.state.SimTenths = 500;
    RecordingHost host;
    ASSERT_TRUE(LoadTimetable(s.f.state, s.world.ports, false, &host));
    SimState& st = s.f.state;
    EXPECT_TRUE(s.world.files.asked.empty());
    EXPECT_TRUE(s.world.dialogs.shown.empty());
    // Each number is the bound of one draw, in call order. First comes Random(3) for on-demand
    // train 4, then the draws of each running train; train 2 gets an extra draw bounded by 120
    // after its long delay.
    EXPECT_EQ(s.world.random.asked, (std::vector<int>{3, 5, 10, 10, 20, 5, 10, 10, 20, 120, 5, 10, 20}));

    // LiveTrainIndex maps a timetable train to its live number; train 4 did not run, so it maps to
    // 0.
    EXPECT_EQ(st.LiveTrainIndex[1], 1);
    EXPECT_EQ(st.LiveTrainIndex[2], 2);
    EXPECT_EQ(st.LiveTrainIndex[3], 3);
    EXPECT_EQ(st.LiveTrainIndex[4], 0);
    EXPECT_EQ(st.TimetableTrains[4].RunsToday, 0);
    EXPECT_EQ(st.TimetableTrains[1].RunsToday, 1);
    ASSERT_EQ(st.LiveTrainCount(), 3);
    // Train 1 continues as train 3, which is live train 3.
    EXPECT_EQ(st.LiveTrains[1].ContinuesAs, 3);
    EXPECT_EQ(st.LiveTrains[1].Delay, 5);
    EXPECT_EQ(st.LiveTrains[2].Delay, 10);
    EXPECT_EQ(st.LiveTrains[3].CreationType, TCreationType::Continuing);

    // Tarnovec: train 4's entry is not copied, and the connection to it is dropped.
    const TStation& t = st.StationRecords[1];
    // Three entries, because train 4's entry is not copied; the connection to it is removed from
    // entry 3's extras.
    ASSERT_EQ(t.EntryCount(), 3);
    EXPECT_EQ(t.Entries[3].Train, 3);
    ASSERT_EQ(t.Entries[3].ExtraCount, 1);
    EXPECT_EQ(t.Entries[3].Extras[1].Entry, 1);
    EXPECT_EQ(t.Entries[1].DwellSeconds, 60);
    EXPECT_EQ(t.Entries[1].StopHere, 1);
    EXPECT_EQ(t.Entries[2].DelayMinutes, 10);
    // 0.28 is train 1's planned departure from Dolní Lhota, its previous station.
    EXPECT_DOUBLE_EQ(t.Entries[1].PrevDeparture, 0.28);
    ASSERT_EQ(t.EventCount(), 1);
    EXPECT_EQ(t.Events[1].Code, StationEventCode::DispatchFromPlatform);
    EXPECT_EQ(t.Events[1].Param1, 2);
    // Train 2's planned departure of 0.27 plus its 10-minute delay, expressed as a day fraction:
    // 0.27 + 10/1440.
    EXPECT_DOUBLE_EQ(t.Events[1].DueTime, 0.27 + 10 / 1440.0);
    EXPECT_EQ(st.StationRecords[2].Entries[1].DelayMinutes, 5);

    // Only the line with a block post gets its last train: train 3 leaves towards Horní Ves.
    EXPECT_EQ(st.LineRecords[1].AcceptedTrain, 0);
    // Train 3 leaves towards Horní Ves at 0.32, so it becomes the last and accepted train of the
    // line with the block post.
    EXPECT_EQ(st.LineRecords[2].AcceptedTrain, 3);
    EXPECT_EQ(st.LineRecords[2].LastTrain, (std::array<std::uint8_t, 2>{3, 3}));

    // The clock restarts at the file's start time of 0.25, SimTenths drops from 500 to 0, and
    // LastRealTime takes the fake clock's 0.7.
    EXPECT_DOUBLE_EQ(st.SimTime, 0.25);
    EXPECT_EQ(st.SimTenths, 0);
    EXPECT_DOUBLE_EQ(st.LastRealTime, 0.7);
    EXPECT_FALSE(st.FilterGuard);
    // A load without a dialog refills the filter and the rows, then sets the caption; it does not
    // refill the editor lists.
    EXPECT_EQ(host.calls, (QStringList{"filter", "rows", "caption"}));
    EXPECT_EQ(host.caption, st.BaseCaption + " - " + st.TimetableName + " - Normální rychlost");
}

TEST(LoadTimetable, DelaysOffStillDrawButGiveNone) {
    LoadSetup s;
    s.world.random.script = {0, 3, 4, 5, 9, 5, 99};
    s.f.state.Settings.InitialDelays = false;
    ASSERT_TRUE(LoadTimetable(s.f.state, s.world.ports, false));
    for (int k = 1; k <= s.f.state.LiveTrainCount(); ++k)
        EXPECT_EQ(s.f.state.LiveTrains[k].Delay, 0);
    // Turning delays off does not skip the draws, so the same number of random calls is still made
    // while every Delay stays 0.
    EXPECT_EQ(s.world.random.asked.size(), 1u + 4 * 3 + 2);
}

TEST(LoadTimetable, ChosenFileRefillsTheEditorLists) {
    LoadSetup s;
    s.world.files.openAnswer = DefaultTimetablePath(s.f.state);
    RecordingHost host;
    ASSERT_TRUE(LoadTimetable(s.f.state, s.world.ports, true, &host));
    // Loading through the dialog also refills the editor lists and sets the caption twice, and
    // selects station 1.
    EXPECT_EQ(host.calls, (QStringList{"filter", "rows", "editor", "caption", "caption"}));
    EXPECT_EQ(s.f.state.SelectedStation, 1);
    ASSERT_EQ(s.world.files.asked.size(), 1u);
    EXPECT_EQ(s.world.files.asked[0].defaultSuffix, QStringLiteral("sgv"));
}

TEST(LoadTimetable, TheTimetableLoadedOrSavedIsTheFileItsDialogsStartFrom) {
    LoadSetup s;
    FakeFiles& files = s.world.files;
    ASSERT_TRUE(LoadTimetable(s.f.state, s.world.ports, false));
    EXPECT_EQ(s.f.state.TimetablePath, DefaultTimetablePath(s.f.state));

    const QString mine = s.dir.filePath(QStringLiteral("muj.sgv"));
    writeFile(mine, s.bytes);
    files.openAnswer = mine;
    ASSERT_TRUE(LoadTimetable(s.f.state, s.world.ports, true));
    // The open dialog starts from the timetable in use, here the default file loaded just before.
    EXPECT_EQ(files.asked.back().fileInUse, DefaultTimetablePath(s.f.state));
    EXPECT_FALSE(files.asked.back().savesFileInUse);
    EXPECT_EQ(s.f.state.TimetablePath, mine);

    // A file that is no timetable leaves the one in use.
    const QString other = s.dir.filePath(QStringLiteral("jiny.sgv"));
    // This file is not a timetable, so the load fails and TimetablePath keeps the previous file.
    writeFile(other, "not a timetable");
    files.openAnswer = other;
    EXPECT_FALSE(LoadTimetable(s.f.state, s.world.ports, true));
    EXPECT_EQ(s.f.state.TimetablePath, mine);

    files.saveAnswer = s.dir.filePath(QStringLiteral("ulozeny.sgv"));
    ASSERT_TRUE(SaveTimetable(s.f.state, s.world.ports));
    EXPECT_EQ(files.asked.back().fileInUse, mine);
    EXPECT_TRUE(files.asked.back().savesFileInUse);
    // A successful save makes the saved file the timetable in use.
    EXPECT_EQ(s.f.state.TimetablePath, *files.saveAnswer);

    // A cancelled save keeps it too.
    files.saveAnswer.reset();
    EXPECT_FALSE(SaveTimetable(s.f.state, s.world.ports));
    EXPECT_EQ(s.f.state.TimetablePath, s.dir.filePath(QStringLiteral("ulozeny.sgv")));
}

TEST(LoadTimetable, CancelledDialogChangesNothing) {
    LoadSetup s;
    // openAnswer is unset, so the dialog counts as cancelled: no box appears and the state keeps
    // its 0 stations.
    EXPECT_FALSE(LoadTimetable(s.f.state, s.world.ports, true));
    EXPECT_TRUE(s.world.dialogs.shown.empty());
    EXPECT_EQ(s.f.state.StationCount(), 0);
}

TEST(LoadTimetable, EveryFailureKeepsTheLoadedTimetable) {
    struct Case {
        const char* what;
        QByteArray bytes; // empty: no file at all
        QString message;
    };
    LoadSetup base;
    QByteArray notOurs = base.bytes;
    // Changing byte 1 makes the file not a timetable; the next case replaces the five bytes at
    // offset 30 with "00.02".
    notOurs[1] = '?';
    QByteArray newer = base.bytes;
    newer.replace(30, 5, "00.02");
    const std::vector<Case> cases{
        {"missing", {}, QStringLiteral("Chyba při otevírání souboru.")},
        {"not a timetable", notOurs, QStringLiteral("Toto není soubor s grafikonem.")},
        {"newer", newer, QStringLiteral("Tento soubor byl vytvořen vyšší verzí Simulátoru.")},
        {"broken off", base.bytes.left(base.bytes.size() - 1), QStringLiteral("Chyba při načítání souboru")},
    };
    for (const Case& c : cases) {
        LoadSetup s;
        // The default is loaded first so that each failing load has three stations and live trains
        // it must keep.
        ASSERT_TRUE(LoadTimetable(s.f.state, s.world.ports, false));
        const int liveTrains = s.f.state.LiveTrainCount();
        const QString name = s.f.state.TimetableName;
        const QString path = s.dir.filePath(QStringLiteral("other.sgv"));
        // When the bytes are empty no file is written, so the chosen path does not exist.
        if (!c.bytes.isEmpty())
            writeFile(path, c.bytes);
        s.world.files.openAnswer = path;
        EXPECT_FALSE(LoadTimetable(s.f.state, s.world.ports, true)) << c.what;
        EXPECT_EQ(s.world.dialogs.texts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(s.f.state.StationCount(), 3) << c.what;
        EXPECT_EQ(s.f.state.LiveTrainCount(), liveTrains) << c.what;
        EXPECT_EQ(s.f.state.TimetableName, name) << c.what;
    }
}

TEST(LoadTimetable, ShortValidFileLoads) {
    SimState state;
    QTemporaryDir dir;
    state.StartDirectory = dir.path();
    // A state with no records still writes a valid file, and loading it sets SimTime to the file's
    // start time of 0.5.
    writeFile(DefaultTimetablePath(state), WriteTimetable(QStringLiteral("Prázdný"), 0.5, state, state));
    FakeWorld world;
    ASSERT_TRUE(LoadTimetable(state, world.ports, false));
    EXPECT_EQ(state.TimetableName, QStringLiteral("Prázdný"));
    EXPECT_DOUBLE_EQ(state.SimTime, 0.5);
}

// "Načíst JŘ" removes the hidden file a save of the timetable left when it was killed midway.
TEST(LoadTimetable, RemovesTheHiddenFileOfASaveKilledMidway) {
    SimState state;
    QTemporaryDir dir;
    state.StartDirectory = dir.path();
    writeFile(DefaultTimetablePath(state), WriteTimetable(QStringLiteral("Prázdný"), 0.5, state, state));
    // The hidden name is '.' + DefaultTimetableName + ".ukladani-" + a suffix, placed in the start
    // directory.
    const QString hidden =
        dir.filePath(QLatin1Char('.') + DefaultTimetableName + QStringLiteral(".ukladani-abc123"));
    writeFile(hidden, "zbytek");
    FakeWorld world;
    ASSERT_TRUE(LoadTimetable(state, world.ports, false));
    EXPECT_FALSE(QFile::exists(hidden));
}

TEST(MainCaption, SpeedTexts) {
    SimState state;
    state.TimetableName = QStringLiteral("GVD");
    struct Case {
        bool paused;
        int factor, selected;
        const char* text;
    };
    // When SpeedFactor differs from SelectedSpeed, the text shows the selected factor with the
    // slowdown note; factor 1 with selected 8 gives the third text.
    for (const Case c : {Case{true, 4, 4, "Pauza"}, Case{false, 1, 1, "Normální rychlost"},
                         Case{false, 1, 8, "8x zrychlená (zpomaleno při telefonování)"},
                         Case{false, 16, 16, "16x zrychlená"}}) {
        state.Paused = c.paused;
        state.SpeedFactor = c.factor;
        state.SelectedSpeed = c.selected;
        EXPECT_EQ(MainCaption(state), state.BaseCaption + " - GVD - " + QString::fromUtf8(c.text));
    }
}

TEST(FindLastTrainTowards, LatestTimeWinsAndTheFirstOfEqualTimes) {
    SimState state;
    state.StationRecords.allocate(MaxStations);
    state.StationRecords.add(TStation{});
    EntryList& list = state.StationRecords[1].Entries;
    list.allocate(EntryListCapacity);
    AddTimetableEntry({.FromStation = 2, .PlanArrival = 10 / 24.0, .Train = 1}, 0, 0, 0, {}, {}, list);
    AddTimetableEntry({.ToStation = 2, .PlanDeparture = 10.5 / 24.0, .Train = 2}, 0, 0, 0, {}, {}, list);
    AddTimetableEntry({.ToStation = 2, .PlanDeparture = 10.5 / 24.0, .Train = 3}, 0, 0, 0, {}, {}, list);
    AddTimetableEntry({.ToStation = 5, .PlanDeparture = 0.9, .Train = 4}, 0, 0, 0, {}, {}, list);
    // Entries 2 and 3 share the latest time towards station 2, and the first of them, train 2,
    // wins. No entry leads to station 3, so that search returns 0.
    EXPECT_EQ(FindLastTrainTowards(state, 1, 2), 2);
    EXPECT_EQ(FindLastTrainTowards(state, 1, 3), 0);
}

TEST(SaveTimetable, WritesTheFileAndKeepsTheOldOneOnFailure) {
    TimetableFixture f;
    QTemporaryDir dir;
    FakeWorld world;
    const QString path = dir.filePath(QStringLiteral("novy.sgv"));
    world.files.saveAnswer = path;
    ASSERT_TRUE(SaveTimetable(f.state, world.ports));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state));
    EXPECT_EQ(world.files.asked[0].title, QStringLiteral("Export grafikonu"));

    // The folder "chybi" does not exist, so creating the file fails with one box.
    world.files.saveAnswer = dir.filePath(QStringLiteral("chybi/novy.sgv"));
    EXPECT_FALSE(SaveTimetable(f.state, world.ports));
    EXPECT_EQ(world.dialogs.texts(), QStringList{QStringLiteral("Chyba při vytváření souboru.")});

    world.files.saveAnswer.reset();
    EXPECT_FALSE(SaveTimetable(f.state, world.ports));
    // A cancelled save adds no box, so the count stays at the single earlier one.
    EXPECT_EQ(world.dialogs.shown.size(), 1u);
}

// "Uložit JŘ" over the timetable's own file on a full disk: the file keeps every byte and one box says
// the save failed; the timetable's file stays the one it was.
TEST(SaveTimetable, OnAFullDiskTheOldFileStaysWhole) {
    TimetableFixture f;
    QTemporaryDir dir;
    FakeWorld world;
    const QString path = dir.filePath(QStringLiteral("den.sgv"));
    const QByteArray old = WriteTimetable(QStringLiteral("Starý"), f.state.SimStartTime, f.state, f.state);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    ASSERT_LT(WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state).size(), 2000);
    f.state.TimetablePath = path;
    world.files.saveAnswer = path;
    bool saved = true;
    {
        FullDisk full;
        saved = SaveTimetable(f.state, world.ports);
    }
    EXPECT_FALSE(saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(world.dialogs.texts(), QStringList{QStringLiteral("Chyba při ukládání souboru")});
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("error"));
    // Only den.sgv is left; the failed save leaves no hidden file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("den.sgv")});
}

// "Uložit JŘ" as an ordinary user over a timetable made read-only: refused with one box, as creating the
// file would be; the file keeps its bytes and the timetable's file stays the one it was. A timetable the
// user may write, in a folder that takes no new file, is written over without a box.
TEST(SaveTimetable, AReadOnlyFileIsRefusedAndAWritableOneInAReadOnlyFolderIsSaved) {
    // Failures are collected into one string returned from the lambda instead of being asserted
    // directly.
    ExpectAsOrdinaryUser([] {
        std::string failed;
        TimetableFixture f;
        const QByteArray bytes =
            WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state);
        {
            CheckFolder dir;
            // Mode 0444 makes the existing file read-only to an ordinary user.
            const QString path = dir.file(QStringLiteral("den.sgv"), "stary", 0444);
            FakeWorld world;
            // A path that differs from the save target, so the check can show that a refused save
            // does not change it.
            f.state.TimetablePath = QStringLiteral("/jinde/den.sgv");
            world.files.saveAnswer = path;
            if (SaveTimetable(f.state, world.ports))
                failed += "a read-only file saved; ";
            if (FileBytes(path) != "stary")
                failed += "the read-only file changed; ";
            if (world.dialogs.texts() != QStringList{QStringLiteral("Chyba při vytváření souboru.")})
                failed += Differs("boxes", QStringLiteral("Chyba při vytváření souboru."),
                                  world.dialogs.texts().join(u'|')) +
                          "; ";
            if (f.state.TimetablePath != QStringLiteral("/jinde/den.sgv"))
                failed += "the timetable's file changed; ";
        }
        {
            CheckFolder dir;
            const QString path = dir.file(QStringLiteral("den.sgv"), "stary", 0644);
            // Mode 0500 stops new files from being created in the folder, so the save must write
            // over the writable file in place.
            dir.setMode(0500);
            FakeWorld world;
            world.files.saveAnswer = path;
            if (!SaveTimetable(f.state, world.ports) || FileBytes(path) != bytes ||
                !world.dialogs.texts().isEmpty())
                failed += "a writable file in a read-only folder not saved: " +
                          world.dialogs.texts().join(u'|').toStdString();
            if (f.state.TimetablePath != path)
                failed += "the saved file is not the timetable's; ";
        }
        return failed;
    });
}

TEST(SaveTimetable, FirstSignalBoxNumberOnlyWithSignalBoxes) {
    TimetableFixture f;
    f.state.StationRecords[1].SignalBoxCount = 0;
    const QByteArray without = WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state);
    f.state.StationRecords[1].SignalBoxCount = 2;
    const QByteArray with = WriteTimetable(f.state.TimetableName, f.state.SimStartTime, f.state, f.state);
    // The file is 4 bytes longer only when the station has signal boxes; reading the file without
    // them leaves the first panel pointer null.
    EXPECT_EQ(with.size() - without.size(), 4);
    LoadedTimetable loaded;
    ASSERT_EQ(ReadTimetable(without, f.state, loaded), TimetableReadResult::Ok);
    EXPECT_EQ(loaded.Network.StationRecords[1].SignalBoxPanels[1], nullptr);
}
