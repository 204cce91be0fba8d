/*
 * Loads the built default timetable as the simulator does at start-up and checks the state it
 * leaves. The checks cover the caption, the station's panels and links, entry chains, track groups
 * reachable by routes, lengths, times and the number of trains. `StartedSimulator` builds the
 * built-in station and then loads the run directory's file, and each test starts from it. Other
 * tests feed changed copies through `LoadTimetableBytes`, made by `WithTarnovecAsNeighbour`,
 * `WithTarnovecWithoutItsTrack` or `DefaultTimetableChanged`. They then check the one box shown
 * and what the editor lets mend.
 */
#include "DefaultTimetableBuild.h"
#include "fakes/FakePorts.h"
#include "fakes/TarnovecAsNeighbour.h"
#include "simulator/app/BoxTexts.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/network/LineLabel.h"
#include "simulator/station/StationBuild.h"
#include "simulator/timetable/InstantiateTimetable.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/timetable/TimetableWindowsHost.h"
#include "station/TrackWalk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

// The default timetable as the simulator meets it: the file the build put into the run directory, read
// by the real reader at start-up and made into the day's trains, checked against the built-in station
// and the rules the traffic relies on.

namespace {

// Record index of Tarnovec in `StationRecords`.
constexpr int SimulatedStation = 1;
// The farthest a train runs in one tick at the highest speed: a neighbour station must hold that much
// beyond the train, or an arriving train runs past its end.
constexpr int NeighbourMargin = 200;

// Keeps the last caption set, so tests can compare it.
class CaptionHost : public TimetableWindowsHost {
public:
    QString caption;
    void SetCaption(const QString& text) override { caption = text; }
};

QString RunDirectory() {
    return QStringLiteral(SIM_RUN_DIRECTORY);
}

// A failed open is recorded as a test failure. The bytes read are returned either way.
QByteArray BuiltFile() {
    QFile file(RunDirectory() + u'/' + DefaultTimetableName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// The simulator after start-up: the built-in station, then the default timetable read from the start
// directory without a dialog.
struct StartedSimulator {
    std::unique_ptr<SimState> state = std::make_unique<SimState>();
    FakeWorld world;
    CaptionHost host;
    bool loaded = false;

    // The order matters. The built-in station must exist before the load binds the timetable's
    // Tarnovec to it. The start directory must be set before `LoadTimetable` looks there, with
    // `false` meaning no dialog.
    StartedSimulator() {
        BuildBuiltinStation(*state);
        state->StartDirectory = RunDirectory();
        loaded = LoadTimetable(*state, world.ports, false, &host);
    }
    SimState& s() { return *state; }
    const TStation& station(int k) { return state->StationRecords[k]; }
};

// `NoTime` marks an entry time that is not set.
bool Valid(double time) {
    return time != NoTime;
}

std::string TrainName(const TTrain& t) {
    return (TrainKindNames[t.Kind] + u' ' + QString::number(t.TrainNumber)).toStdString();
}

// The line between the simulated station and `other`, and the direction through the built-in track of
// a movement that leaves the station onto it.
struct LineAtTarnovec {
    int Line = 0;
    int ExitSection = 0;
    int LeavingDirection = 0;
};

// Finds Tarnovec's exit towards `other` and the line behind it. It then takes the line's entry
// section at Tarnovec's end. The leaving direction is 0 when that section's `Line[0]` is this
// line, and 1 otherwise.
LineAtTarnovec LineTowards(SimState& s, int other) {
    const TStation& tarnovec = s.StationRecords[SimulatedStation];
    const int exit = ExitTowards(tarnovec, other);
    EXPECT_NE(exit, 0) << "no exit towards station " << other;
    LineAtTarnovec result;
    result.Line = tarnovec.ExitLine[std::size_t(exit)];
    const TLine& line = s.LineRecords[result.Line];
    result.ExitSection = line.EntrySection[line.EndStation[0] == SimulatedStation ? 0 : 1];
    result.LeavingDirection = s.TrackSections[result.ExitSection].Line[0] == result.Line ? 0 : 1;
    return result;
}

// Whether a movement in `direction` from `start` reaches `target`, taking at each faced switch every
// position that a built-in route gives it.
bool ReachesByRoutes(const SimState& s, TrackElement start, int direction, TrackElement target) {
    // Collects, for every switch, each position some route sets it to. Route positions are turned
    // to the switch's own `Position` scale by subtracting 1.
    std::map<int, std::set<int>> positions;
    for (int r = 1; r <= s.Routes.count(); ++r)
        for (int p = 1; p <= s.Routes[r].PairCount; ++p)
            positions[s.Routes[r].Pairs[std::size_t(p)].Switch].insert(
                s.Routes[r].Pairs[std::size_t(p)].Position - 1);
    // The walk works on a copy, so setting positions while searching leaves `s` untouched.
    RecordArray<TSwitch> switches = s.Switches;
    // Each section or switch is expanded once, which ends the search on loops. Any other kind of
    // element is a dead end unless it is the target.
    std::set<std::pair<TrackElementKind, int>> seen;
    std::vector<TrackElement> open{start};
    while (!open.empty()) {
        const TrackElement at = open.back();
        open.pop_back();
        if (at == target)
            return true;
        if ((at.Kind != TrackElementKind::Section && at.Kind != TrackElementKind::Switch) ||
            !seen.insert({at.Kind, at.Index}).second)
            continue;
        // At a switch faced in `direction`, the walk branches into every route position of it.
        // Otherwise it follows the one next element.
        if (at.Kind == TrackElementKind::Switch && FacesSwitch(switches[at.Index], direction)) {
            for (int position : positions[at.Index]) {
                switches[at.Index].Position = std::uint8_t(position);
                open.push_back(NextElement(s.TrackSections, switches, at, direction));
            }
        } else {
            open.push_back(NextElement(s.TrackSections, switches, at, direction));
        }
    }
    return false;
}

// The section of the simulated station named by a track number.
int SectionNamed(const SimState& s, int track) {
    for (int k = 1; k <= s.TrackSections.count(); ++k)
        if (s.TrackSections[k].Name == QString::number(track))
            return k;
    return 0;
}

// Reads the row `group` from slot 1 and stops at the first 0 or after `TrackGroupRowLength` slots.
std::vector<int> GroupSections(const TStation& tarnovec, int group) {
    std::vector<int> sections;
    for (int p = 1; p <= TrackGroupRowLength && tarnovec.TrackGroups[std::size_t(group)][std::size_t(p)] != 0;
         ++p)
        sections.push_back(tarnovec.TrackGroups[std::size_t(group)][std::size_t(p)]);
    return sections;
}

} // namespace

TEST(DefaultTimetable, LoadsAtStartUpWithItsNameInTheCaptionAndNoErrorBox) {
    StartedSimulator sim;
    EXPECT_TRUE(sim.loaded);
    EXPECT_TRUE(sim.world.dialogs.shown.empty()) << sim.world.dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(sim.s().TimetableName, QStringLiteral("GVD 2000/2001"));
    EXPECT_EQ(sim.host.caption,
              QStringLiteral("Simulátor železniční stanice Tarnovec - GVD 2000/2001 - Normální rychlost"));
    // The clock stands at the timetable's start time of 4:16:00.
    EXPECT_EQ(sim.s().SimTime, HoursMinutesSeconds(4, 16, 0));
}

// A copy between machines may leave a line end or an end-of-file mark after the last line: the file
// still opens with "Načíst JŘ" with every train of the day, and a save writes only the timetable. A file
// cut short by a byte is refused with the reader's message, and the timetable loaded stays.
TEST(DefaultTimetable, OpensWithBytesAfterItsLastLineButNotCutShort) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const QByteArray file = BuiltFile();
    const int trains = s.LiveTrainCount();
    // Every timetable train runs, so comparing live counts after each reload shows the whole day
    // was read.
    ASSERT_EQ(trains, s.TimetableTrainCount());
    QTemporaryDir dir;
    for (const QByteArray& tail : {QByteArray("\n"), QByteArray("\r\n"), QByteArray(1, '\x1A')}) {
        SCOPED_TRACE(tail.toHex().toStdString());
        const QString path = dir.filePath(QStringLiteral("copied.sgv"));
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(file + tail);
        copy.close();
        // The timetable is freed before each load, so the count checked comes from this file
        // alone.
        FreeTimetableData(s);
        sim.world.files.openAnswer = path;
        EXPECT_TRUE(LoadTimetable(s, sim.world.ports, true));
        EXPECT_TRUE(sim.world.dialogs.shown.empty()) << sim.world.dialogs.texts().join(u'|').toStdString();
        EXPECT_EQ(s.LiveTrainCount(), trains);
        // The saved bytes equal the built file, so the added tail is not carried into a save.
        EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), file);
    }

    const QString cut = dir.filePath(QStringLiteral("cut.sgv"));
    QFile shorter(cut);
    ASSERT_TRUE(shorter.open(QIODevice::WriteOnly));
    // Drops the last byte of the file.
    shorter.write(file.left(file.size() - 1));
    shorter.close();
    sim.world.files.openAnswer = cut;
    EXPECT_FALSE(LoadTimetable(s, sim.world.ports, true));
    EXPECT_EQ(sim.world.dialogs.texts(), QStringList{QStringLiteral("Chyba při načítání souboru")});
    // The refused file leaves the previously loaded trains and the saved bytes unchanged.
    EXPECT_EQ(s.LiveTrainCount(), trains);
    EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), file);
}

// The default timetable saved by an earlier editor with Tarnovec as a neighbour of kind 1: it opens, but
// its day runs no train, and the one box names the station and its kind and says how to mend it. "Typ
// st." 0 then makes Tarnovec the simulated station again, with the built-in track and the track groups
// of the default timetable: saved, it is the default timetable again. Where the file beside the program
// is gone, or is itself the one saved with Tarnovec as a neighbour, the copy built into the program
// binds it. Another station without a track stays refused.
TEST(DefaultTimetable, SavedWithTarnovecAsANeighbourItRunsNoTrainUntilTheEditorMendsIt) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const QByteArray kindOne = WithTarnovecAsNeighbour(BuiltFile(), s);
    // An empty result means the helper could not produce the changed file.
    ASSERT_FALSE(kindOne.isEmpty());

    ASSERT_EQ(LoadTimetableBytes(s, sim.world.ports, kindOne, true), TimetableLoadResult::Loaded);
    EXPECT_EQ(sim.world.dialogs.texts(),
              QStringList{QStringLiteral(
                  "Simulovaná stanice musí mít typ 0: stanice Tarnovec je v jízdním řádu uložena jako typ 1, "
                  "stanice bez kolejiště, a proto dnes nepojede žádný vlak. Opravíte to v editoru: „Editovat "
                  "JŘ“, na stránce „Editace tratí a stanic“ vyberte stanici Tarnovec, nastavte „Typ st.“ 0, "
                  "jízdní řád uložte („Uložit JŘ“) a znovu jej načtěte („Načíst JŘ“).")});
    EXPECT_EQ(s.LiveTrainCount(), 0);
    for (int k = 1; k <= s.StationCount(); ++k) {
        EXPECT_EQ(sim.station(k).EntryCount(), 0) << k;
        EXPECT_EQ(sim.station(k).EventCount(), 0) << k;
    }

    // Station 2 has no simulator track, so kind 0 is refused for it.
    s.SelectedStation = 2;
    EXPECT_EQ(
        EditorNumberRefusal(s, EditorNumber::StationKind, 0),
        QStringLiteral("Stanice Vesec u Tarnovce nemá kolejiště simulátoru, a proto nemůže být simulovanou "
                       "stanicí (typ 0)."));
    s.SelectedStation = SimulatedStation;
    QTemporaryDir elsewhere;
    // Points the start directory at an empty temporary directory, so there is no file beside the
    // program there.
    s.StartDirectory = elsewhere.path();
    EXPECT_EQ(EditorNumberRefusal(s, EditorNumber::StationKind, 0), QString()) << "no file beside it";
    QFile besideIt(elsewhere.filePath(QStringLiteral("GVD 2000-2001.sgv")));
    ASSERT_TRUE(besideIt.open(QIODevice::WriteOnly));
    ASSERT_EQ(besideIt.write(kindOne), kindOne.size());
    besideIt.close();
    EXPECT_EQ(EditorNumberRefusal(s, EditorNumber::StationKind, 0), QString()) << "the kind-1 file beside it";
    // Storing kind 0 binds Tarnovec to the built-in track tables again.
    ASSERT_TRUE(StoreEditorNumber(s, EditorNumber::StationKind, 0));
    EXPECT_EQ(sim.station(SimulatedStation).TrackSections, &s.TrackSections);
    EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), BuiltFile());
    EXPECT_FALSE(EditorNumberRefusal(s, EditorNumber::StationKind, 1).isEmpty()) << "it keeps its track";
    // Only the load's box was shown. The editor's refusals are returned as strings and not shown
    // as boxes.
    EXPECT_EQ(sim.world.dialogs.shown.size(), 1u);
}

// The default timetable saved by an earlier editor once "Typ st." 0 had been set on Tarnovec as a
// neighbour: Tarnovec of kind 0, but without the built-in track. It opens, its day runs no train, and
// the one box names the station and says how to mend it; "Typ st." 0 stored on Tarnovec as it is binds
// it to the built-in track again, and the timetable saved is the default timetable.
TEST(DefaultTimetable, SavedWithTarnovecOfKindZeroWithoutItsTrackItRunsNoTrainUntilTheEditorMendsIt) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const QByteArray kindZero = WithTarnovecWithoutItsTrack(BuiltFile(), s);
    ASSERT_FALSE(kindZero.isEmpty());

    ASSERT_EQ(LoadTimetableBytes(s, sim.world.ports, kindZero, true), TimetableLoadResult::Loaded);
    EXPECT_EQ(sim.world.dialogs.texts(),
              QStringList{QStringLiteral(
                  "Simulovaná stanice musí mít kolejiště simulátoru: stanice Tarnovec je v jízdním řádu "
                  "uložena jako typ 0 bez kolejiště, a proto dnes nepojede žádný vlak. Opravíte to v "
                  "editoru: „Editovat JŘ“, na stránce „Editace tratí a stanic“ vyberte stanici Tarnovec, do "
                  "„Typ st.“ zadejte 0 a potvrďte klávesou Enter, jízdní řád uložte („Uložit JŘ“) a znovu "
                  "jej načtěte („Načíst JŘ“).")});
    // The station is of kind 0 but has no track bound, which is why no train runs.
    EXPECT_EQ(sim.station(SimulatedStation).StationKind, TStationKind::Simulated);
    EXPECT_EQ(sim.station(SimulatedStation).TrackSections, nullptr);
    EXPECT_EQ(s.LiveTrainCount(), 0);

    s.SelectedStation = SimulatedStation;
    EXPECT_EQ(EditorNumberRefusal(s, EditorNumber::StationKind, 0), QString());
    ASSERT_TRUE(StoreEditorNumber(s, EditorNumber::StationKind, 0));
    EXPECT_EQ(sim.station(SimulatedStation).TrackSections, &s.TrackSections);
    EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), BuiltFile());
    // Storing kind 0 again on a station that is already bound succeeds and changes nothing in the
    // save.
    EXPECT_TRUE(StoreEditorNumber(s, EditorNumber::StationKind, 0)) << "bound, it stays as it is";
    EXPECT_EQ(WriteTimetable(s.TimetableName, s.SimStartTime, s, s), BuiltFile());
    EXPECT_EQ(sim.world.dialogs.shown.size(), 1u);
}

// A file may give station 1 no name: the box names it by its number.
TEST(DefaultTimetable, AStationWithoutANameIsNamedByItsNumberInTheLoadsBox) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    for (const bool neighbour : {true, false}) {
        LoadedTimetable loaded;
        const QByteArray file =
            neighbour ? WithTarnovecAsNeighbour(BuiltFile(), s) : WithTarnovecWithoutItsTrack(BuiltFile(), s);
        // The file is read apart from the running state, so station 1's name can be cleared before
        // writing it back and loading it.
        ASSERT_EQ(ReadTimetable(file, s, loaded), TimetableReadResult::Ok);
        loaded.Network.StationRecords[SimulatedStation].Nazev.clear();
        // The box list is cleared, so the single box counted belongs to this load.
        sim.world.dialogs.shown.clear();
        ASSERT_EQ(LoadTimetableBytes(
                      s, sim.world.ports,
                      WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, s), true),
                  TimetableLoadResult::Loaded);
        ASSERT_EQ(sim.world.dialogs.texts().size(), 1);
        const QString box = sim.world.dialogs.texts()[0];
        EXPECT_TRUE(box.contains(QStringLiteral("stanice číslo 1 je v jízdním řádu uložena jako typ ")))
            << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("vyberte stanici číslo 1,"))) << box.toStdString();
        EXPECT_TRUE(IsBoxOf(LoadedDayTexts, box)) << box.toStdString();
    }
}

namespace {

// Record index of the block post with abbreviation "Pi", or 0 if there is none.
int pilinkov(const NetworkModel& n) {
    for (int k = 1; k <= n.BlockPostCount(); ++k)
        if (n.BlockPostRecords[k].Zkratka == QStringLiteral("Pi"))
            return k;
    return 0;
}

// The default timetable with its network changed as an earlier editor let it be saved.
QByteArray DefaultTimetableChanged(const SimState& links, const std::function<void(NetworkModel&)>& change) {
    LoadedTimetable loaded;
    EXPECT_EQ(ReadTimetable(BuiltFile(), links, loaded), TimetableReadResult::Ok);
    // The network is read, given room for editing, changed and then written back, in that order.
    // Each call starts from the built file, so the cases do not add up.
    GiveRoomForEditing(loaded.Network);
    change(loaded.Network);
    return WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, links);
}

// A second block post on Jeřmanice's line, 5000 m from its end there.
void secondPost(NetworkModel& n) {
    // `pilinkov(n)` is evaluated before the copy is added, so it still finds the original post.
    TBlockPost lesni = n.BlockPostRecords[pilinkov(n)];
    lesni.Nazev = QStringLiteral("Lesní");
    lesni.Zkratka = QStringLiteral("Le");
    lesni.Location = 5000;
    n.BlockPostRecords.add(lesni);
    TLine& line = n.LineRecords[lesni.Line];
    // Counts the new post on the line and stores its record index in the next 1-based slot of
    // `Posts`.
    line.Posts[std::size_t(++line.BlockPostCount)] = n.BlockPostCount();
}

} // namespace

// Files whose network the network editor now refuses, as an earlier editor saved them: each opens with
// its day (as the reader takes it), and one box names each fault with where the editor mends it. Their
// lines are 1 Vesec u Tarnovce (line block, Tarnovec's block end 1), 2 Horní Růžodol (2800 m), 3
// Jeřmanice (7600 m, Pilínkov 3800 m from Jeřmanice).
TEST(DefaultTimetable, AFileWithANetworkTheEditorRefusesOpensWithABoxNamingEachFault) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const int trains = s.LiveTrainCount();
    // Labels are taken from the default timetable loaded at start, before any changed file
    // replaces it.
    const auto label = [&s](int line) { return LineLabel(s, line); };
    const QString shortLine = QStringLiteral("Trať %1 je dlouhá 100 m, jezdí po ní ale vlak ").arg(label(2));
    const QString farPost =
        QStringLiteral("Hláska Pilínkov leží 8000 m od začátku trati %1, která je dlouhá 7600 m, tedy ne "
                       "mezi jejími konci: u hlásky nastavte „Umístění:“ mezi 1 a 7599 m, nebo u trati "
                       "větší „Délka:“.")
            .arg(label(3));
    const QString wrongEnd =
        QStringLiteral("Trať %1 má u stanice Tarnovec poloautomatický blok číslo 3, který panel stanice "
                       "k této trati nemá: u trati nastavte „PB1:“ 1.")
            .arg(label(1));
    const QString postOnBlock =
        QStringLiteral("Trať %1 má poloautomatický blok (typ z.z. 1), a přesto na ní leží hláska "
                       "Pilínkov: u trati vyberte v „Hlaska:“ hlásku Pilínkov a stiskněte „Odstr. "
                       "hl. z trati“.")
            .arg(label(3));
    const struct {
        const char* what;
        std::function<void(NetworkModel&)> change;
        QStringList faults; // a sentence, or for a line too short the beginning of its sentence
    } cases[] = {
        {"a line shorter than its longest train",
         [](NetworkModel& n) { n.LineRecords[2].Length = 100; },
         {shortLine}},
        {"a block post beyond its line's end",
         [](NetworkModel& n) { n.BlockPostRecords[pilinkov(n)].Location = 8000; },
         {farPost}},
        {"a block post without a name beyond its line's end",
         [](NetworkModel& n) {
             n.BlockPostRecords[pilinkov(n)].Location = 8000;
             n.BlockPostRecords[pilinkov(n)].Nazev.clear();
         },
         {QStringLiteral("Hláska číslo 1 leží 8000 m od začátku trati ")}},
        {"a block end the panel does not have",
         [](NetworkModel& n) { n.LineRecords[1].BlockEndIndex[1] = 3; },
         {wrongEnd}},
        {"a second block post on a line", secondPost, {}},
        {"a block post on a line with a line block",
         [](NetworkModel& n) { n.LineRecords[3].BlockKind = TBlockKind::LineBlock; },
         {postOnBlock}},
        {"all of them",
         [](NetworkModel& n) {
             n.LineRecords[2].Length = 100;
             n.BlockPostRecords[pilinkov(n)].Location = 8000;
             n.LineRecords[1].BlockEndIndex[1] = 3;
         },
         {wrongEnd, shortLine, farPost}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.world.dialogs.shown.clear();
        ASSERT_EQ(LoadTimetableBytes(s, sim.world.ports, DefaultTimetableChanged(s, c.change), true),
                  TimetableLoadResult::Loaded);
        // A network fault still lets the day run. More than half the default's trains must be
        // live.
        EXPECT_GT(s.LiveTrainCount(), trains / 2) << "the day runs";
        ASSERT_EQ(sim.world.dialogs.shown.size(), 1u);
        const QString box = sim.world.dialogs.shown[0].text;
        EXPECT_TRUE(IsBoxOf(LoadedDayTexts, box)) << box.toStdString();
        EXPECT_TRUE(box.startsWith(NetworkFaultsText + u' ')) << box.toStdString();
        EXPECT_TRUE(box.endsWith(u' ' + NetworkFaultsMendText)) << box.toStdString();
        // Each fault is searched from where the previous one was found. So in "all of them" the
        // box must list the wrong block end, then the short line, then the far post.
        qsizetype at = 0;
        for (const QString& fault : c.faults) {
            at = box.indexOf(fault, at);
            EXPECT_GE(at, 0) << fault.toStdString() << " in " << box.toStdString();
        }
    }
    // The second-post case lists no fault in the loop. Here the whole box text is checked instead.
    sim.world.dialogs.shown.clear();
    ASSERT_EQ(LoadTimetableBytes(s, sim.world.ports, DefaultTimetableChanged(s, secondPost), true),
              TimetableLoadResult::Loaded);
    EXPECT_EQ(
        sim.world.dialogs.texts(),
        QStringList{NetworkFaultsText + u' ' +
                    QStringLiteral("Na trati %1 je kromě hlásky Pilínkov i hláska Lesní, vlaky se ale po "
                                   "trati hlásí jen přes jednu: u trati vyberte v „Hlaska:“ hlásku Lesní a "
                                   "stiskněte „Odstr. hl. z trati“.")
                        .arg(LineLabel(s, 3)) +
                    u' ' + NetworkFaultsMendText});
}

TEST(DefaultTimetable, RebuildsByteIdenticallyFromItsSource) {
    QString error;
    const QByteArray fresh = DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error);
    ASSERT_FALSE(fresh.isEmpty()) << error.toStdString();
    // Two builds from the same source give the same bytes, and they equal the file put into the
    // run directory.
    EXPECT_EQ(fresh, DefaultTimetableBytes(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error));
    EXPECT_EQ(fresh, BuiltFile());
}

TEST(DefaultTimetable, TarnovecIsTheBuiltInStationWithItsFiveLinesAndLinks) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const TStation& ta = sim.station(SimulatedStation);
    EXPECT_EQ(ta.Nazev, QStringLiteral("Tarnovec"));
    EXPECT_EQ(ta.StationKind, TStationKind::Simulated);
    EXPECT_NE(ta.DispatcherPanel, nullptr);
    EXPECT_EQ(ta.DispatcherPanel, s.DispatcherPanelTable[1]);
    ASSERT_EQ(ta.SignalBoxCount, 1);
    // The station points at the simulator's own panel and track tables, not at copies of its own.
    EXPECT_NE(ta.SignalBoxPanels[1], nullptr);
    EXPECT_EQ(ta.SignalBoxPanels[1], s.SignalBoxPanelTable[1]);
    EXPECT_EQ(ta.TrackSections, &s.TrackSections);
    EXPECT_EQ(ta.Switches, &s.Switches);
    EXPECT_EQ(ta.Routes, &s.Routes);
    EXPECT_EQ(ta.TrackSectionCount, 73);
    EXPECT_EQ(ta.SwitchCount, 132);
    EXPECT_EQ(ta.RouteCount, 82);
    EXPECT_EQ(sim.station(2).Nazev, QStringLiteral("Vesec u Tarnovce"));

    // Lines 1..5 at the exit sections in order, their neighbours in the order of the telephone keys.
    const char* exits[] = {"VP", "PřHL", "LKT", "SKT", "HSKT"};
    const char* keys[] = {"Vt", "Hr", "Jř", "Mn", "Cha"};
    ASSERT_GE(s.LineCount(), 5);
    ASSERT_EQ(ta.PhoneLinkCount, 5);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const TLine& line = s.LineRecords[k];
        // Picks the side of the line that is Tarnovec, because a line may have it at either end.
        const int end = line.EndStation[0] == SimulatedStation ? 0 : 1;
        ASSERT_EQ(line.EndStation[std::size_t(end)], SimulatedStation);
        const TTrackSection& exit = s.TrackSections[line.EntrySection[std::size_t(end)]];
        EXPECT_EQ(exit.Name, QString::fromUtf8(exits[k - 1]));
        EXPECT_TRUE(exit.Line[0] == k || exit.Line[1] == k);
        EXPECT_EQ(sim.station(line.EndStation[std::size_t(1 - end)]).Zkratka, QString::fromUtf8(keys[k - 1]));
        // Tarnovec's phone link `k` leads to the neighbour of line `k`, matching the order of the
        // line keys.
        EXPECT_EQ(sim.station(ta.PhoneLinks[std::size_t(k)].Other).Zkratka, QString::fromUtf8(keys[k - 1]));
        EXPECT_EQ(line.BlockKind, k == 1 ? TBlockKind::LineBlock : TBlockKind::TelephoneOnly);
        if (k == 1) {
            EXPECT_EQ(line.BlockEndIndex[std::size_t(end)], 1);
            EXPECT_EQ(line.EndStation[std::size_t(1 - end)], 2);
        }
    }

    ASSERT_GE(ta.PostLinkCount, 1);
    const TBlockPost& pilinkov = s.BlockPostRecords[ta.PostLinks[1].Other];
    EXPECT_EQ(pilinkov.Zkratka, QStringLiteral("Pi"));
    EXPECT_EQ(pilinkov.Nazev, QStringLiteral("Pilínkov"));
    EXPECT_EQ(pilinkov.NazevV, QStringLiteral("Pilínkově"));
    EXPECT_EQ(s.LineRecords[pilinkov.Line].BlockKind, TBlockKind::TelephoneOnly);
}

TEST(DefaultTimetable, LinksComeInPairsAndExitsMatchTheLineEnds) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    for (int k = 1; k <= s.StationCount(); ++k) {
        const TStation& st = sim.station(k);
        SCOPED_TRACE(st.Nazev.toStdString());
        for (const QString& name :
             {st.Nazev, st.NazevV, st.NazevZ, st.ZkracenyNazev, st.Zkratka, st.Vypravci})
            EXPECT_FALSE(name.isEmpty());
        for (int l = 1; l <= st.PhoneLinkCount; ++l) {
            const int other = st.PhoneLinks[std::size_t(l)].Other;
            // `FindPhoneLink` gives 0 when there is no link, so every phone link must have a link
            // back.
            EXPECT_NE(FindPhoneLink(sim.station(other).PhoneLinks, sim.station(other).PhoneLinkCount, k), 0)
                << "no link back from station " << other;
        }
        for (int l = 1; l <= st.PostLinkCount; ++l) {
            const TBlockPost& post = s.BlockPostRecords[st.PostLinks[std::size_t(l)].Other];
            EXPECT_NE(FindPhoneLink(post.PhoneLinks, post.PhoneLinkCount, k), 0) << post.Nazev.toStdString();
        }
        EXPECT_GE(st.ExitCount, 1);
        for (std::size_t e = 1; e <= st.ExitCount; ++e) {
            const TLine& line = s.LineRecords[st.ExitLine[e]];
            // `ExitSide` names the far station's side of the line, and the other side must be this
            // station. Each exit's station also needs a phone link.
            EXPECT_EQ(line.EndStation[st.ExitSide[e]], st.ExitStation[e]) << "exit " << e;
            EXPECT_EQ(line.EndStation[1u - st.ExitSide[e]], k) << "exit " << e;
            EXPECT_NE(FindPhoneLink(st.PhoneLinks, st.PhoneLinkCount, st.ExitStation[e]), 0) << "exit " << e;
        }
    }
    for (int p = 1; p <= s.BlockPostCount(); ++p) {
        const TBlockPost& post = s.BlockPostRecords[p];
        SCOPED_TRACE(post.Nazev.toStdString());
        for (const QString& name :
             {post.Nazev, post.NazevV, post.NazevZ, post.ZkracenyNazev, post.Zkratka, post.Hlaskar})
            EXPECT_FALSE(name.isEmpty());
        const TLine& line = s.LineRecords[post.Line];
        EXPECT_GT(post.Location, 0);
        EXPECT_LT(post.Location, line.Length);
        // A block post has exactly two links, one per line end. `PhoneLinks[1]` leads to
        // `EndStation[0]` and `PhoneLinks[2]` to `EndStation[1]`, and each end station links back
        // to the post.
        ASSERT_EQ(post.PhoneLinkCount, 2);
        for (int e = 0; e < 2; ++e) {
            const TStation& end = sim.station(line.EndStation[std::size_t(e)]);
            EXPECT_EQ(post.SideStation[std::size_t(e)], line.EndStation[std::size_t(e)]);
            EXPECT_EQ(post.PhoneLinks[std::size_t(e) + 1].Other, line.EndStation[std::size_t(e)]);
            EXPECT_NE(FindPhoneLink(end.PostLinks, end.PostLinkCount, p), 0) << end.Nazev.toStdString();
        }
    }
}

TEST(DefaultTimetable, EntryChainsRunFromStartToEndAlongAdjacentStations) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    int chained = 0;
    for (int k = 1; k <= s.TimetableTrainCount(); ++k) {
        const TTrain& t = s.TimetableTrains[k];
        SCOPED_TRACE(TrainName(t));
        int at = t.StartStation;
        int from = 0;
        double time = 0;
        // The walk follows `ToStation` from the start station for at most `StationCount` steps,
        // which ends the walk on a loop.
        for (int step = 0; step < s.StationCount(); ++step) {
            const int e = FindEditorEntry(s, k, at);
            ASSERT_NE(e, 0) << "no entry at station " << at;
            const TTimetableEntry& entry = sim.station(at).PlanEntries[e];
            ++chained;
            EXPECT_EQ(entry.FromStation, from);
            EXPECT_EQ(entry.TrainNumber, t.TrainNumber);
            // The first entry has no arrival and the last has no departure. Every set time must be
            // no earlier than the one before it along the whole chain.
            EXPECT_EQ(Valid(entry.PlanArrival), from != 0);
            EXPECT_EQ(Valid(entry.PlanDeparture), entry.ToStation != 0);
            for (double planned : {entry.PlanArrival, entry.PlanDeparture})
                if (Valid(planned)) {
                    EXPECT_GE(planned, time);
                    time = planned;
                }
            if (entry.ToStation == 0)
                break;
            // The train leaves by an exit towards the next station, in that exit's direction.
            const std::uint8_t exit = ExitTowards(sim.station(at), entry.ToStation);
            ASSERT_NE(exit, 0) << "station " << at << " has no exit towards " << entry.ToStation;
            // A train starting at a neighbour must face the way its first exit leaves that
            // station.
            if (at == t.StartStation && at != SimulatedStation) {
                EXPECT_EQ(t.HeadDir, sim.station(at).ExitSide[exit]);
            }
            from = at;
            at = entry.ToStation;
        }
        // If the walk runs out of steps without reaching an entry with no `ToStation`, `at` is not
        // the end station and this check fails.
        EXPECT_EQ(at, t.EndStation);
    }
    int entries = 0;
    for (int k = 1; k <= s.StationCount(); ++k)
        entries += sim.station(k).PlanEntryCount();
    EXPECT_EQ(chained, entries); // no entry outside its train's chain
}

TEST(DefaultTimetable, TarnovecTracksAreReachedByRoutesAndHoldTheirTrains) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const TStation& ta = sim.station(SimulatedStation);
    for (int k = 1; k <= ta.PlanEntryCount(); ++k) {
        const TTimetableEntry& e = ta.PlanEntries[k];
        const TTrain& t = s.TimetableTrains[e.Train];
        SCOPED_TRACE(TrainName(t));
        ASSERT_GE(e.TrackGroup, 1);
        ASSERT_LE(e.TrackGroup, ta.TrackGroupCount);
        const std::vector<int> group = GroupSections(ta, e.TrackGroup);
        const int designated = SectionNamed(s, e.DesignatedTrack);
        EXPECT_NE(std::find(group.begin(), group.end(), designated), group.end()) << e.DesignatedTrack;
        // A placed train must stand on its designated track.
        if (t.CreationType == TCreationType::Placed) {
            EXPECT_EQ(t.HeadSection, designated);
        }
        std::optional<LineAtTarnovec> in;
        std::optional<LineAtTarnovec> out;
        if (e.FromStation != 0)
            in = LineTowards(s, e.FromStation);
        if (e.ToStation != 0)
            out = LineTowards(s, e.ToStation);
        // An arriving train moves opposite to the direction of leaving by its entry line. So a
        // train that does not turn leaves in the direction opposite to the entry line's leaving
        // direction.
        if (in && out) {
            EXPECT_EQ(1 - in->LeavingDirection, out->LeavingDirection) << "a through train turns";
        }
        // A train starting at Tarnovec must face the way it leaves.
        if (out && e.FromStation == 0) {
            EXPECT_EQ(t.HeadDir, out->LeavingDirection);
        }
        for (int section : group) {
            const TTrackSection& track = s.TrackSections[section];
            SCOPED_TRACE(track.Name.toStdString());
            EXPECT_GE(track.Length, t.TrainLength);
            if (in) {
                // Each track of the group must be reachable by routes from the entry section,
                // moving inwards, and must reach the exit section when moving out.
                EXPECT_TRUE(ReachesByRoutes(s, SectionAt(in->ExitSection), 1 - in->LeavingDirection,
                                            SectionAt(section)));
            }
            if (out) {
                EXPECT_TRUE(ReachesByRoutes(s, SectionAt(section), out->LeavingDirection,
                                            SectionAt(out->ExitSection)));
            }
        }
    }
}

TEST(DefaultTimetable, NeighboursHoldTheTrainsThatStartOrEndThere) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    for (int k = 1; k <= s.TimetableTrainCount(); ++k) {
        const TTrain& t = s.TimetableTrains[k];
        SCOPED_TRACE(TrainName(t));
        // Only neighbour stations are checked; Tarnovec's tracks are checked by track group above.
        for (int station : {t.StartStation, t.EndStation})
            if (sim.station(station).StationKind == TStationKind::Neighbour) {
                EXPECT_GE(sim.station(station).Length, t.TrainLength + NeighbourMargin)
                    << sim.station(station).Nazev.toStdString();
            }
    }
}

TEST(DefaultTimetable, EveryTimeFallsInTheDayAndTrainsEndingAtTarnovecAreCancelled) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    const double start = s.SimStartTime;
    // A time counts as within the day from the simulation start up to, but not including,
    // `NoTime`.
    auto inTheDay = [&](double time) { return time >= start && time < NoTime; };
    for (int k = 1; k <= s.StationCount(); ++k)
        for (int e = 1; e <= sim.station(k).PlanEntryCount(); ++e)
            for (double time :
                 {sim.station(k).PlanEntries[e].PlanArrival, sim.station(k).PlanEntries[e].PlanDeparture})
                if (Valid(time)) {
                    EXPECT_TRUE(inTheDay(time)) << "station " << k << " entry " << e;
                }
    for (int k = 1; k <= s.TimetableTrainCount(); ++k) {
        const TTrain& t = s.TimetableTrains[k];
        SCOPED_TRACE(TrainName(t));
        if (t.CreationType == TCreationType::Placed) {
            EXPECT_TRUE(inTheDay(t.PlaceTime));
        } else if (Valid(t.CancelTime)) {
            EXPECT_TRUE(inTheDay(t.CancelTime));
        }
        if (t.EndStation != SimulatedStation)
            continue;
        // Every train ending at Tarnovec must be removed after it arrives there.
        ASSERT_NE(t.CreationType, TCreationType::Placed); // a placed train has no cancel time
        EXPECT_TRUE(Valid(t.CancelTime));
        const int e = FindEditorEntry(s, k, SimulatedStation);
        EXPECT_GT(t.CancelTime, sim.station(SimulatedStation).PlanEntries[e].PlanArrival);
    }
}

TEST(DefaultTimetable, RunsBetween150And250TrainsWhateverTheDraws) {
    StartedSimulator sim;
    ASSERT_TRUE(sim.loaded);
    SimState& s = sim.s();
    // The fake's draws are 0 once its script is used up: every on-demand train runs.
    EXPECT_EQ(s.LiveTrainCount(), s.TimetableTrainCount());
    EXPECT_LE(s.LiveTrainCount(), 250);
    int onDemand = 0;
    for (int k = 1; k <= s.TimetableTrainCount(); ++k)
        onDemand += s.TimetableTrains[k].RunsOnDemand;
    EXPECT_GT(onDemand, 0);
    // Draws of 1 for every on-demand train: none of them runs.
    sim.world.random.script = std::deque<int>(std::size_t(onDemand), 1);
    InstantiateTimetable(s, sim.world.ports, false, nullptr);
    // Exactly the on-demand trains are dropped, and even then at least 150 trains run.
    EXPECT_EQ(s.LiveTrainCount(), s.TimetableTrainCount() - onDemand);
    EXPECT_GE(s.LiveTrainCount(), 150);
    EXPECT_TRUE(sim.world.dialogs.shown.empty());
}
