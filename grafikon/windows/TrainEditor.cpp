#include "grafikon/windows/TrainEditor.h"

#include "grafikon/model/TrainEditing.h"
#include "grafikon/windows/KilometreDialog.h"
#include "grafikon/windows/TimeCellDelegate.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace grafikon {

namespace {

// The number column's designed width, kept as the least it gets.
constexpr int NumberColumnWidth = 65;

QRadioButton* Radio(QGroupBox* group, const QString& text) {
    auto* button = new QRadioButton(text, group);
    group->layout()->addWidget(button);
    return button;
}

QGroupBox* Group(QWidget* parent, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    group->setLayout(new QVBoxLayout);
    return group;
}

} // namespace

TrainEditor::TrainEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Seznam vlaků"));
    buildControls();
}

void TrainEditor::buildControls() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vlak:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Pravidelný odjezd:"), this), 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Seznam stanic:"), this), 0, 2);
    StringGrid1 = new QTableWidget(1, 1, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Číslo vlaku")});
    StringGrid1->setColumnWidth(0, NumberColumnWidth);
    StringGrid1->setWordWrap(false);
    layout->addWidget(StringGrid1, 1, 0, 4, 1);
    StringGrid2 = new QTableWidget(1, 2, this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("Stanice"), QStringLiteral("Čas odj.")});
    StringGrid2->setColumnWidth(0, 167);
    StringGrid2->setColumnWidth(1, 50);
    StringGrid2->setItemDelegateForColumn(1, new TimeCellDelegate(StringGrid2));
    StringGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* remove = new QAction(QStringLiteral("Odstranit položku"), StringGrid2);
    remove->setObjectName(QStringLiteral("Odstranitpoloku1"));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    remove->setShortcutContext(Qt::WidgetShortcut);
    StringGrid2->addAction(remove);
    layout->addWidget(StringGrid2, 1, 1, 4, 1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->installEventFilter(this);
    layout->addWidget(ListBox1, 1, 2);
    QGroupBox* where = Group(this, QStringLiteral("Vložit stanici"));
    NaKonec = Radio(where, QStringLiteral("Na konec"));
    NaPozici = Radio(where, QStringLiteral("Na pozici kurzoru"));
    layout->addWidget(where, 2, 2);
    QGroupBox* which = Group(this, QStringLiteral("Vkládání"));
    Vsechno = Radio(which, QStringLiteral("Všechno"));
    Dopravny = Radio(which, QStringLiteral("Dopravny a odbočky"));
    Vsechno->setChecked(true);
    layout->addWidget(which, 3, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("&Rušící"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Podle potřeby"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Vložit kilometr"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Zrušit"), this);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, BitBtn3, BitBtn1, BitBtn2})
        buttons->addWidget(w);
    layout->addLayout(buttons, 5, 0, 1, 3);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, &TrainEditor::insertKilometre);
    connect(remove, &QAction::triggered, this, &TrainEditor::deleteRouteItem);
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (TGraphTrain* train = current())
            train->Cancelling = on ? 1 : 0;
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) {
        if (TGraphTrain* train = current())
            train->OnDemand = on ? 1 : 0;
    });
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int) { trainEdited(row); });
    // The current train is the highlighted row's, however the highlight moves: a click, the keys or
    // the program after an edit.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!filling_)
            followHighlight(row);
    });
    connect(StringGrid2, &QTableWidget::cellChanged, this, &TrainEditor::timeEdited);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { InsertStationStop(); });
}

void TrainEditor::followHighlight(int row) {
    if (!doc_)
        return;
    current_ = row >= 0 && row < int(doc_->Trains.size()) ? row : -1;
    ShowTrainStops();
}

TGraphTrain* TrainEditor::current() {
    if (!doc_ || current_ < 0 || current_ >= int(doc_->Trains.size()))
        return nullptr;
    return &doc_->Trains[size_t(current_)];
}

bool TrainEditor::EditTrains(DiagramDocument& doc, EditorPorts& ports, KilometreDialog* kilometres,
                             const LabelMetrics& metrics) {
    if (doc.NoDocument) {
        ports.dialogs.showInformation(NoStationsText);
        return false;
    }
    doc_ = &doc;
    dialogs_ = &ports.dialogs;
    kilometres_ = kilometres;
    items_ = StationListItems(doc);
    ListBox1->clear();
    for (const QString& item : items_) {
        auto* row = new QListWidgetItem(item.mid(1), ListBox1);
        QFont font = row->font();
        font.setBold(item.startsWith(u'+'));
        row->setFont(font);
    }
    trainTexts_.clear();
    for (const TGraphTrain& train : doc.Trains)
        trainTexts_.append(train.Number);
    trainTexts_.append(QString());
    fillTrainGrid();
    StringGrid1->setCurrentCell(std::max(int(doc.Trains.size()) - 1, 0), 0);
    NaKonec->setChecked(true);
    followHighlight(StringGrid1->currentRow());
    StringGrid1->setFocus();
    exec();
    FinishEditTrains(doc, ports.dialogs, metrics);
    doc_ = nullptr;
    return true;
}

void TrainEditor::fillTrainGrid() {
    filling_ = true;
    StringGrid1->setRowCount(int(trainTexts_.size()));
    for (int row = 0; row < trainTexts_.size(); ++row) {
        StringGrid1->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
        StringGrid1->setItem(row, 0, new QTableWidgetItem(trainTexts_[row]));
    }
    fitNumberColumn();
    filling_ = false;
}

void TrainEditor::fitNumberColumn() {
    // The header and every number on one line: the designed width cuts the header of this font and
    // would wrap a long number.
    const QFontMetrics metrics(StringGrid1->font());
    int widest = 0;
    for (const QString& text : trainTexts_)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const int textMargins =
        2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1);
    const int gridLine = 1;
    const int width = std::max({NumberColumnWidth, StringGrid1->horizontalHeader()->sectionSizeHint(0),
                                widest + textMargins + gridLine});
    StringGrid1->setColumnWidth(0, width);
    StringGrid1->setMinimumWidth(2 * StringGrid1->frameWidth() +
                                 StringGrid1->verticalHeader()->sizeHint().width() + width +
                                 StringGrid1->verticalScrollBar()->sizeHint().width());
}

void TrainEditor::trainEdited(int row) {
    if (filling_ || !doc_)
        return;
    trainTexts_[row] = StringGrid1->item(row, 0)->text();
    int cursor = StringGrid1->currentRow() + 1;
    // Typing goes into the cell's editor, a child of the grid: the grid has the focus while it holds it.
    const QWidget* focus = QApplication::focusWidget();
    const bool gridHasFocus = focus && (focus == StringGrid1 || StringGrid1->isAncestorOf(focus));
    TrainNumberEdited(*doc_, trainTexts_, row + 1, cursor, gridHasFocus, current_);
    fillTrainGrid();
    StringGrid1->setCurrentCell(cursor - 1, 0);
    followHighlight(StringGrid1->currentRow());
}

void TrainEditor::ShowTrainStops() {
    if (!doc_)
        return;
    // Let go also when the rows' making throws, or the grid would ignore every later edit.
    const QScopedValueRollback<bool> filling(filling_, true);
    TGraphTrain* train = current();
    const auto rows = RouteRows(*doc_, train);
    StringGrid2->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        StringGrid2->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
        auto* point = new QTableWidgetItem(rows[size_t(r)].point);
        point->setFlags(point->flags() & ~Qt::ItemIsEditable);
        StringGrid2->setItem(r, 0, point);
        StringGrid2->setItem(r, 1, new QTableWidgetItem(rows[size_t(r)].time));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{StringGrid2, ListBox1, BitBtn3})
        w->setEnabled(train != nullptr);
    if (train) {
        CheckBox1->setChecked(train->Cancelling != 0);
        CheckBox2->setChecked(train->OnDemand != 0);
    }
}

void TrainEditor::timeEdited(int row, int column) {
    TGraphTrain* train = current();
    if (filling_ || !train || column != 1)
        return;
    if (const auto error = SetRouteTime(*train, row + 1, StringGrid2->item(row, 1)->text()))
        dialogs_->showError(*error);
    ContentChanged(*doc_);
    const int cursor = StringGrid2->currentRow();
    ShowTrainStops();
    if (cursor == row && row + 1 < StringGrid2->rowCount())
        StringGrid2->setCurrentCell(row + 1, 1);
}

void TrainEditor::InsertStationStop() {
    TGraphTrain* train = current();
    const int station = ListBox1->currentRow();
    if (!train || station < 0)
        return;
    const InsertMode mode = NaPozici->isChecked() ? InsertMode::AtCursor : InsertMode::AtEnd;
    const int row = InsertRoutePoint(*train, station + 1, mode, std::max(StringGrid2->currentRow(), 0) + 1);
    ContentChanged(*doc_);
    ShowTrainStops();
    StringGrid2->setCurrentCell(row - 1, 1);
}

void TrainEditor::insertKilometre() {
    TGraphTrain* train = current();
    if (!train || !kilometres_ || !kilometres_->ask())
        return;
    const int row = InsertRoutePoint(*train, kilometres_->value() - BareKmOffset, InsertMode::AtEnd, 1);
    ContentChanged(*doc_);
    ShowTrainStops();
    StringGrid2->setCurrentCell(row - 1, 1);
}

void TrainEditor::deleteRouteItem() {
    TGraphTrain* train = current();
    if (!train)
        return;
    DeleteRouteRow(*train, std::max(StringGrid2->currentRow(), 0) + 1);
    ContentChanged(*doc_);
    ShowTrainStops();
}

bool TrainEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            InsertStationStop();
            return true;
        }
        if (Dopravny->isChecked() && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            const bool down = key->key() == Qt::Key_Down;
            const int from = ListBox1->currentRow();
            ListBox1->setCurrentRow(NextTrafficPoint(items_, from, from + (down ? 1 : -1), down));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace grafikon
