/*
 * Sets up the traffic-log window on the StationRowsWindow base: three stacked header rows and an
 * owner-drawn log list whose rows are read from the state at paint time, with shownStation tying
 * the base class to state.LogStation.
 */
#include "simulator/windows/TrafficLogWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>

TrafficLogWindow::TrafficLogWindow(QWidget* parent)
    : StationRowsWindow(StationRowsComponents::TrafficLogWindow, QStringLiteral("Dopravní deník"), parent) {
    constexpr int width = 481;
    // The header rows sit 13 pixels apart at y 40, 53 and 66, so the list starts at 79.
    for (int row = 0; row < 3; ++row) {
        QHeaderView* header = AddHeader(this, StationRowsComponents::LogHeaders[row], 8, 40 + row * 13, width,
                                        13, TrafficLogHeaderRow(row));
        header->setFont(SmallFont(8));
    }
    logList = addRows(StationRowsComponents::LogList, 40 + 3 * 13, width, 260);
    logList->setItemDelegate(new OwnerDrawDelegate(
        logList,
        [this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            // With no state attached, the callback draws nothing and returns false.
            if (!state_)
                return false;
            const TrafficLogRow row = TrafficLogRowTexts(*state_, state_->LogStation, index.data().toInt());
            DrawTrafficLogRow(*painter, option.rect, option.state.testFlag(QStyle::State_Selected), &row,
                              state_->LogColumns);
            return true;
        },
        [](const QModelIndex&) { return TrafficLogRowHeight(); }));
}

// Returned by reference, so the base class can change the log's station through it.
int& TrafficLogWindow::shownStation(SimState& state) {
    return state.LogStation;
}
