// The main window's side of the simulation: what the tick writes into the window, the speed and pause
// commands and the hotkeys.

#include "simulator/model/Ports.h"
#include "simulator/model/SimState.h"
#include "simulator/model/SimWindows.h"
#include "simulator/model/TForm1.h"
#include "simulator/timetable/TForm4.h"
#include "simulator/timetable/TForm5.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/traffic/HotkeyFilter.h"
#include "simulator/traffic/SpeedCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

// The top bar's labels are cached by object name on the first call, and the const method casts
// itself to fill the cache. If Panel1 has no labels, the cache stays empty and the search is
// repeated on every call.
bool TForm1::HasLabel(const QString& name) const {
    if (topBarLabels_.isEmpty()) {
        for (QLabel* label : Panel1->findChildren<QLabel*>())
            const_cast<TForm1*>(this)->topBarLabels_.insert(label->objectName(), label);
    }
    return topBarLabels_.contains(name);
}

void TForm1::SetLabelText(const QString& name, const QString& text) {
    // An unknown name is ignored.
    if (HasLabel(name))
        topBarLabels_.value(name)->setText(text);
}

bool TForm1::PlannedOccupancyShown() const {
    // Planned occupancy is shown exactly when CheckBox8 is ticked.
    return CheckBox8->isChecked();
}

void TForm1::RepaintTimetableLists() {
    TabList1->viewport()->update();
    ListBox4->viewport()->update();
}

void TForm1::CloseMainWindow() {
    close();
}

void TForm1::SpeedCommand(int factor) {
    // The speed is set first, so the title built afterwards shows the new factor.
    SelectSpeed(state_, factor);
    QAction* items[] = {Normln1, N2xzrychlen1, N4xzrychlen1, N8xzrychlen1, N16xZrychlen1, N64xzrychlen1};
    // The items are listed in SpeedFactors order, and only the item at the matching index is
    // checked. A factor missing from SpeedFactors checks none.
    for (std::size_t k = 0; k < std::size(SpeedFactors); ++k)
        if (SpeedFactors[k] == factor)
            items[k]->setChecked(true);
    setWindowTitle(MainCaption(state_));
}

void TForm1::Normln1Click() {
    SpeedCommand(1);
}
void TForm1::N2xzrychlen1Click() {
    SpeedCommand(2);
}
void TForm1::N4xzrychlen1Click() {
    SpeedCommand(4);
}
void TForm1::N8xzrychlen1Click() {
    SpeedCommand(8);
}
void TForm1::N16xZrychlen1Click() {
    SpeedCommand(16);
}
void TForm1::N64xzrychlen1Click() {
    SpeedCommand(50);
}

void TForm1::Pauza1Click() {
    // The command toggles: it pauses when running and resumes when paused.
    const bool pausing = !state_.Paused;
    if (pausing) {
        // The timer stops before the state pauses, and it restarts only after the resume and every
        // menu change, so no tick runs against a half-switched state.
        Timer1->stop();
        PauseSimulation(state_);
    } else {
        ResumeSimulation(state_);
    }
    // While paused, the panel, window and speed commands are disabled, and they are enabled again
    // on resume.
    for (QAction* item : {Dispozinvprav1, Seznamvlak1, Dopravndenk1, N2xzrychlen1, N4xzrychlen1, N8xzrychlen1,
                          N16xZrychlen1, N64xzrychlen1, Normln1, Stavdlo31})
        item->setEnabled(!pausing);
    if (pausing) {
        // Pausing also hides the timetable and train list windows if they exist, and resuming does
        // not show them again.
        if (windows_.Form4)
            windows_.Form4->hide();
        if (windows_.Form5)
            windows_.Form5->hide();
    }
    Pauza1->setChecked(pausing);
    if (!pausing)
        Timer1->start();
    CheckListBox1->setEnabled(!pausing);
    setWindowTitle(MainCaption(state_));
    TabList1->viewport()->update();
    ListBox5->viewport()->update();
}

void TForm1::RunHotkey(Hotkey key) {
    switch (key) {
    case HotkeyDispatcherPanel:
        Dispozinvprav1Click();
        break;
    case HotkeySignalBoxPanel:
        Stavdlo31Click();
        break;
    default:
        // Every hotkey other than the two panel keys indexes SpeedFactors by its enum value, so
        // those keys must lie within the table's range.
        SpeedCommand(SpeedFactors[std::size_t(key)]);
        break;
    }
}

void TForm1::DXTimer1Timer() {
    // One command a pass. While paused the hotkeys rest like the menu items they stand for.
    if (const auto key = hotkeys_->states().take(); key && !state_.Paused && !state_.AppClosing)
        RunHotkey(*key);
    // The frame-rate label shows the pass count from the frame counter at the clock's elapsed
    // milliseconds.
    Label7->setText(QString::number(frameRate_.pass(ports_.clock.elapsedMs())));
}
