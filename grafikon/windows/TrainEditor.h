#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/PathLabels.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace grafikon {

class KilometreDialog;

// The train editor ("Seznam vlaků"): the train numbers, the current train's route with its times, and
// the stations from which points are inserted. Every change acts on the trains at once. Created at
// start-up and kept, like every editor window.
class TrainEditor : public QDialog {
public:
    explicit TrainEditor(QWidget* parent = nullptr);

    // EditTrains: shows the dialog modally over the document, then asks about the labels. False (and
    // only the notice) without stations.
    bool EditTrains(DiagramDocument& doc, EditorPorts& ports, KilometreDialog* kilometres,
                    const LabelMetrics& metrics);

    QTableWidget* TrainGrid = nullptr;            // "Číslo vlaku"
    QTableWidget* RouteGrid = nullptr;            // the current train's route: "Stanice", "Čas odj."
    QListWidget* StationList = nullptr;           // "Seznam stanic:"
    QRadioButton* NaKonec = nullptr;              // "Na konec"
    QRadioButton* NaPozici = nullptr;             // "Na pozici kurzoru"
    QRadioButton* Vsechno = nullptr;              // "Všechno"
    QRadioButton* Dopravny = nullptr;             // "Dopravny a odbočky"
    QCheckBox* CancellingBox = nullptr;           // "&Rušící"
    QCheckBox* OnDemandBox = nullptr;             // "Podle potřeby"
    QPushButton* InsertKilometreButton = nullptr; // "&Vložit kilometr"
    QPushButton* OkButton = nullptr;              // "&OK"
    QPushButton* CancelButton = nullptr;          // "&Zrušit"

    // A double click on a station of "Seznam stanic:", or Enter there: the station into the route.
    void InsertStationStop();
    void ShowTrainStops();

protected:
    // The keys of "Seznam stanic:": Enter inserts the station, Down and Up go from one traffic point to
    // the next with "Dopravny a odbočky".
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillTrainGrid();
    void fitNumberColumn();
    void fitRouteColumns();
    // The highlight moved in "Číslo vlaku" (a click, the keys, the program): its row's train is shown.
    void followHighlight(int row);
    // A number typed into "Číslo vlaku".
    void trainEdited(int row);
    // A time typed into "Čas odj.".
    void timeEdited(int row, int column);
    // "&Vložit kilometr".
    void insertKilometre();
    // "Odstranit položku" (Ctrl+Del) of the route's menu.
    void deleteRouteItem();
    // The train whose route is shown, none when its row has none.
    const TGraphTrain* current() const;

    DiagramDocument* doc_ = nullptr;
    EditorDialogPort* dialogs_ = nullptr;
    KilometreDialog* kilometres_ = nullptr;
    QStringList items_;
    QStringList trainTexts_;
    int current_ = -1;
    bool filling_ = false;
};

} // namespace grafikon
