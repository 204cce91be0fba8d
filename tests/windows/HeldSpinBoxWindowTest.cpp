// An editor's spin box held down, by an arrow or by a key, on a step the editor refuses: the real box opens
// once and the control keeps the stored value, though the spin box's repeat would go on firing while the
// box is open and the button or key is let go only after it. The main window is shown without being
// activated, as on a display without a window manager, so that no focus change ends the repeat when the
// box opens.

#include "MainWindowFixture.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/windows/QtPorts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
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

void holdArrow(QSpinBox* spin, QStyle::SubControl arrow) {
    const QPoint at = arrowCentre(spin, arrow);
    QTest::mousePress(spin, Qt::LeftButton, {}, at);
    QTest::qWait(1500); // still held after the box
    QTest::mouseRelease(spin, Qt::LeftButton, {}, at);
}

// Pressed, then held until the keyboard repeats the press. The key press that the repeat starts with steps
// twice: once as a press, once as the repeat's start.
void holdUpKey(QSpinBox* spin) {
    // Keys reach the spin box only with the focus, in the active window.
    spin->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(spin->window()));
    spin->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(spin, &press);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(spin, &repeat);
    QTest::qWait(1500);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(spin, &release);
}

class HeldSpinBox : public MainWindowFixture {
protected:
    // The texts of the boxes that opened while `hold` held the spin box. Each box stays open longer than
    // the repeat takes to start, then is closed with OK; should boxes keep coming, the spin box is disabled
    // after a few to end them.
    QStringList boxesWhile(QSpinBox* spin, const std::function<void(QSpinBox*)>& hold) {
        QStringList texts;
        QPointer<QMessageBox> seen;
        QElapsedTimer openFor;
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            if (box != seen) {
                seen = box;
                texts << box->text();
                openFor.start();
                if (texts.size() == 4)
                    spin->setEnabled(false);
            } else if (openFor.elapsed() >= 800) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        watcher.start();
        hold(spin);
        QTest::qWait(300);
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

// "Délka" of the line Horní Růžodol-Tarnovec with a train on it, the down arrow held; "Délka" of Os 6501
// at the longest its end track holds, the up arrow held. (A yes/no field is no case: at its bound the
// repeat ends by itself.)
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
    onLine.HeadStation = 0;
    onLine.HeadLine = line;
    int os6501 = 0;

    const struct {
        const char* name;
        std::function<void()> pick; // the record the spin box shows
        QSpinBox* spin;
        QStyle::SubControl arrow;
        std::function<int()> stored;
        QString box; // the box's text, or its start
    } cases[] = {
        {"line length",
         [&] {
             form.pages->setCurrentWidget(&network);
             choose(network.lineList, line - 1);
         },
         network.lineLength, QStyle::SC_SpinBoxDown, [&] { return state.LineRecords[line].Length; },
         QStringLiteral("Trať Horní Růžodol-Tarnovec teď nelze měnit, jede po ní vlak %1. Změňte ji, až bude "
                        "volná.")
             .arg(TrainLabel(onLine))},
        {"train length", [&] { os6501 = chooseOs6501(form, 0); }, trainLength, QStyle::SC_SpinBoxUp,
         [&] { return state.TimetableTrains[os6501].TrainLength; },
         QStringLiteral("Vlak by se nevešel na kolej ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.pick();
        const int stored = c.stored();
        const QStringList texts = boxesWhile(c.spin, [&c](QSpinBox* spin) { holdArrow(spin, c.arrow); });
        EXPECT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        EXPECT_TRUE(!texts.isEmpty() && texts[0].startsWith(c.box)) << texts.join(u'|').toStdString();
        EXPECT_EQ(c.stored(), stored);
        EXPECT_EQ(c.spin->value(), stored);
    }
}

// "Délka" of Os 6501 one below the longest its end track holds, the Up key held: the press steps to the
// longest, the repeated press is refused.
TEST_F(HeldSpinBox, ARefusedStepOfAKeyOpensOneBoxAndTheStoredValueStays) {
    MainWindow& form = startEditing();
    QSpinBox* trainLength = form.timetableEditorPage->trainLength;
    const int os6501 = chooseOs6501(form, 1);
    const int longest = trainLength->value() + 1;
    const QStringList texts = boxesWhile(trainLength, holdUpKey);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Vlak by se nevešel na kolej ")))
        << texts[0].toStdString();
    EXPECT_EQ(state.TimetableTrains[os6501].TrainLength, longest);
    EXPECT_EQ(trainLength->value(), longest);
}
