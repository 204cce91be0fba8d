/*
 * Builds the timetable page and keeps its visible list in step with a hidden list of master rows.
 * RefillRows fills both from the state, FilterByDirection picks the visible rows out of the master
 * rows by the checked directions, and RemoveRows takes one entry out of each. The row texts used
 * for drawing are not stored in the items: DrawListRow computes them from the shared SimState at
 * paint time, so Repaint only has to redraw the viewport. The code writes the filter's check
 * states only with its signals blocked, so only a user's toggle runs the filter.
 */
#include "simulator/windows/TimetablePage.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/ListWidgetItems.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>

namespace {

// The captions over the list's columns, which the list draws at the widths of TimetableListWidths.
const std::array<QString, 14> TimetableListCaptions = {
    QString(),
    QStringLiteral("Číslo vlaku"),
    QStringLiteral("Odj.sou.st."),
    QStringLiteral("Jizd.d."),
    QStringLiteral("Příjezd"),
    QStringLiteral("Pob."),
    QStringLiteral("Odjezd"),
    QStringLiteral("Jízd.d."),
    QStringLiteral("Ze směru"),
    QStringLiteral("Urč..k."),
    QStringLiteral("Na směr"),
    QStringLiteral("Délka"),
    QStringLiteral("Hmot."),
    QStringLiteral("Kolej"),
};

} // namespace

// Pairs caption c with TimetableListWidths[c] for c = 0..13, so that table needs at least 14
// entries; the first column has no caption.
std::vector<HeaderSection> TimetableListHeader() {
    std::vector<HeaderSection> sections;
    for (std::size_t c = 0; c < TimetableListCaptions.size(); ++c)
        sections.push_back({TimetableListCaptions[c], TimetableListWidths[c]});
    return sections;
}

TimetablePage::TimetablePage(QWidget* parent, SimState& state,
                             const TelephoneControls::Handlers& telephoneHandlers)
    : QWidget(parent), state_(state) {
    setObjectName(TimetablePageComponents::Page);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(TimetablePageComponents::ScrollArea);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scrollArea);
    // The scrolled contents are laid out before they join the page.
    auto* page = new QWidget;
    // The scroll area keeps the contents at this fixed 705 by 172 size and shows scroll bars when
    // the page is smaller.
    page->resize(705, 172);

    listHeader = AddHeader(page, TimetablePageComponents::ListHeader, 8, 0, 585, 17, TimetableListHeader());
    timetableList = AddListBox(page, TimetablePageComponents::TimetableList, 8, 15, 590, 121);
    // Each row is painted by DrawListRow, and every row gets the same height, TimetableRowHeight.
    timetableList->setItemDelegate(new OwnerDrawDelegate(
        timetableList,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return DrawListRow(p, o, i);
        },
        [](const QModelIndex&) { return TimetableRowHeight(); }));
    filterCaption = AddLabel(page, TimetablePageComponents::FilterCaption,
                             QStringLiteral("Zobrazit vlaky ze směru:"), 8, 138);
    directionFilter = AddCheckListBox(page, TimetablePageComponents::DirectionFilter, 8, 152, 590, 17, 5,
                                      {QStringLiteral("Vt"), QStringLiteral("Hr"), QStringLiteral("Jř"),
                                       QStringLiteral("Mn"), QStringLiteral("Cha")});
    // One row of directions, never a second one under the list's lower edge.
    directionFilter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // itemChanged also fires when the code itself sets check states, so FilterByDirection and
    // RefillDirectionFilter block the signal while they write them.
    connect(directionFilter, &QListWidget::itemChanged, this, [this] { FilterByDirection(); });

    telephone.Create(page, telephoneHandlers);

    // Work space of the exports and the timetable list, never shown.
    workList = AddListBox(page, TimetablePageComponents::WorkList, 0, 0, 10, 10);
    workList->hide();
    masterRows = AddListBox(page, TimetablePageComponents::MasterRows, 0, 0, 10, 10);
    masterRows->hide();

    // Set last, once the contents are complete; the scroll area then owns the page.
    scrollArea->setWidget(page);
}

bool TimetablePage::DrawListRow(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    // While the simulation is paused outside editor mode, DrawTimetableRow gets a null row instead
    // of the entry's texts.
    const bool blank = state_.Paused && !state_.EditorMode;
    // The texts come from the state for the current station at each paint, so the list follows the
    // state without its items being refilled.
    const TimetableRow row = TimetableRowTexts(state_, state_.CurrentStation, ItemNumber(index, 1), true);
    DrawTimetableRow(*painter, option.rect, IsSelected(option), blank ? nullptr : &row, true);
    return true;
}

void TimetablePage::FilterByDirection() {
    std::vector<bool> checked;
    for (int i = 0; i < directionFilter->count(); ++i)
        checked.push_back(directionFilter->item(i)->checkState() == Qt::Checked);
    // The check states are passed in item order; an empty result leaves the rows and the user's
    // toggle as they are.
    const std::optional<FilterResult> result = ::FilterByDirection(state_, checked, ItemTexts(masterRows));
    if (!result)
        return;
    // FilterGuard stays set and the filter stays disabled while the checks and rows are rewritten;
    // afterwards the filter is enabled only when the simulation is not paused.
    state_.FilterGuard = true;
    directionFilter->setEnabled(false);
    {
        // The result may change checks other than the toggled one, and blocking keeps these writes
        // from re-entering FilterByDirection; result->checked is read for every item, so it needs
        // at least count() entries.
        const QSignalBlocker quiet(directionFilter);
        for (int i = 0; i < directionFilter->count(); ++i)
            directionFilter->item(i)->setCheckState(result->checked[std::size_t(i)] ? Qt::Checked
                                                                                    : Qt::Unchecked);
    }
    SetItems(timetableList, result->rows);
    state_.FilterGuard = false;
    directionFilter->setEnabled(!state_.Paused);
}

void TimetablePage::RefillDirectionFilter() {
    const std::vector<FilterItem> items = ::RefillDirectionFilter(state_);
    const QSignalBlocker quiet(directionFilter);
    // Signals stay blocked for the whole refill, so clearing and adding checked items never runs
    // the filter on a half-built list.
    directionFilter->clear();
    ShareListRow(directionFilter, int(items.size()));
    for (const FilterItem& entry : items) {
        auto* item = new QListWidgetItem(entry.text, directionFilter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TimetablePage::RefillRows() {
    // The master rows are stored first, and the visible rows are derived from the same master
    // list.
    const QStringList master = TimetableMasterRows(state_);
    SetItems(masterRows, master);
    SetItems(timetableList, TimetableListRows(master));
}

void TimetablePage::RemoveRows(int key) {
    QStringList master = ItemTexts(masterRows);
    QStringList rows = ItemTexts(timetableList);
    // Only the row that leaves is taken out: the list keeps the row the user has selected.
    const RemovedRows removed = ::RemoveListRows(master, rows, key);
    // A negative index means the key was not found in that list; takeItem hands the item back to
    // the caller, hence the delete.
    if (removed.master >= 0)
        delete masterRows->takeItem(int(removed.master));
    if (removed.visible >= 0)
        delete timetableList->takeItem(int(removed.visible));
}

void TimetablePage::Repaint() {
    // Only a repaint is needed, because the delegate rereads each row's texts from the state.
    timetableList->viewport()->update();
}
