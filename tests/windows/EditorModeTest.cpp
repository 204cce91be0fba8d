#include "EditorSeed.h"
#include "MainWindowFixture.h"
#include "PanelClicks.h"
#include "fakes/TarnovecAsNeighbour.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/windows/PanelPaintBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

using EditorMode = MainWindowFixture;

void typeText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->editingFinished();
}

void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void editCell(QTableWidget* grid, int row, int column, const QString& text) {
    grid->setCurrentCell(row, column);
    grid->item(row, column)->setText(text);
}

} // namespace

TEST_F(EditorMode, EnteringPausesShowsThePagesAndLeavingUndoesIt) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    ASSERT_FALSE(state.Paused);
    EXPECT_FALSE(form.menu.loadTimetable->isEnabled());
    EXPECT_FALSE(form.menu.saveTimetable->isEnabled());

    form.menu.editTimetable->trigger();
    EXPECT_TRUE(state.EditorMode);
    EXPECT_TRUE(state.Paused);
    EXPECT_FALSE(form.menu.pause->isEnabled());
    EXPECT_TRUE(form.menu.trainList->isEnabled());
    EXPECT_TRUE(form.menu.loadTimetable->isEnabled());
    EXPECT_TRUE(form.menu.saveTimetable->isEnabled());
    EXPECT_EQ(form.pages->currentWidget(), form.timetableEditorPage);
    EXPECT_EQ(state.SelectedTrain, 1);
    EXPECT_EQ(form.timetableEditorPage->trainList->currentText(), QStringLiteral("Os 100"));
    EXPECT_EQ(form.windowTitle(), state.BaseCaption + QStringLiteral(" - Zkušební - Pauza"));

    // A pick left pending must not keep the pages disabled outside the editor.
    form.timetableEditorPage->pickStartStation->click();
    EXPECT_FALSE(form.pages->isEnabled());
    form.menu.editTimetable->trigger();
    EXPECT_FALSE(state.EditorMode);
    EXPECT_FALSE(state.Paused);
    EXPECT_TRUE(form.pages->isEnabled());
    EXPECT_EQ(state.PickStationForPath, 0);
    EXPECT_EQ(form.pages->currentWidget(), form.timetablePage);
    EXPECT_FALSE(form.pages->isTabVisible(form.pages->indexOf(form.networkEditorPage)));
    EXPECT_FALSE(form.menu.loadTimetable->isEnabled());
    EXPECT_FALSE(form.menu.saveTimetable->isEnabled());
    EXPECT_TRUE(form.menu.pause->isEnabled());
}

// A day the user has paused before "Editovat JŘ" stays paused when the editor mode is left; one the
// editor mode paused runs on. Twice in a row, as a user edits twice in one day.
TEST_F(EditorMode, LeavingKeepsAPauseOfTheUsersOwn) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        form.menu.pause->trigger();
        ASSERT_TRUE(state.Paused);
        form.menu.editTimetable->trigger();
        form.menu.editTimetable->trigger();
        EXPECT_FALSE(state.EditorMode);
        EXPECT_TRUE(state.Paused);
        EXPECT_TRUE(form.menu.pause->isChecked());
        EXPECT_TRUE(form.menu.pause->isEnabled());
        EXPECT_FALSE(form.menu.trainList->isEnabled());
        EXPECT_EQ(form.windowTitle(), state.BaseCaption + QStringLiteral(" - Zkušební - Pauza"));
        form.menu.pause->trigger();
        ASSERT_FALSE(state.Paused);
        form.menu.editTimetable->trigger();
        form.menu.editTimetable->trigger();
        EXPECT_FALSE(state.Paused);
        EXPECT_FALSE(form.menu.pause->isChecked());
    }
}

TEST_F(EditorMode, ANetworkAndATrainBuiltInTheEditorSaveAndLoadBack) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    NetworkEditorPage& network = *form.networkEditorPage;
    TimetableEditorPage& trains = *form.timetableEditorPage;
    form.menu.editTimetable->trigger();
    form.pages->setCurrentWidget(form.networkEditorPage);

    // Stations B and C in a row after A, each named through its text.
    network.newLineDirection->setValue(1);
    network.addStationButton->click();
    typeText(network.stationTextEdit, QStringLiteral("Beta;Bety;Betě;Beta;B;Novák"));
    network.addStationButton->click();
    typeText(network.stationTextEdit, QStringLiteral("Gama;Gamy;Gamě;Gama;G;Černý"));
    ASSERT_EQ(state.StationCount(), 3);
    EXPECT_EQ(network.stationList->itemText(1), QStringLiteral("Beta"));
    EXPECT_EQ(network.lineList->itemText(1), QStringLiteral("Beta-Gama"));
    EXPECT_EQ(state.StationRecords[3].MapPos, QPoint(200, 100));
    // A malformed text is refused and changes nothing.
    typeText(network.stationTextEdit, QStringLiteral("Gama;Gamy;Gamě;Gama;G"));
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chyba v textu stanice"));
    EXPECT_EQ(state.StationRecords[3].Vypravci, QStringLiteral("Černý"));

    // Line B-C: a line block. Line A-B: length, a stop and a block post.
    choose(network.lineList, 1);
    network.lineBlockKind->setValue(1);
    EXPECT_TRUE(network.lineBlockEnd0->isEnabled());
    network.lineBlockEnd0->setValue(2);
    choose(network.lineList, 0);
    network.lineLength->setValue(3000);
    network.addStopButton->click();
    typeText(network.stopTextEdit, QStringLiteral("Zastávka;Zs;1500;200"));
    network.addPostButton->click();
    typeText(network.postTextEdit, QStringLiteral("Hláska;Hlásky;Hlásce;Hláska;Hl;Dvořák"));
    network.postLocation->setValue(1200);
    network.signalmanMale->setChecked(true);
    network.assignPostButton->click();
    EXPECT_EQ(network.lineList->itemText(0), QStringLiteral("Alfa-Hl-Beta"));
    EXPECT_TRUE(network.linePostList->isEnabled());

    // The train: its fields, then a path picked on the network view, then times in the grid.
    form.pages->setCurrentWidget(form.timetableEditorPage);
    choose(trains.trainKind, 2);
    trains.trainNumber->setValue(4711);
    EXPECT_EQ(trains.trainList->itemText(0), QStringLiteral("R 4711"));
    EXPECT_EQ(trains.continuesAs->itemText(1), QStringLiteral("R 4711"));
    trains.trainLength->setValue(250);
    trains.trainSpeed->setValue(300);
    EXPECT_EQ(trains.trainSpeed->value(), 255); // the speed is one byte
    trains.trainDirection->setValue(1);
    typeText(trains.timeEdit, QStringLiteral("22:30:00"));
    typeText(trains.timeEdit, QStringLiteral("24:00:00")); // would be stored as "no time"
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chybný čas"));
    EXPECT_DOUBLE_EQ(state.TimetableTrains[1].CancelTime, 22.5 / 24);
    trains.onDemandBox->setChecked(true);
    EXPECT_TRUE(trains.probability->isVisibleTo(form.timetableEditorPage));
    trains.probability->setValue(300);
    EXPECT_EQ(trains.probability->value(), 255); // so is the probability
    trains.runDays->item(7)->setCheckState(Qt::Checked);

    trains.pickStartStation->click();
    EXPECT_FALSE(form.pages->isEnabled());
    form.PanelAreaPressed(Qt::LeftButton, 150, 150); // nowhere: the pick goes on
    EXPECT_EQ(state.PickStationForPath, 1);
    // The station picked through the network view shown larger, at one and a half times its size.
    form.setWindowState(Qt::WindowNoState);
    form.resize(8 + 1050, 2000);
    form.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(form.paintBox->scale(), 1.5);
    ClickImagePixel(*form.paintBox, Qt::RightButton, {201, 99});
    EXPECT_TRUE(form.pages->isEnabled());
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Vzdal: 8000"));
    EXPECT_EQ(trains.startStation->text(), QStringLiteral("Gama"));
    ASSERT_EQ(trains.routeGrid->rowCount(), 3);
    EXPECT_EQ(trains.routeGrid->item(0, 0)->text(), QStringLiteral("Gama"));
    EXPECT_EQ(state.TrainPathLines[1], 2);
    EXPECT_EQ(state.TrainPathLines[2], 1);

    editCell(trains.routeGrid, 0, 2, QStringLiteral("07:40:00"));
    EXPECT_EQ(trains.routeGrid->currentColumn(), 1); // on to the next row's arrival
    EXPECT_EQ(trains.routeGrid->currentRow(), 1);
    editCell(trains.routeGrid, 1, 1, QStringLiteral("07:48:00"));
    EXPECT_EQ(trains.routeGrid->currentColumn(), 2);
    editCell(trains.routeGrid, 1, 2, QStringLiteral("07:50:00"));
    editCell(trains.routeGrid, 1, 1, QStringLiteral("24:00:00"));
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chybný čas"));
    EXPECT_EQ(trains.routeGrid->item(1, 1)->text(), QStringLiteral("07:48:00"));
    // Every time and station name of the grid shows whole: its column is as wide as the text and the
    // cell's margins.
    for (int row = 0; row < trains.routeGrid->rowCount(); ++row)
        for (int column = 0; column < trains.routeGrid->columnCount(); ++column)
            if (const QTableWidgetItem* cell = trains.routeGrid->item(row, column)) {
                EXPECT_GE(trains.routeGrid->columnWidth(column),
                          trains.routeGrid->fontMetrics().horizontalAdvance(cell->text()) + 4)
                    << cell->text().toStdString();
            }

    const QString saved = runDir.filePath(QStringLiteral("built.sgv"));
    world.files.saveAnswer = saved;
    form.menu.saveTimetable->trigger();
    const QByteArray bytes = readBytes(saved);
    ASSERT_FALSE(bytes.isEmpty());

    world.files.openAnswer = saved;
    form.menu.loadTimetable->trigger();
    EXPECT_EQ(WriteTimetable(state.TimetableName, state.SimStartTime, state, state), bytes);
    ASSERT_EQ(state.StationCount(), 3);
    EXPECT_EQ(StationText(state.StationRecords[2]), QStringLiteral("Beta;Bety;Betě;Beta;B;Novák"));
    const TLine& bc = state.LineRecords[2];
    EXPECT_EQ(bc.BlockKind, TBlockKind::LineBlock);
    EXPECT_EQ(bc.BlockEndIndex[0], 2);
    const TLine& ab = state.LineRecords[1];
    EXPECT_EQ(ab.Length, 3000);
    EXPECT_EQ(StopText(ab.Stops[1]), QStringLiteral("Zastávka;Zs;1500;200"));
    ASSERT_EQ(ab.BlockPostCount, 1);
    const TBlockPost& post = state.BlockPostRecords[ab.Posts[1]];
    EXPECT_EQ(post.Zkratka, QStringLiteral("Hl"));
    EXPECT_EQ(post.Location, 1200);
    EXPECT_EQ(post.HlaskarMale, 1);
    const TTrain& t = state.TimetableTrains[1];
    EXPECT_EQ(t.Kind, 3);
    EXPECT_EQ(t.TrainNumber, 4711);
    EXPECT_EQ(t.TrainLength, 250);
    EXPECT_EQ(t.BaseSpeed, 255);
    EXPECT_EQ(t.HeadDir, 1); // the file keeps the head's direction only
    EXPECT_EQ(t.RunsOnDemand, 1);
    EXPECT_EQ(t.Probability, 255);
    EXPECT_EQ(t.RunDays, 127 | 128);
    EXPECT_DOUBLE_EQ(t.CancelTime, 22.5 / 24);
    EXPECT_EQ(t.StartStation, 3);
    const TTimetableEntry& atB = state.StationRecords[2].PlanEntries[FindEditorEntry(state, 1, 2)];
    EXPECT_EQ(atB.FromStation, 3);
    EXPECT_EQ(atB.ToStation, 1);
    EXPECT_DOUBLE_EQ(atB.PlanDeparture, 7 / 24.0 + 50 / 1440.0);
    // The lists show what was read.
    EXPECT_EQ(network.stationList->count(), 3);
    EXPECT_EQ(trains.trainList->itemText(0), QStringLiteral("R 4711"));
}

TEST_F(EditorMode, EditingTheDefaultTimetableKeepsEveryFieldNotTouched) {
    const QByteArray original =
        readBytes(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/") + DefaultTimetableName);
    ASSERT_FALSE(original.isEmpty());
    writeBytes(runDir.filePath(DefaultTimetableName), original);
    MainWindow& form = start();
    NetworkEditorPage& network = *form.networkEditorPage;
    TimetableEditorPage& trains = *form.timetableEditorPage;
    form.menu.editTimetable->trigger();

    // Entering, looking at every train and every station and saving changes nothing.
    for (int k = 0; k < trains.trainList->count(); ++k)
        choose(trains.trainList, k);
    form.pages->setCurrentWidget(form.networkEditorPage);
    for (int k = 0; k < network.stationList->count(); ++k)
        choose(network.stationList, k);
    for (int k = 0; k < network.lineList->count(); ++k)
        choose(network.lineList, k);
    for (int k = 0; k < network.postList->count(); ++k)
        choose(network.postList, k);
    const QString unchanged = runDir.filePath(QStringLiteral("unchanged.sgv"));
    world.files.saveAnswer = unchanged;
    form.menu.saveTimetable->trigger();
    EXPECT_EQ(readBytes(unchanged), original);

    // A few edits: exactly those fields differ.
    choose(network.stationList, 1);
    typeText(network.stationTextEdit, QStringLiteral("Jiná;Jiné;Jiné;Jiná;Ji;Malý"));
    form.pages->setCurrentWidget(form.timetableEditorPage);
    choose(trains.trainList, 4);
    trains.trainNumber->setValue(trains.trainNumber->value() + 1);
    editCell(trains.routeGrid, 0, 3, QStringLiteral("45"));
    const QString edited = runDir.filePath(QStringLiteral("edited.sgv"));
    world.files.saveAnswer = edited;
    form.menu.saveTimetable->trigger();

    LoadedTimetable expected;
    ASSERT_EQ(ReadTimetable(original, state, expected), TimetableReadResult::Ok);
    NetworkModel& n = expected.Network;
    ASSERT_TRUE(StoreStationText(n.StationRecords[2], QStringLiteral("Jiná;Jiné;Jiné;Jiná;Ji;Malý")));
    n.TimetableTrains[5].TrainNumber += 1;
    const RouteRow first = RouteWalk(n, 5).front();
    TTimetableEntry& e = n.StationRecords[first.station].PlanEntries[first.entry];
    e.DwellSeconds = 45;
    e.StopHere = 1;
    EXPECT_EQ(readBytes(edited), WriteTimetable(expected.TimetableName, expected.SimStartTime, n, state));
}

// "Typ st." of Tarnovec, the station bound to the built-in track: a 1 typed there is refused with a
// message and the control shows 0 again; the station stays simulated.
TEST_F(EditorMode, TheSimulatedStationsKindIsRefusedAtItsControl) {
    copyDefaultTimetable();
    MainWindow& form = start();
    NetworkEditorPage& network = *form.networkEditorPage;
    form.menu.editTimetable->trigger();
    form.pages->setCurrentWidget(form.networkEditorPage);
    choose(network.stationList, 0);
    ASSERT_EQ(state.SelectedStation, 1);
    network.stationKind->setValue(1);
    EXPECT_EQ(state.StationRecords[1].StationKind, TStationKind::Simulated);
    EXPECT_EQ(network.stationKind->value(), 0);
    EXPECT_EQ(
        world.dialogs.texts(),
        QStringList{QStringLiteral("Stanice Tarnovec je simulovaná stanice s kolejištěm a panely simulátoru, "
                                   "její typ nelze změnit.")});
}

// A timetable an earlier editor saved with Tarnovec as a neighbour, opened with "Načíst JŘ": its one box
// says how to mend it, and the program does it: "Typ st." 0 on Tarnovec is taken, with the length shown
// 0 and disabled, and the timetable saved ("Uložit JŘ") and opened again is the default timetable with
// every train of its day, without another box.
TEST_F(EditorMode, ATimetableWithTarnovecAsANeighbourIsMendedInTheEditor) {
    copyDefaultTimetable();
    MainWindow& form = start();
    ASSERT_TRUE(world.dialogs.shown.empty());
    const int trains = state.LiveTrainCount();
    const QByteArray original = readBytes(runDir.filePath(DefaultTimetableName));
    const QString kindOne = runDir.filePath(QStringLiteral("tarnovec-typ-1.sgv"));
    writeBytes(kindOne, WithTarnovecAsNeighbour(original, state));
    NetworkEditorPage& network = *form.networkEditorPage;
    form.menu.editTimetable->trigger();
    world.files.openAnswer = kindOne;
    form.menu.loadTimetable->trigger();
    ASSERT_EQ(world.dialogs.texts().size(), 1);
    EXPECT_TRUE(world.dialogs.texts()[0].startsWith(QStringLiteral(
        "Simulovaná stanice musí mít typ 0: stanice Tarnovec je v jízdním řádu uložena jako typ 1")));
    EXPECT_EQ(state.LiveTrainCount(), 0);

    form.pages->setCurrentWidget(form.networkEditorPage);
    choose(network.stationList, 0);
    ASSERT_EQ(network.stationKind->value(), 1);
    network.stationKind->setValue(0);
    EXPECT_EQ(state.StationRecords[1].StationKind, TStationKind::Simulated);
    EXPECT_EQ(network.stationLength->value(), 0);
    EXPECT_FALSE(network.stationLength->isEnabled());

    const QString saved = runDir.filePath(QStringLiteral("opraveny.sgv"));
    world.files.saveAnswer = saved;
    form.menu.saveTimetable->trigger();
    EXPECT_EQ(readBytes(saved), original);
    world.files.openAnswer = saved;
    form.menu.loadTimetable->trigger();
    EXPECT_EQ(state.LiveTrainCount(), trains);
    form.menu.editTimetable->trigger();
    EXPECT_FALSE(state.Paused);
    EXPECT_EQ(world.dialogs.texts().size(), 1) << world.dialogs.texts().join(u'|').toStdString();
}

// A timetable an earlier editor saved with Tarnovec of kind 0 but without its track, opened with "Načíst
// JŘ": its one box says how to mend it. "Typ st." shows 0, and 0 typed over it and confirmed with Enter,
// no other value first, binds Tarnovec to the built-in track; the timetable saved and opened again is
// the default timetable with every train of its day, without another box.
TEST_F(EditorMode, ATimetableWithTarnovecOfKindZeroWithoutItsTrackIsMendedByTypingZero) {
    copyDefaultTimetable();
    MainWindow& form = start();
    ASSERT_TRUE(world.dialogs.shown.empty());
    const int trains = state.LiveTrainCount();
    const QByteArray original = readBytes(runDir.filePath(DefaultTimetableName));
    const QString kindZero = runDir.filePath(QStringLiteral("tarnovec-bez-kolejiste.sgv"));
    writeBytes(kindZero, WithTarnovecWithoutItsTrack(original, state));
    NetworkEditorPage& network = *form.networkEditorPage;
    form.menu.editTimetable->trigger();
    world.files.openAnswer = kindZero;
    form.menu.loadTimetable->trigger();
    ASSERT_EQ(world.dialogs.texts().size(), 1);
    EXPECT_TRUE(world.dialogs.texts()[0].startsWith(
        QStringLiteral("Simulovaná stanice musí mít kolejiště simulátoru: stanice Tarnovec je v jízdním řádu "
                       "uložena jako typ 0")));
    EXPECT_EQ(state.LiveTrainCount(), 0);

    form.pages->setCurrentWidget(form.networkEditorPage);
    choose(network.stationList, 0);
    ASSERT_EQ(network.stationKind->value(), 0);
    ASSERT_EQ(state.StationRecords[1].TrackSections, nullptr);
    QTest::keyClick(network.stationKind, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(network.stationKind, QStringLiteral("0"));
    QTest::keyClick(network.stationKind, Qt::Key_Return);
    EXPECT_EQ(state.StationRecords[1].TrackSections, &state.TrackSections);
    EXPECT_EQ(network.stationKind->value(), 0);
    EXPECT_FALSE(network.stationLength->isEnabled());

    const QString saved = runDir.filePath(QStringLiteral("opraveny.sgv"));
    world.files.saveAnswer = saved;
    form.menu.saveTimetable->trigger();
    EXPECT_EQ(readBytes(saved), original);
    world.files.openAnswer = saved;
    form.menu.loadTimetable->trigger();
    EXPECT_EQ(state.LiveTrainCount(), trains);
    EXPECT_EQ(world.dialogs.texts().size(), 1) << world.dialogs.texts().join(u'|').toStdString();
}

// "Délka" of Os 6501, which ends at Tarnovec: a length its tracks cannot hold is refused with a message
// and the control shows the stored length again.
TEST_F(EditorMode, ATrainLengthItsEndTrackCannotHoldIsRefusedAtItsControl) {
    copyDefaultTimetable();
    MainWindow& form = start();
    TimetableEditorPage& trains = *form.timetableEditorPage;
    form.menu.editTimetable->trigger();
    const int index = trains.trainList->findText(QStringLiteral("Os 6501"));
    ASSERT_GE(index, 0);
    choose(trains.trainList, index);
    const int stored = trains.trainLength->value();
    trains.trainLength->setValue(5000);
    EXPECT_EQ(state.TimetableTrains[index + 1].TrainLength, stored);
    EXPECT_EQ(trains.trainLength->value(), stored);
    ASSERT_EQ(world.dialogs.texts().size(), 1);
    EXPECT_TRUE(world.dialogs.texts()[0].startsWith(QStringLiteral("Vlak by se nevešel na kolej ")))
        << world.dialogs.texts()[0].toStdString();
}

TEST_F(EditorMode, ARestartWithInitialDelaysRefillsTheEditorLists) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    NetworkEditorPage& network = *form.networkEditorPage;
    form.menu.editTimetable->trigger();
    form.pages->setCurrentWidget(form.networkEditorPage);
    network.addStationButton->click();
    ASSERT_EQ(network.stationList->count(), 2);
    world.dialogs.answers = {true};
    world.dialogs.restartAnswers = {true};
    form.menu.initialDelays->trigger();
    EXPECT_EQ(state.StationCount(), 1);
    EXPECT_EQ(network.stationList->count(), 1);
    EXPECT_EQ(network.lineList->count(), 0);
}

TEST_F(EditorMode, WithoutATimetableEveryCommandChangesNothing) {
    MainWindow& form = start(); // the run directory holds no timetable
    NetworkEditorPage& network = *form.networkEditorPage;
    TimetableEditorPage& trains = *form.timetableEditorPage;
    ASSERT_EQ(state.StationCount(), 0);
    form.menu.editTimetable->trigger();
    ASSERT_TRUE(state.EditorMode);
    form.pages->setCurrentWidget(form.networkEditorPage);
    for (QPushButton* button : {network.addStationButton, network.addStopButton, network.assignPostButton,
                                network.removePostButton})
        button->click();
    for (QLineEdit* edit : {network.stationTextEdit, network.stopTextEdit, network.postTextEdit})
        typeText(edit, QStringLiteral("a;b;c;d;e;f"));
    network.stationMapX->setValue(7);
    network.dispatcherMale->setChecked(true);
    form.pages->setCurrentWidget(form.timetableEditorPage);
    trains.pickStartStation->click();
    EXPECT_EQ(state.PickStationForPath, 0);
    form.PanelAreaPressed(Qt::LeftButton, 100, 100);
    typeText(trains.timeEdit, QStringLiteral("10:00:00"));
    trains.trainNumber->setValue(5);
    EXPECT_EQ(state.StationCount(), 0);
    EXPECT_EQ(state.TimetableTrainCount(), 0);
    // A block post needs nothing else: it is the one record the editor can add here.
    form.pages->setCurrentWidget(form.networkEditorPage);
    network.addPostButton->click();
    EXPECT_EQ(state.BlockPostCount(), 1);
    EXPECT_EQ(network.postList->count(), 1);
}

// Characters the timetable file cannot hold are refused at the edit that takes them, with a message
// naming them; what the records hold stays as it was.
TEST_F(EditorMode, TextsTheFileCannotHoldAreRefusedAtTheirEdits) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    NetworkEditorPage& network = *form.networkEditorPage;
    form.menu.editTimetable->trigger();
    form.pages->setCurrentWidget(form.networkEditorPage);
    network.addStationButton->click();
    network.addStopButton->click();
    network.addPostButton->click();
    const QString stationText = StationText(state.StationRecords[state.SelectedStation]);
    const QString postText = BlockPostText(state.BlockPostRecords[state.SelectedBlockPost]);
    const QString stopText = network.stopTextEdit->text();
    const QString name = state.TimetableName;
    const struct {
        QLineEdit* edit;
        const char* utf8;
        const char* message;
    } cases[] = {
        {network.stationTextEdit, "Peking;Pekingu;Pekingu;北京;Pk;Li", "北 京"},
        {network.stopTextEdit, "Σταθμός;St;100;200", "Σ τ α θ μ ό ς"},
        {network.postTextEdit, "Hláska;Z;V;Krátká;Hl;\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {network.timetableNameEdit, "GVD 时刻表", "时 刻 表"},
    };
    for (const auto& c : cases) {
        world.dialogs.shown.clear();
        if (c.edit == network.timetableNameEdit)
            network.timetableNameEdit->setText(QString::fromUtf8(c.utf8));
        else
            typeText(c.edit, QString::fromUtf8(c.utf8));
        EXPECT_EQ(world.dialogs.texts(),
                  QStringList{QStringLiteral("Tyto znaky nelze do souboru uložit: ") +
                              QString::fromUtf8(c.message) + QStringLiteral("\nNapište text bez nich.")})
            << c.utf8;
    }
    EXPECT_EQ(StationText(state.StationRecords[state.SelectedStation]), stationText);
    EXPECT_EQ(BlockPostText(state.BlockPostRecords[state.SelectedBlockPost]), postText);
    EXPECT_EQ(StopText(state.LineRecords[state.SelectedLine].Stops[std::size_t(state.SelectedStop)]),
              stopText);
    EXPECT_EQ(state.TimetableName, name);
    EXPECT_EQ(network.timetableNameEdit->text(), name);
    EXPECT_EQ(form.windowTitle(),
              state.BaseCaption + QStringLiteral(" - ") + name + QStringLiteral(" - Pauza"));
}
