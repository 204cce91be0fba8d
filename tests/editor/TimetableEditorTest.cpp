#include "simulator/editor/TimetableEditor.h"
#include "simulator/editor/EditorFields.h"

#include "EditorNetwork.h"

#include <gtest/gtest.h>

TEST(EditTimes, TextsAndTimes) {
    EXPECT_EQ(TimeToEditText(0.4375), QStringLiteral("10:30:00"));
    EXPECT_EQ(TimeToEditText(1.0625), QStringLiteral("25:30:00"));
    EXPECT_EQ(TimeToEditText(NoTime), QStringLiteral("99:99:99"));
    const struct {
        const char* text;
        bool alwaysSeconds;
        std::optional<double> time;
    } cases[] = {
        {"10:30:  ", false, 10.5 / 24},
        {"10:30:__", false, 10.5 / 24},
        {"10:30:  ", true, std::nullopt},
        {"10:30:", false, 10.5 / 24}, // the places after the text were not typed
        {"7:05:00", false, std::nullopt},
        {"::", false, std::nullopt},
        {" 7:05:00", false, 7 / 24.0 + 5 / 1440.0},
        {"_7:05:00", true, 7 / 24.0 + 5 / 1440.0},
        {"10:_5:00", true, 10 / 24.0 + 5 / 1440.0},
        {"99:99:99", true, NoTime},
        {"23:59:59", true, 1.0 - 1 / 86400.0},
        // Half typed: a place missing after a digit.
        {"05:3_:__", true, std::nullopt},
        {"04:3_:__", false, std::nullopt},
        {"04:3", false, std::nullopt},
        {"1_:00:00", false, std::nullopt},
        {"10:30:5_", false, std::nullopt},
        // Past the day: no file holds it.
        {"24:00:00", false, std::nullopt},
        {"25:00:00", true, std::nullopt},
        {"25:30:00", false, std::nullopt},
        {"98:00:00", false, std::nullopt},
        {"23:99:99", false, std::nullopt},
        {"ab:00:00", false, std::nullopt},
        {"10:30:00:00", false, std::nullopt},
        {"10-30-00", false, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto t = EditTextToTime(QString::fromUtf8(c.text), c.alwaysSeconds);
        ASSERT_EQ(t.has_value(), c.time.has_value()) << c.text;
        if (t) {
            EXPECT_DOUBLE_EQ(*t, *c.time) << c.text;
        }
    }
}

TEST(RouteGrid, RowsEditsAndRefusals) {
    EditorNetwork net(3);
    net.line(1, 2, 1);
    net.line(2, 3, 1);
    net.train(3, {1, 2, 3});
    const std::vector<RouteRow> rows = RouteWalk(net.state, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(RouteRowTexts(net.state, rows[1]), (QStringList{"S2", "10:00:00", "10:01:00", "60"}));

    // An emptied arrival makes the train pass.
    EXPECT_EQ(ApplyRouteGridEdit(net.state, 1, 2, QStringLiteral("__:__:__")), GridEdit::Stored);
    EXPECT_EQ(RouteRowTexts(net.state, rows[1]), (QStringList{"S2", "__:__:__", "10:01:00", "0"}));
    EXPECT_EQ(net.entry(2).PlanArrival, net.entry(2).PlanDeparture);
    // A departure typed for a passing train moves its passing time.
    EXPECT_EQ(ApplyRouteGridEdit(net.state, 2, 2, QStringLiteral("10:02:00")), GridEdit::Stored);
    EXPECT_DOUBLE_EQ(net.entry(2).PlanArrival, 10 / 24.0 + 2 / 1440.0);
    // An emptied departure makes the station the last stop, the passing time its arrival.
    EXPECT_EQ(ApplyRouteGridEdit(net.state, 2, 2, QStringLiteral("  :  :  ")), GridEdit::Stored);
    EXPECT_EQ(RouteRowTexts(net.state, rows[1]), (QStringList{"S2", "10:02:00", "99:99:99", "0"}));
    // Refusals keep the stored values.
    const struct {
        int column;
        int row;
        const char* text;
        GridEdit result;
    } refusals[] = {
        {1, 1, "24:00:00", GridEdit::TimePastTheDay},
        {1, 1, "25:00:00", GridEdit::TimePastTheDay},
        {2, 1, "99:00:00", GridEdit::TimePastTheDay},
        {1, 1, "04:3_:__", GridEdit::Unchanged},
        {2, 1, "04:3", GridEdit::Unchanged},
        {1, 1, "ab:00:00", GridEdit::Unchanged},
        {3, 1, "x", GridEdit::Unchanged},
        {3, 1, "-1", GridEdit::DwellPastTheDay},
        {3, 1, "86401", GridEdit::DwellPastTheDay},
        {1, 9, "10:00:00", GridEdit::Unchanged},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(ApplyRouteGridEdit(net.state, r.column, r.row, QString::fromUtf8(r.text)), r.result)
            << r.text;
    EXPECT_DOUBLE_EQ(net.entry(1).PlanArrival, 10 / 24.0);
    EXPECT_DOUBLE_EQ(net.entry(1).PlanDeparture, 10 / 24.0 + 1 / 1440.0);
    EXPECT_EQ(net.entry(1).DwellSeconds, 60);
    EXPECT_EQ(ApplyRouteGridEdit(net.state, 3, 1, QStringLiteral("0")), GridEdit::Stored);
    EXPECT_EQ(net.entry(1).StopHere, 0);

    net.state.TimetableTrains[1].EndStation = 1; // destination at the start: no rows
    EXPECT_TRUE(RouteWalk(net.state, 1).empty());
}

TEST(TrainFields, StartOrCancelTimeByType) {
    EditorNetwork net(1);
    net.train(1, {1});
    TTrain& t = net.state.TimetableTrains[1];
    EXPECT_TRUE(SetTrainEditorTime(net.state, TCreationType::Placed, QStringLiteral("06:00:00")));
    EXPECT_DOUBLE_EQ(t.PlaceTime, 0.25);
    EXPECT_TRUE(SetTrainEditorTime(net.state, TCreationType::Normal, QStringLiteral("99:99:99")));
    EXPECT_EQ(t.CancelTime, NoTime);
    for (const char* refused : {"24:00:00", "25:00:00", "06:00:  ", "05:3_:__"})
        EXPECT_FALSE(SetTrainEditorTime(net.state, TCreationType::Continuing, QString::fromUtf8(refused)))
            << refused;
    EXPECT_EQ(t.CancelTime, NoTime);
    EXPECT_EQ(TrainLabel(t), QStringLiteral("Os 1001"));
    EXPECT_FALSE(SetTrainKind(net.state, 0));
    EXPECT_TRUE(SetTrainKind(net.state, 27));
    EXPECT_EQ(TrainLabel(t), QStringLiteral("Lv 1001"));
}

// "Název GVD:" keeps its first 255 characters; one the file cannot hold leaves the name as it was.
TEST(TimetableName, StoredUnlessTheFileCannotHoldIt) {
    EditorNetwork net(1);
    EXPECT_EQ(StoreTimetableName(net.state, QStringLiteral("GVD 2001/2002 – léto")), QString());
    EXPECT_EQ(net.state.TimetableName, QStringLiteral("GVD 2001/2002 – léto"));
    EXPECT_EQ(StoreTimetableName(net.state, QString(300, u'ř')), QString());
    EXPECT_EQ(net.state.TimetableName, QString(255, u'ř'));
    EXPECT_EQ(StoreTimetableName(net.state, QStringLiteral("GVD 时刻表")),
              QStringLiteral("Tyto znaky nelze do souboru uložit: 时 刻 表\nNapište text bez nich."));
    EXPECT_EQ(net.state.TimetableName, QString(255, u'ř'));
}

// "Délka" of a train that ends on the simulated station's track refuses only a length the day could not
// run, with the track's name and length: one no shorter than its designated track, where it ends; without
// one of its group so named, one no shorter than the longest track of its group. The train keeps its
// length.
TEST(TrainFields, ATrainEndingOnTheSimulatedTrackIsRefusedOnlyALengthItsEndTrackCannotHold) {
    EditorNetwork net(2);
    net.line(1, 2, 1000);
    SimState& s = net.state;
    RecordArray<TTrackSection> tracks;
    tracks.allocate(3);
    for (const auto& [name, length] : {std::pair{"1", 300}, std::pair{"2", 250}}) {
        TTrackSection track;
        track.Name = QString::fromLatin1(name);
        track.Length = length;
        tracks.add(track);
    }
    TStation& end = s.StationRecords[2];
    end.StationKind = TStationKind::Simulated;
    end.TrackSections = &tracks;
    end.TrackGroupCount = 1;
    end.TrackGroups[1] = {0, 1, 2};
    const int k = net.train(1, {1, 2});
    TTimetableEntry* arrival = nullptr;
    for (int e = 1; e <= end.PlanEntryCount(); ++e)
        if (end.PlanEntries[e].Train == k)
            arrival = &end.PlanEntries[e];
    ASSERT_NE(arrival, nullptr);
    arrival->TrackGroup = 1;
    const struct {
        int designated, longest; // the longest length stored, one metre more is refused
        QString refusal;
    } cases[] = {
        {0, 299, QStringLiteral("Vlak by se nevešel na kolej 1 (300 m), na které může končit.")},
        {1, 299, QStringLiteral("Vlak by se nevešel na kolej 1 (300 m), na které může končit.")},
        {2, 249, QStringLiteral("Vlak by se nevešel na kolej 2 (250 m), na které může končit.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designated);
        arrival->DesignatedTrack = c.designated;
        ASSERT_TRUE(StoreEditorNumber(s, EditorNumber::TrainLength, c.longest));
        EXPECT_EQ(EditorNumberRefusal(s, EditorNumber::TrainLength, c.longest + 1), c.refusal);
        EXPECT_FALSE(StoreEditorNumber(s, EditorNumber::TrainLength, c.longest + 1));
        EXPECT_EQ(s.TimetableTrains[k].TrainLength, c.longest);
    }
    end.TrackSections = nullptr;
}
