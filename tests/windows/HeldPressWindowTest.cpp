// A box the tick opens while the user holds a mouse button on the panel, a lever of the signal box or a
// button of the dispatcher's, as the help tells to hold the signal-clear lever until the consent comes.
// The day started at 16:45 asks its placement questions at its first tick. The box comes once the button
// is up, so the panel gets its release and lets go, and the box takes the first click meant for it: also
// when the button held is the right one and the click the left one, which a box opened under the held
// button would never get (every click goes to the window the button went down in).

#include "LateDayFixture.h"

#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/QtPorts.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

struct HeldCase {
    StationPanel panel;
    Qt::MouseButton button;
    std::function<QPoint(const SimState&)> pixel;
    std::function<PressVariant(const SimState&)> pressed;
};

class HeldPressWindow : public LateDayFixture {
protected:
    void SetUp() override {
        LateDayFixture::SetUp();
        windows.occupiedTrackQuestion = &question;
    }
    void TearDown() override {
        windows.occupiedTrackQuestion = nullptr;
        LateDayFixture::TearDown();
    }

    // Where the main window shows an image pixel of the panel.
    QPoint inWindow(QPoint pixel) const {
        return form->paintBox->mapTo(form.get(), ShownAt(*form->paintBox, pixel).toPoint());
    }

    // Holds the button on the panel's element while the day's first tick asks its placement questions,
    // as a user who lets it go after a moment and clicks "Počkat 2 minuty" on every question that opens.
    void holdWhileTheTickAsks(const HeldCase& c) {
        startLateDay(16, 45, boxPorts);
        if (c.panel == StationPanel::SignalBox)
            showSignalBox();
        else
            showDispatcher();
        const QPoint at = inWindow(c.pixel(state));
        QTest::mousePress(form->windowHandle(), c.button, {}, at);
        ASSERT_NE(c.pressed(state), PressVariant::Released) << "held";

        // The user: lets the button go after a moment; clicks "Počkat 2 minuty" whenever a question is open.
        QElapsedTimer held;
        held.start();
        bool down = true;
        int clicks = 0;
        int answered = 0;
        bool openWhileDown = false;
        QTimer user;
        user.setInterval(5);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (down && held.elapsed() >= 150) {
                QTest::mouseRelease(form->windowHandle(), c.button, {}, at);
                down = false;
            }
            if (QApplication::activeModalWidget() != &question)
                return;
            openWhileDown = openWhileDown || down;
            ++clicks;
            const QPoint wait = question.waitButton->mapTo(&question, question.waitButton->rect().center());
            QTest::mouseClick(question.windowHandle(), Qt::LeftButton, {}, wait);
            answered += question.isVisible() ? 0 : 1;
        });
        user.start();
        tick();
        user.stop();
        EXPECT_GT(answered, 0) << "the day's first tick asks";
        EXPECT_EQ(clicks, answered) << "each question took its first click";
        EXPECT_FALSE(openWhileDown) << "no box while the button was down";
        EXPECT_EQ(c.pressed(state), PressVariant::Released) << "the panel got the release and let go";
        EXPECT_FALSE(question.isVisible());
    }

    OccupiedTrackQuestion question;
    QtDialogs boxes{windows};
    Ports boxPorts{boxes, world.files, world.random, world.clock, world.sound, world.help, &world.joystick};
};

} // namespace

TEST_F(HeldPressWindow, TheSignalClearLeverHeldWithTheLeftButton) {
    holdWhileTheTickAsks(
        {StationPanel::SignalBox, Qt::LeftButton,
         [](const SimState& s) { return QPoint(s.SignalClearLevers[1].X, s.SignalClearLevers[1].Y); },
         [](const SimState& s) { return s.SignalClearLevers[1].Pressed; }});
}

// The newcomer's case: the right button stays down while the left one clicks the box.
TEST_F(HeldPressWindow, AReleaseLeverHeldWithTheRightButton) {
    holdWhileTheTickAsks(
        {StationPanel::SignalBox, Qt::RightButton,
         [](const SimState& s) { return QPoint(s.ReleaseLevers[1].X, s.ReleaseLevers[1].Y); },
         [](const SimState& s) { return s.ReleaseLevers[1].Pressed; }});
}

TEST_F(HeldPressWindow, TheConsentButtonHeldWithTheLeftButton) {
    holdWhileTheTickAsks(
        {StationPanel::Dispatcher, Qt::LeftButton,
         [](const SimState& s) { return QPoint(s.BlockEnds[1].GrantX, s.BlockEnds[1].GrantY); },
         [](const SimState& s) { return s.BlockEnds[1].Pressed[BlockButton::Grant]; }});
}
