#include "grafikon/windows/StationListEditor.h"

#include "common/GridCellDelegate.h"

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
        QWidget* editor = GridCellDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), line));
        return editor;
    }
};

} // namespace

StationListEditor::StationListEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Seznam stanic"));
    auto* layout = new QGridLayout(this);
    StringGrid1 = new QTableWidget(1, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Název stanice"), QStringLiteral("Kilometr")});
    StringGrid1->setColumnWidth(0, 154);
    StringGrid1->setColumnWidth(1, 44);
    StringGrid1->verticalHeader()->setFixedWidth(20);
    StringGrid1->setItemDelegate(new GridCellDelegate(StringGrid1));
    StringGrid1->setItemDelegateForColumn(1, new KmDelegate(StringGrid1));
    layout->addWidget(StringGrid1, 0, 0, 8, 1);
    const char* captions[] = {"&Dopravna", "Hradlo",     "Hláska",  "Odbočka",
                              "Zastávka",  "Nákladiště", "Kilometr"};
    const char* names[] = {"BorCheck1", "CheckBox1", "CheckBox2", "CheckBox3",
                           "CheckBox4", "CheckBox5", "CheckBox6"};
    for (size_t i = 0; i < KindBoxes.size(); ++i) {
        KindBoxes[i] = new QCheckBox(QString::fromUtf8(captions[i]), this);
        KindBoxes[i]->setObjectName(QString::fromLatin1(names[i]));
        layout->addWidget(KindBoxes[i], int(i), 1);
        connect(KindBoxes[i], &QCheckBox::clicked, this, [this, i] { boxClicked(KindBox(i)); });
    }
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Zrušit"), this);
    layout->addWidget(BitBtn1, 8, 0);
    layout->addWidget(BitBtn2, 8, 1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        cancelled_ = false;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(StringGrid1, &QTableWidget::cellChanged, this, &StationListEditor::cellEdited);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row != previousRow)
            rowClicked(row);
    });
}

bool StationListEditor::EditStations(DiagramDocument& doc, EditorDialogPort& dialogs) {
    doc_ = &doc;
    dialogs_ = &dialogs;
    const auto backup = BeginEditStations(doc, grid_);
    fillGrid();
    StringGrid1->setCurrentCell(0, 0);
    rowClicked(0);
    StringGrid1->setFocus();
    cancelled_ = true;
    exec();
    // A cell committed as the dialog closed reaches the grid before it becomes the station list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    if (cancelled_)
        CancelEditStations(doc, backup);
    else
        ApplyStationGrid(doc, grid_, dialogs);
    doc_ = nullptr;
    return !cancelled_;
}

void StationListEditor::NewDocumentBegun() {
    EmptyFirstStationRow(grid_);
    fillGrid();
}

void StationListEditor::fillGrid() {
    filling_ = true;
    StringGrid1->setRowCount(int(grid_.size()));
    for (int row = 0; row < int(grid_.size()); ++row) {
        StringGrid1->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
        StringGrid1->setItem(row, 0, new QTableWidgetItem(grid_[size_t(row)].name));
        StringGrid1->setItem(row, 1, new QTableWidgetItem(grid_[size_t(row)].km));
    }
    filling_ = false;
}

void StationListEditor::cellEdited(int row, int column) {
    if (filling_ || !doc_ || row < 0 || size_t(row) >= grid_.size())
        return;
    if (const auto refusal =
            StoreStationCell(grid_, row + 1, column + 1, StringGrid1->item(row, column)->text())) {
        fillGrid();
        dialogs_->showError(*refusal);
        return;
    }
    int cursorRow = StringGrid1->currentRow() + 1;
    int cursorColumn = StringGrid1->currentColumn() + 1;
    StationCellEdited(*doc_, grid_, row + 1, column + 1, cursorRow, cursorColumn);
    fillGrid();
    StringGrid1->setCurrentCell(cursorRow - 1, cursorColumn - 1);
}

void StationListEditor::rowClicked(int row) {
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
    grafikon::KindBoxes boxes{};
    for (size_t i = 0; i < KindBoxes.size(); ++i)
        boxes[i] = KindBoxes[i]->isChecked();
    boxes = ClickKindBox(boxes, box);
    showBoxes(boxes);
    StoreKindFlags(*doc_, std::max(StringGrid1->currentRow(), 0) + 1, boxes);
}

} // namespace grafikon
