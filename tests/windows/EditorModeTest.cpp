#include "EditorSeed.h"
#include "MainWindowFixture.h"
#include "PanelClicks.h"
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
    EXPECT_FALSE(form.menu.NastJ1->isEnabled());
    EXPECT_FALSE(form.menu.UloitJ1->isEnabled());

    form.menu.EditovatJ1->trigger();
    EXPECT_TRUE(state.EditorMode);
    EXPECT_TRUE(state.Paused);
    EXPECT_FALSE(form.menu.Pauza1->isEnabled());
    EXPECT_TRUE(form.menu.Seznamvlak1->isEnabled());
    EXPECT_TRUE(form.menu.NastJ1->isEnabled());
    EXPECT_TRUE(form.menu.UloitJ1->isEnabled());
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet5);
    EXPECT_EQ(state.SelectedTrain, 1);
    EXPECT_EQ(form.TabSheet5->ComboBox6->currentText(), QStringLiteral("Os 100"));
    EXPECT_EQ(form.windowTitle(), state.BaseCaption + QStringLiteral(" - Zkušební - Pauza"));

    // A pick left pending must not keep the pages disabled outside the editor.
    form.TabSheet5->TransparentButton1->click();
    EXPECT_FALSE(form.PageControl1->isEnabled());
    form.menu.EditovatJ1->trigger();
    EXPECT_FALSE(state.EditorMode);
    EXPECT_FALSE(state.Paused);
    EXPECT_TRUE(form.PageControl1->isEnabled());
    EXPECT_EQ(state.PickStationForPath, 0);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_FALSE(form.PageControl1->isTabVisible(form.PageControl1->indexOf(form.TabSheet4)));
    EXPECT_FALSE(form.menu.NastJ1->isEnabled());
    EXPECT_FALSE(form.menu.UloitJ1->isEnabled());
    EXPECT_TRUE(form.menu.Pauza1->isEnabled());
}

TEST_F(EditorMode, ANetworkAndATrainBuiltInTheEditorSaveAndLoadBack) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    NetworkEditorPage& network = *form.TabSheet4;
    TimetableEditorPage& trains = *form.TabSheet5;
    form.menu.EditovatJ1->trigger();
    form.PageControl1->setCurrentWidget(form.TabSheet4);

    // Stations B and C in a row after A, each named through its text.
    network.SpinEdit7->setValue(1);
    network.Button1->click();
    typeText(network.Edit1, QStringLiteral("Beta;Bety;Betě;Beta;B;Novák"));
    network.Button1->click();
    typeText(network.Edit1, QStringLiteral("Gama;Gamy;Gamě;Gama;G;Černý"));
    ASSERT_EQ(state.StationCount(), 3);
    EXPECT_EQ(network.ComboBox1->itemText(1), QStringLiteral("Beta"));
    EXPECT_EQ(network.ComboBox2->itemText(1), QStringLiteral("Beta-Gama"));
    EXPECT_EQ(state.StationRecords[3].MapPos, QPoint(200, 100));
    // A malformed text is refused and changes nothing.
    typeText(network.Edit1, QStringLiteral("Gama;Gamy;Gamě;Gama;G"));
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chyba v textu stanice"));
    EXPECT_EQ(state.StationRecords[3].Vypravci, QStringLiteral("Černý"));

    // Line B-C: a line block. Line A-B: length, a stop and a block post.
    choose(network.ComboBox2, 1);
    network.SpinEdit9->setValue(1);
    EXPECT_TRUE(network.SpinEdit10->isEnabled());
    network.SpinEdit10->setValue(2);
    choose(network.ComboBox2, 0);
    network.SpinEdit8->setValue(3000);
    network.Button2->click();
    typeText(network.Edit2, QStringLiteral("Zastávka;Zs;1500;200"));
    network.Button5->click();
    typeText(network.Edit3, QStringLiteral("Hláska;Hlásky;Hlásce;Hláska;Hl;Dvořák"));
    network.SpinEdit12->setValue(1200);
    network.CheckBox6->setChecked(true);
    network.Button3->click();
    EXPECT_EQ(network.ComboBox2->itemText(0), QStringLiteral("Alfa-Hl-Beta"));
    EXPECT_TRUE(network.ComboBox4->isEnabled());

    // The train: its fields, then a path picked on the network view, then times in the grid.
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    choose(trains.ComboBox7, 2);
    trains.SpinEdit18->setValue(4711);
    EXPECT_EQ(trains.ComboBox6->itemText(0), QStringLiteral("R 4711"));
    EXPECT_EQ(trains.ComboBox9->itemText(1), QStringLiteral("R 4711"));
    trains.SpinEdit17->setValue(250);
    trains.SpinEdit19->setValue(300);
    EXPECT_EQ(trains.SpinEdit19->value(), 255); // the speed is one byte
    trains.SpinEdit20->setValue(1);
    typeText(trains.MaskEdit1, QStringLiteral("22:30:00"));
    typeText(trains.MaskEdit1, QStringLiteral("24:00:00")); // would be stored as "no time"
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chybný čas"));
    EXPECT_DOUBLE_EQ(state.TimetableTrains[1].CancelTime, 22.5 / 24);
    trains.CheckBox7->setChecked(true);
    EXPECT_TRUE(trains.SpinEdit22->isVisibleTo(form.TabSheet5));
    trains.SpinEdit22->setValue(300);
    EXPECT_EQ(trains.SpinEdit22->value(), 255); // so is the probability
    trains.CheckListBox2->item(7)->setCheckState(Qt::Checked);

    trains.TransparentButton1->click();
    EXPECT_FALSE(form.PageControl1->isEnabled());
    form.PaintBox1MouseDown(Qt::LeftButton, 150, 150); // nowhere: the pick goes on
    EXPECT_EQ(state.PickStationForPath, 1);
    // The station picked through the network view shown larger, at one and a half times its size.
    form.setWindowState(Qt::WindowNoState);
    form.resize(8 + 1050, 2000);
    form.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(form.PaintBox1->scale(), 1.5);
    ClickImagePixel(*form.PaintBox1, Qt::RightButton, {201, 99});
    EXPECT_TRUE(form.PageControl1->isEnabled());
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Vzdal: 8000"));
    EXPECT_EQ(trains.Label37->text(), QStringLiteral("Gama"));
    ASSERT_EQ(trains.StringGrid1->rowCount(), 3);
    EXPECT_EQ(trains.StringGrid1->item(0, 0)->text(), QStringLiteral("Gama"));
    EXPECT_EQ(state.TrainPathLines[1], 2);
    EXPECT_EQ(state.TrainPathLines[2], 1);

    editCell(trains.StringGrid1, 0, 2, QStringLiteral("07:40:00"));
    EXPECT_EQ(trains.StringGrid1->currentColumn(), 1); // on to the next row's arrival
    EXPECT_EQ(trains.StringGrid1->currentRow(), 1);
    editCell(trains.StringGrid1, 1, 1, QStringLiteral("07:48:00"));
    EXPECT_EQ(trains.StringGrid1->currentColumn(), 2);
    editCell(trains.StringGrid1, 1, 2, QStringLiteral("07:50:00"));
    editCell(trains.StringGrid1, 1, 1, QStringLiteral("24:00:00"));
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chybný čas"));
    EXPECT_EQ(trains.StringGrid1->item(1, 1)->text(), QStringLiteral("07:48:00"));
    // Every time and station name of the grid shows whole: its column is as wide as the text and the
    // cell's margins.
    for (int row = 0; row < trains.StringGrid1->rowCount(); ++row)
        for (int column = 0; column < trains.StringGrid1->columnCount(); ++column)
            if (const QTableWidgetItem* cell = trains.StringGrid1->item(row, column)) {
                EXPECT_GE(trains.StringGrid1->columnWidth(column),
                          trains.StringGrid1->fontMetrics().horizontalAdvance(cell->text()) + 4)
                    << cell->text().toStdString();
            }

    const QString saved = runDir.filePath(QStringLiteral("built.sgv"));
    world.files.saveAnswer = saved;
    form.menu.UloitJ1->trigger();
    const QByteArray bytes = readBytes(saved);
    ASSERT_FALSE(bytes.isEmpty());

    world.files.openAnswer = saved;
    form.menu.NastJ1->trigger();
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
    EXPECT_EQ(network.ComboBox1->count(), 3);
    EXPECT_EQ(trains.ComboBox6->itemText(0), QStringLiteral("R 4711"));
}

TEST_F(EditorMode, EditingTheDefaultTimetableKeepsEveryFieldNotTouched) {
    const QByteArray original =
        readBytes(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/") + DefaultTimetableName);
    ASSERT_FALSE(original.isEmpty());
    writeBytes(runDir.filePath(DefaultTimetableName), original);
    MainWindow& form = start();
    NetworkEditorPage& network = *form.TabSheet4;
    TimetableEditorPage& trains = *form.TabSheet5;
    form.menu.EditovatJ1->trigger();

    // Entering, looking at every train and every station and saving changes nothing.
    for (int k = 0; k < trains.ComboBox6->count(); ++k)
        choose(trains.ComboBox6, k);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    for (int k = 0; k < network.ComboBox1->count(); ++k)
        choose(network.ComboBox1, k);
    for (int k = 0; k < network.ComboBox2->count(); ++k)
        choose(network.ComboBox2, k);
    for (int k = 0; k < network.ComboBox5->count(); ++k)
        choose(network.ComboBox5, k);
    const QString unchanged = runDir.filePath(QStringLiteral("unchanged.sgv"));
    world.files.saveAnswer = unchanged;
    form.menu.UloitJ1->trigger();
    EXPECT_EQ(readBytes(unchanged), original);

    // A few edits: exactly those fields differ.
    choose(network.ComboBox1, 1);
    typeText(network.Edit1, QStringLiteral("Jiná;Jiné;Jiné;Jiná;Ji;Malý"));
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    choose(trains.ComboBox6, 4);
    trains.SpinEdit18->setValue(trains.SpinEdit18->value() + 1);
    editCell(trains.StringGrid1, 0, 3, QStringLiteral("45"));
    const QString edited = runDir.filePath(QStringLiteral("edited.sgv"));
    world.files.saveAnswer = edited;
    form.menu.UloitJ1->trigger();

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
    NetworkEditorPage& network = *form.TabSheet4;
    form.menu.EditovatJ1->trigger();
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    choose(network.ComboBox1, 0);
    ASSERT_EQ(state.SelectedStation, 1);
    network.SpinEdit2->setValue(1);
    EXPECT_EQ(state.StationRecords[1].StationKind, TStationKind::Simulated);
    EXPECT_EQ(network.SpinEdit2->value(), 0);
    EXPECT_EQ(
        world.dialogs.texts(),
        QStringList{QStringLiteral("Stanice Tarnovec je simulovaná stanice s kolejištěm a panely simulátoru, "
                                   "její typ nelze změnit.")});
}

// "Délka" of Os 6501, which ends at Tarnovec: a length its tracks cannot hold is refused with a message
// and the control shows the stored length again.
TEST_F(EditorMode, ATrainLengthItsEndTrackCannotHoldIsRefusedAtItsControl) {
    copyDefaultTimetable();
    MainWindow& form = start();
    TimetableEditorPage& trains = *form.TabSheet5;
    form.menu.EditovatJ1->trigger();
    const int index = trains.ComboBox6->findText(QStringLiteral("Os 6501"));
    ASSERT_GE(index, 0);
    choose(trains.ComboBox6, index);
    const int stored = trains.SpinEdit17->value();
    trains.SpinEdit17->setValue(5000);
    EXPECT_EQ(state.TimetableTrains[index + 1].TrainLength, stored);
    EXPECT_EQ(trains.SpinEdit17->value(), stored);
    ASSERT_EQ(world.dialogs.texts().size(), 1);
    EXPECT_TRUE(world.dialogs.texts()[0].startsWith(QStringLiteral("Vlak by se nevešel na kolej ")))
        << world.dialogs.texts()[0].toStdString();
}

TEST_F(EditorMode, ARestartWithInitialDelaysRefillsTheEditorLists) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    NetworkEditorPage& network = *form.TabSheet4;
    form.menu.EditovatJ1->trigger();
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    network.Button1->click();
    ASSERT_EQ(network.ComboBox1->count(), 2);
    world.dialogs.answers = {true};
    world.dialogs.restartAnswers = {true};
    form.menu.Potenzpodn1->trigger();
    EXPECT_EQ(state.StationCount(), 1);
    EXPECT_EQ(network.ComboBox1->count(), 1);
    EXPECT_EQ(network.ComboBox2->count(), 0);
}

TEST_F(EditorMode, WithoutATimetableEveryCommandChangesNothing) {
    MainWindow& form = start(); // the run directory holds no timetable
    NetworkEditorPage& network = *form.TabSheet4;
    TimetableEditorPage& trains = *form.TabSheet5;
    ASSERT_EQ(state.StationCount(), 0);
    form.menu.EditovatJ1->trigger();
    ASSERT_TRUE(state.EditorMode);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    for (QPushButton* button : {network.Button1, network.Button2, network.Button3, network.Button4})
        button->click();
    for (QLineEdit* edit : {network.Edit1, network.Edit2, network.Edit3})
        typeText(edit, QStringLiteral("a;b;c;d;e;f"));
    network.SpinEdit3->setValue(7);
    network.CheckBox1->setChecked(true);
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    trains.TransparentButton1->click();
    EXPECT_EQ(state.PickStationForPath, 0);
    form.PaintBox1MouseDown(Qt::LeftButton, 100, 100);
    typeText(trains.MaskEdit1, QStringLiteral("10:00:00"));
    trains.SpinEdit18->setValue(5);
    EXPECT_EQ(state.StationCount(), 0);
    EXPECT_EQ(state.TimetableTrainCount(), 0);
    // A block post needs nothing else: it is the one record the editor can add here.
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    network.Button5->click();
    EXPECT_EQ(state.BlockPostCount(), 1);
    EXPECT_EQ(network.ComboBox5->count(), 1);
}
