#pragma once

#include <QWidget>

struct SimState;
class QButtonGroup;
class QGroupBox;
class QListWidget;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// The page "Zkratky": the abbreviations of the panel shown and of the neighbour stations,
// sorted by abbreviation or by description.
class AbbreviationPage : public QWidget {
public:
    AbbreviationPage(QWidget* parent, SimState& state);

    // The panel's list holds these lines, in the code page's order.
    void ReloadPanelAbbreviations(const QStringList& lines);
    // "Řadit podle": both lists sorted as it chooses.
    void SortAbbreviations();

    QListWidget* panelList = nullptr;     // abbreviations on the panel
    QListWidget* neighbourList = nullptr; // abbreviations of the neighbour stations
    QGroupBox* sortBox = nullptr;         // "Řadit podle" sort order of both lists
    QButtonGroup* sortChoices = nullptr;  // ids 0 "Zkratky", 1 "Popisu"
    QListWidget* workList = nullptr;      // work space of the sort, never shown

private:
    // Draws a row of either list.
    bool DrawListRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};
