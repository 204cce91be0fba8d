/*
 * The station list dialog: a two-column table of names and kilometres beside seven kind check
 * boxes for the current row. EditStations backs up the stations, loads grid_ into the table, runs
 * the dialog modally, then applies grid_ to the document on OK or restores the backup otherwise.
 * Each cell edit goes through StoreStationCell and StationCellEdited, and the table is refilled
 * from grid_ after each, with filling_ guarding against cellChanged firing during the refill. The
 * model functions take 1-based rows and columns, the table 0-based ones.
 */
#include "grafikon/windows/StationListEditor.h"

#include "common/GridCellDelegate.h"
#include "grafikon/windows/ComponentsByMeaning.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace grafikon {

namespace {

// The kilometre cells take up to four digits.
class KmDelegate : public GridCellDelegate {
public:
    using GridCellDelegate::GridCellDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Only a line edit gets the validator, which it owns; an empty cell also passes
        // "\\d{0,4}".
        QWidget* editor = GridCellDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), line));
        return editor;
    }
};

} // namespace

StationListEditor::StationListEditor(QWidget* parent) : QDialog(parent) {
    design::Name(this, design::stations::Window);
    setWindowTitle(QStringLiteral("Seznam stanic"));
    auto* layout = new QGridLayout(this);
    // Starts with one row; fillGrid resizes the table to grid_.
    Grid = new QTableWidget(1, 2, this);
    design::Name(Grid, design::stations::Grid);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Název stanice"), QStringLiteral("Kilometr")});
    Grid->setColumnWidth(0, 154);
    Grid->setColumnWidth(1, 44);
    Grid->verticalHeader()->setFixedWidth(20);
    Grid->setItemDelegate(new GridCellDelegate(Grid));
    Grid->setItemDelegateForColumn(1, new KmDelegate(Grid));
    layout->addWidget(Grid, 0, 0, 8, 1);
    const char* captions[] = {"&Dopravna", "Hradlo",     "Hláska",  "Odbočka",
                              "Zastávka",  "Nákladiště", "Kilometr"};
    // KindBoxes, the captions and the design names share one order: box i stands for KindBox(i).
    for (size_t i = 0; i < KindBoxes.size(); ++i) {
        KindBoxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        design::Name(KindBoxes[i], design::stations::KindBoxes[i]);
        layout->addWidget(KindBoxes[i], int(i), 1);
        // clicked fires only on a user's click, not on setChecked, so showBoxes does not re-enter
        // boxClicked.
        connect(KindBoxes[i], &QCheckBox::clicked, this, [this, i] { boxClicked(KindBox(i)); });
    }
    OkButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Zrušit"), this);
    design::Name(OkButton, design::stations::OkButton);
    design::Name(CancelButton, design::stations::CancelButton);
    layout->addWidget(OkButton, 8, 0);
    layout->addWidget(CancelButton, 8, 1);
    // Only OK clears cancelled_; Cancel, Escape or closing the window leave the value EditStations
    // set.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        cancelled_ = false;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellChanged, this, &StationListEditor::cellEdited);
    // Moving between columns of one row does not reload the kind boxes.
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow)
            rowClicked(row);
    });
}

bool StationListEditor::EditStations(DiagramDocument& doc, EditorDialogPort& dialogs) {
    doc_ = &doc;
    dialogs_ = &dialogs;
    // The backup is taken before any edit, so Cancel can restore the document.
    const auto backup = BeginEditStations(doc, grid_);
    fillGrid();
    Grid->setCurrentCell(0, 0);
    rowClicked(0);
    Grid->setFocus();
    // Reset on every opening, so a previous OK does not carry over.
    cancelled_ = true;
    exec();
    // A cell committed as the dialog closed reaches the grid before it becomes the station list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (cancelled_)
        CancelEditStations(doc, backup);
    else
        ApplyStationGrid(doc, grid_, dialogs);
    // With doc_ cleared, later cell and box signals change nothing.
    doc_ = nullptr;
    return !cancelled_;
}

void StationListEditor::NewDocumentBegun() {
    EmptyFirstStationRow(grid_);
    fillGrid();
}

// setItem emits cellChanged, which filling_ makes cellEdited ignore; the vertical header numbers
// rows from 1.
void StationListEditor::fillGrid() {
    filling_ = true;
    Grid->setRowCount(int(grid_.size()));
    for (int row = 0; row < int(grid_.size()); ++row) {
        Grid->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
        Grid->setItem(row, 0, new QTableWidgetItem(grid_[size_t(row)].name));
        Grid->setItem(row, 1, new QTableWidgetItem(grid_[size_t(row)].km));
    }
    filling_ = false;
}

// Example: an edit in row 0, column 1 reaches the model as row 1, column 2. A refused text is
// undone by refilling from grid_ before the error is shown. StationCellEdited may move the cursor
// through its reference arguments, and the table cursor is then set back to 0-based.
void StationListEditor::cellEdited(int row, int column) {
    if (filling_ || !doc_ || row < 0 || size_t(row) >= grid_.size())
        return;
    if (const auto refusal = StoreStationCell(grid_, row + 1, column + 1, Grid->item(row, column)->text())) {
        fillGrid();
        dialogs_->showError(*refusal);
        return;
    }
    int cursorRow = Grid->currentRow() + 1;
    int cursorColumn = Grid->currentColumn() + 1;
    StationCellEdited(*doc_, grid_, row + 1, column + 1, cursorRow, cursorColumn);
    fillGrid();
    Grid->setCurrentCell(cursorRow - 1, cursorColumn - 1);
}

void StationListEditor::rowClicked(int row) {
    // A row of -1, meaning no current cell, is ignored.
    if (!doc_ || row < 0)
        return;
    showBoxes(ShowRowKind(*doc_, row + 1));
}

void StationListEditor::showBoxes(const grafikon::KindBoxes& boxes) {
    for (size_t i = 0; i < KindBoxes.size(); ++i)
        KindBoxes[i]->setChecked(boxes[i]);
}

void StationListEditor::boxClicked(KindBox box) {
    if (!doc_)
        return;
    // Read after the click, so the clicked box already shows its new state; ClickKindBox decides
    // the final set.
    grafikon::KindBoxes boxes{};
    for (size_t i = 0; i < KindBoxes.size(); ++i)
        boxes[i] = KindBoxes[i]->isChecked();
    boxes = ClickKindBox(boxes, box);
    showBoxes(boxes);
    // With no current row (-1) the flags go to the first station, row 1.
    StoreKindFlags(*doc_, std::max(Grid->currentRow(), 0) + 1, boxes);
}

} // namespace grafikon
