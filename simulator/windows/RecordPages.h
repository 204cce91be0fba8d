#pragma once

#include "simulator/reports/RecordLists.h"

#include <QWidget>
#include <array>

struct SimState;
class QCheckBox;
class QHeaderView;
class QListWidget;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// The page "Koleje": the station's tracks in four columns and the switch to the planned
// track-occupancy chart (the main window shows the chart).
class TrackPage : public QWidget {
public:
    TrackPage(QWidget* parent, SimState& state);

    std::array<QHeaderView*, 4> columnHeaders{}; // the headings of trackList's four columns, left to right
    QListWidget* trackList = nullptr;            // the station's tracks, four columns top to bottom
    QCheckBox* plannedOccupancyBox = nullptr;    // "Zobrazit plánované obsazení kolejí"

private:
    // Draws a row of the track list.
    bool DrawListRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};

// The page "Dopravní deník": the traffic log of the station shown, newest row first; the
// train movement and the telephone log into it.
class TrafficLogPage : public QWidget, public TrafficLogHost {
public:
    TrafficLogPage(QWidget* parent, SimState& state);

    void InsertLogRow(int entry) override;
    void RepaintLog() override;
    void Clear();

    QHeaderView* topHeader = nullptr; // the log's three heading rows, top to bottom
    QHeaderView* middleHeader = nullptr;
    QHeaderView* bottomHeader = nullptr;
    QListWidget* logList = nullptr; // the log's rows

private:
    // Draws a row of the log.
    bool DrawListRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};
