// Reading the simulator's "Export grafikonu..." text into trains of the diagram.

#include "grafikon/model/ExportImport.h"
#include "../fakes/NamedPipe.h"
#include "DiagramFixture.h"
#include "DrawnAfresh.h"
#include "FakeEditorPorts.h"
#include "common/CodePage1250.h"
#include "grafikon/model/DocumentCommands.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// The fixture's line (Tarnovec 0, Hrádek zastávka 6, Líšná 14) with its two trains.
DiagramDocument Line() {
    return FixtureDocument();
}

// The line without trains.
DiagramDocument EmptyLine() {
    // Removes the fixture's trains so the imported ones start at index 0.
    DiagramDocument doc = FixtureDocument();
    DocumentCommands::RemoveTrains(doc);
    return doc;
}

// Literals are read as UTF-8 so that names such as Líšná match the fixture's stations.
QStringList Lines(std::initializer_list<const char*> lines) {
    QStringList result;
    for (const char* line : lines)
        result.append(QString::fromUtf8(line));
    return result;
}

// The dash line that closes each block; the bad-time test closes its blocks with six dashes
// instead.
constexpr const char* Separator = "------------------------------------";

} // namespace

TEST(ExportImport, BlocksBecomeTrainsWithTheirTimesAndDelays) {
    DiagramDocument doc = Line();
    // Traced: Tarnovec has only a departure, 9:05+3, so it is the start with delay 3; Hrádek
    // zastávka has both times and gives two stops at point 2; Líšná has only an arrival, 9:25+12,
    // and ends Sp. Os 5402 starts at Líšná, point 3.
    const auto result = ReadGraphExport(
        doc, Lines({"Sp 1234+3", "Tarnovec\t\t 9:05+3", "Hrádek zastávka\t 9:12\t 9:13-1",
                    "Líšná\t 9:25+12\t", "------------------------------------", "Os 5402", "Líšná\t\t10:00",
                    "Tarnovec\t10:20\t", "------------------------------------"}));
    EXPECT_FALSE(result.badTime);
    EXPECT_EQ(result.trainsAdded, 2);
    ASSERT_EQ(doc.Trains().size(), 4u); // appended after the two already there
    const TGraphTrain& sp = doc.Trains()[2];
    // The block's first line is taken whole as the number, its +3 included.
    EXPECT_EQ(sp.Number, QStringLiteral("Sp 1234+3"));
    EXPECT_EQ(sp.StartPoint, 1);
    EXPECT_DOUBLE_EQ(sp.StartTime, At(9, 5));
    EXPECT_EQ(sp.StartDelay, 3);
    const std::vector<TGraphStop> stops = {{2, At(9, 12), 0}, {2, At(9, 13), -1}, {3, At(9, 25), 12}};
    EXPECT_EQ(sp.Stops, stops);
    EXPECT_EQ(sp.Cancelling, 0);
    EXPECT_EQ(sp.OnDemand, 0);
    const TGraphTrain& os = doc.Trains()[3];
    EXPECT_EQ(os.StartPoint, 3);
    EXPECT_EQ(os.Stops, (std::vector<TGraphStop>{{1, At(10, 20), 0}}));
}

TEST(ExportImport, ArrivalsBeforeTheFirstDepartureAndUnknownStationsAreLeftOut) {
    DiagramDocument doc = EmptyLine();
    // The first known line has only an arrival; "líšná" differs in case; a 25-character number is cut.
    ReadGraphExport(doc, Lines({"Ex 123456789012345678901", "Tarnovec\t 8:00\t", "Cizí\t 8:02\t 8:03",
                                "Hrádek zastávka\t 8:05\t 8:06", "líšná\t 8:20\t", "Líšná\t 8:21\t",
                                "------------------------------------"}));
    // Tarnovec at 8:00 is only an arrival before any departure, Cizí and líšná match no station,
    // and the 8:05 arrival at Hrádek zastávka also precedes the first departure; what is left is a
    // start at point 2 at 8:06 and an arrival at Líšná at 8:21.
    ASSERT_EQ(doc.Trains().size(), 1u);
    // The number is kept to its first 20 characters.
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Ex 12345678901234567"));
    EXPECT_EQ(doc.Trains()[0].StartPoint, 2);
    EXPECT_DOUBLE_EQ(doc.Trains()[0].StartTime, At(8, 6));
    EXPECT_EQ(doc.Trains()[0].Stops, (std::vector<TGraphStop>{{3, At(8, 21), 0}}));
}

// Two stations of one name: a line names the first of them, as a search along the list would find.
TEST(ExportImport, NameOfTwoStationsIsTheFirstOfThem) {
    DiagramDocument doc = EmptyLine();
    std::vector<TGraphStation> stations = doc.Stations();
    stations.push_back({QStringLiteral("Tarnovec"), 20, nullptr});
    DocumentCommands::SetStations(doc, std::move(stations));
    // 1 is the first Tarnovec, not the copy appended as station 4; the lower-case name finds
    // nothing and gives 0.
    EXPECT_EQ(FindStationByName(StationNumbersByName(doc), QStringLiteral("Tarnovec")), 1);
    EXPECT_EQ(FindStationByName(StationNumbersByName(doc), QStringLiteral("Líšná")), 3);
    EXPECT_EQ(FindStationByName(StationNumbersByName(doc), QStringLiteral("tarnovec")), 0);
    ReadGraphExport(doc, Lines({"Os 1", "Líšná		 7:00", "Tarnovec	 7:20	", Separator}));
    ASSERT_EQ(doc.Trains().size(), 1u);
    // The arrival at Tarnovec is put at station 1, the first of the two.
    EXPECT_EQ(doc.Trains()[0].Stops, (std::vector<TGraphStop>{{1, At(7, 20), 0}}));
}

TEST(ExportImport, BlocksWithoutTwoPointsAndShortFilesAddNothing) {
    DiagramDocument doc = Line();
    const auto before = doc.Trains();
    // In turn: no lines, a number alone, a block with one point, and a one-point block followed by
    // a block whose only station is unknown.
    for (const QStringList& lines :
         {QStringList(), Lines({"Os 1"}), Lines({"Os 1", "Tarnovec\t\t 6:00", Separator}),
          Lines({"Os 1", "Tarnovec\t 6:00\t", Separator, "Os 2", "Nikde\t\t 7:00", Separator})}) {
        EXPECT_EQ(ReadGraphExport(doc, lines).trainsAdded, 0) << lines.join(u'|').toStdString();
        EXPECT_EQ(doc.Trains(), before);
    }
    // A one-point block leaves nothing behind for the next block.
    ReadGraphExport(doc, Lines({"Os 1", "Tarnovec\t\t 6:00", Separator, "Os 2", "Tarnovec\t\t 7:00",
                                "Líšná\t 7:20\t", Separator}));
    ASSERT_EQ(doc.Trains().size(), before.size() + 1);
    EXPECT_EQ(doc.Trains().back().Number, QStringLiteral("Os 2"));
    // 7:00 is Os 2's own departure, so Os 1's 6:00 did not carry over.
    EXPECT_DOUBLE_EQ(doc.Trains().back().StartTime, At(7, 0));
}

TEST(ExportImport, TimeFieldsAndTheirDelays) {
    const struct {
        const char* field;
        double time;
        int delay;
    } cases[] = {
        {" 9:05+3", At(9, 5), 3},           {"10:00", At(10, 0), 0},
        {"10:00+x", At(10, 0), 0},          {"23:59-17", At(23, 59), -17},
        {"00:01+99999999999", At(0, 1), 0}, {"10:00 +3", At(10, 0), 0},
    };
    // Each field is read twice, as a departure at Tarnovec and as an arrival at Líšná; a delay
    // that is not a number, does not fit an int, or is parted from the time by a space reads as 0
    // while the time is kept.
    for (const auto& c : cases) {
        DiagramDocument doc = EmptyLine();
        const QString field = QString::fromUtf8(c.field);
        ReadGraphExport(doc, QStringList{QStringLiteral("Os 1"), QStringLiteral("Tarnovec\t\t") + field,
                                         QStringLiteral("Líšná\t") + field + QStringLiteral("\t"),
                                         QString::fromLatin1(Separator)});
        ASSERT_EQ(doc.Trains().size(), 1u) << c.field;
        EXPECT_DOUBLE_EQ(doc.Trains()[0].StartTime, c.time) << c.field;
        EXPECT_EQ(doc.Trains()[0].StartDelay, c.delay) << c.field;
        EXPECT_EQ(doc.Trains()[0].Stops[0].Delay, c.delay) << c.field; // the arrival's delay ends at its tab
    }
}

// A bad time ends the read: the trains of the blocks before stay, the half-read train is not added.
TEST(ExportImport, BadTimeKeepsFinishedTrainsAndDropsTheHalfReadOne) {
    DiagramDocument doc = EmptyLine();
    const auto result =
        ReadGraphExport(doc, Lines({"Os 1", "Tarnovec\t\t 6:00", "Líšná\t 6:20\t", "------", "Os 2",
                                    "Tarnovec\t\t 7:00", "Hrádek zastávka\t 7:05\t 7:06", "Líšná\t25:00\t",
                                    "------", "Os 3", "Tarnovec\t\t 8:00", "Líšná\t 8:20\t", "------"}));
    // The first block was finished and added; Os 2 stops at Líšná's 25:00 and Os 3 is never read.
    ASSERT_TRUE(result.badTime);
    // The bad field comes back as written, for the message.
    EXPECT_EQ(*result.badTime, QStringLiteral("25:00"));
    EXPECT_EQ(result.trainsAdded, 1);
    ASSERT_EQ(doc.Trains().size(), 1u);
    EXPECT_EQ(doc.Trains()[0].Number, QStringLiteral("Os 1"));
}

TEST(ExportImport, LinesOfTheFileInCodePage1250) {
    // CRLF, a blank line, a lone CR and a lone LF all end a line; the closing LF leaves no empty
    // last entry, and Líšná comes back from CP1250 bytes intact.
    const QByteArray bytes = toCp1250(QStringLiteral("Os 1\r\nLíšná\t\t 6:00\r\n\r\nx\ry\n"));
    EXPECT_EQ(SplitExportLines(bytes), (QStringList{QStringLiteral("Os 1"), QStringLiteral("Líšná\t\t 6:00"),
                                                    QString(), QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(SplitExportLines(QByteArray()).isEmpty());
}

namespace {

struct ImportCommandTest : testing::Test {
    // Writes the text as CP1250 bytes to export.txt in the temporary folder and returns its path
    // for the file chooser to answer with; each call replaces the file, and it is closed, so
    // complete, once write returns.
    QString write(const QString& text) {
        const QString path = dir.filePath(QStringLiteral("export.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp1250(text));
        return path;
    }
    QTemporaryDir dir;
    FakeEditorDialogs dialogs;
    FakeEditorFiles files;
    // Built from dialogs and files, which are declared above it and so constructed first.
    EditorPorts ports{dialogs, files};
    DiagramDocument doc = Line();
};

} // namespace

TEST_F(ImportCommandTest, ImportedTrainsGetNewLabelsAndMinuteDigits) {
    files.openAnswer = write(QStringLiteral("Sp 77\r\nTarnovec\t\t12:00\r\nLíšná\t12:14+1\t\r\n") +
                             Separator + QStringLiteral("\r\n"));
    const std::size_t digitsBefore = doc.TimeLabels().size();
    // The whole day in view.
    KeptDrawing kept(QSize(1600, 400));
    DiagramView view;
    view.ZoomLevel = 2;
    view.Scale = 1.0;
    TTrainLabel placed = doc.TrainLabels()[0];
    placed.Km = 100; // placed by hand: lost, all labels are made anew
    DocumentCommands::SetTrainLabel(doc, 0, placed);
    kept.show(doc, view, "a label placed");
    // True asks the caller to redraw; the imported Sp 77 joins the fixture's two trains.
    EXPECT_TRUE(ImportGraphExport(doc, ports, StartMetrics()));
    EXPECT_TRUE(dialogs.errors.isEmpty());
    ASSERT_EQ(files.openOptions.size(), 1u);
    EXPECT_EQ(files.openOptions[0].filters.first(), QStringLiteral("Textové soubory (*.txt)"));
    EXPECT_EQ(files.openOptions[0].defaultSuffix, QStringLiteral("txt"));
    ASSERT_EQ(doc.Trains().size(), 3u);
    EXPECT_EQ(doc.TrainLabels().size(), 3u);
    // Labels are made anew for all three trains, and the new train's label comes first.
    EXPECT_EQ(doc.TrainLabels()[0].Text, QStringLiteral("Sp 77"));
    for (const TTrainLabel& label : doc.TrainLabels())
        EXPECT_NE(label.Km, 100);
    // Sp 77 has two points, and the time labels grow by two.
    EXPECT_EQ(doc.TimeLabels().size(), digitsBefore + 2);
    kept.show(doc, view, "\"Import...\"");
}

TEST_F(ImportCommandTest, UnreadableFileAndBadTimeAreReported) {
    const DiagramDocument before = doc;
    // A path to a file that does not exist: nothing is read and the document stays as it was.
    files.openAnswer = dir.filePath(QStringLiteral("missing.txt"));
    EXPECT_FALSE(ImportGraphExport(doc, ports, StartMetrics()));
    EXPECT_EQ(dialogs.helpErrors, QStringList{ImportOpenErrorText});
    EXPECT_TRUE(doc == before);

    // A valid block except for the minute field 6x, with no closing separator.
    files.openAnswer = write(QStringLiteral("Os 9\r\nTarnovec\t\t 6:00\r\nLíšná\t 6:6x\t\r\n"));
    EXPECT_TRUE(ImportGraphExport(doc, ports, StartMetrics()));
    // The message quotes the field with its leading space; the half-read train is dropped and no
    // labels are added.
    EXPECT_EQ(dialogs.errors, QStringList{InvalidTimeText(QStringLiteral(" 6:6x"))});
    EXPECT_EQ(doc.Trains(), before.Trains());
    EXPECT_EQ(doc.TrainLabels().size(), before.TrainLabels().size());

    files.openAnswer = std::nullopt;
    EXPECT_FALSE(ImportGraphExport(doc, ports, StartMetrics()));
}

TEST_F(ImportCommandTest, OnlyRegularFilesOfAnExportsSizeAreRead) {
    const DiagramDocument before = doc;
    const NamedPipe pipe(QStringLiteral("roura.txt"));
    ASSERT_TRUE(pipe.created());
    const QString huge = write(QStringLiteral("Os 1\r\n"));
    // One byte over the limit; the expected message names 64 MB.
    ASSERT_TRUE(QFile::resize(huge, MaxExportFileSize + 1));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {pipe.path(), QStringLiteral("„roura.txt“ není obyčejný soubor, nelze jej načíst.")},
        {huge, QStringLiteral("Soubor „export.txt“ je větší než 64 MB. Tak velký soubor nemůže být správný, "
                              "nelze jej načíst.")},
    };
    for (const auto& c : cases) {
        dialogs.helpErrors.clear();
        files.openAnswer = c.path;
        // Starts true so that a call that never ran also fails the check below.
        bool redraw = true;
        EXPECT_TRUE(
            pipe.ReturnsWithoutAWriter([&] { redraw = ImportGraphExport(doc, ports, StartMetrics()); }));
        EXPECT_FALSE(redraw);
        EXPECT_EQ(dialogs.helpErrors, QStringList{c.message});
        EXPECT_TRUE(doc == before);
    }
}
