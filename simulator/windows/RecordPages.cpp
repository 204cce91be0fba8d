/*
 * Builds the two record pages from fixed geometry. Their lists hold only a number per item. Each
 * row is drawn on demand by an OwnerDrawDelegate, which calls the page's DrawListRow, and
 * DrawListRow reads the current SimState. A state change therefore shows once the list repaints.
 * On TrafficLogPage, the log's host calls, InsertLogRow and RepaintLog, change or redraw the list.
 */
#include "simulator/windows/RecordPages.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/reports/TrackList.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>

namespace {

const std::vector<HeaderSection> TrackListHeader = {
    {QStringLiteral("Kolej"), 33},
    {QStringLiteral("Délka"), 36},
    {QStringLiteral("Obsazení"), 60},
};

} // namespace

TrackPage::TrackPage(QWidget* parent, SimState& state) : QWidget(parent), state_(state) {
    setObjectName(TrackPageComponents::Page);
    // The headers are 129 wide and sit 129 apart (8, 137, 266, 394), one over each of the list's
    // four columns.
    const int headerX[] = {8, 137, 266, 394};
    for (std::size_t i = 0; i < columnHeaders.size(); ++i)
        columnHeaders[i] =
            AddHeader(this, TrackPageComponents::ColumnHeaders[i], headerX[i], 0, 129, 17, TrackListHeader);
    trackList = AddListBox(this, TrackPageComponents::TrackList, 8, 16, 515, 137);
    // Four columns filled top to bottom, items of one fixed height.
    trackList->setFlow(QListView::TopToBottom);
    trackList->setWrapping(true);
    trackList->setUniformItemSizes(true);
    trackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each cell is 515 / 4 = 128 wide in integer division. With wrapping and top-to-bottom flow,
    // the tracks fill the first column before moving to the next.
    trackList->setGridSize(QSize(515 / 4, TrackRowHeight));
    for (int section : TrackListSections)
        trackList->addItem(u'\'' + QString::number(section));
    trackList->setItemDelegate(new OwnerDrawDelegate(
        trackList,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            // Returns true, as DrawListRow always does.
            return DrawListRow(p, o, i);
        },
        [](const QModelIndex&) { return TrackRowHeight; }));
    plannedOccupancyBox = AddCheckBox(this, TrackPageComponents::PlannedOccupancyBox,
                                      QStringLiteral("Zobrazit plánované obsazení kolejí"), 8, 160);
}

bool TrackPage::DrawListRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The texts come from state_ at paint time, not from the item.
    DrawTrackRow(*painter, option.rect, IsSelected(option), TrackRowTexts(state_, ItemNumber(index, 1)));
    return true;
}

TrafficLogPage::TrafficLogPage(QWidget* parent, SimState& state) : QWidget(parent), state_(state) {
    setObjectName(TrafficLogPageComponents::Page);
    // The heading rows sit in a frame as wide as the list: start-up widens the lowest row far past the
    // list's columns, and the frame keeps that empty part from showing as a strip beside the list.
    auto* headings = new QWidget(this);
    headings->setObjectName(QStringLiteral("LogHeadings"));
    // The frame is 481 wide, the same as the list and the sum of the column widths.
    headings->setGeometry(8, 0, 481, 40);
    // The rows sit at y 0, 13 and 26, with heights 13 + 13 + 14 = 40. The list starts at y 40,
    // directly under them.
    topHeader =
        AddHeader(headings, TrafficLogPageComponents::TopHeader, 0, 0, 481, 13, TrafficLogHeaderRow(0));
    middleHeader =
        AddHeader(headings, TrafficLogPageComponents::MiddleHeader, 0, 13, 481, 13, TrafficLogHeaderRow(1));
    bottomHeader =
        AddHeader(headings, TrafficLogPageComponents::BottomHeader, 0, 26, 481, 14, TrafficLogHeaderRow(2));
    // All three heading rows are set in the small size-8 font.
    for (QHeaderView* header : {topHeader, middleHeader, bottomHeader})
        header->setFont(SmallFont(8));
    logList = AddListBox(this, TrafficLogPageComponents::LogList, 8, 40, 481, 137);
    logList->setItemDelegate(new OwnerDrawDelegate(
        logList,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return DrawListRow(p, o, i);
        },
        [](const QModelIndex&) { return TrafficLogRowHeight(); }));
}

bool TrafficLogPage::DrawListRow(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    // Reads the entry for the station currently shown.
    const TrafficLogRow row = TrafficLogRowTexts(state_, state_.CurrentStation, ItemNumber(index, 0));
    // While state_.Paused is set, no row texts are passed to the drawing.
    DrawTrafficLogRow(*painter, option.rect, IsSelected(option), state_.Paused ? nullptr : &row,
                      state_.LogColumns);
    return true;
}

void TrafficLogPage::InsertLogRow(int entry) {
    // Inserted at index 0, so the newest entry is at the top of the list.
    logList->insertItem(0, QString::number(entry));
}

void TrafficLogPage::RepaintLog() {
    // Repaints the visible rows without touching the items. The rows are redrawn from the current
    // state.
    logList->viewport()->update();
}

void TrafficLogPage::Clear() {
    // Removes every item. Nothing in the state is changed.
    logList->clear();
}
