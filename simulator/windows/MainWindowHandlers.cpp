// The main window's event handlers. Most of them belong to the areas that give them their work (panel,
// timetable, traffic and telephone) and do nothing until those areas fill them.

#include "common/CodePage1250.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>
#include <QListWidget>
#include <algorithm>

void MainWindow::PaintBox1MouseDown(Qt::MouseButton, int x, int y) {
    if (state_.EditorMode)
        EditorPanelMouseDown(x, y);
}
void MainWindow::PaintBox1MouseUp(Qt::MouseButton, int, int) {}

bool MainWindow::TabList1DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int MainWindow::TabList1MeasureItem(const QModelIndex&) {
    return 0;
}
bool MainWindow::ListBox4DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int MainWindow::ListBox4MeasureItem(const QModelIndex&) {
    return 0;
}
bool MainWindow::ListBox5DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int MainWindow::ListBox5MeasureItem(const QModelIndex&) {
    return 0;
}
bool MainWindow::ListBox6DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int MainWindow::ListBox6MeasureItem(const QModelIndex&) {
    return 0;
}

void MainWindow::CheckListBox1Click() {}
void MainWindow::TratTelefon1Click(QObject*) {}
void MainWindow::HlaskaTelefon1Click(QObject*) {}
void MainWindow::Vyzvaneni1Click() {}
void MainWindow::Sluchatko1Click() {}
void MainWindow::CheckBox8Click() {}
void MainWindow::RadioGroup1Click() {}

void MainWindow::Exportgrafikonu1Click() {}
void MainWindow::Exportaspijetaodhlek1Click() {}

void MainWindow::Konec1Click() {
    close();
}

// The menu commands, the first tick and the panel hotkeys switch the panels here.
void MainWindow::Dispozinvprav1Click() {
    if (::Dispozinvprav1Click(state_, *this))
        PaintBox1->update();
}

void MainWindow::Stavdlo31Click() {
    if (::Stavdlo31Click(state_, *this))
        PaintBox1->update();
}

void MainWindow::CheckPanelMenuItem(int panel) {
    (panel == 1 ? Dispozinvprav1 : Stavdlo31)->setChecked(true);
}

void MainWindow::ReloadPanelAbbreviations(const QStringList& lines) {
    // A sorted list: code-page byte order, as the abbreviation lists keep it.
    QStringList items = lines;
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return toCp1250(a) < toCp1250(b); });
    ListBox6->clear();
    ListBox6->addItems(items);
}

void MainWindow::ResortAbbreviations() {
    RadioGroup1Click();
}

void MainWindow::Potenzpodn1Click() {
    BusyScope busy(*this);
    const bool restarted = ::Potenzpodn1Click(state_, ports_, this);
    Potenzpodn1->setChecked(state_.Settings.InitialDelays);
    if (!restarted)
        return;
    // The restart read the timetable anew: the editor's lists name the new records.
    if (state_.EditorMode)
        RefillEditorLists(state_);
    PaintBox1->update();
}

void MainWindow::Zvuky1Click() {
    ::Zvuky1Click(state_, ports_);
    Zvuky1->setChecked(state_.Settings.SoundsOn);
}

void MainWindow::Dopravndenk1Click() {
    if (windows_.Form4)
        windows_.Form4->show();
}

void MainWindow::Seznamvlak1Click() {
    if (windows_.Form5)
        windows_.Form5->show();
}

void MainWindow::Obsah1Click() {
    ::Obsah1Click(state_, ports_);
}

void MainWindow::Oaplikaci1Click() {
    if (windows_.Form6)
        windows_.Form6->exec();
}
