// Minute digits and the train labels made automatically after reading a file.

#include "DiagramFixture.h"
#include "common/TimeOfDay.h"
#include "grafikon/model/DocumentCommands.h"
#include "grafikon/model/LabelMaking.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace grafikon;

namespace {

// Station A at km 0 and B at km 10, and the trains given.
DiagramDocument StationsTenKmApart(std::vector<TGraphTrain> trains = {}) {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr}, {QStringLiteral("B"), 10, nullptr}};
    content.Trains = std::move(trains);
    return DiagramDocument(std::move(content));
}

} // namespace

TEST(MinuteDigits, LastDigitOfTheMinuteAndTheSignedDelay) {
    EXPECT_EQ(MinuteDigitText(At(10, 7), 3), QStringLiteral("7+3"));
    EXPECT_EQ(MinuteDigitText(At(10, 15), -12), QStringLiteral("5-12"));
    EXPECT_EQ(MinuteDigitText(At(10, 20), 0), QStringLiteral("0"));
    EXPECT_EQ(MinuteDigitText(At(10, 21), 123456789), QStringLiteral("1+12345"));
    EXPECT_EQ(MinuteDigitText(At(10, 21) + 59 * OneSecond, 0), QStringLiteral("1"));
}

TEST(MinuteDigits, PlacedAfterDeparturesAndBeforeArrivalsOnTheTrainsSide) {
    TGraphTrain rising;
    rising.StartPoint = 1;
    rising.StartTime = At(10, 7);
    rising.StartDelay = 3;
    rising.Stops = {{2, At(10, 15), -12}, {2, At(10, 17), 0}};
    DiagramDocument doc = StationsTenKmApart({rising});
    BuildTimeLabels(doc);
    ASSERT_EQ(doc.TimeLabels().size(), 3u);
    // Put first as made: the last stop's label leads.
    const TTimeLabel& origin = doc.TimeLabels()[2];
    EXPECT_EQ(origin.Text, QStringLiteral("7+3"));
    EXPECT_DOUBLE_EQ(origin.Time, At(10, 9));
    EXPECT_DOUBLE_EQ(origin.Km, 1.0);
    const TTimeLabel& arrival = doc.TimeLabels()[1];
    EXPECT_EQ(arrival.Text, QStringLiteral("5-12"));
    EXPECT_DOUBLE_EQ(arrival.Time, At(10, 15) - 9 * OneMinute);
    EXPECT_DOUBLE_EQ(arrival.Km, 9.9);
    const TTimeLabel& last = doc.TimeLabels()[0];
    EXPECT_DOUBLE_EQ(last.Time, At(10, 14));
    EXPECT_EQ(last.Ascending, 1);
}

TEST(TrainLabels, LevelSegmentGivesAngleZeroBelowTheOrigin) {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 4, nullptr}, {QStringLiteral("B"), 4, nullptr}};
    TGraphTrain train;
    train.Number = QStringLiteral("Os 1");
    train.StartPoint = 1;
    train.StartTime = At(8, 0);
    train.Stops = {{2, At(8, 10), 0}};
    content.Trains = {train};
    DiagramDocument doc(std::move(content));
    const LabelMetrics metrics{2.0, 4, [](const QString&) { return 30; }};
    CreateTrainLabels(doc, metrics);
    ASSERT_EQ(doc.TrainLabels().size(), 1u);
    const TTrainLabel& label = doc.TrainLabels()[0];
    EXPECT_EQ(label.Angle, -0.0);
    EXPECT_DOUBLE_EQ(label.Km, 3.0);
    EXPECT_DOUBLE_EQ(label.Time, At(8, 5) + 30.0 / 2880.0);
    EXPECT_EQ(label.Centred, 1);
}

TEST(TrainLabels, RisingSegmentTurnsTheLabelUpAndFirstSegmentWithoutTimeGetsNone) {
    TGraphTrain rising;
    rising.Number = QStringLiteral("R 2");
    rising.StartPoint = 1;
    rising.StartTime = At(8, 0);
    rising.Cancelling = 1;
    rising.Stops = {{2, At(8, 10), 0}};
    TGraphTrain vertical = rising;
    vertical.Stops = {{2, At(8, 0), 0}};
    TGraphTrain stayOnly = rising;
    stayOnly.Stops = {{1, At(8, 2), 0}};
    DiagramDocument doc = StationsTenKmApart({rising, vertical, stayOnly});
    CreateTrainLabels(doc, {2.0, 4, [](const QString&) { return 16; }});
    ASSERT_EQ(doc.TrainLabels().size(), 1u);
    const TTrainLabel& label = doc.TrainLabels()[0];
    EXPECT_DOUBLE_EQ(label.Angle, -std::atan(80.0 / 20.0));
    EXPECT_DOUBLE_EQ(label.Km, 2.0);
    EXPECT_DOUBLE_EQ(label.Time, At(8, 2) - 2 * OneMinute);
    EXPECT_EQ(label.Ascending, 1);
    EXPECT_EQ(label.ColourFlag, 1);
}

TEST(TrainLabels, TimesFarOutsideTheDayGiveNoLabelThatCouldNotBeStored) {
    TGraphTrain train;
    train.StartPoint = 1;
    train.StartTime = 4.4e307;
    train.Stops = {{2, -4.4e307, 0}};
    train.Number = QStringLiteral("Os 3");
    DiagramDocument doc = StationsTenKmApart({train});
    CreateTrainLabels(doc, {2.0, 4, [](const QString&) { return 16; }});
    EXPECT_EQ(doc.TrainLabels().size(), 0u);
}

TEST(TrainLabels, NewTrainsGetLabelsAndLabelledOnesOnlyTheirColour) {
    DiagramContent content = FixtureContent();
    content.Trains[1].Cancelling = 0;
    TGraphTrain express = content.Trains[0];
    express.Number = QStringLiteral("Ex 1234567890123456"); // 19 characters, the label holds 15
    content.Trains.push_back(express);
    TGraphTrain stopless;
    stopless.Number = QStringLiteral("Os 1");
    stopless.StartPoint = 1;
    content.Trains.push_back(stopless);
    DiagramDocument doc(std::move(content));
    CreateLabelsForNewTrains(doc, StartMetrics());
    ASSERT_EQ(doc.TrainLabels().size(), 3u);
    EXPECT_EQ(doc.TrainLabels()[0].Text, QStringLiteral("Ex 123456789012"));
    EXPECT_EQ(doc.TrainLabels()[2].ColourFlag, 0);  // Mn 84312's label follows its train
    EXPECT_DOUBLE_EQ(doc.TrainLabels()[1].Km, 3.5); // the placed labels stay where they are
    // A long number finds its own label again: no second one on the next run.
    CreateLabelsForNewTrains(doc, StartMetrics());
    CreateLabelsForNewTrains(doc, StartMetrics());
    EXPECT_EQ(doc.TrainLabels().size(), 3u);
}

TEST(MinuteDigits, LaterTrainsLabelsLeadTheList) {
    TGraphTrain first;
    first.StartPoint = 1;
    first.StartTime = At(8, 1);
    first.Stops = {{2, At(8, 12), 0}};
    TGraphTrain second = first;
    second.StartTime = At(9, 3);
    second.Stops = {{2, At(9, 14), 0}};
    DiagramDocument doc = StationsTenKmApart({first, second});
    BuildTimeLabels(doc);
    QStringList texts;
    for (const TTimeLabel& label : doc.TimeLabels())
        texts.append(label.Text);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"),
                                  QStringLiteral("1")}));
}

// Trains of one number share their labels: the first without one makes it, and each train after it
// colours every label of that number, so the last one's flag stays.
TEST(TrainLabels, TrainsOfOneNumberShareLabelsColouredByTheLast) {
    const auto train = [](const char* number, std::uint8_t cancelling, double start, double end) {
        TGraphTrain t;
        t.Number = QString::fromLatin1(number);
        t.Cancelling = cancelling;
        t.StartPoint = 1;
        t.StartTime = start;
        t.Stops = {{2, end, 0}};
        return t;
    };
    TTrainLabel placed;
    placed.Text = QStringLiteral("Mn 1");
    placed.ColourFlag = 1;
    DiagramDocument doc = StationsTenKmApart({
        train("Os 7", 0, At(8, 0), At(8, 0)),  // no extent in time: no label of its own
        train("Os 7", 1, At(9, 0), At(9, 10)), // makes the label of "Os 7"
        train("Mn 1", 1, At(10, 0), At(10, 10)),
        train("Os 7", 0, At(11, 0), At(11, 10)), // finds it and colours it
        train("Mn 1", 0, At(12, 0), At(12, 10)),
    });
    DocumentCommands::SetTrainLabels(doc, {placed});
    CreateLabelsForNewTrains(doc, {2.0, 4, [](const QString&) { return 20; }});
    ASSERT_EQ(doc.TrainLabelCount(), 2);
    EXPECT_EQ(doc.TrainLabels()[0].Text, QStringLiteral("Os 7"));
    EXPECT_NEAR(doc.TrainLabels()[0].Time, At(9, 0) + 0.5 * OneMinute, 1e-9); // the 9:00 train's place
    EXPECT_EQ(doc.TrainLabels()[0].ColourFlag, 0);
    EXPECT_EQ(doc.TrainLabels()[1].Text, QStringLiteral("Mn 1"));
    EXPECT_EQ(doc.TrainLabels()[1].ColourFlag, 0);
}

// A point past the station list gets no minute digit, and a first segment that reaches one no train
// label; the points in the diagram keep theirs.
TEST(PathLabels, PointsOffTheDiagramGetNoLabels) {
    TGraphTrain train;
    train.Number = QStringLiteral("Os 1");
    train.StartPoint = 1;
    train.StartTime = At(10, 0);
    train.Stops = {{3, At(10, 10), 0}, {2, At(10, 20), 0}, {-2000, At(10, 30), 0}};
    DiagramDocument doc = StationsTenKmApart({train});
    BuildTimeLabels(doc);
    ASSERT_EQ(doc.TimeLabels().size(), 2u);
    EXPECT_DOUBLE_EQ(doc.TimeLabels()[0].Km, 10.0 + 1.0); // B, passed on the way up
    EXPECT_EQ(doc.TimeLabels()[0].Ascending, 1);
    EXPECT_DOUBLE_EQ(doc.TimeLabels()[1].Km, 1.0); // the origin A
    CreateTrainLabels(doc, StartMetrics());
    EXPECT_TRUE(doc.TrainLabels().empty());
    train.Stops.front().Point = 2;
    DocumentCommands::SetTrain(doc, 0, train);
    CreateTrainLabels(doc, StartMetrics());
    EXPECT_EQ(doc.TrainLabels().size(), 1u);
}

// A train kept after the station it came from was deleted: its direction is taken from the points still
// on the diagram, so that its digits stand on the side of its path they stand on for a train from there.
TEST(MinuteDigits, TrainFromADeletedStationTakesItsDirectionFromThePointsLeft) {
    DiagramContent content;
    content.Stations = {{QStringLiteral("A"), 0, nullptr},
                        {QStringLiteral("B"), 10, nullptr},
                        {QStringLiteral("C"), 20, nullptr}};
    TGraphTrain falling; // from D at km 30, deleted, down through C and B to A
    falling.StartPoint = 4;
    falling.StartTime = At(10, 0);
    falling.Stops = {{3, At(10, 10), 0}, {2, At(10, 20), 0}, {1, At(10, 30), 0}};
    TGraphTrain fromC = falling; // the same train starting at C
    fromC.StartPoint = 3;
    fromC.Stops.erase(fromC.Stops.begin());
    fromC.StartTime = At(10, 10);
    for (const TGraphTrain& train : {falling, fromC}) {
        content.Trains = {train};
        DiagramDocument doc(content);
        BuildTimeLabels(doc);
        ASSERT_EQ(doc.TimeLabels().size(), 3u);
        // C and B left below the line, A reached above it.
        EXPECT_DOUBLE_EQ(doc.TimeLabels()[2].Km, 20 - 0.1) << train.StartPoint;
        EXPECT_DOUBLE_EQ(doc.TimeLabels()[1].Km, 10 - 0.1) << train.StartPoint;
        EXPECT_DOUBLE_EQ(doc.TimeLabels()[0].Km, 0 + 1.0) << train.StartPoint;
        for (const TTimeLabel& label : doc.TimeLabels())
            EXPECT_EQ(label.Ascending, 0) << train.StartPoint;
    }
}
