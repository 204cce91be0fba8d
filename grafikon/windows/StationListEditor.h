#pragma once

#include "grafikon/model/DiagramDocument.h"
#include "grafikon/model/EditorPorts.h"
#include "grafikon/model/StationListEditing.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <array>

namespace grafikon {

// The station list editor ("Seznam stanic"): the grid of names and kilometres and the seven kind boxes
// of the current row. Created at start-up and kept; its grid keeps its texts between uses.
class StationListEditor : public QDialog {
public:
    explicit StationListEditor(QWidget* parent = nullptr);

    // EditStations: shows the dialog modally over the document; true when it closed with OK (the
    // document then holds the grid's stations and must be drawn again).
    bool EditStations(DiagramDocument& doc, EditorDialogPort& dialogs);
    // A new document was begun: the grid's first row is emptied.
    void NewDocumentBegun();

    QTableWidget* Grid = nullptr;          // "Název stanice", "Kilometr"
    std::array<QCheckBox*, 7> KindBoxes{}; // "&Dopravna", "Hradlo", … in the order of KindBox
    QPushButton* OkButton = nullptr;       // "&OK"
    QPushButton* CancelButton = nullptr;   // "Zrušit"

private:
    void fillGrid();
    // A name or a kilometre typed into the grid.
    void cellEdited(int row, int column);
    // The cursor went to another row of the grid: its station's kind boxes are shown.
    void rowClicked(int row);
    // A click on a kind box ("&Dopravna", "Hradlo", …).
    void boxClicked(KindBox box);
    void showBoxes(const grafikon::KindBoxes& boxes);

    DiagramDocument* doc_ = nullptr;
    EditorDialogPort* dialogs_ = nullptr;
    StationGrid grid_{{}};
    bool cancelled_ = true;
    bool filling_ = false;
};

} // namespace grafikon
