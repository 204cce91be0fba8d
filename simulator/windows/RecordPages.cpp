#include "simulator/windows/RecordPages.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/reports/TrackList.h"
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
    setObjectName(QStringLiteral("TabSheet2"));
    const int headerX[] = {8, 137, 266, 394};
    QHeaderView** headers[] = {&HeaderControl5, &HeaderControl6, &HeaderControl7, &HeaderControl8};
    for (int i = 0; i < 4; ++i)
        *headers[i] = AddHeader(this, QStringLiteral("HeaderControl%1").arg(5 + i), headerX[i], 0, 129, 17,
                                TrackListHeader);
    ListBox4 = AddListBox(this, QStringLiteral("ListBox4"), 8, 16, 515, 137);
    // Four columns filled top to bottom, items of one fixed height.
    ListBox4->setFlow(QListView::TopToBottom);
    ListBox4->setWrapping(true);
    ListBox4->setUniformItemSizes(true);
    ListBox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox4->setGridSize(QSize(515 / 4, TrackRowHeight));
    for (int section : TrackListSections)
        ListBox4->addItem(u'\'' + QString::number(section));
    ListBox4->setItemDelegate(new OwnerDrawDelegate(
        ListBox4,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return ListBox4DrawItem(p, o, i);
        },
        [](const QModelIndex&) { return TrackRowHeight; }));
    CheckBox8 = AddCheckBox(this, QStringLiteral("CheckBox8"),
                            QStringLiteral("Zobrazit plánované obsazení kolejí"), 8, 160);
}

bool TrackPage::ListBox4DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    DrawTrackRow(*painter, option.rect, IsSelected(option), TrackRowTexts(state_, ItemNumber(index, 1)));
    return true;
}

TrafficLogPage::TrafficLogPage(QWidget* parent, SimState& state) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("TabSheet3"));
    // The heading rows sit in a frame as wide as the list: start-up widens the lowest row far past the
    // list's columns, and the frame keeps that empty part from showing as a strip beside the list.
    auto* headings = new QWidget(this);
    headings->setObjectName(QStringLiteral("LogHeadings"));
    headings->setGeometry(8, 0, 481, 40);
    HeaderControl3 =
        AddHeader(headings, QStringLiteral("HeaderControl3"), 0, 0, 481, 13, TrafficLogHeaderRow(0));
    HeaderControl4 =
        AddHeader(headings, QStringLiteral("HeaderControl4"), 0, 13, 481, 13, TrafficLogHeaderRow(1));
    HeaderControl2 =
        AddHeader(headings, QStringLiteral("HeaderControl2"), 0, 26, 481, 14, TrafficLogHeaderRow(2));
    for (QHeaderView* header : {HeaderControl3, HeaderControl4, HeaderControl2})
        header->setFont(SmallFont(8));
    ListBox5 = AddListBox(this, QStringLiteral("ListBox5"), 8, 40, 481, 137);
    ListBox5->setItemDelegate(new OwnerDrawDelegate(
        ListBox5,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return ListBox5DrawItem(p, o, i);
        },
        [](const QModelIndex&) { return TrafficLogRowHeight(); }));
}

bool TrafficLogPage::ListBox5DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    const TrafficLogRow row = TrafficLogRowTexts(state_, state_.CurrentStation, ItemNumber(index, 0));
    DrawTrafficLogRow(*painter, option.rect, IsSelected(option), state_.Paused ? nullptr : &row,
                      state_.LogColumns);
    return true;
}

void TrafficLogPage::InsertLogRow(int entry) {
    ListBox5->insertItem(0, QString::number(entry));
}

void TrafficLogPage::RepaintLog() {
    ListBox5->viewport()->update();
}

void TrafficLogPage::Clear() {
    ListBox5->clear();
}
