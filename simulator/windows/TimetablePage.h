#pragma once

#include "simulator/windows/TelephoneControls.h"

#include <QWidget>

struct SimState;
class QHeaderView;
class QLabel;
class QListWidget;
class QModelIndex;
class QPainter;
class QScrollArea;
class QStyleOptionViewItem;

// The page "Jízdní řád" ("TabSheet1"): the timetable list of the station shown with its direction
// filter, and the telephone beside them.
class TimetablePage : public QWidget {
public:
    TimetablePage(QWidget* parent, SimState& state, const TelephoneControls::Handlers& telephoneHandlers);

    // The direction filter refilled for the station shown, and the list's rows refilled from its
    // timetable (the master rows too).
    void RefillDirectionFilter();
    void RefillRows();
    // Takes entry `key` off the list and the master rows.
    void RemoveRows(int key);
    void Repaint();

    QScrollArea* ScrollBox2 = nullptr;     // scrolls the page
    QHeaderView* HeaderControl1 = nullptr; // column headings of TabList1
    QListWidget* TabList1 = nullptr;       // the timetable rows of the station shown
    QLabel* Label8 = nullptr;              // "Zobrazit vlaky ze směru:"
    QListWidget* CheckListBox1 = nullptr;  // direction filter: one item per exit and "Všechny"
    TelephoneControls telephone;
    QListWidget* PracListBox = nullptr; // hidden work lists, never shown
    QListWidget* ListBox3 = nullptr;    // the master rows, which the filter chooses from

private:
    void FilterByDirection();
    bool TabList1DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};
