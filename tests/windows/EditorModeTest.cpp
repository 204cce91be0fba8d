#include "MainWindowFixture.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using EditorMode = MainWindowFixture;

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One neighbour station and one train that calls only there: the least the editor can start from.
QByteArray seedTimetable() {
    SimState seed;
    seed.StationRecords.allocate(1);
    NewStation a;
    a.Nazev = QStringLiteral("Alfa");
    a.NazevV = QStringLiteral("Alfě");
    a.NazevZ = QStringLiteral("Alfy");
    a.ZkracenyNazev = QStringLiteral("Alfa");
    a.Zkratka = QStringLiteral("A");
    a.Vypravci = QStringLiteral("Nová");
    a.Length = 500;
    a.MapPos = QPoint(100, 100);
    NewTimetableEntry call;
    call.PlanArrival = 8 / 24.0;
    call.PlanDeparture = 8 / 24.0 + 5 / 1440.0;
    call.Train = 1;
    call.TrainNumber = 100;
    AddStation(seed.StationRecords, a);
    AddTimetableEntry(call, 60, 0, 0, {}, {}, seed.StationRecords[1].PlanEntries);
    seed.TimetableTrains.allocate(1);
    TTrain t;
    t.Kind = 1;
    t.TrainNumber = 100;
    t.StartStation = 1;
    t.EndStation = 1;
    t.BaseSpeed = 60;
    t.RunDays = 127;
    t.CancelTime = NoTime;
    seed.TimetableTrains.add(t);
    return WriteTimetable(QStringLiteral("Zkušební"), 0.25, seed, seed);
}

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
    EXPECT_FALSE(form.NastJ1->isEnabled());
    EXPECT_FALSE(form.UloitJ1->isEnabled());

    form.EditovatJ1->trigger();
    EXPECT_TRUE(state.EditorMode);
    EXPECT_TRUE(state.Paused);
    EXPECT_FALSE(form.Pauza1->isEnabled());
    EXPECT_TRUE(form.Seznamvlak1->isEnabled());
    EXPECT_TRUE(form.NastJ1->isEnabled());
    EXPECT_TRUE(form.UloitJ1->isEnabled());
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet5);
    EXPECT_EQ(state.SelectedTrain, 1);
    EXPECT_EQ(form.ComboBox6->currentText(), QStringLiteral("Os 100"));
    EXPECT_EQ(form.windowTitle(), state.BaseCaption + QStringLiteral(" - Zkušební - Pauza"));

    // A pick left pending must not keep the pages disabled outside the editor.
    form.TransparentButton1->click();
    EXPECT_FALSE(form.PageControl1->isEnabled());
    form.EditovatJ1->trigger();
    EXPECT_FALSE(state.EditorMode);
    EXPECT_FALSE(state.Paused);
    EXPECT_TRUE(form.PageControl1->isEnabled());
    EXPECT_EQ(state.PickStationForPath, 0);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
    EXPECT_FALSE(form.PageControl1->isTabVisible(form.PageControl1->indexOf(form.TabSheet4)));
    EXPECT_FALSE(form.NastJ1->isEnabled());
    EXPECT_FALSE(form.UloitJ1->isEnabled());
    EXPECT_TRUE(form.Pauza1->isEnabled());
}

TEST_F(EditorMode, ANetworkAndATrainBuiltInTheEditorSaveAndLoadBack) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    form.EditovatJ1->trigger();
    form.PageControl1->setCurrentWidget(form.TabSheet4);

    // Stations B and C in a row after A, each named through its text.
    form.SpinEdit7->setValue(1);
    form.Button1->click();
    typeText(form.Edit1, QStringLiteral("Beta;Bety;Betě;Beta;B;Novák"));
    form.Button1->click();
    typeText(form.Edit1, QStringLiteral("Gama;Gamy;Gamě;Gama;G;Černý"));
    ASSERT_EQ(state.StationCount(), 3);
    EXPECT_EQ(form.ComboBox1->itemText(1), QStringLiteral("Beta"));
    EXPECT_EQ(form.ComboBox2->itemText(1), QStringLiteral("Beta-Gama"));
    EXPECT_EQ(state.StationRecords[3].MapPos, QPoint(200, 100));
    // A malformed text is refused and changes nothing.
    typeText(form.Edit1, QStringLiteral("Gama;Gamy;Gamě;Gama;G"));
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chyba v textu stanice"));
    EXPECT_EQ(state.StationRecords[3].Vypravci, QStringLiteral("Černý"));

    // Line A-B: length, line block, a stop and a block post.
    choose(form.ComboBox2, 0);
    form.SpinEdit8->setValue(3000);
    form.SpinEdit9->setValue(1);
    EXPECT_TRUE(form.SpinEdit10->isEnabled());
    form.SpinEdit10->setValue(2);
    form.Button2->click();
    typeText(form.Edit2, QStringLiteral("Zastávka;Zs;1500;200"));
    form.Button5->click();
    typeText(form.Edit3, QStringLiteral("Hláska;Hlásky;Hlásce;Hláska;Hl;Dvořák"));
    form.SpinEdit12->setValue(1200);
    form.CheckBox6->setChecked(true);
    form.Button3->click();
    EXPECT_EQ(form.ComboBox2->itemText(0), QStringLiteral("Alfa-Hl-Beta"));
    EXPECT_TRUE(form.ComboBox4->isEnabled());

    // The train: its fields, then a path picked on the network view, then times in the grid.
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    choose(form.ComboBox7, 2);
    form.SpinEdit18->setValue(4711);
    EXPECT_EQ(form.ComboBox6->itemText(0), QStringLiteral("R 4711"));
    EXPECT_EQ(form.ComboBox9->itemText(1), QStringLiteral("R 4711"));
    form.SpinEdit17->setValue(250);
    form.SpinEdit19->setValue(300);
    EXPECT_EQ(form.SpinEdit19->value(), 255); // the speed is one byte
    form.SpinEdit20->setValue(1);
    typeText(form.MaskEdit1, QStringLiteral("22:30:00"));
    typeText(form.MaskEdit1, QStringLiteral("24:00:00")); // would be stored as "no time"
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chybný čas"));
    EXPECT_DOUBLE_EQ(state.TimetableTrains[1].CancelTime, 22.5 / 24);
    form.CheckBox7->setChecked(true);
    EXPECT_TRUE(form.SpinEdit22->isVisibleTo(form.TabSheet5));
    form.SpinEdit22->setValue(300);
    EXPECT_EQ(form.SpinEdit22->value(), 255); // so is the probability
    form.CheckListBox2->item(7)->setCheckState(Qt::Checked);

    form.TransparentButton1->click();
    EXPECT_FALSE(form.PageControl1->isEnabled());
    form.PaintBox1MouseDown(Qt::LeftButton, 150, 150); // nowhere: the pick goes on
    EXPECT_EQ(state.PickStationForPath, 1);
    form.PaintBox1MouseDown(Qt::RightButton, 201, 99);
    EXPECT_TRUE(form.PageControl1->isEnabled());
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Vzdal: 8000"));
    EXPECT_EQ(form.Label37->text(), QStringLiteral("Gama"));
    ASSERT_EQ(form.StringGrid1->rowCount(), 3);
    EXPECT_EQ(form.StringGrid1->item(0, 0)->text(), QStringLiteral("Gama"));
    EXPECT_EQ(state.TrainPathLines[1], 2);
    EXPECT_EQ(state.TrainPathLines[2], 1);

    editCell(form.StringGrid1, 0, 2, QStringLiteral("07:40:00"));
    EXPECT_EQ(form.StringGrid1->currentColumn(), 1); // on to the next row's arrival
    EXPECT_EQ(form.StringGrid1->currentRow(), 1);
    editCell(form.StringGrid1, 1, 1, QStringLiteral("07:48:00"));
    EXPECT_EQ(form.StringGrid1->currentColumn(), 2);
    editCell(form.StringGrid1, 1, 2, QStringLiteral("07:50:00"));
    editCell(form.StringGrid1, 1, 1, QStringLiteral("24:00:00"));
    EXPECT_EQ(world.dialogs.texts().back(), QStringLiteral("Chybný čas"));
    EXPECT_EQ(form.StringGrid1->item(1, 1)->text(), QStringLiteral("07:48:00"));

    const QString saved = runDir.filePath(QStringLiteral("built.sgv"));
    world.files.saveAnswer = saved;
    form.UloitJ1->trigger();
    const QByteArray bytes = readBytes(saved);
    ASSERT_FALSE(bytes.isEmpty());

    world.files.openAnswer = saved;
    form.NastJ1->trigger();
    EXPECT_EQ(WriteTimetable(state.TimetableName, state.SimStartTime, state, state), bytes);
    ASSERT_EQ(state.StationCount(), 3);
    EXPECT_EQ(StationText(state.StationRecords[2]), QStringLiteral("Beta;Bety;Betě;Beta;B;Novák"));
    const TLine& ab = state.LineRecords[1];
    EXPECT_EQ(ab.Length, 3000);
    EXPECT_EQ(ab.BlockKind, TBlockKind::LineBlock);
    EXPECT_EQ(ab.BlockEndIndex[0], 2);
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
    EXPECT_EQ(form.ComboBox1->count(), 3);
    EXPECT_EQ(form.ComboBox6->itemText(0), QStringLiteral("R 4711"));
}

TEST_F(EditorMode, EditingTheDefaultTimetableKeepsEveryFieldNotTouched) {
    const QByteArray original =
        readBytes(qEnvironmentVariable("SIM_RUN_DIR") + QStringLiteral("/") + DefaultTimetableName);
    ASSERT_FALSE(original.isEmpty());
    writeBytes(runDir.filePath(DefaultTimetableName), original);
    MainWindow& form = start();
    form.EditovatJ1->trigger();

    // Entering, looking at every train and every station and saving changes nothing.
    for (int k = 0; k < form.ComboBox6->count(); ++k)
        choose(form.ComboBox6, k);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    for (int k = 0; k < form.ComboBox1->count(); ++k)
        choose(form.ComboBox1, k);
    for (int k = 0; k < form.ComboBox2->count(); ++k)
        choose(form.ComboBox2, k);
    for (int k = 0; k < form.ComboBox5->count(); ++k)
        choose(form.ComboBox5, k);
    const QString unchanged = runDir.filePath(QStringLiteral("unchanged.sgv"));
    world.files.saveAnswer = unchanged;
    form.UloitJ1->trigger();
    EXPECT_EQ(readBytes(unchanged), original);

    // A few edits: exactly those fields differ.
    choose(form.ComboBox1, 1);
    typeText(form.Edit1, QStringLiteral("Jiná;Jiné;Jiné;Jiná;Ji;Malý"));
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    choose(form.ComboBox6, 4);
    form.SpinEdit18->setValue(form.SpinEdit18->value() + 1);
    editCell(form.StringGrid1, 0, 3, QStringLiteral("45"));
    const QString edited = runDir.filePath(QStringLiteral("edited.sgv"));
    world.files.saveAnswer = edited;
    form.UloitJ1->trigger();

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

TEST_F(EditorMode, ARestartWithInitialDelaysRefillsTheEditorLists) {
    writeBytes(runDir.filePath(DefaultTimetableName), seedTimetable());
    MainWindow& form = start();
    form.EditovatJ1->trigger();
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    form.Button1->click();
    ASSERT_EQ(form.ComboBox1->count(), 2);
    world.dialogs.answers = {true};
    world.dialogs.restartAnswers = {true};
    form.Potenzpodn1->trigger();
    EXPECT_EQ(state.StationCount(), 1);
    EXPECT_EQ(form.ComboBox1->count(), 1);
    EXPECT_EQ(form.ComboBox2->count(), 0);
}

TEST_F(EditorMode, WithoutATimetableEveryCommandChangesNothing) {
    MainWindow& form = start(); // the run directory holds no timetable
    ASSERT_EQ(state.StationCount(), 0);
    form.EditovatJ1->trigger();
    ASSERT_TRUE(state.EditorMode);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    for (QPushButton* button : {form.Button1, form.Button2, form.Button3, form.Button4})
        button->click();
    for (QLineEdit* edit : {form.Edit1, form.Edit2, form.Edit3})
        typeText(edit, QStringLiteral("a;b;c;d;e;f"));
    form.SpinEdit3->setValue(7);
    form.CheckBox1->setChecked(true);
    form.PageControl1->setCurrentWidget(form.TabSheet5);
    form.TransparentButton1->click();
    EXPECT_EQ(state.PickStationForPath, 0);
    form.PaintBox1MouseDown(Qt::LeftButton, 100, 100);
    typeText(form.MaskEdit1, QStringLiteral("10:00:00"));
    form.SpinEdit18->setValue(5);
    EXPECT_EQ(state.StationCount(), 0);
    EXPECT_EQ(state.TimetableTrainCount(), 0);
    // A block post needs nothing else: it is the one record the editor can add here.
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    form.Button5->click();
    EXPECT_EQ(state.BlockPostCount(), 1);
    EXPECT_EQ(form.ComboBox5->count(), 1);
}
