// The editor's masked time fields, its route grid and its text fields driven as a user drives them: keys
// typed into the real widgets, the field left with Return or by moving the focus, and what was saved
// loaded back.

#include "EditorSeed.h"
#include "MainWindowFixture.h"
#include "fakes/QtWarnings.h"
#include "fakes/TarnovecAsNeighbour.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

class EditorKeyboard : public MainWindowFixture {
protected:
    // The main window on the default timetable, shown and active, in the editor mode.
    MainWindow& startEditing() {
        writeBytes(
            runDir.filePath(DefaultTimetableName),
            readBytes(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/") + DefaultTimetableName));
        MainWindow& form = start();
        tickByHand();
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.menu.editTimetable->trigger();
        return form;
    }

    // The first train of the creation type, chosen in the train list.
    int chooseTrainOfType(TimetableEditorPage& trains, TCreationType type) {
        for (int k = 1; k <= state.TimetableTrainCount(); ++k) {
            if (state.TimetableTrains[k].CreationType != type || RouteWalk(state, k).size() < 2)
                continue;
            trains.trainList->setCurrentIndex(k - 1);
            emit trains.trainList->activated(k - 1);
            return k;
        }
        ADD_FAILURE() << "no train of type " << int(type);
        return 0;
    }

    // Everything in the field replaced by the keys typed.
    static void typeOver(QLineEdit* edit, const QString& keys) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, keys);
    }

    // Opens the cell's in-place editor, types the keys over its text and closes it with Return.
    static void typeIntoCell(QTableWidget* grid, int row, int column, const QString& keys) {
        grid->setCurrentCell(row, column);
        grid->editItem(grid->item(row, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->parentWidget(), grid->viewport());
        typeOver(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the text and closes the editor in a posted call, and the cell takes the text in
        // another once the editor has closed; the closed editor goes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(EditorKeyboard, TheCancelTimeRefusesHalfTypedAndNextDayTimesAndShowsTheStoredOne) {
    MainWindow& form = startEditing();
    TimetableEditorPage& trains = *form.timetableEditorPage;
    const int k = chooseTrainOfType(trains, TCreationType::Normal);
    ASSERT_NE(k, 0);
    const double stored = state.TimetableTrains[k].CancelTime;
    const QString shown = TimeToEditText(stored);
    ASSERT_EQ(trains.timeEdit->displayText(), shown);

    // Keys typed, with what the field shows while they stand in it.
    const struct {
        const char* keys;
        const char* typed;
    } refused[] = {
        {"053", "05:3_:__"},    {"0530", "05:30:__"},   {"250000", "25:00:00"},
        {"240000", "24:00:00"}, {"990000", "99:00:00"},
    };
    for (const auto& r : refused) {
        world.dialogs.shown.clear();
        trains.timeEdit->setFocus();
        typeOver(trains.timeEdit, QString::fromLatin1(r.keys));
        EXPECT_EQ(trains.timeEdit->displayText(), QString::fromLatin1(r.typed));
        QTest::keyClick(trains.timeEdit, Qt::Key_Return);
        EXPECT_EQ(world.dialogs.texts(), QStringList{QStringLiteral("Chybný čas")}) << r.typed;
        EXPECT_EQ(trains.timeEdit->displayText(), shown) << r.typed;
        EXPECT_DOUBLE_EQ(state.TimetableTrains[k].CancelTime, stored) << r.typed;
        EXPECT_EQ(form.pages->currentWidget(), form.timetableEditorPage);
    }

    // Leaving the field for another one stores a whole time, and refuses a half-typed one.
    world.dialogs.shown.clear();
    trains.timeEdit->setFocus();
    typeOver(trains.timeEdit, QStringLiteral("223000"));
    trains.trainLength->setFocus();
    EXPECT_TRUE(world.dialogs.texts().isEmpty());
    EXPECT_DOUBLE_EQ(state.TimetableTrains[k].CancelTime, 22.5 / 24);
    trains.timeEdit->setFocus();
    typeOver(trains.timeEdit, QStringLiteral("1"));
    trains.trainLength->setFocus();
    EXPECT_EQ(world.dialogs.texts(), QStringList{QStringLiteral("Chybný čas")});
    EXPECT_EQ(trains.timeEdit->displayText(), QStringLiteral("22:30:00"));
    EXPECT_DOUBLE_EQ(state.TimetableTrains[k].CancelTime, 22.5 / 24);
}

// The cell's editor closes before the grid is refilled and its cursor moved on, so that the view closes
// an editor it still knows and Qt says nothing on the console.
TEST_F(EditorKeyboard, TheRouteGridsEditsCloseTheirEditorsQuietly) {
    MainWindow& form = startEditing();
    TimetableEditorPage& trains = *form.timetableEditorPage;
    const int k = chooseTrainOfType(trains, TCreationType::Normal);
    ASSERT_NE(k, 0);
    QTableWidget* grid = trains.routeGrid;
    const QtWarnings warnings;
    typeIntoCell(grid, 0, 2, QStringLiteral("0715"));
    typeIntoCell(grid, 1, 1, QStringLiteral("0730"));
    typeIntoCell(grid, 0, 3, QStringLiteral("30"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("07:15:00"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("30"));
    EXPECT_EQ(warnings.containing(QStringLiteral("closeEditor")), QStringList());
}

TEST_F(EditorKeyboard, TheRouteGridRefusesHalfTypedAndNextDayTimesAndShowsTheStoredOnes) {
    MainWindow& form = startEditing();
    TimetableEditorPage& trains = *form.timetableEditorPage;
    const int k = chooseTrainOfType(trains, TCreationType::Normal);
    ASSERT_NE(k, 0);
    QTableWidget* grid = trains.routeGrid;
    const RouteRow first = RouteWalk(state, k).front();
    const TTimetableEntry& e = state.StationRecords[first.station].PlanEntries[first.entry];
    const double departure = e.PlanDeparture;
    const QString shown = grid->item(0, 2)->text();

    const struct {
        const char* keys;
        const char* message; // none: refused in silence, as every cell that is no time
    } refused[] = {
        {"043", nullptr},
        {"04", nullptr},
        {"250000", "Chybný čas"},
        {"2400", "Chybný čas"},
    };
    for (const auto& r : refused) {
        world.dialogs.shown.clear();
        typeIntoCell(grid, 0, 2, QString::fromLatin1(r.keys));
        EXPECT_EQ(world.dialogs.texts(),
                  r.message ? QStringList{QString::fromUtf8(r.message)} : QStringList{})
            << r.keys;
        EXPECT_EQ(grid->item(0, 2)->text(), shown) << r.keys;
        EXPECT_DOUBLE_EQ(e.PlanDeparture, departure) << r.keys;
    }

    // Whole hours and minutes with the seconds left out are a time; the cursor goes on as it does.
    typeIntoCell(grid, 0, 2, QStringLiteral("0715"));
    EXPECT_DOUBLE_EQ(e.PlanDeparture, 7.25 / 24);
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("07:15:00"));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1);

    // A dwell the file cannot hold is refused with its message.
    const int dwell = e.DwellSeconds;
    world.dialogs.shown.clear();
    typeIntoCell(grid, 0, 3, QStringLiteral("90000"));
    EXPECT_EQ(world.dialogs.texts(), QStringList{QStringLiteral("Chybná doba pobytu")});
    EXPECT_EQ(e.DwellSeconds, dwell);
    EXPECT_EQ(grid->item(0, 3)->text(), QString::number(dwell));
}

TEST_F(EditorKeyboard, TheTimetableNameTypedAfterALoadRenamesTheLoadedTimetable) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    NetworkEditorPage& network = *form.networkEditorPage;
    form.menu.editTimetable->trigger();
    form.pages->setCurrentWidget(form.networkEditorPage);
    network.timetableNameEdit->end(false);
    QTest::keyClicks(network.timetableNameEdit, QStringLiteral(" 2"));
    EXPECT_EQ(state.TimetableName, QStringLiteral("Zkušební 2"));

    LoadedTimetable other;
    ASSERT_EQ(ReadTimetable(seedTimetable(), state, other), TimetableReadResult::Ok);
    const QString otherPath = runDir.filePath(QStringLiteral("other.sgv"));
    writeBytes(otherPath, WriteTimetable(QStringLiteral("Jiný"), other.SimStartTime, other.Network, state));
    world.files.openAnswer = otherPath;
    form.menu.loadTimetable->trigger();
    EXPECT_EQ(network.timetableNameEdit->text(), QStringLiteral("Jiný"));
    network.timetableNameEdit->end(false);
    QTest::keyClicks(network.timetableNameEdit, QStringLiteral("x"));
    EXPECT_EQ(state.TimetableName, QStringLiteral("Jinýx"));
}

TEST_F(EditorKeyboard, StartsThatCannotBePlacedAreSavedAndLoadBack) {
    MainWindow& form = startEditing();
    TimetableEditorPage& trains = *form.timetableEditorPage;

    // A normal train made a placed one without a start track chosen.
    const int k = chooseTrainOfType(trains, TCreationType::Normal);
    ASSERT_NE(k, 0);
    trains.creationType->setFocus();
    QTest::keyClick(trains.creationType, Qt::Key_Down);
    ASSERT_EQ(state.TimetableTrains[k].CreationType, TCreationType::Placed);

    const QString saved = runDir.filePath(QStringLiteral("placed.sgv"));
    world.files.saveAnswer = saved;
    form.menu.saveTimetable->trigger();
    const QByteArray bytes = readBytes(saved);
    ASSERT_FALSE(bytes.isEmpty());
    world.dialogs.shown.clear();
    world.files.openAnswer = saved;
    form.menu.loadTimetable->trigger();
    EXPECT_EQ(WriteTimetable(state.TimetableName, state.SimStartTime, state, state).size(), bytes.size());
    ASSERT_EQ(world.dialogs.texts().size(), 1);
    EXPECT_TRUE(world.dialogs.texts()[0].startsWith(
        QStringLiteral("Tyto vlaky nelze přistavit na výchozí kolej, dnes nepojedou: ")));
    EXPECT_TRUE(world.dialogs.texts()[0].contains(TrainLabel(state.TimetableTrains[k])));
    EXPECT_EQ(state.TimetableTrains[k].RunsToday, 0);
    EXPECT_GT(state.LiveTrainCount(), 0);
}

// "Typ st." 0 on a station of kind 0 without a track: leaving the field (by a click into another field or
// by Tab) confirms nothing and opens no box on a station that cannot be bound to the built-in track, and
// Enter tells why; on Tarnovec, which can be bound, leaving the field binds it as Enter does.
TEST_F(EditorKeyboard, TheStationKindAsksOnlyOnEnterWhereTheStationCannotBeBound) {
    MainWindow& form = startEditing();
    LoadedTimetable loaded;
    const QByteArray original = readBytes(runDir.filePath(DefaultTimetableName));
    ASSERT_EQ(ReadTimetable(WithTarnovecWithoutItsTrack(original, state), state, loaded),
              TimetableReadResult::Ok);
    TStation& vesec = loaded.Network.StationRecords[2];
    vesec.StationKind = TStationKind::Simulated;
    const QString edited = runDir.filePath(QStringLiteral("dva-typy-0.sgv"));
    writeBytes(edited, WriteTimetable(loaded.TimetableName, loaded.SimStartTime, loaded.Network, state));
    world.files.openAnswer = edited;
    form.menu.loadTimetable->trigger();
    ASSERT_EQ(state.StationRecords[2].StationKind, TStationKind::Simulated);
    ASSERT_EQ(state.StationRecords[2].TrackSections, nullptr);
    ASSERT_EQ(state.StationRecords[1].TrackSections, nullptr);

    NetworkEditorPage& network = *form.networkEditorPage;
    form.pages->setCurrentWidget(&network);
    const auto choose = [&network](int station) {
        network.stationList->setCurrentIndex(station - 1);
        emit network.stationList->activated(station - 1);
    };
    choose(2);
    ASSERT_EQ(network.stationKind->value(), 0);
    world.dialogs.shown.clear();
    network.stationKind->setFocus();
    network.stationTextEdit->setFocus();
    EXPECT_TRUE(world.dialogs.texts().isEmpty()) << world.dialogs.texts().join(u'|').toStdString();
    network.stationKind->setFocus();
    QTest::keyClick(network.stationKind, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), network.stationKind);
    EXPECT_TRUE(world.dialogs.texts().isEmpty()) << world.dialogs.texts().join(u'|').toStdString();
    network.stationKind->setFocus();
    QTest::keyClick(network.stationKind, Qt::Key_Return);
    // Enter gives the spin box's value anew and ends its editing, and both ask; the program's message box
    // shows a notice once for one key.
    QStringList shown = world.dialogs.texts();
    shown.removeDuplicates();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Stanice %1 nemá kolejiště simulátoru, a proto nemůže být "
                                                "simulovanou stanicí (typ 0).")
                                     .arg(vesec.Nazev)});
    EXPECT_EQ(state.StationRecords[2].TrackSections, nullptr);

    choose(1);
    world.dialogs.shown.clear();
    network.stationKind->setFocus();
    network.stationTextEdit->setFocus();
    EXPECT_EQ(state.StationRecords[1].TrackSections, &state.TrackSections);
    EXPECT_TRUE(world.dialogs.texts().isEmpty()) << world.dialogs.texts().join(u'|').toStdString();
}
