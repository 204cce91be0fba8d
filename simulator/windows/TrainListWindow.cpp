/*
 * Sets up the train-list window on the StationRowsWindow base: one header and an owner-drawn list
 * whose rows are computed from the state for state.ListStation at paint time.
 */
#include "simulator/windows/TrainListWindow.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionViewItem>

TrainListWindow::TrainListWindow(QWidget* parent)
    : StationRowsWindow(StationRowsComponents::TrainListWindow, QStringLiteral("Seznam vlaků"), parent) {
    constexpr int width = 570;
    AddHeader(this, StationRowsComponents::TrainListHeader, 8, 40, width, 17, TrainListHeader());
    // The list starts at 57, right under the 17-pixel header placed at 40.
    trainList = addRows(StationRowsComponents::TrainList, 57, width, 260);
    trainList->setItemDelegate(new OwnerDrawDelegate(
        trainList,
        [this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
            if (!state_)
                return false;
            // The item's data holds the entry number as text, converted here; the last argument is
            // false, where the timetable page passes true.
            const TimetableRow row =
                TimetableRowTexts(*state_, state_->ListStation, index.data().toString().toInt(), false);
            DrawTimetableRow(*painter, option.rect, option.state.testFlag(QStyle::State_Selected), &row,
                             false);
            return true;
        },
        [](const QModelIndex&) { return TimetableRowHeight(); }));
}

int& TrainListWindow::shownStation(SimState& state) {
    // A reference, so the base class can change the shown station through it.
    return state.ListStation;
}
