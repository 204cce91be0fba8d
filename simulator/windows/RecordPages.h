#pragma once

#include "simulator/reports/RecordLists.h"

#include <QWidget>

struct SimState;
class QCheckBox;
class QHeaderView;
class QListWidget;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// The page "Koleje" ("TabSheet2"): the station's tracks in four columns and the switch to the planned
// track-occupancy chart (the main window shows the chart).
class TrackPage : public QWidget {
public:
    TrackPage(QWidget* parent, SimState& state);

    QHeaderView* HeaderControl5 = nullptr; // column headings of ListBox4's four columns
    QHeaderView* HeaderControl6 = nullptr;
    QHeaderView* HeaderControl7 = nullptr;
    QHeaderView* HeaderControl8 = nullptr;
    QListWidget* ListBox4 = nullptr; // the station's tracks, four columns top to bottom
    QCheckBox* CheckBox8 = nullptr;  // "Zobrazit plánované obsazení kolejí"

private:
    bool ListBox4DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};

// The page "Dopravní deník" ("TabSheet3"): the traffic log of the station shown, newest row first; the
// train movement and the telephone log into it.
class TrafficLogPage : public QWidget, public TrafficLogHost {
public:
    TrafficLogPage(QWidget* parent, SimState& state);

    void InsertLogRow(int entry) override;
    void RepaintLog() override;
    void Clear();

    QHeaderView* HeaderControl3 = nullptr; // the log's three heading rows: top, middle, bottom
    QHeaderView* HeaderControl4 = nullptr;
    QHeaderView* HeaderControl2 = nullptr;
    QListWidget* ListBox5 = nullptr; // the log's rows

private:
    bool ListBox5DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};
