// The help's table of track groups against the default day: each train the table lists as stopping or
// ending at Tarnovec stops on every track of its group, and on every other track of the station it does not
// stop: it runs on to the signal at the track's end (or beyond), its stop not taken.

#include "traffic/DefaultDay.h"

#include "DispatcherRouteTable.h"
#include "TrackGroupTable.h"
#include "simulator/reports/ListRows.h"
#include "simulator/reports/TrackList.h"
#include "simulator/traffic/TickSteps.h"
#include "simulator/traffic/TrainStep.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace {

// The direction in which a train runs through Tarnovec: the one it comes in with from its line, or for a
// train that starts there, the one it leaves with.
int DirectionThrough(const SimState& s, const TTimetableEntry& e) {
    const TStation& ta = s.StationRecords[Tarnovec];
    if (e.FromStation != 0)
        return 1 - LeavingDirection(s, Tarnovec, ta.ExitLine[ExitTowards(ta, e.FromStation)]);
    return LeavingDirection(s, Tarnovec, ta.ExitLine[ExitTowards(ta, e.ToStation)]);
}

// The day as loaded: what a train's run on a track changes is put back before the next one.
struct Untouched {
    explicit Untouched(const SimState& s)
        : time(s.SimTime), trains(s.LiveTrains), sections(s.TrackSections), switches(s.Switches),
          station(s.StationRecords[Tarnovec]) {}
    void restore(SimState& s) const {
        s.SimTime = time;
        s.LiveTrains = trains;
        s.TrackSections = sections;
        s.Switches = switches;
        s.StationRecords[Tarnovec] = station;
    }
    double time;
    RecordArray<TTrain> trains;
    RecordArray<TTrackSection> sections;
    RecordArray<TSwitch> switches;
    TStation station;
};

// Live train k comes onto track `section` at its start, running through the station, its rear still behind
// the track; it runs until it has stopped for its stop or its head has left the track, or stands at the
// track's end. Whether it stopped there (its arrival taken).
bool StopsOn(DefaultDay& day, int k, int section) {
    SimState& s = day.s;
    TTrain& t = s.LiveTrains[k];
    TTimetableEntry& e = s.StationRecords[Tarnovec].Entries[FindStationEntry(s, k, Tarnovec)];
    t.Active = 1;
    t.Placed = 1;
    t.HeadStation = t.RearStation = Tarnovec;
    t.HeadLine = t.RearLine = 0;
    t.HeadSection = t.RearSection = section;
    t.HeadSwitch = t.RearSwitch = 0;
    t.HeadDir = t.RearDir = std::uint8_t(DirectionThrough(s, e));
    t.HeadPos = 1;
    t.RearPos = 1 - t.TrainLength;
    t.Speed = 40;
    t.LastMoveTime = s.SimTime;
    t.MetreRemainder = 0;
    TrainStep step{s, day.world.ports, day.host, k};
    TrainEntersSection(step);
    int standing = 0;
    for (int n = 0; n < 600 && e.ActualArrival == NoTime && t.HeadSection == section && standing < 3; ++n) {
        s.SimTime += OneSecond;
        MoveTrain(s, day.world.ports, day.host, k);
        standing = t.Standing != 0 ? standing + 1 : 0;
    }
    return e.ActualArrival != NoTime;
}

} // namespace

TEST(TrackGroups, EveryTrainStopsOnEachTrackOfItsGroupAndOnNoOtherTrack) {
    DefaultDay day;
    SimState& s = day.s;
    const std::vector<TrackGroupTableRow> rows = TrackGroupTableRows(s, s);
    const TStation& ta = s.StationRecords[Tarnovec];
    ASSERT_EQ(int(rows.size()), ta.TrackGroupCount);

    // Every train of the day with an entry at Tarnovec is in the table, in the group its entry names.
    std::set<int> listed; // live trains
    for (const TrackGroupTableRow& row : rows)
        for (const TrackGroupTrains& use : row.trains)
            for (const int train : use.trains) {
                const int k = s.LiveTrainIndex[train];
                listed.insert(k);
                if (k != 0) {
                    EXPECT_EQ(ta.Entries[FindStationEntry(s, k, Tarnovec)].TrackGroup, row.group)
                        << use.kind.toStdString() << " " << s.LiveTrains[k].TrainNumber;
                }
            }
    for (int k = 1; k <= ta.EntryCount(); ++k)
        EXPECT_TRUE(listed.count(ta.Entries[k].Train)) << ta.Entries[k].TrainNumber;

    const Untouched untouched(s);
    int runs = 0;
    for (const TrackGroupTableRow& row : rows)
        for (const TrackGroupTrains& use : row.trains) {
            if (use.call != StationCall::Stops && use.call != StationCall::Ends)
                continue;
            for (std::size_t n = 0; n < use.trains.size(); ++n) {
                const int k = s.LiveTrainIndex[use.trains[n]];
                ASSERT_NE(k, 0) << use.numbers[qsizetype(n)].toStdString() << " runs in the default day";
                for (const int section : TrackListSections) {
                    const bool inGroup =
                        std::find(row.sections.begin(), row.sections.end(), section) != row.sections.end();
                    EXPECT_EQ(StopsOn(day, k, section), inGroup)
                        << use.kind.toStdString() << " " << use.numbers[qsizetype(n)].toStdString()
                        << " on track " << s.TrackSections[section].Name.toStdString();
                    untouched.restore(s);
                    ++runs;
                }
            }
        }
    EXPECT_GT(runs, 1000);
}

// What the help tells a dispatcher to look at before taking a train from Vesec: its only way in is track
// 410, the one track of place V, and Lv 75002 is put onto 410 at 17:45 to leave for Vesec at 18:00, with
// no arrival and "Urč..k." 410 in the timetable list. Trains from Horní Růžodol come in on tracks 401 to 406
// only.
TEST(TrackGroups, TheOnlyWayInFromVesecIsTrack410WhereLv75002IsPutAt1745) {
    DefaultDay day;
    SimState& s = day.s;
    const std::vector<DispatcherPlace> places = DispatcherPlaces(s);
    const auto tracksOf = [&](const QString& name) {
        for (const DispatcherPlace& place : places)
            if (place.name == name)
                return place.tracks[0];
        return QStringList();
    };
    EXPECT_EQ(tracksOf(QStringLiteral("V")), QStringList{QStringLiteral("410")});
    EXPECT_EQ(tracksOf(QStringLiteral("HR")).join(u','), QStringLiteral("402,401,404,406,403,405"));

    const int k = *day.trainsNumbered({75002}).begin();
    const int e = FindStationEntry(s, k, Tarnovec);
    const TimetableRow row = TimetableRowTexts(s, Tarnovec, e, true);
    EXPECT_EQ(row.columns[4].text, QString()) << "no arrival";
    EXPECT_EQ(row.columns[6].text.toStdString(), "18:00");
    EXPECT_EQ(row.columns[9].text.toStdString(), "410");
    EXPECT_EQ(row.columns[10].text.toStdString(), "Vt");
    EXPECT_EQ(ListTimeText(s.LiveTrains[k].PlaceTime).toStdString(), "17:45");

    QFile file(QStringLiteral(SIM_RUN_DIRECTORY "/Help/obsah.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(file.readAll());
    page = page.mid(page.indexOf(QStringLiteral("id=\"jedina-cesta\"")));
    page.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString& words :
         {QStringLiteral("jediná kolej, 410"), QStringLiteral("na koleje 401 až 406"),
          QStringLiteral("Lv 75002 na koleji 410 od 17:45 do 18:00"), QStringLiteral("„Urč..k.“ 410")})
        EXPECT_TRUE(page.contains(words)) << words.toStdString();
}
