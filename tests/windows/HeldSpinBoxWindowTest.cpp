// An editor's spin box held down, by an arrow or by a key, until its repeat steps onto a value the editor
// refuses: the real box opens once and the control keeps the stored value, though the spin box's repeat
// would go on firing while the box is open and the button or key is let go only after it. The main window
// is shown without being activated, as on a display without a window manager, so that no focus change ends
// the repeat when the box opens. The tests wait for the repeat itself (the box it opens) and then for the
// spin box to be let go, or for a second box, never for a fixed time.

#include "MainWindowFixture.h"
#include "common/ProgramMessageBox.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/windows/QtPorts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QPoint arrowCentre(QSpinBox* spin, QStyle::SubControl arrow) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin).center();
}

// The arrow pressed: the press steps once, and the spin box's repeat steps on after a moment.
void pressArrow(QSpinBox* spin, QStyle::SubControl arrow) {
    QTest::mousePress(spin, Qt::LeftButton, {}, arrowCentre(spin, arrow));
}

void releaseArrow(QSpinBox* spin, QStyle::SubControl arrow) {
    QTest::mouseRelease(spin, Qt::LeftButton, {}, arrowCentre(spin, arrow));
}

// The Up key pressed and held until the keyboard repeats the press. The key press that the repeat starts
// with steps twice: once as a press, once as the start of the spin box's repeat.
void pressUpKey(QSpinBox* spin) {
    // Keys reach the spin box only with the focus, in the active window.
    spin->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(spin->window()));
    spin->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(spin, &press);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(spin, &repeat);
}

void releaseUpKey(QSpinBox* spin) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(spin, &release);
}

class HeldSpinBox : public MainWindowFixture {
protected:
    // The texts of the boxes that opened while the spin box was held: `press` holds it, `release` lets it
    // go. Each box is closed with OK as soon as it is seen. The hold lasts until the repeat's box has come
    // and gone and then the spin box is let go (nothing can step it any more) or a second box has come;
    // should boxes keep coming, the spin box is disabled after a few to end them. The time limit only
    // catches a repeat that never comes.
    QStringList boxesWhile(QSpinBox* spin, const std::function<void(QSpinBox*)>& press,
                           const std::function<void(QSpinBox*)>& release) {
        QStringList texts;
        QPointer<QMessageBox> seen;
        QTimer watcher;
        watcher.setInterval(10);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box == seen)
                return;
            seen = box;
            texts << box->text();
            if (texts.size() == 4)
                spin->setEnabled(false);
            box->button(QMessageBox::Ok)->click();
        });
        watcher.start();
        press(spin);
        const bool settled = QTest::qWaitFor(
            [&] {
                return !texts.isEmpty() && QApplication::activeModalWidget() == nullptr &&
                       (!SpinBoxHeld(spin) || texts.size() > 1);
            },
            60000);
        EXPECT_TRUE(settled) << "no box came from the spin box's repeat";
        release(spin);
        QCoreApplication::processEvents();
        spin->setEnabled(true);
        return texts;
    }

    // The main window with real boxes, shown without being activated, in the editor mode.
    MainWindow& startEditing() {
        copyDefaultTimetable();
        MainWindow& form = start(boxPorts);
        tickByHand();
        form.setAttribute(Qt::WA_ShowWithoutActivating);
        form.show();
        form.menu.editTimetable->trigger();
        return form;
    }

    // Os 6501 chosen on the timetable page, its length set `below` the longest its end track holds.
    int chooseOs6501(MainWindow& form, int below) {
        TimetableEditorPage& trains = *form.timetableEditorPage;
        form.pages->setCurrentWidget(&trains);
        const int index = trains.trainList->findText(QStringLiteral("Os 6501"));
        EXPECT_GE(index, 0);
        choose(trains.trainList, index);
        int longest = trains.trainLength->value();
        while (longest < trains.trainLength->maximum() &&
               EditorNumberRefusal(state, EditorNumber::TrainLength, longest + 1).isEmpty())
            ++longest;
        trains.trainLength->setValue(longest - below);
        return index + 1;
    }

    QtDialogs boxes{windows};
    Ports boxPorts{boxes, world.files, world.random, world.clock, world.sound, world.help, &world.joystick};
};

} // namespace

// "Délka" of the line Horní Růžodol-Tarnovec, the down arrow held, a train coming onto the line after the
// first step; "Délka" of Os 6501 one below the longest its end track holds, the up arrow held. The press
// steps once, the repeat's next step is refused. (A yes/no field is no case: at its bound the repeat ends
// by itself.)
TEST_F(HeldSpinBox, ARefusedStepOfAnArrowOpensOneBoxAndTheStoredValueStays) {
    MainWindow& form = startEditing();
    NetworkEditorPage& network = *form.networkEditorPage;
    QSpinBox* trainLength = form.timetableEditorPage->trainLength;

    const int line = network.lineList->findText(QStringLiteral("Horní Růžodol-Tarnovec")) + 1;
    ASSERT_GE(line, 1);
    int running = 1;
    while (running <= state.LiveTrainCount() && state.LiveTrains[running].Active == 0)
        ++running;
    ASSERT_LE(running, state.LiveTrainCount());
    TTrain& onLine = state.LiveTrains[running];
    int os6501 = 0;

    const struct {
        const char* name;
        std::function<void()> pick; // the record the spin box shows
        QSpinBox* spin;
        QStyle::SubControl arrow;
        std::function<void()> afterTheFirstStep;
        std::function<int()> stored;
        QString box; // the box's text, or its start
    } cases[] = {
        {"line length",
         [&] {
             form.pages->setCurrentWidget(&network);
             choose(network.lineList, line - 1);
         },
         network.lineLength, QStyle::SC_SpinBoxDown,
         [&] {
             onLine.HeadStation = 0;
             onLine.HeadLine = line;
         },
         [&] { return state.LineRecords[line].Length; },
         QStringLiteral("Trať Horní Růžodol-Tarnovec teď nelze měnit, jede po ní vlak %1. Změňte ji, až bude "
                        "volná.")
             .arg(TrainLabel(onLine))},
        {"train length", [&] { os6501 = chooseOs6501(form, 1); }, trainLength, QStyle::SC_SpinBoxUp, [] {},
         [&] { return state.TimetableTrains[os6501].TrainLength; },
         QStringLiteral("Vlak by se nevešel na kolej ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.pick();
        const int before = c.stored();
        const QMetaObject::Connection firstStep =
            QObject::connect(c.spin, &QSpinBox::valueChanged, c.spin, [&c, &firstStep] {
                QObject::disconnect(firstStep);
                c.afterTheFirstStep();
            });
        const QStringList texts = boxesWhile(
            c.spin, [&c](QSpinBox* spin) { pressArrow(spin, c.arrow); },
            [&c](QSpinBox* spin) { releaseArrow(spin, c.arrow); });
        QObject::disconnect(firstStep);
        EXPECT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        EXPECT_TRUE(!texts.isEmpty() && texts[0].startsWith(c.box)) << texts.join(u'|').toStdString();
        // The press's step stored, the repeat's refused.
        const int stepped = before + (c.arrow == QStyle::SC_SpinBoxUp ? 1 : -1);
        EXPECT_EQ(c.stored(), stepped);
        EXPECT_EQ(c.spin->value(), stepped);
    }
}

// "Délka" of Os 6501 one below the longest its end track holds, the Up key held: the press steps to the
// longest, the repeated press is refused.
TEST_F(HeldSpinBox, ARefusedStepOfAKeyOpensOneBoxAndTheStoredValueStays) {
    MainWindow& form = startEditing();
    QSpinBox* trainLength = form.timetableEditorPage->trainLength;
    const int os6501 = chooseOs6501(form, 1);
    const int longest = trainLength->value() + 1;
    const QStringList texts = boxesWhile(trainLength, pressUpKey, releaseUpKey);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Vlak by se nevešel na kolej ")))
        << texts[0].toStdString();
    EXPECT_EQ(state.TimetableTrains[os6501].TrainLength, longest);
    EXPECT_EQ(trainLength->value(), longest);
}
