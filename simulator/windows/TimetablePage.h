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

// The page "Jízdní řád": the timetable list of the station shown with its direction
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

    QScrollArea* scrollArea = nullptr;      // scrolls the page
    QHeaderView* listHeader = nullptr;      // column headings of timetableList
    QListWidget* timetableList = nullptr;   // the timetable rows of the station shown
    QLabel* filterCaption = nullptr;        // "Zobrazit vlaky ze směru:"
    QListWidget* directionFilter = nullptr; // direction filter: one item per exit and "Všechny"
    TelephoneControls telephone;
    QListWidget* workList = nullptr;   // work space of the exports, never shown
    QListWidget* masterRows = nullptr; // the master rows, which the filter chooses from, never shown

private:
    // An item of "Zobrazit vlaky ze směru:" checked or unchecked.
    void FilterByDirection();
    // Draws a row of the timetable list.
    bool DrawListRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};
