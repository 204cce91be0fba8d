// The main window's event handlers. Most of them belong to the areas that give them their work (panel,
// timetable, traffic and telephone) and do nothing until those areas fill them.

#include "simulator/app/SimState.h"
#include "simulator/timetable/RecordLists.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/timetable/TextExports.h"
#include "simulator/windows/AboutBox.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QAction>
#include <QListWidget>

void MainWindow::PaintBox1MouseDown(Qt::MouseButton, int, int) {}
void MainWindow::PaintBox1MouseUp(Qt::MouseButton, int, int) {}

void MainWindow::PageControl1Change() {}
void MainWindow::TratTelefon1Click(QObject*) {}
void MainWindow::HlaskaTelefon1Click(QObject*) {}
void MainWindow::Vyzvaneni1Click() {}
void MainWindow::Sluchatko1Click() {}

void MainWindow::ComboBox1Change() {}
void MainWindow::ComboBox2Change() {}
void MainWindow::ComboBox3Change() {}
void MainWindow::ComboBox5Change() {}
void MainWindow::SpinEdit3Change(QObject*) {}
void MainWindow::CheckBox1Click(QObject*) {}
void MainWindow::Edit1Exit() {}
void MainWindow::Edit2Exit() {}
void MainWindow::Edit3Exit() {}
void MainWindow::Edit4Change() {}
void MainWindow::Button1Click() {}
void MainWindow::Button2Click() {}
void MainWindow::Button3Click() {}
void MainWindow::Button4Click() {}
void MainWindow::Button5Click() {}

void MainWindow::ComboBox6Change() {}
void MainWindow::ComboBox7Change() {}
void MainWindow::ComboBox8Change() {}
void MainWindow::ComboBox9Change() {}
void MainWindow::ComboBox10Change() {}
void MainWindow::TransparentButton1Click() {}
void MainWindow::MaskEdit1Exit() {}
void MainWindow::CheckBox7Click() {}
void MainWindow::CheckListBox2Click() {}
QString MainWindow::StringGrid1GetEditMask(int, int) {
    return QString();
}
void MainWindow::StringGrid1SetEditText(int, int, const QString&) {}

void MainWindow::Exportgrafikonu1Click() {
    ExportGraph(state_, ports_);
}

void MainWindow::Exportaspijetaodhlek1Click() {
    ExportAcceptance(state_, ports_);
}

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
    ListBox6->clear();
    ListBox6->addItems(SortedByCodePage(lines));
}

void MainWindow::ResortAbbreviations() {
    RadioGroup1Click();
}

void MainWindow::Potenzpodn1Click() {
    BusyScope busy(*this);
    const bool restarted = ::Potenzpodn1Click(state_, ports_, this);
    Potenzpodn1->setChecked(state_.Settings.InitialDelays);
    if (restarted)
        PaintBox1->update();
}

void MainWindow::Zvuky1Click() {
    ::Zvuky1Click(state_, ports_);
    Zvuky1->setChecked(state_.Settings.SoundsOn);
}

// A window already open is shown again: its rows are rebuilt as at every showing.
void MainWindow::Dopravndenk1Click() {
    if (windows_.Form4)
        windows_.Form4->isVisible() ? windows_.Form4->FormShow() : windows_.Form4->show();
}

void MainWindow::Seznamvlak1Click() {
    if (windows_.Form5)
        windows_.Form5->isVisible() ? windows_.Form5->FormShow() : windows_.Form5->show();
}

void MainWindow::EditovatJ1Click() {}
void MainWindow::UloitJ1Click() {}
void MainWindow::Obsah1Click() {
    ::Obsah1Click(state_, ports_);
}

void MainWindow::Oaplikaci1Click() {
    if (windows_.Form6)
        windows_.Form6->exec();
}
