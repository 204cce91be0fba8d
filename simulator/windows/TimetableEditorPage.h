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

// The editor's page "Editace GVD": the timetable trains with their fields and the grid of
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
    // "Vlak:": the train chosen shown in the fields.
    void TrainChosen();
    // The station pick on the network view has ended: the page takes the new route.
    void StationPicked();

    QComboBox* trainList = nullptr;          // "Vlak:" the train edited
    QLabel* startStation = nullptr;          // "Poč. stanice:" the start station
    QPushButton* pickStartStation = nullptr; // over startStation: picks the start station
    QLabel* endStation = nullptr;            // "Cíl. stanice:" the end station
    QComboBox* trainKind = nullptr;          // "Druh:" train kind
    QSpinBox* trainLength = nullptr;         // "Délka:" train length
    QSpinBox* trainNumber = nullptr;         // "Číslo:" train number
    QSpinBox* trainSpeed = nullptr;          // "Rychlost:"
    QSpinBox* trainDirection = nullptr;      // "Směr:"
    QSpinBox* preparationTime = nullptr;     // "Doba př.:" preparation minutes
    QSpinBox* probability = nullptr;         // "Pravděp.: 1:" probability
    QComboBox* creationType = nullptr;       // "Typ vytv:" how the train is created
    QComboBox* continuesAs = nullptr;        // "PokrJVlak:" the train it continues as
    QLabel* timeCaption = nullptr;           // "Čas zruš.:" caption of timeEdit
    QLineEdit* timeEdit = nullptr;           // the cancel time, or a placed train's creation time
    QCheckBox* onDemandBox = nullptr;        // "pp"
    QComboBox* startTrack = nullptr;         // "Poč. kolej:" start track
    QListWidget* runDays = nullptr;          // "Jede:" running days
    QTableWidget* routeGrid = nullptr;       // "GVD:" the train's timetable rows

private:
    void CreateFieldRows();
    void CreateRouteGrid();
    void ConnectHandlers();
    void KindChosen();         // "Druh:"
    void CreationTypeChosen(); // "Typ vytv:"
    void ContinuationChosen(); // "PokrJVlak:"
    void StartTrackChosen();   // "Poč. kolej:"
    // Every number of the page ("Délka:", "Číslo:", "Rychlost:", ...) shares one handler.
    void NumberChanged(EditorNumber field, int value);
    void PickStartStation(); // a click on the station after "Poč. stanice:"
    void TimeEntered();      // "Čas zruš.:" or "Čas vytv:" left after editing
    void OnDemandToggled();  // "pp"
    void RunDaysChanged();   // a day under "Jede:" checked or unchecked
    // The route grid "GVD:": the mask of a cell being edited, and a cell's text edited.
    QString RouteCellMask(int col, int row);
    void RouteCellEdited(int col, int row, const QString& value);
    void TrainLabelChanged();
    void FillRouteGrid();
    void ShowStationNames(const QString& start, const QString& end);
    void ShowRouteRow(int row, const QStringList& texts);
    void FitRouteGridColumns();

    QLabel* endStationCaption_ = nullptr; // "Cíl. stanice:", placed after the start station's name

    EditorContext& context_;
    SimState& state_;
};
