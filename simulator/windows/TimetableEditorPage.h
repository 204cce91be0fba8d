#pragma once

#include "simulator/editor/EditorFields.h"

#include <QWidget>

struct EditorContext;
struct SimState;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The editor's page "Editace GVD" ("TabSheet5"): the timetable trains with their fields and the grid of
// their route, and the pick of a train's start station on the network view.
class TimetableEditorPage : public QWidget {
public:
    TimetableEditorPage(QWidget* parent, EditorContext& context);

    // The route grid's headings and column widths, once the page has its font in the window.
    void ShowGridHeadings();
    // The train lists and the start tracks of the station shown filled from the records, the first of
    // each chosen.
    void FillLists();
    // The page came up: the train chosen in its list is the selected one, its path marked.
    void Chosen();
    // The train chosen shown in the fields.
    void ComboBox6Change();
    // The station pick on the network view has ended: the page takes the new route.
    void StationPicked();

    QComboBox* ComboBox6 = nullptr;            // "Vlak:" the train edited
    QLabel* Label37 = nullptr;                 // "Poč. stanice:" the start station
    QPushButton* TransparentButton1 = nullptr; // over Label37: picks the start station
    QLabel* Label39 = nullptr;                 // "Cíl. stanice:" the end station
    QComboBox* ComboBox7 = nullptr;            // "Druh:" train kind
    QSpinBox* SpinEdit17 = nullptr;            // "Délka:" train length
    QSpinBox* SpinEdit18 = nullptr;            // "Číslo:" train number
    QSpinBox* SpinEdit19 = nullptr;            // "Rychlost:"
    QSpinBox* SpinEdit20 = nullptr;            // "Směr:"
    QSpinBox* SpinEdit21 = nullptr;            // "Doba př.:" preparation minutes
    QSpinBox* SpinEdit22 = nullptr;            // "Pravděp.: 1:" probability
    QComboBox* ComboBox8 = nullptr;            // "Typ vytv:" how the train is created
    QComboBox* ComboBox9 = nullptr;            // "PokrJVlak:" the train it continues as
    QLabel* Label46 = nullptr;                 // "Čas zruš.:" caption of MaskEdit1
    QLineEdit* MaskEdit1 = nullptr;            // cancel time
    QCheckBox* CheckBox7 = nullptr;            // "pp"
    QComboBox* ComboBox10 = nullptr;           // "Poč. kolej:" start track
    QListWidget* CheckListBox2 = nullptr;      // "Jede:" running days
    QTableWidget* StringGrid1 = nullptr;       // "GVD:" the train's timetable rows

private:
    void CreateFieldRows();
    void CreateRouteGrid();
    void ConnectHandlers();
    void ComboBox7Change();
    void ComboBox8Change();
    void ComboBox9Change();
    void ComboBox10Change();
    // Every number of the page shares one handler (SpinEdit3Change).
    void NumberChanged(EditorNumber field, int value);
    void TransparentButton1Click();
    void MaskEdit1Exit();
    void CheckBox7Click();
    void CheckListBox2Click();
    QString StringGrid1GetEditMask(int col, int row);
    void StringGrid1SetEditText(int col, int row, const QString& value);
    void TrainLabelChanged();
    void FillRouteGrid();
    void ShowStationNames(const QString& start, const QString& end);
    void ShowRouteRow(int row, const QStringList& texts);
    void FitRouteGridColumns();

    QLabel* endStationCaption_ = nullptr; // "Cíl. stanice:", placed after the start station's name

    EditorContext& context_;
    SimState& state_;
};
