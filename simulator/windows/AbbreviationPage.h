#pragma once

#include <QWidget>

struct SimState;
class QButtonGroup;
class QGroupBox;
class QListWidget;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;

// The page "Zkratky" ("TabSheet6"): the abbreviations of the panel shown and of the neighbour stations,
// sorted by abbreviation or by description.
class AbbreviationPage : public QWidget {
public:
    AbbreviationPage(QWidget* parent, SimState& state);

    // The panel's list holds these lines, in the code page's order.
    void ReloadPanelAbbreviations(const QStringList& lines);
    // Both lists sorted as "Řadit podle" chooses.
    void SortAbbreviations();

    QListWidget* ListBox6 = nullptr;          // abbreviations on the panel
    QListWidget* ListBox7 = nullptr;          // abbreviations of the neighbour stations
    QGroupBox* RadioGroup1 = nullptr;         // "Řadit podle" sort order of both lists
    QButtonGroup* RadioGroup1Items = nullptr; // ids 0 "Zkratky", 1 "Popisu"
    QListWidget* List = nullptr;              // work space of the sort, never shown

private:
    bool ListBox6DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    SimState& state_;
};
