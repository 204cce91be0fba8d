// The help's worked example of the placement question: Os 6901 is to be put onto track 105 at 4:30, where
// an entry route set too early for Os 6902 stands. The question "Dotaz" asks what to do; "Počkat 2
// minuty" brings it back two minutes later, "Postavit na jinou kolej" with track 107 puts the train there
// a minute or two later, and from 107 it leaves for Chrastava at its own time, 4:50.

#include "EditorSeed.h"
#include "WorkedTrainsFixture.h"

#include "simulator/timetable/TimetableFile.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/QtPorts.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <map>

namespace {

class PlacementQuestionWindow : public WorkedTrainsFixture {
protected:
    void SetUp() override {
        WorkedTrainsFixture::SetUp();
        windows.occupiedTrackQuestion = &question;
        // The question opens inside a tick, modal: a timer answers it as a user would.
        answering = new QTimer;
        answering->setInterval(10);
        QObject::connect(answering, &QTimer::timeout, [this] {
            if (QApplication::activeModalWidget() != &question || answers.empty())
                return;
            asked.push_back({state.SimTime, question.questionLabel->text(), comboTracks()});
            const std::function<void()> answer = answers.front();
            answers.pop_front();
            answer();
        });
        answering->start();
    }
    void TearDown() override {
        delete answering;
        windows.occupiedTrackQuestion = nullptr;
        WorkedTrainsFixture::TearDown();
    }

    QStringList comboTracks() const {
        QStringList tracks;
        for (int k = 0; k < question.trackList->count(); ++k)
            tracks << question.trackList->itemText(k);
        return tracks;
    }

    struct Asked {
        double time;
        QString text;
        QStringList tracks;
    };
    OccupiedTrackQuestion question;
    QTimer* answering = nullptr;
    std::deque<std::function<void()>> answers;
    std::vector<Asked> asked;
    QtDialogs boxes{windows};
    Ports boxPorts{boxes, world.files, world.random, world.clock, world.sound, world.help, &world.joystick};
};

} // namespace

TEST_F(PlacementQuestionWindow, Os6901WaitsThenGoesOntoTrack107AndLeavesAtItsTime) {
    startDay(boxPorts);
    const int k = entryOf(6901);
    const int train = entry(6901).Train;
    ASSERT_NE(k, 0);

    // Os 6902's entry route CH "Vj." to track 105 set long before it comes, at 4:20: the panel sets it.
    ASSERT_TRUE(tickUntilTime(4, 20));
    const DispatcherRouteRow& into105 = route(QStringLiteral("CH"), QStringLiteral("105"));
    chooseRoute(place(QStringLiteral("CH")).entryStart, into105);
    ASSERT_EQ(state.Routes[into105.route].State, RouteState::Set);

    // Krok 1: at 4:30 the question; "Počkat 2 minuty".
    answers.push_back([this] { question.waitButton->click(); });
    ASSERT_TRUE(tickUntil([&] { return !asked.empty(); }));
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].text.toStdString(),
              "Není možno přistavit vlak 6901 na 105. kolej, protože je obsazená nebo je na ni postavena "
              "vlaková cesta. Co udělat:");
    EXPECT_EQ(asked[0].tracks,
              (QStringList{QStringLiteral("101"), QStringLiteral("105"), QStringLiteral("107")}));
    EXPECT_NEAR(asked[0].time, at(4, 30), 10 * OneSecond);
    EXPECT_EQ(trackColumn(6901), QString()) << "not placed";
    const QString step1 = helpStep(QStringLiteral("os-6901"), QStringLiteral("Krok 1"));
    EXPECT_TRUE(step1.contains(asked[0].text)) << step1.toStdString();
    EXPECT_TRUE(step1.contains(QStringLiteral("se seznamem kolejí 101, 105 a 107")));

    // Krok 2: two minutes later the same question; 107 chosen, "Postavit na jinou kolej …".
    answers.push_back([this] {
        question.trackList->setCurrentIndex(question.trackList->findText(QStringLiteral("107")));
        question.otherTrackButton->click();
    });
    ASSERT_TRUE(tickUntil([&] { return asked.size() == 2; }));
    EXPECT_EQ(asked[1].text, asked[0].text);
    EXPECT_NEAR(asked[1].time - asked[0].time, 2 * OneMinute, 10 * OneSecond);
    ASSERT_TRUE(tickUntil([&] { return trackColumn(6901) == QStringLiteral("107"); })) << "put onto 107";
    EXPECT_GT(state.SimTime, asked[1].time + 50 * OneSecond);
    EXPECT_LT(state.SimTime, asked[1].time + 2 * OneMinute + 10 * OneSecond);
    EXPECT_EQ(state.LiveTrains[train].HeadSection,
              state.RouteEndButtons[route(QStringLiteral("CH"), QStringLiteral("107")).endButton].Section);
    EXPECT_EQ(asked.size(), 2U);

    // Track 101 of the group would not have done: Os 6701 is put there at 4:45.
    EXPECT_EQ(
        TimetableRowTexts(state, state.CurrentStation, entryOf(6701), true).columns[9].text.toStdString(),
        "101");
    EXPECT_NEAR(state.LiveTrains[entry(6701).Train].PlaceTime, at(4, 45), OneSecond);
    EXPECT_TRUE(helpStep(QStringLiteral("os-6901"), QStringLiteral("Krok 3"))
                    .contains(QStringLiteral("ve 4:45 se na ni přistaví Os 6701 (má „Urč..k.“ 101)")));
    EXPECT_EQ(TimetableRowTexts(state, state.CurrentStation, k, true).columns[9].text.toStdString(), "105")
        << "Urč..k. stays";

    // Krok 3: the route set too early taken down with "NR CH", which counts.
    emergencyCancel(QStringLiteral("CH"));
    EXPECT_EQ(state.Routes[into105.route].State, RouteState::Free);

    // Krok 4: offered from 4:45, CH "Odj." from the right end of 107; it leaves at 4:50, on time.
    ASSERT_TRUE(tickUntilTime(4, 45));
    EXPECT_TRUE(call(5, QStringLiteral("Nabídka vlaku"), QStringLiteral("6901"))
                    .startsWith(QStringLiteral("Ano, přijímám vlak 6901 s odjezdem z Tarnovce v 4:50.")));
    const DispatcherRouteRow& out = route(QStringLiteral("CH"), QStringLiteral("107"));
    chooseRoute(place(QStringLiteral("CH")).departureStart, out);
    EXPECT_EQ(state.Routes[out.route].State, RouteState::Set);
    ASSERT_TRUE(tickUntil([&] { return entry(6901).ActualDeparture != NoTime; }));
    const TrafficLogRow log = TrafficLogRowTexts(state, state.CurrentStation, k);
    EXPECT_EQ(log.lower[6].text.toStdString(), "4:50");
    EXPECT_TRUE(log.lower[7].dash) << "on time";
    EXPECT_EQ(asked.size(), 2U) << "Os 6701 went onto its own track 101 without a question";
}

// The help's example of the questions at the start of a day from 16:45: the trains behind others on their
// tracks ask at once, in the order of the table of placed trains; each given a free track of its group
// stands there a minute or two later and is not asked about again, while Os 6356, whose group has no free
// track left, is asked again every two minutes as long as Os 6502 holds track 2.
TEST_F(PlacementQuestionWindow, InTheDayFrom1645FreeTracksEndTheQuestionsAndOs6356Waits) {
    startDay(boxPorts);
    noticesAnswered = {};
    QTemporaryDir files;
    const QString from1645 = files.filePath(QStringLiteral("GVD od 16.45.sgv"));
    writeBytes(from1645, WriteTimetable(state.TimetableName, at(16, 45), state, state));
    form->menu.editTimetable->trigger();
    world.files.openAnswer = from1645;
    form->menu.loadTimetable->trigger();
    form->menu.editTimetable->trigger();
    ASSERT_EQ(state.SimTime, at(16, 45));

    // The help's answers, by train: a track of its group, or none to wait.
    const std::map<int, QString> given = {{83002, QStringLiteral("14")},
                                          {84002, QStringLiteral("16")},
                                          {6812, QStringLiteral("402")},
                                          {6318, QStringLiteral("6")},
                                          {6356, QString()},
                                          {84004, QStringLiteral("18")}};
    const auto trainAsked = [](const QString& text) {
        return text.section(u' ', 4, 4).toInt(); // "Není možno přistavit vlak 83002 na …"
    };
    for (int n = 0; n < 20; ++n)
        answers.push_back([&] {
            const QString track = given.at(trainAsked(question.questionLabel->text()));
            if (track.isEmpty()) {
                question.waitButton->click();
                return;
            }
            question.trackList->setCurrentIndex(question.trackList->findText(track));
            question.otherTrackButton->click();
        });

    // Krok 1: the questions of the first tick, in the order the help gives them.
    tick();
    QStringList order;
    for (const Asked& a : asked)
        order << QString::number(trainAsked(a.text));
    ASSERT_EQ(order.join(u' ').toStdString(), "83002 84002 6812 6318 6356 84004");
    EXPECT_EQ(asked[0].text.toStdString(),
              "Není možno přistavit vlak 83002 na 10. kolej, protože je obsazená nebo je na ni postavena "
              "vlaková cesta. Co udělat:");
    const QString step1 = helpStep(QStringLiteral("od-1645"), QStringLiteral("Krok 1"));
    EXPECT_TRUE(step1.contains(QStringLiteral("„%1“").arg(asked[0].text)));
    EXPECT_TRUE(
        step1.contains(QStringLiteral("Mn 83002 (kolej 10), Mn 84002 (12), Os 6812 (401), Os 6318 (2), "
                                      "Os 6356 (2) a Mn 84004 (8)")))
        << step1.toStdString();
    const QStringList group1 = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                QStringLiteral("6")};
    EXPECT_EQ(asked[4].tracks, group1) << "Os 6356's list still offers 6";
    EXPECT_EQ(trackColumn(6302), QStringLiteral("1"));
    EXPECT_EQ(trackColumn(6512), QStringLiteral("4"));
    EXPECT_TRUE(helpStep(QStringLiteral("od-1645"), QStringLiteral("Krok 3"))
                    .contains(QStringLiteral("na 1 stojí Os 6302, na 4 Os 6512")));

    // Krok 4: within two minutes every train given a track stands on it; only Os 6356 asks again, every two
    // minutes, while Os 6502 holds track 2.
    ASSERT_TRUE(tickUntil([&] { return asked.size() >= 8; }, 6000));
    for (const auto& [train, track] : given) {
        if (track.isEmpty())
            continue;
        SCOPED_TRACE(train);
        EXPECT_EQ(trackColumn(train), track);
        const TTrain& t = state.LiveTrains[entry(train).Train];
        EXPECT_EQ(t.Placed, 1);
    }
    EXPECT_EQ(trackColumn(6356), QString()) << "not placed";
    EXPECT_EQ(trackColumn(6502), QStringLiteral("2"));
    for (std::size_t k = 6; k < asked.size(); ++k) {
        EXPECT_EQ(trainAsked(asked[k].text), 6356);
        EXPECT_NEAR(asked[k].time, asked[k - (k == 6 ? 2 : 1)].time + 2 * OneMinute, 10 * OneSecond);
    }
    EXPECT_NEAR(asked[6].time, at(16, 47), 10 * OneSecond);
    EXPECT_NEAR(asked[7].time, at(16, 49), 10 * OneSecond);
    EXPECT_TRUE(helpStep(QStringLiteral("od-1645"), QStringLiteral("Krok 4"))
                    .contains(QStringLiteral("(16:47, 16:49 …)")));
}
