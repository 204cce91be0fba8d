/*
 * Tests the settings dialogs and the settings part of the menu. It covers the QuestionWindow
 * reached through QtDialogs, the AboutBox run modally, and the sound and initial-delay items
 * answered by the fixture's fake dialogs. It also covers the path where sounds fail to start, and
 * the help command. Real modal dialogs block in their own event loop, so each check is queued with
 * whenModalOpens before the blocking call and runs inside that loop.
 */
#include "MainWindowFixture.h"
#include "simulator/app/Sounds.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/QtPorts.h"
#include "simulator/windows/QuestionWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <functional>

namespace {

// Queues check with a zero timer, so it runs only once an event loop turns, which here is the
// modal's exec started right after; a failed ASSERT_NE returns from this lambda only, not from the
// test.
void whenModalOpens(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        check(modal);
    });
}

} // namespace

TEST(SettingsWindows, QuestionWindowOffersTheRestartChoiceOnlyWhenAsked) {
    SimWindows windows;
    QtDialogs dialogs(windows);
    // With no QuestionWindow registered, the question cannot be shown and the answer comes back as
    // no.
    EXPECT_FALSE(dialogs.askSettingQuestion(SoundsCaption, SoundsQuestion, false).yes) << "no window yet";
    QuestionWindow question;
    windows.questionWindow = &question;

    // Each case gives what the window must show, whether the restart choice is offered, the click
    // that answers, and the expected yes and restart results.
    const struct {
        const char* how;
        QString caption;
        QString question;
        bool offer;
        std::function<void()> answer;
        bool yes;
        bool restart;
    } cases[] = {
        {"Ano, Nerestartovat", InitialDelayCaption, InitialDelayQuestion, true,
         [&] {
             question.noRestartChoice->click();
             question.yesButton->click();
         },
         true, false},
        {"sound question closed", SoundsCaption, SoundsQuestion, false, [&] { question.reject(); }, false,
         false},
        {"Ne, Restartovat preselected again", InitialDelayCaption, InitialDelayQuestion, true,
         [&] { question.noButton->click(); }, false, true},
    };
    // The cases share one QuestionWindow in order, so the third case proves the restart choice is
    // checked again after the first case picked the other one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The callback holds c by reference; this works only because it runs inside
        // askSettingQuestion, before the loop moves to the next case.
        whenModalOpens([&](QWidget* modal) {
            EXPECT_EQ(modal, &question);
            EXPECT_EQ(question.windowTitle(), c.caption);
            EXPECT_EQ(question.questionLabel->text(), c.question);
            EXPECT_EQ(question.yesButton->text(), QStringLiteral("Ano"));
            EXPECT_EQ(question.noButton->text(), QStringLiteral("Ne"));
            EXPECT_EQ(question.restartChoice->isVisible(), c.offer);
            EXPECT_EQ(question.noRestartChoice->isVisible(), c.offer);
            if (c.offer) {
                EXPECT_TRUE(question.restartChoice->isChecked());
            }
            c.answer();
        });
        const QuestionAnswer answer = dialogs.askSettingQuestion(c.caption, c.question, c.offer);
        EXPECT_EQ(answer.yes, c.yes);
        // The restart result is compared only when the choice was offered.
        if (c.offer) {
            EXPECT_EQ(answer.restart, c.restart);
        }
    }
}

TEST(SettingsWindows, AboutBoxShowsItsTextsAndClosesWithOk) {
    AboutBox aboutBox;
    EXPECT_EQ(aboutBox.windowTitle(), QStringLiteral("Form6"));
    QStringList texts;
    // Texts are gathered from every label of the box, so the checks below do not depend on which
    // label holds which line.
    for (const QLabel* label : aboutBox.findChildren<QLabel*>())
        texts << label->text();
    const QString all = texts.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Simulátor ŽST Tarnovec")));
    EXPECT_TRUE(all.contains(QStringLiteral("Verze: " SIM_PROJECT_VERSION)));
    EXPECT_TRUE(
        all.contains(QStringLiteral("Program simuluje provoz v železniční stanici Tarnovec a okolí.")));
    EXPECT_FALSE(all.contains(u'@'));
    EXPECT_TRUE(aboutBox.okButton->isDefault());

    whenModalOpens([&](QWidget* modal) {
        EXPECT_EQ(modal, &aboutBox);
        aboutBox.okButton->click();
    });
    // exec returns Accepted only because the queued callback clicks OK once the box's loop is
    // running; without it exec would block.
    EXPECT_EQ(aboutBox.exec(), QDialog::Accepted);
}

class SettingsMenu : public MainWindowFixture {};

TEST_F(SettingsMenu, CommandsFollowTheirSettings) {
    MainWindow& f = start();
    tickByHand();
    state.Settings.SoundsOn = true;

    // Each queued answer is used by the next question asked. The answer alone decides the result:
    // false leaves sounds off although they were on, and true turns them on.
    world.dialogs.answers = {false};
    f.menu.sounds->trigger();
    EXPECT_FALSE(state.Settings.SoundsOn);
    EXPECT_FALSE(f.menu.sounds->isChecked());

    world.dialogs.answers = {true};
    f.menu.sounds->trigger();
    EXPECT_TRUE(state.Settings.SoundsOn);
    EXPECT_TRUE(f.menu.sounds->isChecked());

    world.dialogs.answers = {true};
    // The initial-delay question also takes a restart answer from its own queue.
    world.dialogs.restartAnswers = {false};
    f.menu.initialDelays->trigger();
    EXPECT_TRUE(state.Settings.InitialDelays);
    EXPECT_TRUE(f.menu.initialDelays->isChecked());

    // Three triggers ask three questions in order; questions[1] is the second sounds question.
    ASSERT_EQ(world.dialogs.questions.size(), 3u);
    EXPECT_EQ(world.dialogs.questions[0].caption, SoundsCaption);
    EXPECT_EQ(world.dialogs.questions[2].caption, InitialDelayCaption);
}

// Sounds that cannot start, whether the device is missing at once or the sound port finds its fault only
// after the start had accepted it: the start-up's sounds and "Zvuky" → "Ano" each ask the question of a
// failed start once, with ticks held while it is open; "Ne" leaves "Zvuky" = 0 and the item unchecked.
TEST_F(SettingsMenu, SoundsThatCannotStartAskAtStartUpAndWhenTurnedOn) {
    // The whole start-up and turn-on scenario runs twice: once with no sound device, and once with
    // a device that is listed but faults only when failLate is called.
    for (const bool lateFault : {false, true}) {
        SCOPED_TRACE(lateFault ? "the fault comes late" : "no device");
        // Zvuky=1 makes the start-up try to start the sounds.
        writeSettings("[Nastaveni]\nZpozdeni=1\nZvuky=1\n");
        // State and the record of shown dialogs are reset so the second pass starts from nothing.
        state = SimState();
        world.dialogs.shown.clear();
        world.sound.deviceAvailable = lateFault; // listed, and found faulty only once it plays
        QStringList asked;
        bool ticksHeld = true;
        // Called while a dialog is shown. Only errorYesNo boxes are recorded, and ticksHeld stays
        // true only if TickBusy was set for every one of them.
        world.dialogs.whileShown = [&] {
            if (world.dialogs.shown.back().kind == QStringLiteral("errorYesNo")) {
                asked << world.dialogs.shown.back().text;
                ticksHeld = ticksHeld && state.TickBusy;
            }
        };
        // Reads Zvuky back from the INI file, so the refusal is checked as stored, not only as
        // held in state.
        const auto storedSounds = [&] {
            QSettings ini(config.filePath(QStringLiteral("Simulator.ini")), QSettings::IniFormat);
            return ini.value(QStringLiteral("Nastaveni/Zvuky")).toString();
        };
        MainWindow& f = start();
        tickByHand();
        showAndPaint();
        // The first tick posts the start-up work, and processEvents then runs it.
        f.Tick();
        QCoreApplication::processEvents(); // the start-up work: the sounds start
        world.sound.failLate();            // what the port finds once the files load
        EXPECT_EQ(asked, QStringList{SoundStartFailedText});
        EXPECT_FALSE(state.Settings.SoundsOn);
        EXPECT_FALSE(f.menu.sounds->isChecked());
        EXPECT_EQ(storedSounds(), QStringLiteral("0"));

        asked.clear();
        world.dialogs.answers = {true}; // "Ano" to "Zvuky", then "Ne" to the failure
        f.menu.sounds->trigger();
        world.sound.failLate();
        world.sound.failLate(); // one fault of each stream: asked once
        EXPECT_EQ(asked, QStringList{SoundStartFailedText});
        EXPECT_FALSE(state.Settings.SoundsOn);
        EXPECT_FALSE(f.menu.sounds->isChecked());
        EXPECT_EQ(storedSounds(), QStringLiteral("0"));
        EXPECT_TRUE(ticksHeld);
        EXPECT_FALSE(state.TickBusy);
        world.dialogs.whileShown = nullptr;
        // Destroying the window lets the next pass's start() build a fresh one.
        form.reset();
    }
}

TEST_F(SettingsMenu, HelpOpensFromTheMenuAndOnF1) {
    MainWindow& f = start();
    EXPECT_EQ(f.menu.helpContents->shortcut(), QKeySequence(Qt::Key_F1));
    f.menu.helpContents->trigger();
    // Exactly one help page opens, under StartDirectory.
    ASSERT_EQ(world.help.opened.size(), 1u);
    EXPECT_EQ(world.help.opened[0], state.StartDirectory + QStringLiteral("/Help/obsah.html"));
}
