// The page "Editace GVD": the timetable trains with their fields and route grid.

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/windows/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

namespace {

// Number of run-day items; item i of CheckListBox2 stands for bit i of a train's RunDays mask,
// bits 0 to 8.
constexpr int RunDayCount = 9;

const QString& stationName(const SimState& state, int station) {
    static const QString none;
    // An invalid station number yields a static empty string, which outlives the call, so
    // returning a reference is sound.
    return state.StationRecords.valid(station) ? state.StationRecords[station].Nazev : none;
}

} // namespace

// Every label in the same parent whose buddy is the control follows its visibility, so a field and
// its caption appear and vanish together.
void MainWindow::SetVisibleWithCaption(QWidget* control, bool visible) {
    control->setVisible(visible);
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == control)
            label->setVisible(visible);
}

// Combo index 0 is train 1. Fields are filled inside the scope so their own change handlers return
// early. After the scope, ComboBox8Change and CheckBox7Click run with filling off to set the
// type-dependent and on-demand fields. An invalid train returns from inside the scope and skips
// both.
void MainWindow::ComboBox6Change() {
    if (state_.EditorFilling)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedTrain = ComboBox6->currentIndex() + 1;
        if (!state_.TimetableTrains.valid(state_.SelectedTrain))
            return;
        const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
        // Kind is 1-based in the record and 0-based in the combo.
        ComboBox7->setCurrentIndex(t.Kind - 1);
        ComboBox8->setCurrentIndex(CodeValue(t.CreationType));
        // ComboBox9 item n stands for train n (see TrainLabelChanged), so ContinuesAs is used as
        // the index unshifted.
        ComboBox9->setCurrentIndex(t.ContinuesAs);
        SpinEdit18->setValue(t.TrainNumber);
        SpinEdit17->setValue(t.TrainLength);
        SpinEdit19->setValue(t.BaseSpeed);
        SpinEdit20->setValue(t.HeadDir);
        CheckBox7->setChecked(t.RunsOnDemand != 0);
        Label37->setText(stationName(state_, t.StartStation));
        Label39->setText(stationName(state_, t.EndStation));
        FillRouteGrid();
        // Old path marks are cleared before the selected train's lines are marked, or lines of the
        // previous train would stay marked.
        state_.TrainPathLines.fill(0);
        MarkEditorTrainPath(state_);
        // A set bit checks its item; RunDays 5, binary 101, checks items 0 and 2.
        for (int i = 0; i < RunDayCount && i < CheckListBox2->count(); ++i)
            CheckListBox2->item(i)->setCheckState((t.RunDays >> i) & 1 ? Qt::Checked : Qt::Unchecked);
    }
    ComboBox8Change();
    CheckBox7Click();
}

// The grid gets one row per entry of the route walk; ShowRouteRow takes 1-based row numbers.
void MainWindow::FillRouteGrid() {
    EditorFillingScope filling(state_);
    const std::vector<RouteRow> rows = RouteWalk(state_, state_.SelectedTrain);
    StringGrid1->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        ShowRouteRow(int(r) + 1, RouteRowTexts(state_, rows[r]));
}

// Row is 1-based. A missing cell is created, and column 0 is made read-only. Columns beyond the
// given texts keep their cells unchanged.
void MainWindow::ShowRouteRow(int row, const QStringList& texts) {
    EditorFillingScope filling(state_);
    for (int c = 0; c < texts.size(); ++c) {
        QTableWidgetItem* cell = StringGrid1->item(row - 1, c);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            StringGrid1->setItem(row - 1, c, cell);
        }
        if (c == 0)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        cell->setText(texts[c]);
    }
}

void MainWindow::ComboBox7Change() {
    // The label is renewed only when SetTrainKind reports that it stored the kind.
    if (!state_.EditorFilling && SetTrainKind(state_, ComboBox7->currentIndex() + 1))
        TrainLabelChanged();
}

// ComboBox6 lists train n at index n-1, while ComboBox9 lists it at index n. ComboBox9's selection
// is read before the relabel and set back after it. The filling scope keeps both combos' handlers
// from storing.
void MainWindow::TrainLabelChanged() {
    if (!state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    EditorFillingScope filling(state_);
    const QString label = TrainLabel(state_.TimetableTrains[state_.SelectedTrain]);
    ComboBox6->setItemText(state_.SelectedTrain - 1, label);
    ComboBox6->setCurrentIndex(state_.SelectedTrain - 1);
    const int kept = ComboBox9->currentIndex();
    ComboBox9->setItemText(state_.SelectedTrain, label);
    ComboBox9->setCurrentIndex(kept);
}

// The combo index is the creation type's value. Only a placed train shows the start track, and
// only a continuing train shows the preparation minutes. The type is stored after the fields are
// shown, outside the scope.
void MainWindow::ComboBox8Change() {
    if (state_.EditorFilling || !state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    const auto type = TCreationType(ComboBox8->currentIndex());
    const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
    {
        // Showing a field must not store it back (the preparation time would be rounded to minutes).
        EditorFillingScope filling(state_);
        Label46->setText(type == TCreationType::Placed ? QStringLiteral("Čas vytv:")
                                                       : QStringLiteral("Čas zruš.:"));
        SetVisibleWithCaption(SpinEdit21, type == TCreationType::Continuing);
        SetVisibleWithCaption(ComboBox10, type == TCreationType::Placed);
        if (type == TCreationType::Placed)
            ComboBox10->setCurrentIndex(t.HeadSection - 1);
        if (type == TCreationType::Continuing)
            SpinEdit21->setValue(int(std::lround(t.PrepTime * 1440 + 0.0001)));
        MaskEdit1->setText(TimeToEditText(TrainEditorTime(t, type)));
    }
    SetTrainCreationType(state_, type);
}

void MainWindow::ComboBox9Change() {
    if (!state_.EditorFilling)
        SetTrainContinuation(state_, ComboBox9->currentIndex());
}

void MainWindow::ComboBox10Change() {
    if (!state_.EditorFilling)
        SetTrainStartTrack(state_, ComboBox10->currentIndex() + 1);
}

// The flag is stored and the probability field filled inside the filling scope, so setting
// SpinEdit22 does not store the probability back. The probability field is shown only for an
// on-demand train.
void MainWindow::CheckBox7Click() {
    if (state_.EditorFilling || !state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    EditorFillingScope filling(state_);
    const bool onDemand = CheckBox7->isChecked();
    SetTrainOnDemand(state_, onDemand);
    if (onDemand)
        SpinEdit22->setValue(state_.TimetableTrains[state_.SelectedTrain].Probability);
    SetVisibleWithCaption(SpinEdit22, onDemand);
}

void MainWindow::CheckListBox2Click() {
    if (state_.EditorFilling)
        return;
    // The mask is rebuilt from every item each time; items 1 and 3 checked give binary 1010, which
    // is 10.
    int days = 0;
    for (int i = 0; i < RunDayCount && i < CheckListBox2->count(); ++i)
        if (CheckListBox2->item(i)->checkState() == Qt::Checked)
            days |= 1 << i;
    SetTrainRunDays(state_, days);
}

// checkingEditorText_ stops re-entry: the error box and the focus moving back make the edit exit
// again while its bad text is still there. On a refused time the editor page is brought forward
// and the edit gets the focus.
void MainWindow::MaskEdit1Exit() {
    if (state_.EditorFilling || checkingEditorText_)
        return;
    if (SetTrainEditorTime(state_, TCreationType(ComboBox8->currentIndex()), MaskEdit1->text()))
        return;
    checkingEditorText_ = true;
    ports_.dialogs.showError(QStringLiteral("Chybný čas"));
    PageControl1->setCurrentWidget(TabSheet5);
    MaskEdit1->setFocus();
    checkingEditorText_ = false;
}

// Columns 1 and 2 take times; other columns get no mask.
QString MainWindow::StringGrid1GetEditMask(int col, int) {
    // Every digit optional, as the stored times are shown.
    return col == 1 || col == 2 ? QStringLiteral("00:00:00;_") : QString();
}

// The edited row is shown again from a fresh route walk, so the cell shows what was stored even
// when the edit was refused. The cursor then moves on only if the edited cell is still current.
// Column 1 goes to column 2; columns 2 and 3 go to column 1 of the next row, staying put on the
// last row. For example, column 2 of row 3 in a 5-row grid moves to grid row 4.
void MainWindow::StringGrid1SetEditText(int col, int row, const QString& value) {
    if (state_.EditorFilling)
        return;
    const GridEdit result = ApplyRouteGridEdit(state_, col, row, value);
    if (result == GridEdit::NoTimeTyped)
        ports_.dialogs.showError(QStringLiteral("Chybný čas"));
    const std::vector<RouteRow> rows = RouteWalk(state_, state_.SelectedTrain);
    if (row >= 1 && row <= int(rows.size()))
        ShowRouteRow(row, RouteRowTexts(state_, rows[std::size_t(row - 1)]));
    if (StringGrid1->currentRow() != row - 1 || StringGrid1->currentColumn() != col)
        return;
    if (col == 1)
        StringGrid1->setCurrentCell(row - 1, 2);
    else if (col == 2 || col == 3)
        StringGrid1->setCurrentCell(row < StringGrid1->rowCount() ? row : row - 1, 1);
}
