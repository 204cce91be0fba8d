// The main window's owner-drawn lists, the direction filter, the abbreviation sort and the planned
// track-occupancy chart: the logic computes rows and images, the handlers hand them to the widgets.

#include "simulator/app/SimState.h"
#include "simulator/panel/PanelRepaint.h"
#include "simulator/records/ListDrawing.h"
#include "simulator/records/PlannedOccupancy.h"
#include "simulator/records/RecordLists.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/SimWindows.h"
#include "simulator/windows/TrafficLogWindow.h"
#include "simulator/windows/TrainListWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

namespace {

bool isSelected(const QStyleOptionViewItem& option) {
    return option.state.testFlag(QStyle::State_Selected);
}

// The entry index an item's text names, after `skip` leading characters.
int itemNumber(const QModelIndex& index, int skip) {
    // For example, the text "x12" with skip 1 gives 12; a rest that does not parse gives 0.
    return index.data().toString().mid(skip).toInt();
}

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void setItems(QListWidget* list, const QStringList& texts) {
    list->clear();
    list->addItems(texts);
}

} // namespace

bool MainWindow::TabList1DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    // While paused outside editor mode, the row is drawn blank because no texts are passed.
    const bool blank = state_.Paused && !state_.EditorMode;
    const TimetableRow row = TimetableRowTexts(state_, state_.CurrentStation, itemNumber(index, 1), true);
    DrawTimetableRow(*painter, option.rect, isSelected(option), blank ? nullptr : &row, true);
    return true;
}

int MainWindow::TabList1MeasureItem(const QModelIndex&) {
    return TimetableRowHeight();
}

bool MainWindow::ListBox4DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    DrawTrackRow(*painter, option.rect, isSelected(option), TrackRowTexts(state_, itemNumber(index, 1)));
    return true;
}

int MainWindow::ListBox4MeasureItem(const QModelIndex&) {
    return TrackRowHeight;
}

bool MainWindow::ListBox5DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    // Log rows hold bare entry numbers (see InsertLogRow), so no prefix is skipped; rows are drawn
    // blank while paused.
    const TrafficLogRow row = TrafficLogRowTexts(state_, state_.CurrentStation, itemNumber(index, 0));
    DrawTrafficLogRow(*painter, option.rect, isSelected(option), state_.Paused ? nullptr : &row,
                      state_.LogColumns);
    return true;
}

int MainWindow::ListBox5MeasureItem(const QModelIndex&) {
    return TrafficLogRowHeight();
}

bool MainWindow::ListBox6DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    // One routine draws both abbreviation lists; the index's model tells which one this is. Any
    // radio id other than 1 draws by abbreviation. The widest first part is measured over every
    // row of that list on each draw, so the columns line up.
    const QListWidget* list = index.model() == ListBox7->model() ? ListBox7 : ListBox6;
    const bool byAbbreviation = RadioGroup1Items->checkedId() != 1;
    const int widest = WidestFirstPart(itemTexts(list), AbbreviationFont(list->font(), byAbbreviation));
    DrawAbbreviationRow(*painter, option.rect, isSelected(option), index.data().toString(), list->font(),
                        widest, byAbbreviation);
    return true;
}

int MainWindow::ListBox6MeasureItem(const QModelIndex&) {
    return AbbreviationRowHeight(ListBox6->font());
}

void MainWindow::RadioGroup1Click() {
    QStringList panelItems = itemTexts(ListBox6);
    QStringList neighbourItems = itemTexts(ListBox7);
    // The logic re-sorts copies of both lists in place. Only a list it reports as changed is
    // rewritten, but both are repainted.
    const Resort resort =
        ::RadioGroup1Click(state_, RadioGroup1Items->checkedId(), panelItems, neighbourItems);
    if (resort.panelList)
        setItems(ListBox6, panelItems);
    if (resort.neighbourList)
        setItems(ListBox7, neighbourItems);
    // The fonts follow the choice even where no list was turned.
    ListBox6->viewport()->update();
    ListBox7->viewport()->update();
}

void MainWindow::CheckListBox1Click() {
    std::vector<bool> checked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        checked.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    // With no result, nothing changes. While the result is written, FilterGuard is set, the box is
    // disabled and its signals are blocked, so the check states set here do not run this handler
    // again. The box is enabled again only when not paused.
    const std::optional<FilterResult> result = ::CheckListBox1Click(state_, checked, itemTexts(ListBox3));
    if (!result)
        return;
    state_.FilterGuard = true;
    CheckListBox1->setEnabled(false);
    {
        const QSignalBlocker quiet(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(result->checked[std::size_t(i)] ? Qt::Checked
                                                                                  : Qt::Unchecked);
    }
    setItems(TabList1, result->rows);
    state_.FilterGuard = false;
    CheckListBox1->setEnabled(!state_.Paused);
}

void MainWindow::RefillDirectionFilter(SimState& state) {
    const std::vector<FilterItem> items = ::RefillDirectionFilter(state);
    const QSignalBlocker quiet(CheckListBox1);
    CheckListBox1->clear();
    // One column per item: the list is as wide as the designed five columns.
    const int width = CheckListBox1->viewport()->width();
    // Each item gets an equal share of the viewport width, at least 1 pixel: 500 pixels over 5
    // items gives 100 each.
    CheckListBox1->setGridSize(
        QSize(std::max(1, width / int(items.size())), CheckListBox1->gridSize().height()));
    for (const FilterItem& entry : items) {
        auto* item = new QListWidgetItem(entry.text, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void MainWindow::RefillTimetableRows(SimState& state) {
    // TabList1's rows are derived from the master rows put in ListBox3, and the log list is
    // emptied for the new timetable.
    const QStringList master = TimetableMasterRows(state);
    setItems(ListBox3, master);
    setItems(TabList1, TimetableListRows(master));
    ListBox5->clear();
    // The log and train-list windows show stations and entries of the timetable just read.
    if (windows_.Form4)
        windows_.Form4->TimetableRead();
    if (windows_.Form5)
        windows_.Form5->TimetableRead();
}

void MainWindow::InsertLogRow(int entry) {
    // Inserting at row 0 keeps the newest log entry at the top.
    ListBox5->insertItem(0, QString::number(entry));
}

void MainWindow::RepaintLog() {
    ListBox5->viewport()->update();
}

void MainWindow::RemoveListRows(int key) {
    QStringList master = itemTexts(ListBox3);
    QStringList rows = itemTexts(TabList1);
    ::RemoveListRows(master, rows, key);
    if (master.size() != ListBox3->count())
        setItems(ListBox3, master);
    if (rows.size() != TabList1->count())
        setItems(TabList1, rows);
}

void MainWindow::CheckBox8Click() {
    // Turning the box on sizes the plan area to the scroll viewport and draws the chart; turning
    // it off fits the paint box back to the panel.
    if (CheckBox8->isChecked()) {
        state_.PlanAreaSize = ScrollBox1->viewport()->size();
        DrawPlannedOccupancy(state_, true);
    } else {
        FitPaintBox();
    }
    PaintBox1->update();
}

void MainWindow::FitPaintBox() {
    // Uses the chart's size when the box is checked and a chart bitmap exists. Otherwise it uses
    // the panel bitmap's size, or PanelImageWidth by PanelImageHeight. An unchanged size returns
    // early.
    const bool chart = CheckBox8->isChecked() && !state_.PlanBitmap.isNull();
    const QSize panel =
        state_.PanelBitmap.isNull() ? QSize(PanelImageWidth, PanelImageHeight) : state_.PanelBitmap.size();
    const QSize size = chart ? state_.PlanBitmap.size() : panel;
    if (PaintBox1->size() == size)
        return;
    PaintBox1->setFixedSize(size);
    PaintBox1->parentWidget()->resize(PaintBox1->x() + size.width(), size.height());
}
