// The main window's event handlers. Most of them belong to the areas that give them their work (panel,
// timetable, traffic and telephone) and do nothing until those areas fill them.

#include "common/CodePage1250.h"
#include "simulator/model/PanelPaintBox.h"
#include "simulator/model/SimState.h"
#include "simulator/model/SimWindows.h"
#include "simulator/model/TForm1.h"
#include "simulator/timetable/SettingsCommands.h"
#include "simulator/timetable/TForm4.h"
#include "simulator/timetable/TForm5.h"
#include "simulator/timetable/TForm6.h"

#include <QAction>
#include <QListWidget>
#include <algorithm>

void TForm1::PaintBox1MouseDown(Qt::MouseButton, int, int) {}
void TForm1::PaintBox1MouseUp(Qt::MouseButton, int, int) {}

bool TForm1::TabList1DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int TForm1::TabList1MeasureItem(const QModelIndex&) {
    return 0;
}
bool TForm1::ListBox4DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int TForm1::ListBox4MeasureItem(const QModelIndex&) {
    return 0;
}
bool TForm1::ListBox5DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int TForm1::ListBox5MeasureItem(const QModelIndex&) {
    return 0;
}
bool TForm1::ListBox6DrawItem(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false;
}
int TForm1::ListBox6MeasureItem(const QModelIndex&) {
    return 0;
}

void TForm1::PageControl1Change() {}
void TForm1::CheckListBox1Click() {}
void TForm1::TratTelefon1Click(QObject*) {}
void TForm1::HlaskaTelefon1Click(QObject*) {}
void TForm1::Vyzvaneni1Click() {}
void TForm1::Sluchatko1Click() {}
void TForm1::CheckBox8Click() {}
void TForm1::RadioGroup1Click() {}

void TForm1::ComboBox1Change() {}
void TForm1::ComboBox2Change() {}
void TForm1::ComboBox3Change() {}
void TForm1::ComboBox5Change() {}
void TForm1::SpinEdit3Change(QObject*) {}
void TForm1::CheckBox1Click(QObject*) {}
void TForm1::Edit1Exit() {}
void TForm1::Edit2Exit() {}
void TForm1::Edit3Exit() {}
void TForm1::Edit4Change() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::Button3Click() {}
void TForm1::Button4Click() {}
void TForm1::Button5Click() {}

void TForm1::ComboBox6Change() {}
void TForm1::ComboBox7Change() {}
void TForm1::ComboBox8Change() {}
void TForm1::ComboBox9Change() {}
void TForm1::ComboBox10Change() {}
void TForm1::TransparentButton1Click() {}
void TForm1::MaskEdit1Exit() {}
void TForm1::CheckBox7Click() {}
void TForm1::CheckListBox2Click() {}
// The edit mask is empty for every cell.
QString TForm1::StringGrid1GetEditMask(int, int) {
    return QString();
}
void TForm1::StringGrid1SetEditText(int, int, const QString&) {}

void TForm1::Exportgrafikonu1Click() {}
void TForm1::Exportaspijetaodhlek1Click() {}

// Closing the main window ends the program, because main.cpp's message loop runs until it closes.
void TForm1::Konec1Click() {
    close();
}

// The menu commands, the first tick and the panel hotkeys switch the panels here.
void TForm1::Dispozinvprav1Click() {
    // The shared command decides whether the panel switches, and the paint box is repainted only
    // when it reports true, so a refused switch leaves the picture as it was.
    if (::Dispozinvprav1Click(state_, *this))
        PaintBox1->update();
}

void TForm1::Stavdlo31Click() {
    if (::Stavdlo31Click(state_, *this))
        PaintBox1->update();
}

// Panel 1 checks the dispatcher panel item and any other number checks the signal box item; only
// the chosen item is set here.
void TForm1::CheckPanelMenuItem(int panel) {
    (panel == 1 ? Dispozinvprav1 : Stavdlo31)->setChecked(true);
}

// The list is refilled from a sorted copy, so the caller's lines keep their order.
void TForm1::ReloadPanelAbbreviations(const QStringList& lines) {
    // A sorted list: code-page byte order, as the abbreviation lists keep it.
    QStringList items = lines;
    // The keys are the strings' code-page 1250 bytes compared as byte arrays, and the stable sort
    // keeps lines with equal bytes in their incoming order.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return toCp1250(a) < toCp1250(b); });
    // The list is cleared before it is refilled, so old entries never stay behind.
    ListBox6->clear();
    ListBox6->addItems(items);
}

// Resorting is the radio group's click handler, run as if the group had been clicked.
void TForm1::ResortAbbreviations() {
    RadioGroup1Click();
}

void TForm1::Potenzpodn1Click() {
    // The busy scope lasts for the whole call, including a restart of the simulation.
    BusyScope busy(*this);
    const bool restarted = ::Potenzpodn1Click(state_, ports_, this);
    // The check mark is read back from the settings rather than toggled, so it shows the setting
    // as the command left it, whether or not it changed.
    Potenzpodn1->setChecked(state_.Settings.InitialDelays);
    // Only a restart repaints the panel.
    if (restarted)
        PaintBox1->update();
}

void TForm1::Zvuky1Click() {
    ::Zvuky1Click(state_, ports_);
    // The check mark follows the sound setting after the command, whatever the command did.
    Zvuky1->setChecked(state_.Settings.SoundsOn);
}

void TForm1::Dopravndenk1Click() {
    // The timetable window is only shown once main.cpp has created it, because until then its
    // pointer is null.
    if (windows_.Form4)
        windows_.Form4->show();
}

void TForm1::Seznamvlak1Click() {
    // The train list window is shown the same way, and only after it has been created.
    if (windows_.Form5)
        windows_.Form5->show();
}

void TForm1::EditovatJ1Click() {}
void TForm1::UloitJ1Click() {}
// The shared command opens the help contents through the ports.
void TForm1::Obsah1Click() {
    ::Obsah1Click(state_, ports_);
}

void TForm1::Oaplikaci1Click() {
    // exec runs the about box modally, so this handler returns only after the box closes.
    if (windows_.Form6)
        windows_.Form6->exec();
}
