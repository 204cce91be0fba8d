// The page "Editace tratí a stanic": stations, lines with their stops and block posts, block posts.

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/EditorFields.h"
#include "simulator/editor/NetworkEditor.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/windows/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The number in a control's name ("SpinEdit12" gives 12).
int controlNumber(const QObject* control, const QString& prefix) {
    // A null control gives 0, and so does a name whose rest after the prefix is not an integer.
    return control ? control->objectName().mid(prefix.size()).toInt() : 0;
}

void setChecked(QCheckBox* box, std::uint8_t flag) {
    box->setChecked(flag != 0);
}

} // namespace

// Finds every label under the parent, at any depth, whose buddy is this control, so a caption is
// greyed out together with its field.
void MainWindow::EnableWithCaption(QWidget* control, bool enabled) {
    control->setEnabled(enabled);
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == control)
            label->setEnabled(enabled);
}

// Combo rows are 0-based and records are 1-based, so row 0 selects station 1. The widgets are set
// inside an EditorFillingScope, and every handler here returns at once while state_.EditorFilling
// is set. An invalid station returns from inside the scope and skips the redraw.
void MainWindow::ComboBox1Change() {
    if (state_.EditorFilling)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedStation = ComboBox1->currentIndex() + 1;
        if (!state_.StationRecords.valid(state_.SelectedStation))
            return;
        const TStation& s = state_.StationRecords[state_.SelectedStation];
        // The length field is used only by stations whose kind is not SimulatedStationKind; for
        // the simulated station it shows 0 and is disabled.
        const bool kinded = s.StationKind != SimulatedStationKind;
        SpinEdit1->setValue(kinded ? s.Length : 0);
        EnableWithCaption(SpinEdit1, kinded);
        SpinEdit2->setValue(s.StationKind);
        SpinEdit3->setValue(s.MapPos.x());
        SpinEdit4->setValue(s.MapPos.y());
        SpinEdit5->setValue(s.MapPos2.x());
        SpinEdit6->setValue(s.MapPos2.y());
        // Shows the side flipped: an ExitSide[1] of 0 is shown as 1, and 1 as 0.
        SpinEdit7->setValue((s.ExitSide[1] + 1) % 2);
        setChecked(CheckBox1, s.VypravciMale);
        setChecked(CheckBox2, s.UseVe);
        setChecked(CheckBox3, s.UseZe);
        Edit1->setText(StationText(s));
    }
    RedrawEditorView();
}

// An invalid line returns only after both lists were cleared. The stop count is capped at
// LineStopCapacity, and when any stop exists the first one is selected as SelectedStop 1.
void MainWindow::ComboBox2Change() {
    if (state_.EditorFilling || ComboBox2->count() == 0)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox3->clear();
        ComboBox4->clear();
        state_.SelectedLine = ComboBox2->currentIndex() + 1;
        if (!state_.LineRecords.valid(state_.SelectedLine))
            return;
        const TLine& l = state_.LineRecords[state_.SelectedLine];
        for (int k = 1; k <= std::min<int>(l.StopCount, LineStopCapacity); ++k)
            ComboBox3->addItem(l.Stops[std::size_t(k)].Nazev);
        const bool stops = ComboBox3->count() > 0;
        EnableWithCaption(ComboBox3, stops);
        EnableWithCaption(Edit2, stops);
        if (stops) {
            ComboBox3->setCurrentIndex(0);
            state_.SelectedStop = 1;
            Edit2->setText(StopText(l.Stops[1]));
        } else {
            Edit2->clear();
        }
        SpinEdit8->setValue(l.Length);
        SpinEdit9->setValue(l.BlockKind);
        const bool blocked = l.BlockKind != 0;
        // The end indexes are used only when the block kind is not 0; otherwise both show 0 and
        // are disabled.
        SpinEdit10->setValue(blocked ? l.BlockEndIndex[0] : 0);
        SpinEdit11->setValue(blocked ? l.BlockEndIndex[1] : 0);
        EnableWithCaption(SpinEdit10, blocked);
        EnableWithCaption(SpinEdit11, blocked);
        // Each slot gets a row, even one whose post number is not a valid record, so row i always
        // stands for slot i + 1; Button4Click relies on this.
        for (int k = 1; k <= std::min<int>(l.BlockPostCount, LinePostCapacity); ++k) {
            const int post = l.Posts[std::size_t(k)];
            ComboBox4->addItem(state_.BlockPostRecords.valid(post) ? state_.BlockPostRecords[post].Nazev
                                                                   : QString());
        }
        EnableWithCaption(ComboBox4, ComboBox4->count() > 0);
        if (ComboBox4->count() > 0)
            ComboBox4->setCurrentIndex(0);
    }
    RedrawEditorView();
}

void MainWindow::ComboBox3Change() {
    if (state_.EditorFilling)
        return;
    EditorFillingScope filling(state_);
    state_.SelectedStop = ComboBox3->currentIndex() + 1;
    if (!state_.LineRecords.valid(state_.SelectedLine))
        return;
    const TLine& l = state_.LineRecords[state_.SelectedLine];
    // A stop outside 1..min(StopCount, LineStopCapacity) leaves Edit2 as it was.
    if (state_.SelectedStop >= 1 && state_.SelectedStop <= std::min<int>(l.StopCount, LineStopCapacity))
        Edit2->setText(StopText(l.Stops[std::size_t(state_.SelectedStop)]));
}

void MainWindow::ComboBox5Change() {
    if (state_.EditorFilling || ComboBox5->count() == 0)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedBlockPost = ComboBox5->currentIndex() + 1;
        if (!state_.BlockPostRecords.valid(state_.SelectedBlockPost))
            return;
        const TBlockPost& p = state_.BlockPostRecords[state_.SelectedBlockPost];
        SpinEdit12->setValue(p.Location);
        SpinEdit13->setValue(p.MapPos.x());
        SpinEdit14->setValue(p.MapPos.y());
        SpinEdit15->setValue(p.MapPos2.x());
        SpinEdit16->setValue(p.MapPos2.y());
        setChecked(CheckBox4, p.UseVe);
        setChecked(CheckBox5, p.UseZe);
        setChecked(CheckBox6, p.HlaskarMale);
        Edit3->setText(BlockPostText(p));
    }
    RedrawEditorView();
}

// The number in the sender's name picks the EditorNumber slot. SpinEdit7 has no slot, so numbers
// up to 6 shift down by one and numbers above 7 by two: SpinEdit3 stores slot 2, SpinEdit12 slot
// 10. A refused value stops before any follow-up.
void MainWindow::SpinEdit3Change(QObject* sender) {
    if (state_.EditorFilling)
        return;
    const int number = controlNumber(sender, QStringLiteral("SpinEdit"));
    const auto* spin = qobject_cast<QSpinBox*>(sender);
    if (spin == nullptr || number == 7)
        return;
    const int value = spin->value();
    if (!StoreEditorNumber(state_, EditorNumber(number <= 6 ? number - 1 : number - 2), value))
        return;
    // Boxes 3 to 6 and 13 to 16 hold the map positions of stations and block posts, so only they
    // trigger a redraw.
    if ((number >= 3 && number <= 6) || (number >= 13 && number <= 16))
        RedrawEditorView();
    if (number == 2)
        EnableWithCaption(SpinEdit1, value != 0);
    if (number == 9) {
        EnableWithCaption(SpinEdit10, value != 0);
        EnableWithCaption(SpinEdit11, value != 0);
    }
    if (number == 18)
        TrainLabelChanged();
}

// CheckBox4 stores EditorFlag 3, one below the number in its name.
void MainWindow::CheckBox1Click(QObject* sender) {
    if (state_.EditorFilling)
        return;
    const auto* box = qobject_cast<QCheckBox*>(sender);
    if (box != nullptr)
        StoreEditorFlag(state_, EditorFlag(controlNumber(sender, QStringLiteral("CheckBox")) - 1),
                        box->isChecked());
}

// Always returns false, so it can end a store expression after ||.
bool MainWindow::RefuseEditorText(QLineEdit* edit, const QString& message) {
    ports_.dialogs.showError(message);
    PageControl1->setCurrentWidget(TabSheet4);
    edit->setFocus();
    return false;
}

void MainWindow::RelabelLine(int line) {
    if (line >= 1 && line <= ComboBox2->count())
        ComboBox2->setItemText(line - 1, LineLabel(state_, line));
}

// The store runs first and the refusal only when the store fails, so stored is false exactly when
// the text was rejected. While the check runs, checkingEditorText_ is set, so a call that arrives
// during the error dialog or the focus change returns at once.
void MainWindow::Edit1Exit() {
    if (state_.EditorFilling || checkingEditorText_ || !state_.StationRecords.valid(state_.SelectedStation))
        return;
    checkingEditorText_ = true;
    TStation& s = state_.StationRecords[state_.SelectedStation];
    const bool stored = StoreStationText(s, Edit1->text()) ||
                        RefuseEditorText(Edit1, QStringLiteral("Chyba v textu stanice"));
    checkingEditorText_ = false;
    if (!stored)
        return;
    {
        EditorFillingScope filling(state_);
        // The name may have changed, so the station's combo row is renamed and each line it exits
        // into is relabelled.
        ComboBox1->setItemText(state_.SelectedStation - 1, s.Nazev);
        ComboBox1->setCurrentIndex(state_.SelectedStation - 1);
        for (int k = 1; k <= std::min<int>(s.ExitCount, ExitCapacity); ++k)
            RelabelLine(s.ExitLine[std::size_t(k)]);
        ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
    }
    RedrawEditorView();
}

// Works like Edit1Exit for the selected stop; a stop out of range does nothing, and there is no
// redraw.
void MainWindow::Edit2Exit() {
    if (state_.EditorFilling || checkingEditorText_ || !state_.LineRecords.valid(state_.SelectedLine))
        return;
    TLine& l = state_.LineRecords[state_.SelectedLine];
    if (state_.SelectedStop < 1 || state_.SelectedStop > std::min<int>(l.StopCount, LineStopCapacity))
        return;
    checkingEditorText_ = true;
    TLineStop& stop = l.Stops[std::size_t(state_.SelectedStop)];
    const bool stored = StoreStopText(stop, Edit2->text()) ||
                        RefuseEditorText(Edit2, QStringLiteral("Chyba v textu zastávky"));
    checkingEditorText_ = false;
    if (!stored)
        return;
    EditorFillingScope filling(state_);
    ComboBox3->setItemText(state_.SelectedStop - 1, stop.Nazev);
    ComboBox3->setCurrentIndex(state_.SelectedStop - 1);
}

// Works like Edit1Exit for the selected block post; when the post is on a line (Line is not 0),
// that line's label is rebuilt as well.
void MainWindow::Edit3Exit() {
    if (state_.EditorFilling || checkingEditorText_ ||
        !state_.BlockPostRecords.valid(state_.SelectedBlockPost))
        return;
    checkingEditorText_ = true;
    TBlockPost& p = state_.BlockPostRecords[state_.SelectedBlockPost];
    const bool stored = StoreBlockPostText(p, Edit3->text()) ||
                        RefuseEditorText(Edit3, QStringLiteral("Chyba v textu hlásky"));
    checkingEditorText_ = false;
    if (!stored)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox5->setItemText(state_.SelectedBlockPost - 1, p.Nazev);
        ComboBox5->setCurrentIndex(state_.SelectedBlockPost - 1);
        if (p.Line != 0) {
            RelabelLine(p.Line);
            ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
        }
    }
    RedrawEditorView();
}

void MainWindow::Edit4Change() {
    // Keeps at most the first 255 characters; the title changes only in editor mode.
    state_.TimetableName = Edit4->text().left(255);
    if (state_.EditorMode)
        setWindowTitle(state_.BaseCaption + QStringLiteral(" - ") + state_.TimetableName +
                       QStringLiteral(" - Pauza"));
}

// Adds a station next to the selected one, on the side set in SpinEdit7. Any refusal text is shown
// even when a number came back; number 0 means nothing was added. A line is appended too, so both
// combos gain a row. The change handlers run after the scope ends, because inside it they would
// return at once.
void MainWindow::Button1Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorStation(state_, state_.SelectedStation, SpinEdit7->value());
    if (!added.refusal.isEmpty())
        ports_.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox1->addItem(state_.StationRecords[added.number].Nazev);
        ComboBox1->setCurrentIndex(added.number - 1);
        ComboBox2->addItem(LineLabel(state_, state_.LineCount()));
        ComboBox2->setCurrentIndex(state_.LineCount() - 1);
    }
    ComboBox1Change();
    ComboBox2Change();
}

// Stop n goes in combo row n - 1; ComboBox3Change then fills Edit2 with its text.
void MainWindow::Button2Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorStop(state_, state_.SelectedLine);
    if (!added.refusal.isEmpty())
        ports_.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedStop = added.number;
        ComboBox3->addItem(state_.LineRecords[state_.SelectedLine].Stops[std::size_t(added.number)].Nazev);
        ComboBox3->setCurrentIndex(added.number - 1);
        EnableWithCaption(Edit2, true);
        EnableWithCaption(ComboBox3, true);
    }
    ComboBox3Change();
}

void MainWindow::Button5Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult added = AddEditorBlockPost(state_);
    if (!added.refusal.isEmpty())
        ports_.dialogs.showError(added.refusal);
    if (added.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        ComboBox5->addItem(state_.BlockPostRecords[added.number].Nazev);
        ComboBox5->setCurrentIndex(added.number - 1);
    }
    ComboBox5Change();
}

// On success the line's label and lists are refilled first, then the post fields.
void MainWindow::Button3Click() {
    if (state_.EditorFilling)
        return;
    const EditorResult assigned =
        AssignBlockPostToLine(state_, state_.SelectedBlockPost, state_.SelectedLine);
    if (!assigned.refusal.isEmpty())
        ports_.dialogs.showError(assigned.refusal);
    if (assigned.number == 0)
        return;
    {
        EditorFillingScope filling(state_);
        RelabelLine(state_.SelectedLine);
        ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
    }
    ComboBox2Change();
    ComboBox5Change();
}

// Combo row i names post slot i + 1. Nothing happens when no row is picked or the removal fails.
void MainWindow::Button4Click() {
    if (state_.EditorFilling || ComboBox4->currentIndex() < 0)
        return;
    if (!RemoveBlockPostFromLine(state_, state_.SelectedLine, ComboBox4->currentIndex() + 1))
        return;
    {
        EditorFillingScope filling(state_);
        RelabelLine(state_.SelectedLine);
        ComboBox2->setCurrentIndex(state_.SelectedLine - 1);
    }
    ComboBox2Change();
}
