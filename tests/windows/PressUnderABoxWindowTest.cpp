// A box of the day comes, or a call window opens, while the user holds a press begun before it: a lever,
// a button or KPV held on the panel with the left, the right or both mouse buttons, a menu opened from the
// menu bar, a menu item held down, a telephone key held down. The box opens at once, after the tick that
// left it; the press ends as the box comes (the panel lets go as on the release, the menu closes, the key
// comes up without its click), nothing of it runs inside the box or the tick, and the box takes its answer
// by a click or a key whatever is still held. The day goes on after it.

#include "WorkedTrainsFixture.h"

#include "simulator/network/EventQueues.h"
#include "simulator/network/LineRecords.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/QtPorts.h"
#include "simulator/windows/QuestionWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The press held when the box comes.
enum class Held {
    LeverLeft,     // the signal-clear lever, with the left button, as the help holds P6 for the consent
    LeverRight,    // a release lever, with the right button
    LeverBoth,     // the signal-clear lever, with the left and then the right button
    ConsentButton, // the consent button of a block end on the dispatcher's panel
    LampTest,      // KPV
    Menu,          // the menu "Simulace" held open from the menu bar
    MenuItem,      // "Editovat JŘ" held down in its open menu
    TelephoneKey,  // the first line key held down
};

// Where the held mouse buttons are let go once the box has come, before it is clicked.
enum class LetGo { OnThePanel, OutsideTheWindow, OverAnotherWindow, NeverSeen };

// The box that comes.
enum class Box {
    PlacementQuestion, // "Dotaz": the start track of a train due to be placed is occupied
    NeighbourMessage,  // a neighbour finds a train came without its acceptance
    GameOver,          // a block post reports a train sent off without acceptance
    CallWindow,        // a ringing line's key clicked: the incoming call opens
};

const char* name(Held held) {
    constexpr const char* names[] = {"lever (left)", "lever (right)", "lever (both)", "consent button",
                                     "KPV",          "menu",          "menu item",    "telephone key"};
    return names[int(held)];
}

const char* name(Box box) {
    constexpr const char* names[] = {"placement question", "neighbour's message", "game over", "call window"};
    return names[int(box)];
}

class PressUnderABox : public WorkedTrainsFixture {
protected:
    void SetUp() override {
        WorkedTrainsFixture::SetUp();
        windows.occupiedTrackQuestion = &question;
    }
    void TearDown() override {
        form.reset();
        windows.occupiedTrackQuestion = nullptr;
        windows.questionWindow = nullptr;
        WorkedTrainsFixture::TearDown();
    }

    // The default day after its first tick, at 50 times speed, with the program's own boxes; the window's
    // timer never ticks.
    void startWithBoxes() {
        startDay(boxPorts);
        // Registered once the first tick's start-up question has been asked (and left unanswered).
        windows.questionWindow = &settingQuestion;
    }

    QPoint inWindow(QPoint pixel) const {
        return form->paintBox->mapTo(form.get(), ShownAt(*form->paintBox, pixel).toPoint());
    }

    QMenu* menuHolding(QAction* action) const {
        for (QAction* top : form->menuBar()->actions())
            if (top->menu() != nullptr && top->menu()->actions().contains(action))
                return top->menu();
        return nullptr;
    }

    // --- The boxes, each made due at the next tick. ---

    // An unplaced train whose time has come, its start track occupied.
    int arrangePlacementQuestion() {
        for (int k = 1; k <= state.LiveTrainCount(); ++k) {
            TTrain& t = state.LiveTrains[k];
            if (t.Placed != 0 || t.Active != 0 || t.CreationType != TCreationType::Placed ||
                !state.TrackSections.valid(t.HeadSection))
                continue;
            t.PlaceTime = state.SimTime;
            state.TrackSections[t.HeadSection].Occupied = 1;
            return k;
        }
        ADD_FAILURE() << "no train waits to be placed";
        return 0;
    }

    // A neighbour gives the arrival notice of a train Tarnovec sent it without acceptance.
    void arrangeNeighbourMessage() {
        const int ta = state.CurrentStation;
        for (int s = 1; s <= state.StationCount(); ++s) {
            TStation& neighbour = state.StationRecords[s];
            if (s == ta || neighbour.ActiveLink != 0 || neighbour.ActivePostLink != 0)
                continue;
            const int line = lineBetween(ta, s);
            if (line == 0 || state.LineRecords[line].BlockPostCount != 0)
                continue;
            for (int k = 1; k <= neighbour.EntryCount(); ++k) {
                TTimetableEntry& e = neighbour.Entries[k];
                if (e.FromStation != ta)
                    continue;
                e.AcceptanceGiven = NoTime;
                AddStationEvent(state, StationEventCode::GiveArrivalNoticeByPhone, line, e.Train, s,
                                state.SimTime);
                return;
            }
        }
        ADD_FAILURE() << "no neighbour to give a notice";
    }

    int lineBetween(int a, int b) const {
        for (int l = 1; l <= state.LineRecords.count(); ++l) {
            const TLine& line = state.LineRecords[l];
            if ((line.EndStation[0] == a && line.EndStation[1] == b) ||
                (line.EndStation[0] == b && line.EndStation[1] == a))
                return l;
        }
        return 0;
    }

    // Block post 1 reports a train station 2 sent off without the next station's acceptance.
    void arrangeGameOver() {
        const TStation& sender = state.StationRecords[2];
        ASSERT_GT(sender.EntryCount(), 0);
        ASSERT_EQ(sender.Entries[1].AcceptanceReceived, NoTime);
        state.BlockPostRecords[1].Events.append(
            {BlockPostEventCode::ReportPassedTrain, state.SimTime, 2, sender.Entries[1].Train});
    }

    // --- The presses. ---

    void hold(Held held) {
        heldButtons = Qt::NoButton;
        heldAt = {};
        const auto press = [&](Qt::MouseButton button, QPoint pixel) {
            heldAt = inWindow(pixel);
            QTest::mousePress(form->windowHandle(), button, {}, heldAt);
            heldButtons |= button;
        };
        switch (held) {
        case Held::LeverLeft:
        case Held::LeverBoth:
            showSignalBox();
            press(Qt::LeftButton, {state.SignalClearLevers[1].X, state.SignalClearLevers[1].Y});
            if (held == Held::LeverBoth)
                press(Qt::RightButton, {state.SignalClearLevers[1].X, state.SignalClearLevers[1].Y});
            break;
        case Held::LeverRight:
            showSignalBox();
            press(Qt::RightButton, {state.ReleaseLevers[1].X, state.ReleaseLevers[1].Y});
            break;
        case Held::ConsentButton:
            showDispatcher();
            press(Qt::LeftButton, {state.BlockEnds[1].GrantX, state.BlockEnds[1].GrantY});
            break;
        case Held::LampTest:
            showSignalBox();
            press(Qt::LeftButton, {state.LampTestButton.X, state.LampTestButton.Y});
            break;
        case Held::Menu: {
            QMenu* menu = menuHolding(form->menu.initialDelays);
            const QPoint at = form->menuBar()->actionGeometry(menu->menuAction()).center();
            QTest::mousePress(form->menuBar(), Qt::LeftButton, {}, at);
            heldButtons = Qt::LeftButton;
            heldAt = form->menuBar()->mapTo(form.get(), at);
            break;
        }
        case Held::MenuItem: {
            QAction* item = heldItem != nullptr ? heldItem : form->menu.editTimetable;
            QMenu* menu = menuHolding(item);
            QTest::mouseClick(form->menuBar(), Qt::LeftButton, {},
                              form->menuBar()->actionGeometry(menu->menuAction()).center());
            const QPoint at = menu->actionGeometry(item).center();
            QTest::mousePress(menu, Qt::LeftButton, {}, at);
            heldButtons = Qt::LeftButton;
            heldAt = form->mapFromGlobal(menu->mapToGlobal(at));
            break;
        }
        case Held::TelephoneKey:
            QObject::connect(lineKey(1), &QPushButton::clicked, [this] { keyClicked = true; });
            QTest::mousePress(lineKey(1), Qt::LeftButton);
            heldButtons = Qt::LeftButton;
            heldAt = lineKey(1)->mapTo(form.get(), lineKey(1)->rect().center());
            break;
        }
        ASSERT_TRUE(stillHeld(held)) << "held";
    }

    // Whether the press is still going on in the program.
    bool stillHeld(Held held) const {
        switch (held) {
        case Held::LeverLeft:
        case Held::LeverBoth:
            return state.SignalClearLevers[1].Pressed != PressVariant::Released;
        case Held::LeverRight:
            return state.ReleaseLevers[1].Pressed != PressVariant::Released;
        case Held::ConsentButton:
            return state.BlockEnds[1].Pressed[BlockButton::Grant] != PressVariant::Released;
        case Held::LampTest:
            return state.LampTestButton.Pressed != PressVariant::Released;
        case Held::Menu:
        case Held::MenuItem:
            return QApplication::activePopupWidget() != nullptr;
        case Held::TelephoneKey:
            return form->Component<QPushButton>(QStringLiteral("TratTelefon1"))->isDown();
        }
        return false;
    }

    // The held buttons let go: where the pointer is then, the program may never see it.
    void letGo(LetGo where) {
        if (heldButtons == Qt::NoButton)
            return;
        QWindow* window = form->windowHandle();
        QPoint at = heldAt;
        if (where == LetGo::OutsideTheWindow)
            at = QPoint(-40, -40);
        if (where == LetGo::OverAnotherWindow) {
            window = elsewhere.windowHandle();
            at = QPoint(20, 20);
        }
        if (QWidget* popup = QApplication::activePopupWidget()) {
            window = popup->windowHandle();
            at = popup->mapFromGlobal(form->mapToGlobal(heldAt));
        }
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            if (!heldButtons.testFlag(button))
                continue;
            heldButtons &= ~button;
            if (where != LetGo::NeverSeen)
                QTest::mouseRelease(window, button, {}, at);
        }
        heldButtons = Qt::NoButton;
    }

    // Every button Qt holds down let go on the main window, whether or not the user's release was seen.
    void freeTheMouse() {
        heldButtons = Qt::NoButton;
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            if (QGuiApplication::mouseButtons().testFlag(button))
                QTest::mouseRelease(form->windowHandle(), button, {}, heldAt);
    }

    // --- The boxes answered. ---

    // The box that the user sees come: the active modal window of the kind.
    QWidget* boxShown(Box box) const {
        QWidget* modal = QApplication::activeModalWidget();
        switch (box) {
        case Box::PlacementQuestion:
            return modal == &question ? modal : nullptr;
        case Box::NeighbourMessage:
        case Box::GameOver:
            return qobject_cast<QMessageBox*>(modal);
        case Box::CallWindow:
            return modal == &incomingCall && incomingCall.acceptButton->isEnabled() ? modal : nullptr;
        }
        return nullptr;
    }

    // By a key: Return, which the button with the focus takes, or Escape, which closes the box ("Počkat 2
    // minuty" for the question). By a click: "Počkat 2 minuty", the call's first answer, "OK".
    void answer(Box box, QWidget* shown, bool byKey) {
        if (byKey) {
            const Qt::Key key = escapeNext && box != Box::CallWindow ? Qt::Key_Escape : Qt::Key_Return;
            QTest::keyClick(shown->focusWidget() != nullptr ? shown->focusWidget() : shown, key);
            return;
        }
        QAbstractButton* button = nullptr;
        if (box == Box::PlacementQuestion)
            button = question.waitButton;
        else if (box == Box::CallWindow)
            button = incomingCall.acceptButton;
        else
            button = static_cast<QMessageBox*>(shown)->button(QMessageBox::Ok);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    struct Seen {
        bool cameWhileHeld = false; // the box was open before any held button was let go
        bool pressEnded = false;    // the press was over while the box was open
        bool ranInside = false;     // something the press would run ran inside the box or the tick
        bool answered = false;      // the box took its answer and closed
        int unansweredWaits = 0;    // the user's turns with no box open at all
    };

    // What a press would run if it were taken: the menu item's editor mode, the key's click.
    bool pressRan(Held held) const {
        if (held == Held::MenuItem)
            return state.EditorMode;
        if (held == Held::TelephoneKey)
            return keyClicked;
        return false;
    }

    // The user, every few milliseconds while `run` goes on: once the box is up, looks at the press, lets
    // the buttons go (unless answering by key while they are still held) and answers. A box that never
    // comes while a button is held (a program that waits for the release) gets the release after a while,
    // so that such a program fails here rather than hangs.
    Seen actWhile(Held held, Box box, bool byKey, LetGo where, const std::function<void()>& run) {
        Seen seen;
        QTimer user;
        user.setInterval(5);
        QObject::connect(&user, &QTimer::timeout, [&] {
            seen.ranInside = seen.ranInside || pressRan(held);
            if (seen.answered)
                return;
            QWidget* shown = boxShown(box);
            if (shown == nullptr) {
                if (QApplication::activeModalWidget() == nullptr && ++seen.unansweredWaits == 200)
                    freeTheMouse();
                return;
            }
            seen.cameWhileHeld = heldButtons != Qt::NoButton;
            seen.pressEnded = !stillHeld(held);
            if (!byKey)
                letGo(where);
            answer(box, shown, byKey);
            // A call window closes itself once the answer has been spoken (the test waits for it).
            seen.answered = box == Box::CallWindow || !shown->isVisible();
        });
        user.start();
        run();
        (void)QTest::qWaitFor([&] { return seen.answered || seen.unansweredWaits > 400; }, 10000);
        user.stop();
        seen.ranInside = seen.ranInside || pressRan(held);
        letGo(where);
        return seen;
    }

    void expectTaken(const Seen& seen, Held held) {
        EXPECT_TRUE(seen.answered) << "the box took its answer";
        EXPECT_TRUE(seen.cameWhileHeld) << "the box came while the buttons were still held";
        EXPECT_TRUE(seen.pressEnded) << "the press was over under the box";
        EXPECT_FALSE(seen.ranInside) << "the press ran nothing";
        EXPECT_FALSE(stillHeld(held));
    }

    OccupiedTrackQuestion question;
    QuestionWindow settingQuestion;
    QWidget elsewhere; // another window of the desktop
    QtDialogs boxes{windows};
    Ports boxPorts{boxes, world.files, world.random, world.clock, world.sound, world.help, &world.joystick};
    Qt::MouseButtons heldButtons;
    QPoint heldAt;               // in the main window
    QAction* heldItem = nullptr; // the menu item held down; "Editovat JŘ" when none is set
    bool escapeNext = false;     // a box answered by key takes Escape rather than Return
    bool keyClicked = false;     // the telephone key held down has clicked
};

// One row of the table: the box, the press held when it comes, and the answer. Clicked, the buttons are
// let go first, by turns on the panel, outside the window, over another window and where the program never
// sees it; by a key (Return and Escape by turns), they are still held.
struct PressCase {
    Box box;
    Held held;
    bool byKey;
    LetGo letGo;
    bool escape;
};

std::vector<PressCase> pressCases() {
    constexpr Held presses[] = {Held::LeverLeft, Held::LeverRight, Held::LeverBoth, Held::ConsentButton,
                                Held::LampTest,  Held::Menu,       Held::MenuItem,  Held::TelephoneKey};
    constexpr LetGo places[] = {LetGo::OnThePanel, LetGo::OutsideTheWindow, LetGo::OverAnotherWindow,
                                LetGo::NeverSeen};
    std::vector<PressCase> cases;
    for (const Box box : {Box::PlacementQuestion, Box::NeighbourMessage, Box::GameOver})
        for (int k = 0; k < int(std::size(presses)); ++k)
            for (const bool byKey : {false, true})
                cases.push_back({box, presses[k], byKey, places[k % 4], k % 2 == 1});
    return cases;
}

class PressUnderATicksBox : public PressUnderABox, public ::testing::WithParamInterface<PressCase> {};

// The press ends under the box, runs nothing, and the box takes its answer. The day goes on after it: the
// question's "Počkat 2 minuty" is applied and the clock moves at the next tick; after the game over the
// window closes.
TEST_P(PressUnderATicksBox, EndsThePressAndTakesTheAnswer) {
    const PressCase& c = GetParam();
    startWithBoxes();
    elsewhere.show();
    int train = 0;
    if (c.box == Box::PlacementQuestion)
        train = arrangePlacementQuestion();
    else if (c.box == Box::NeighbourMessage)
        arrangeNeighbourMessage();
    else
        arrangeGameOver();
    hold(c.held);
    escapeNext = c.escape;
    const double before = state.SimTime;
    const Seen seen = actWhile(c.held, c.box, c.byKey, c.letGo, [&] { tick(); });
    expectTaken(seen, c.held);
    // A release the program did not hear of comes late, to a window that holds no press.
    freeTheMouse();
    if (c.box == Box::GameOver) {
        EXPECT_TRUE(state.AppClosing) << "the window closes after the box";
        return;
    }
    if (train != 0) {
        EXPECT_NEAR(state.LiveTrains[train].PlaceTime, state.SimTime + 2 * OneMinute, 1e-9)
            << "\"Počkat 2 minuty\" applied";
    }
    tick();
    EXPECT_GT(state.SimTime, before) << "the day goes on";
}

std::string describe(const PressCase& c) {
    return std::string(name(c.box)) + ", " + name(c.held) + (c.byKey ? ", by key" : ", by click");
}

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << describe(c);
}

// The description in a test's name: its words joined by underscores.
std::string caseName(const ::testing::TestParamInfo<PressCase>& info) {
    std::string n;
    for (const char ch : describe(info.param)) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            n += ch;
        else if (!n.empty() && n.back() != '_')
            n += '_';
    }
    while (!n.empty() && n.back() == '_')
        n.pop_back();
    return n;
}

INSTANTIATE_TEST_SUITE_P(Table, PressUnderATicksBox, ::testing::ValuesIn(pressCases()), caseName);

class CallWindowOverAPress : public PressUnderABox, public ::testing::WithParamInterface<bool> {};

// A call window opened while a lever is held with the right button (the left one clicks the ringing key):
// the lever is let go, and the call takes its answer by a click and by a key.
TEST_P(CallWindowOverAPress, LetsTheLeverGoAndTakesItsAnswer) {
    const bool byKey = GetParam();
    startWithBoxes();
    noticesAnswered = {};
    ASSERT_TRUE(tickUntil([&] { return phoneFree() && (rings(1) || rings(2) || rings(3)); }, 20000));
    const int link = rings(1) ? 1 : rings(2) ? 2 : 3;
    hold(Held::LeverRight);
    const Seen seen = actWhile(Held::LeverRight, Box::CallWindow, byKey, LetGo::OnThePanel, [&] {
        QTest::mouseClick(lineKey(link), Qt::LeftButton);
        // The dialog shows what the ticks put into its model; its answers come once the caller's words
        // have been spoken, by its own timer.
        for (int n = 0; n < 300 && (n == 0 || !incomingCall.acceptButton->isVisible()); ++n)
            tick();
    });
    EXPECT_TRUE(seen.answered);
    EXPECT_TRUE(seen.cameWhileHeld);
    EXPECT_TRUE(seen.pressEnded) << "the lever let go under the call window";
    EXPECT_TRUE(waitUntil([&] { return !incomingCall.isVisible(); }));
    freeTheMouse();
}

INSTANTIATE_TEST_SUITE_P(ByClickAndByKey, CallWindowOverAPress, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "key" : "click");
                         });

// The ways "Zpoždění" is answered: its two buttons, Escape and the close of its frame.
enum class SettingAnswer { Yes, No, Escape, FrameClose };

// "Počáteční zpoždění ..." held down when a placement question comes due and let go under the question:
// the item runs nothing then. Chosen afterwards, its window "Zpoždění" takes each answer, and the day goes
// on.
class MenuItemUnderAQuestion : public PressUnderABox, public ::testing::WithParamInterface<SettingAnswer> {};

TEST_P(MenuItemUnderAQuestion, RunsNothingAndItsWindowAnswersAfterwards) {
    const SettingAnswer way = GetParam();
    startWithBoxes();
    heldItem = form->menu.initialDelays;
    arrangePlacementQuestion();
    hold(Held::MenuItem);
    bool settingAsked = false;
    QObject::connect(&settingQuestion, &QDialog::finished, [&] { settingAsked = true; });
    const Seen seen =
        actWhile(Held::MenuItem, Box::PlacementQuestion, false, LetGo::OnThePanel, [&] { tick(); });
    EXPECT_TRUE(seen.answered);
    EXPECT_TRUE(seen.pressEnded) << "the menu closed under the question";
    EXPECT_FALSE(settingAsked || settingQuestion.isVisible()) << "the item ran nothing";

    // The item chosen as a user chooses it; "Zpoždění" answered.
    bool answered = false;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (answered || QApplication::activeModalWidget() != &settingQuestion)
            return;
        switch (way) {
        case SettingAnswer::Yes:
            QTest::mouseClick(settingQuestion.yesButton, Qt::LeftButton);
            break;
        case SettingAnswer::No:
            QTest::mouseClick(settingQuestion.noButton, Qt::LeftButton);
            break;
        case SettingAnswer::Escape:
            QTest::keyClick(&settingQuestion, Qt::Key_Escape);
            break;
        case SettingAnswer::FrameClose: {
            // A close sent to the window, not the widget, comes as the frame's.
            QCloseEvent close;
            QCoreApplication::sendEvent(settingQuestion.windowHandle(), &close);
            break;
        }
        }
        answered = !settingQuestion.isVisible();
    });
    user.start();
    QMenu* menu = menuHolding(form->menu.initialDelays);
    QTest::mouseClick(form->menuBar(), Qt::LeftButton, {},
                      form->menuBar()->actionGeometry(menu->menuAction()).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(form->menu.initialDelays).center());
    (void)QTest::qWaitFor([&] { return answered; }, 5000);
    user.stop();
    EXPECT_TRUE(answered) << "\"Zpoždění\" took its answer";
    EXPECT_EQ(state.Settings.InitialDelays, way == SettingAnswer::Yes);
    const double before = state.SimTime;
    tick();
    EXPECT_GT(state.SimTime, before) << "the day goes on";
}

const char* name(SettingAnswer answer) {
    constexpr const char* names[] = {"Ano", "Ne", "Escape", "FrameClose"};
    return names[int(answer)];
}

void PrintTo(SettingAnswer answer, std::ostream* out) {
    *out << name(answer);
}

std::string answerName(const ::testing::TestParamInfo<SettingAnswer>& info) {
    return name(info.param);
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, MenuItemUnderAQuestion,
                         ::testing::Values(SettingAnswer::Yes, SettingAnswer::No, SettingAnswer::Escape,
                                           SettingAnswer::FrameClose),
                         answerName);

// A lever held when the window is minimised, and let go there, where the program never sees the release:
// once the window is back, the next question comes at once and takes its first click, and the lever is
// let go under it.
TEST_F(PressUnderABox, AReleaseLostWhileMinimisedHoldsNoQuestion) {
    startWithBoxes();
    hold(Held::LeverLeft);
    form->showMinimized();
    QCoreApplication::processEvents();
    heldButtons = Qt::NoButton; // let go while minimised: the window never hears of it
    form->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(stillHeld(Held::LeverLeft)) << "the panel still holds the lever";
    const int train = arrangePlacementQuestion();
    const Seen seen =
        actWhile(Held::LeverLeft, Box::PlacementQuestion, false, LetGo::NeverSeen, [&] { tick(); });
    EXPECT_TRUE(seen.answered);
    EXPECT_LT(seen.unansweredWaits, 200) << "the question came without a release";
    EXPECT_TRUE(seen.pressEnded);
    EXPECT_NEAR(state.LiveTrains[train].PlaceTime, state.SimTime + 2 * OneMinute, 1e-9);
    freeTheMouse();
}

} // namespace
