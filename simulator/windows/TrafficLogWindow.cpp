#include "simulator/windows/TrafficLogWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>

TrafficLogWindow::TrafficLogWindow(QWidget* parent)
    : StationRowsWindow(QStringLiteral("Form4"), QStringLiteral("Dopravní deník"), parent) {
    constexpr int width = 481;
    const char* names[] = {"HeaderControl1", "HeaderControl2", "HeaderControl3"};
    for (int row = 0; row < 3; ++row) {
        QHeaderView* header = AddHeader(this, QString::fromLatin1(names[row]), 8, 40 + row * 13, width, 13,
                                        TrafficLogHeaderRow(row));
        header->setFont(SmallFont(8));
    }
    ListBox5 = addRows(QStringLiteral("ListBox5"), 40 + 3 * 13, width, 260);
    ListBox5->setItemDelegate(new OwnerDrawDelegate(
        ListBox5,
        [this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            if (!state_)
                return false;
            const TrafficLogRow row = TrafficLogRowTexts(*state_, state_->LogStation, index.data().toInt());
            DrawTrafficLogRow(*painter, option.rect, option.state.testFlag(QStyle::State_Selected), &row,
                              state_->LogColumns);
            return true;
        },
        [](const QModelIndex&) { return TrafficLogRowHeight(); }));
}

int& TrafficLogWindow::shownStation(SimState& state) {
    return state.LogStation;
}
