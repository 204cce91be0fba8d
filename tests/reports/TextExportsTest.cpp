#include "simulator/reports/TextExports.h"
#include "DayFixture.h"
#include "fakes/CutSaves.h"
#include "fakes/FakePorts.h"
#include "fakes/FullDisk.h"
#include "fakes/OrdinaryUser.h"
#include "fakes/SharedFiles.h"

#include "common/CodePage1250.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

QByteArray fixtureFile(const char* name) {
    QFile file(qEnvironmentVariable("SIM_FIXTURES") + u'/' + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The importer's reading of the export, kept small: a block is a train line, station lines of three tab
// fields, and a closing line beginning with "-".
struct ReadStop {
    QString station;
    QString arrival;
    QString departure;
};
struct ReadTrain {
    QString train;
    std::vector<ReadStop> stops;
};

std::vector<ReadTrain> readBack(const QByteArray& bytes) {
    std::vector<ReadTrain> trains;
    const QStringList lines = fromCp1250(bytes).split(QStringLiteral("\r\n"));
    bool inBlock = false;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (!inBlock) {
            trains.push_back({line, {}});
            inBlock = true;
        } else if (line.startsWith(u'-')) {
            inBlock = false;
        } else {
            const QStringList fields = line.split(u'\t');
            trains.back().stops.push_back({fields.value(0), fields.value(1), fields.value(2)});
        }
    }
    EXPECT_FALSE(inBlock) << "a block without its closing line";
    return trains;
}

TEST(TextExports, GraphExportMatchesItsExpectedBytes) {
    DayFixture day;
    EXPECT_EQ(GraphExport(day.state), fixtureFile("day-graph-export.txt"));
}

TEST(TextExports, AcceptanceExportMatchesItsExpectedBytes) {
    DayFixture day;
    EXPECT_EQ(AcceptanceExport(day.state), fixtureFile("day-acceptance-export.txt"));
}

TEST(TextExports, GraphExportReadsBackAsTheDaysTrainsStationsAndTimes) {
    DayFixture day;
    const std::vector<ReadTrain> trains = readBack(GraphExport(day.state));
    ASSERT_EQ(trains.size(), 3u); // R 77 has no recorded time and is left out
    EXPECT_EQ(trains[0].train, QStringLiteral("Os 5432+7"));
    ASSERT_EQ(trains[0].stops.size(), 2u);
    EXPECT_EQ(trains[0].stops[0].station, QStringLiteral("Chrastava"));
    EXPECT_EQ(trains[0].stops[0].arrival, QString());
    EXPECT_EQ(trains[0].stops[0].departure, QStringLiteral("10:01+1"));
    EXPECT_EQ(trains[0].stops[1].arrival, QStringLiteral("10:13+3"));
    EXPECT_EQ(trains[1].train, QStringLiteral("Sp 1234"));
    EXPECT_EQ(trains[1].stops[1].station, QStringLiteral("Jeřmanice"));
    EXPECT_EQ(trains[1].stops[1].arrival.left(5), QStringLiteral(" 4:32"));
    // Past midnight: the difference counts from the full times; no planned time gives no difference.
    EXPECT_EQ(trains[2].stops[0].departure, QStringLiteral(" 0:02+4"));
    EXPECT_EQ(trains[2].stops[1].arrival, QStringLiteral(" 0:10"));
    for (const ReadTrain& train : trains)
        for (const ReadStop& stop : train.stops)
            for (const QString& field : {stop.arrival, stop.departure})
                if (!field.isEmpty()) {
                    EXPECT_GE(field.size(), 5);
                    EXPECT_TRUE(field.size() == 5 || field[5] == u'+' || field[5] == u'-')
                        << field.toStdString();
                }
}

TEST(TextExports, DifferencesAndTrainLines) {
    DayFixture day;
    day.state.LiveTrains[1].Delay = 0;
    day.state.LiveTrains[2].Delay = 12;
    // 10:02:59.95 counts as minute 10:03.
    day.entry(1, 1).PlanArrival = HoursMinutesSeconds(10, 0, 0);
    day.entry(1, 1).ActualArrival = HoursMinutesSeconds(10, 2, 59) + 0.95 * OneSecond;
    const std::vector<ReadTrain> trains = readBack(GraphExport(day.state));
    EXPECT_EQ(trains[0].train, QStringLiteral("Os 5432"));
    EXPECT_EQ(trains[0].stops[1].arrival, QStringLiteral("10:02+3"));
    EXPECT_EQ(trains[1].train, QStringLiteral("Sp 1234+12"));
}

TEST(TextExports, NoQualifyingTrainGivesAnEmptyFileAndALoopingRouteEnds) {
    DayFixture day;
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= day.state.StationRecords[s].EntryCount(); ++k) {
            TTimetableEntry& e = day.state.StationRecords[s].Entries[k];
            e.ActualArrival = e.ActualDeparture = e.ArrivalNoticeReceived = NoTime;
        }
    EXPECT_TRUE(GraphExport(day.state).isEmpty());
    EXPECT_TRUE(AcceptanceExport(day.state).isEmpty());
    // Jeřmanice leading back to Tarnovec: the walk stops at the station already walked.
    day.entry(3, 2).ToStation = 1;
    day.entry(3, 2).ActualDeparture = HoursMinutesSeconds(4, 40, 0);
    EXPECT_EQ(readBack(GraphExport(day.state)).size(), 1u);
}

TEST(TextExports, CommandWritesTheChosenFileOrReportsTheFailure) {
    DayFixture day;
    FakeWorld world;
    FakeDialogs& dialogs = world.dialogs;
    FakeFiles& files = world.files;
    Ports& ports = world.ports;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));

    day.state.TimetablePath = dir.filePath(QStringLiteral("den.sgv"));
    ExportGraph(day.state, ports); // cancelled
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].title, QStringLiteral("Export grafikonu"));
    EXPECT_EQ(files.asked[0].defaultSuffix, QStringLiteral("txt"));
    // Beside the timetable, under a name of its own.
    EXPECT_EQ(files.asked[0].fileInUse, day.state.TimetablePath);
    EXPECT_FALSE(files.asked[0].savesFileInUse);

    files.saveAnswer = path;
    ExportAcceptance(day.state, ports);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), AcceptanceExport(day.state));
    written.close();
    EXPECT_TRUE(dialogs.shown.empty());

    // A directory in the way: nothing is written, the error box with Help says so.
    files.saveAnswer = dir.path();
    ExportGraph(day.state, ports);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("errorHelp"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Chyba při exportu grafikonu."));
    files.saveAnswer = dir.filePath(QStringLiteral("missing/export.txt"));
    ExportAcceptance(day.state, ports);
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Chyba při exportu časů přijetí a odhlášek."));
}

// Both exports over an earlier export on a full disk: the earlier file keeps every byte, and one box
// (with Help) says which export failed.
TEST(TextExports, OnAFullDiskTheOldFileStaysWhole) {
    DayFixture day;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    const QByteArray old("R 77\r\n------------------------------------\r\n");
    const struct {
        void (*command)(const SimState&, Ports&);
        const char* message;
    } commands[] = {{ExportGraph, "Chyba při exportu grafikonu."},
                    {ExportAcceptance, "Chyba při exportu časů přijetí a odhlášek."}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.message);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        FakeWorld world;
        world.files.saveAnswer = path;
        {
            FullDisk full;
            c.command(day.state, world.ports);
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        ASSERT_EQ(world.dialogs.shown.size(), 1u);
        EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("errorHelp"));
        EXPECT_EQ(world.dialogs.shown[0].text, QString::fromUtf8(c.message));
    }
}

// Both exports as an ordinary user over an earlier export made read-only: one box (with Help) says which
// export failed, and the file keeps its bytes. An export the user may write, in a folder that takes no
// new file, is kept as well (a text is never written over), and the box says why.
TEST(TextExports, AReadOnlyFileIsRefusedAndAWritableOneInAReadOnlyFolderIsKept) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        DayFixture day;
        const struct {
            void (*command)(const SimState&, Ports&);
            QByteArray (*bytes)(const SimState&);
            QString message;
        } commands[] = {{ExportGraph, GraphExport, QStringLiteral("Chyba při exportu grafikonu.")},
                        {ExportAcceptance, AcceptanceExport,
                         QStringLiteral("Chyba při exportu časů přijetí a odhlášek.")}};
        for (const auto& c : commands) {
            const std::string where = c.message.toStdString() + ": ";
            {
                CheckFolder dir;
                const QString path = dir.file(QStringLiteral("export.txt"), "stary", 0444);
                FakeWorld world;
                world.files.saveAnswer = path;
                c.command(day.state, world.ports);
                if (FileBytes(path) != "stary")
                    failed += where + "the read-only file changed; ";
                if (world.dialogs.shown.size() != 1 || world.dialogs.shown[0].text != c.message ||
                    world.dialogs.shown[0].kind != QStringLiteral("errorHelp"))
                    failed += where + Differs("boxes", c.message, world.dialogs.texts().join(u'|')) + "; ";
            }
            {
                CheckFolder dir;
                const QString path = dir.file(QStringLiteral("export.txt"), "stary", 0644);
                dir.setMode(0500);
                FakeWorld world;
                world.files.saveAnswer = path;
                c.command(day.state, world.ports);
                const QString box =
                    c.message + u' ' + KeptForWantOfANewFileText(SafeSaveResult::FolderTakesNoNewFile, path);
                if (FileBytes(path) != "stary")
                    failed += where + "a writable file in a read-only folder changed; ";
                if (world.dialogs.shown.size() != 1 || world.dialogs.shown[0].text != box ||
                    world.dialogs.shown[0].kind != QStringLiteral("errorHelp"))
                    failed += where + Differs("boxes", box, world.dialogs.texts().join(u'|')) + "; ";
            }
        }
        return failed;
    });
}

// The day goes on behind the save dialog: the file holds the day as it is when the dialog closes.
TEST(TextExports, CommandsWriteTheDayAsItIsWhenTheDialogCloses) {
    DayFixture day;
    FakeWorld world;
    QTemporaryDir dir;
    world.files.saveAnswer = dir.filePath(QStringLiteral("export.txt"));
    // R 77 arrives at Tarnovec and Jeřmanice accepts it while the dialog is open.
    world.files.whileShown = [&day] {
        day.entry(1, 3).ActualArrival = HoursMinutesSeconds(12, 21, 0);
        day.entry(1, 3).ArrivalNoticeReceived = HoursMinutesSeconds(12, 19, 0);
    };
    const struct {
        void (*command)(const SimState&, Ports&);
        QByteArray (*text)(const SimState&);
    } commands[] = {{ExportGraph, GraphExport}, {ExportAcceptance, AcceptanceExport}};
    for (const auto& c : commands) {
        day.entry(1, 3).ActualArrival = day.entry(1, 3).ArrivalNoticeReceived = NoTime;
        const QByteArray before = c.text(day.state);
        c.command(day.state, world.ports);
        QFile written(*world.files.saveAnswer);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray saved = written.readAll();
        EXPECT_EQ(saved, c.text(day.state));
        EXPECT_NE(saved, before);
    }
    EXPECT_TRUE(world.dialogs.shown.empty());
}

} // namespace

// An export is never written over: a save cut at any point leaves the old export, since none is written.
TEST(TextExports, ASaveWhereNoNewFileCanBeMadeLeavesTheOldExportWhereverItIsCut) {
    ExpectAsOrdinaryUser([] {
        DayFixture day;
        const CutOutcomes cuts =
            CutsOfASaveWrittenOver(QStringLiteral("export.txt"), "R 77\r\n", GraphExport(day.state),
                                   ExportWritingOver, [](const QString&) { return std::nullopt; });
        return cuts.failed + (cuts.next == 0 && cuts.refused == 0 ? "" : cuts.counts());
    });
}

// Both exports by the second member of the file's group, over each file that no new file can take the
// place of unchanged: the file keeps every byte, its time, owner, group, permissions, identity and other
// name, and one box (with Help) says which export failed and why, on a full disk as well.
TEST(TextExports, AFileThatNoNewFileCanReplaceIsKeptWithTheReason) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        DayFixture day;
        const QByteArray old("R 77\r\n------------------------------------\r\n");
        const struct {
            void (*command)(const SimState&, Ports&);
            QString message;
        } commands[] = {{ExportGraph, QStringLiteral("Chyba při exportu grafikonu.")},
                        {ExportAcceptance, QStringLiteral("Chyba při exportu časů přijetí a odhlášek.")}};
        for (const auto& c : commands)
            for (const SharedFileKind kind : SharedFileKinds)
                for (const bool full : {false, true}) {
                    const std::string where =
                        c.message.toStdString() + ", " + NameOf(kind) + (full ? ", a full disk" : "") + ": ";
                    SharedFile file(kind, QStringLiteral("export.txt"), old);
                    FakeWorld world;
                    world.files.saveAnswer = file.path();
                    {
                        const AsSecondMember member;
                        std::optional<FullDisk> disk;
                        if (full)
                            disk.emplace();
                        c.command(day.state, world.ports);
                    }
                    const QString box =
                        c.message + u' ' + KeptForWantOfANewFileText(WhyNoNewFile(kind), file.path());
                    if (FileBytes(file.path()) != old)
                        failed += where + "the bytes; ";
                    if (world.dialogs.shown.size() != 1 || world.dialogs.shown[0].text != box ||
                        world.dialogs.shown[0].kind != QStringLiteral("errorHelp"))
                        failed += where + Differs("boxes", box, world.dialogs.texts().join(u'|')) + "; ";
                    const std::string changed = file.changed(true);
                    if (!changed.empty())
                        failed += where + changed;
                }
        return failed;
    });
}
