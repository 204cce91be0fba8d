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

    QTableWidget* StringGrid1 = nullptr; // train numbers
    QTableWidget* StringGrid2 = nullptr; // the current train's route
    QListWidget* ListBox1 = nullptr;     // stations
    QRadioButton* NaKonec = nullptr;     // "Na konec"
    QRadioButton* NaPozici = nullptr;    // "Na pozici kurzoru"
    QRadioButton* Vsechno = nullptr;     // "Všechno"
    QRadioButton* Dopravny = nullptr;    // "Dopravny a odbočky"
    QCheckBox* CheckBox1 = nullptr;      // "&Rušící"
    QCheckBox* CheckBox2 = nullptr;      // "Podle potřeby"
    QPushButton* BitBtn3 = nullptr;      // "&Vložit kilometr"
    QPushButton* BitBtn1 = nullptr;      // "&OK"
    QPushButton* BitBtn2 = nullptr;      // "&Zrušit"

    void InsertStationStop();
    void ShowTrainStops();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillTrainGrid();
    void fitNumberColumn();
    void followHighlight(int row);
    void trainEdited(int row);
    void timeEdited(int row, int column);
    void insertKilometre();
    void deleteRouteItem();
    TGraphTrain* current();

    DiagramDocument* doc_ = nullptr;
    EditorDialogPort* dialogs_ = nullptr;
    KilometreDialog* kilometres_ = nullptr;
    QStringList items_;
    QStringList trainTexts_;
    int current_ = -1;
    bool filling_ = false;
};

} // namespace grafikon
