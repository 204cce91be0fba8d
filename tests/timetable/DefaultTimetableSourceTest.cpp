/*
 * Reads the default timetable's source tables once and checks them against the built-in track. The
 * network must fit the panels, and track groups must name real sections. Train times must run in
 * order within the day, and running times must fit line lengths and speeds. Continuations must
 * chain one to one, and no line or track may carry two trains at once. Every test shares the same
 * `TimetableSource` through `Source()`.
 */
#include "TimetableSource.h"
#include "station/TrackFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

// The source tables of the default timetable against the built-in station and the rules the traffic
// relies on: a wrong row here becomes a train that is never removed, runs past a station's end or
// never fits its track.

namespace {

constexpr int Day = 24 * 60;

const TimetableSource& Source() {
    // The source is read once, on first use, and kept for all tests. A failed read records a
    // failure and leaves an empty `TimetableSource`, so the later tests fail on their size checks.
    static const TimetableSource source = [] {
        QString error;
        auto read = ReadTimetableSource(QStringLiteral(SIM_TIMETABLE_SOURCE_DIR), error);
        EXPECT_TRUE(read.has_value()) << error.toStdString();
        return read.value_or(TimetableSource{});
    }();
    return source;
}

bool AtTarnovec(const QString& station) {
    return station == SimulatedStationAbbreviation;
}

// Returns the first line whose `End0` is `neighbour`. If none matches, it records a failure and
// returns a static default line, so the returned reference still points at a live object.
const SourceLine& LineTo(const QString& neighbour) {
    for (const SourceLine& line : Source().Lines)
        if (line.End0 == neighbour)
            return line;
    static const SourceLine none;
    ADD_FAILURE() << "no line to " << neighbour.toStdString();
    return none;
}

// The train's time at its end station, or at Tarnovec when it ends there.
int EndTime(const SourceTrain& t) {
    // A missing time gives 0.
    return AtTarnovec(t.To) ? t.TaArrival.value_or(0) : t.Arrival.value_or(0);
}

std::string Name(const SourceTrain& t) {
    return (t.Kind + QLatin1Char(' ') + QString::number(t.Number)).toStdString();
}

} // namespace

TEST(DefaultTimetableSource, NetworkMatchesThePanels) {
    const TimetableSource& s = Source();
    EXPECT_EQ(s.Name, QStringLiteral("GVD 2000/2001"));
    ASSERT_EQ(s.Stations.size(), 6u);
    EXPECT_EQ(s.Stations[0].Zkratka, QStringLiteral("Ta"));
    EXPECT_EQ(s.Stations[0].Kind, 0);
    EXPECT_EQ(s.Stations[1].Zkratka, QStringLiteral("Vt")); // the line-block end names station 2
    for (size_t i = 1; i < s.Stations.size(); ++i)
        EXPECT_EQ(s.Stations[i].Kind, 1) << i;

    // Lines 1..5 in the order of the exit sections, their neighbours in the order of the line keys.
    auto track = BuiltTrack();
    const char* keys[] = {"Vt", "Hr", "Jř", "Mn", "Cha"};
    ASSERT_EQ(s.Lines.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        const SourceLine& line = s.Lines[k - 1];
        EXPECT_EQ(line.End0, QString::fromUtf8(keys[k - 1])) << k;
        EXPECT_EQ(line.End1, SimulatedStationAbbreviation) << k;
        EXPECT_EQ(line.BlockKind, k == 1 ? 1 : 0) << k;
        const TTrackSection& exit = track->TrackSections[line.ExitSection];
        // The exit section named by the line carries the line's number on one of its two sides.
        EXPECT_TRUE(exit.Line[0] == k || exit.Line[1] == k) << k;
    }
    EXPECT_EQ(s.Lines[0].BlockEnd1, 1);

    ASSERT_EQ(s.BlockPosts.size(), 1u);
    const SourceBlockPost& post = s.BlockPosts[0];
    EXPECT_EQ(post.Zkratka, QStringLiteral("Pi"));
    EXPECT_EQ(post.NazevV, QStringLiteral("Pilínkově"));
    EXPECT_EQ(s.Lines[post.Line - 1].BlockKind, CodeValue(TBlockKind::TelephoneOnly));
    EXPECT_GT(post.Location, 0);
    EXPECT_LT(post.Location, s.Lines[post.Line - 1].Length);
}

TEST(DefaultTimetableSource, TracksAndGroupsAreTheBuiltInTracks) {
    const TimetableSource& s = Source();
    auto track = BuiltTrack();
    std::set<int> sections;
    for (const SourceTrack& t : s.Tracks) {
        EXPECT_EQ(track->TrackSections[t.Section].Name, t.Name);
        // `insert(...).second` is false on a repeat, so two rows naming the same section fail
        // here.
        EXPECT_TRUE(sections.insert(t.Section).second) << t.Name.toStdString();
    }
    ASSERT_GE(s.TrackGroups.size(), 1u);
    ASSERT_LE(s.TrackGroups.size(), 10u);
    for (const QStringList& group : s.TrackGroups) {
        EXPECT_GE(group.size(), 1);
        EXPECT_LE(group.size(), 19); // a shorter row keeps its closing 0
        for (const QString& name : group)
            EXPECT_NE(TrackSection(s, name), 0) << name.toStdString();
    }
}

TEST(DefaultTimetableSource, TrainsFitTracksNeighboursAndTheDay) {
    const TimetableSource& s = Source();
    auto track = BuiltTrack();
    std::set<int> numbers;
    int always = 0;
    std::map<QString, int> longestAt;
    for (const SourceTrain& t : s.Trains) {
        SCOPED_TRACE(Name(t));
        EXPECT_TRUE(numbers.insert(t.Number).second);
        always += t.Demand == 0;
        EXPECT_NE(t.From, t.To);
        // A train that neither starts nor ends at Tarnovec must pass through it, with both an
        // arrival and a departure there.
        EXPECT_TRUE(AtTarnovec(t.From) || AtTarnovec(t.To) || (t.TaArrival && t.TaDeparture));

        // Times: from the start of the day, in order along the path, all before 24:00.
        std::vector<int> times;
        // The times are listed in path order, and missing ones are skipped. For a train from a
        // neighbour that ends at Tarnovec, this gives Departure ≤ TaArrival ≤ Cancel.
        for (const auto& time : {t.Place, t.Departure, t.TaArrival, t.TaDeparture, t.Arrival, t.Cancel})
            if (time)
                times.push_back(*time);
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
        EXPECT_GE(times.front() * 60, s.StartSeconds);
        EXPECT_LT(times.back(), Day);
        // These four lines tie each time to the path. A train from Tarnovec has no `Departure` or
        // `TaArrival`, and a train to Tarnovec has no `TaDeparture` or `Arrival`.
        EXPECT_EQ(bool(t.Departure), !AtTarnovec(t.From));
        EXPECT_EQ(bool(t.TaArrival), !AtTarnovec(t.From));
        EXPECT_EQ(bool(t.TaDeparture), !AtTarnovec(t.To));
        EXPECT_EQ(bool(t.Arrival), !AtTarnovec(t.To));

        // A train that starts or ends at Tarnovec stops there; one that ends there is taken off.
        if (AtTarnovec(t.From) || AtTarnovec(t.To)) {
            EXPECT_GT(t.DwellSeconds, 0);
        }
        EXPECT_EQ(bool(t.Cancel), AtTarnovec(t.To));
        // A `Place` time goes with `Type` 1 and only with it. Such trains always start at
        // Tarnovec.
        EXPECT_EQ(bool(t.Place), t.Type == 1);
        EXPECT_TRUE(t.Type != 1 || AtTarnovec(t.From));

        // The Tarnovec track group exists, names the designated track, and every track holds the train.
        ASSERT_GE(t.Group, 1);
        ASSERT_LE(t.Group, int(s.TrackGroups.size()));
        EXPECT_TRUE(s.TrackGroups[t.Group - 1].contains(t.Track));
        // The train must be strictly shorter than every track in its group, not only the
        // designated one.
        for (const QString& name : s.TrackGroups[t.Group - 1])
            EXPECT_LT(t.Length, track->TrackSections[TrackSection(s, name)].Length) << name.toStdString();

        if (!AtTarnovec(t.From))
            longestAt[t.From] = std::max(longestAt[t.From], t.Length);
        if (!AtTarnovec(t.To))
            longestAt[t.To] = std::max(longestAt[t.To], t.Length);
    }
    EXPECT_GE(always, 150);
    EXPECT_LE(int(s.Trains.size()), 250);
    for (const auto& [station, length] : longestAt)
        EXPECT_GE(s.Stations[StationNumber(s, station) - 1].Length, length + 200) << station.toStdString();
}

TEST(DefaultTimetableSource, RunningTimesFitLinesAndSpeeds) {
    const TimetableSource& s = Source();
    for (const SourceTrain& t : s.Trains) {
        SCOPED_TRACE(Name(t));
        auto check = [&](const QString& neighbour, int from, int to) {
            // For example, with `Length` 2800 and `Speed` 60, `Speed / 0.06` is 1000 and `onLine`
            // is 2.8. The scheduled run must then take between 2.8 and 14.8 minutes.
            const double onLine = LineTo(neighbour).Length / (t.Speed / 0.06);
            EXPECT_GE(to - from, onLine);
            EXPECT_LE(to - from, onLine + 12);
        };
        if (!AtTarnovec(t.From)) {
            check(t.From, *t.Departure, *t.TaArrival);
        }
        if (!AtTarnovec(t.To)) {
            check(t.To, *t.TaDeparture, *t.Arrival);
        }
    }
}

TEST(DefaultTimetableSource, ContinuationsChainAtTheStationWhereTheTrainEnds) {
    const TimetableSource& s = Source();
    std::map<int, const SourceTrain*> byNumber;
    for (const SourceTrain& t : s.Trains)
        byNumber[t.Number] = &t;
    std::map<int, int> continued;
    for (const SourceTrain& t : s.Trains) {
        if (!t.Then)
            continue;
        SCOPED_TRACE(Name(t));
        // A `Then` number with no train behind it stops this train's checks.
        ASSERT_TRUE(byNumber.count(*t.Then));
        const SourceTrain& c = *byNumber[*t.Then];
        ++continued[c.Number];
        EXPECT_EQ(c.Type, 2);
        EXPECT_EQ(c.From, t.To);
        EXPECT_EQ(c.Length, t.Length);
        EXPECT_EQ(c.Demand, 0); // a train not drawn would leave its chain waiting all day
        EXPECT_EQ(t.Demand, 0);
        const int departs = AtTarnovec(c.From) ? *c.TaDeparture : *c.Departure;
        // The continuation may depart no sooner than its predecessor's end time plus its
        // preparation minutes. A missing `PrepMinutes` counts as 0.
        EXPECT_GE(departs, EndTime(t) + c.PrepMinutes.value_or(0));
        if (AtTarnovec(t.To)) {
            EXPECT_EQ(c.Track, t.Track);
        }
    }
    // `continued[t.Number]` is 0 for a `Type` 2 train that no train names. So every `Type` 2 train
    // must be the continuation of exactly one train.
    for (const SourceTrain& t : s.Trains) {
        if (t.Type == 2) {
            EXPECT_EQ(continued[t.Number], 1) << Name(t);
        }
    }
}

TEST(DefaultTimetableSource, LinesAndTracksCarryOneTrainAtATime) {
    const TimetableSource& s = Source();
    std::map<int, const SourceTrain*> byNumber;
    for (const SourceTrain& t : s.Trains)
        byNumber[t.Number] = &t;
    struct Use {
        int From;
        int To;
        int Train;
    };
    // Lines are keyed by the neighbour's abbreviation, since each neighbour has one line. Tracks
    // are keyed by track name.
    std::map<QString, std::vector<Use>> lines;
    std::map<QString, std::vector<Use>> tracks;
    for (const SourceTrain& t : s.Trains) {
        if (!AtTarnovec(t.From))
            lines[t.From].push_back({*t.Departure, *t.TaArrival, t.Number});
        if (!AtTarnovec(t.To))
            lines[t.To].push_back({*t.TaDeparture, *t.Arrival, t.Number});
        if (t.Type == 2 && AtTarnovec(t.From))
            continue; // its predecessor holds the track until it leaves
        // A track is held from the minute before arrival, or from the place time for a placed
        // train, until the minute after departure or cancel.
        const int from = t.Type == 1 ? *t.Place : *t.TaArrival - 1;
        int to = t.TaDeparture ? *t.TaDeparture + 1 : *t.Cancel + 1;
        if (t.Then && AtTarnovec(t.To))
            to = *byNumber[*t.Then]->TaDeparture + 1;
        tracks[t.Track].push_back({from, to, t.Number});
    }
    // Each use is sorted by start time. Each use must then start at least `gap` after the previous
    // one ends. On a line with gap 3, a run ending at 605 lets the next one start at 608 at the
    // earliest.
    auto noOverlap = [](std::vector<Use> uses, int gap, const QString& what) {
        std::sort(uses.begin(), uses.end(), [](const Use& a, const Use& b) { return a.From < b.From; });
        for (size_t i = 1; i < uses.size(); ++i)
            EXPECT_GE(uses[i].From, uses[i - 1].To + gap)
                << what.toStdString() << ": " << uses[i - 1].Train << " and " << uses[i].Train;
    };
    for (const auto& [neighbour, uses] : lines)
        noOverlap(uses, 3, QStringLiteral("line to ") + neighbour);
    for (const auto& [name, uses] : tracks)
        noOverlap(uses, 1, QStringLiteral("track ") + name);
}
