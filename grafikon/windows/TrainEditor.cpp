/*
 * The dialog that edits a document's trains. The constructor builds the grids, list and buttons
 * once, and each EditTrains call fills them from a document, runs the dialog modally and then
 * finishes the labels. The number grid shows trainTexts_, with one blank row at the end for a new
 * train. The highlighted row picks current_, and ShowTrainStops rebuilds the route grid from
 * RouteRows for that train. Every edit calls a model function on doc_ at once and then refills the
 * grids. filling_ is raised during each refill so that the cellChanged and currentCellChanged
 * signals the refill raises are ignored.
 */
#include "grafikon/windows/TrainEditor.h"

#include "grafikon/model/TrainEditing.h"
#include "grafikon/windows/ComponentsByMeaning.h"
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

// The columns' designed widths, kept as the least they get.
constexpr int NumberColumnWidth = 65;
constexpr int PointColumnWidth = 167;
constexpr int TimeColumnWidth = 50;

// Adds the button to the group's layout, so the group must already have one; Group gives it a
// QVBoxLayout.
QRadioButton* Radio(QGroupBox* group, const QString& text) {
    auto* button = new QRadioButton(text, group);
    group->layout()->addWidget(button);
    return button;
}

// A titled box with a vertical layout, ready for Radio to add buttons to.
QGroupBox* Group(QWidget* parent, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    group->setLayout(new QVBoxLayout);
    return group;
}

} // namespace

// Only builds the controls; doc_ stays null until EditTrains, so every handler that checks doc_ or
// current() does nothing before then.
TrainEditor::TrainEditor(QWidget* parent) : QDialog(parent) {
    design::Name(this, design::trains::Window);
    setWindowTitle(QStringLiteral("Seznam vlaků"));
    buildControls();
}

void TrainEditor::buildControls() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Vlak:"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Pravidelný odjezd:"), this), 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Seznam stanic:"), this), 0, 2);
    // Starts with one cell; fillTrainGrid sets the real row count from trainTexts_.
    TrainGrid = new QTableWidget(1, 1, this);
    design::Name(TrainGrid, design::trains::TrainGrid);
    TrainGrid->setHorizontalHeaderLabels({QStringLiteral("Číslo vlaku")});
    TrainGrid->setColumnWidth(0, NumberColumnWidth);
    TrainGrid->setWordWrap(false);
    TrainGrid->setItemDelegate(new GridCellDelegate(TrainGrid));
    layout->addWidget(TrainGrid, 1, 0, 4, 1);
    RouteGrid = new QTableWidget(1, 2, this);
    design::Name(RouteGrid, design::trains::RouteGrid);
    RouteGrid->setHorizontalHeaderLabels({QStringLiteral("Stanice"), QStringLiteral("Čas odj.")});
    RouteGrid->setColumnWidth(0, PointColumnWidth);
    RouteGrid->setColumnWidth(1, TimeColumnWidth);
    // Only the time column gets the time editor; ShowTrainStops makes the point cells read-only
    // item by item.
    RouteGrid->setItemDelegateForColumn(1, new TimeCellDelegate(RouteGrid));
    RouteGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* remove = new QAction(QStringLiteral("Odstranit položku"), RouteGrid);
    design::Name(remove, design::trains::DeleteRouteItemCommand);
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Ctrl+Del deletes only while the route grid itself has the focus, so the key does not reach
    // the route from the other controls.
    remove->setShortcutContext(Qt::WidgetShortcut);
    RouteGrid->addAction(remove);
    layout->addWidget(RouteGrid, 1, 1, 4, 1);
    StationList = new QListWidget(this);
    design::Name(StationList, design::trains::StationList);
    // Lets eventFilter take Enter, Up and Down before the list handles them.
    StationList->installEventFilter(this);
    layout->addWidget(StationList, 1, 2);
    QGroupBox* where = Group(this, QStringLiteral("Vložit stanici"));
    NaKonec = Radio(where, QStringLiteral("Na konec"));
    NaPozici = Radio(where, QStringLiteral("Na pozici kurzoru"));
    layout->addWidget(where, 2, 2);
    QGroupBox* which = Group(this, QStringLiteral("Vkládání"));
    Vsechno = Radio(which, QStringLiteral("Všechno"));
    Dopravny = Radio(which, QStringLiteral("Dopravny a odbočky"));
    Vsechno->setChecked(true);
    layout->addWidget(which, 3, 2);
    CancellingBox = new QCheckBox(QStringLiteral("&Rušící"), this);
    OnDemandBox = new QCheckBox(QStringLiteral("Podle potřeby"), this);
    InsertKilometreButton = new QPushButton(QStringLiteral("&Vložit kilometr"), this);
    OkButton = new QPushButton(QStringLiteral("&OK"), this);
    CancelButton = new QPushButton(QStringLiteral("&Zrušit"), this);
    design::Name(CancellingBox, design::trains::CancellingBox);
    design::Name(OnDemandBox, design::trains::OnDemandBox);
    design::Name(InsertKilometreButton, design::trains::InsertKilometreButton);
    design::Name(OkButton, design::trains::OkButton);
    design::Name(CancelButton, design::trains::CancelButton);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CancellingBox, OnDemandBox, InsertKilometreButton,
                                                      OkButton, CancelButton})
        buttons->addWidget(w);
    layout->addLayout(buttons, 5, 0, 1, 3);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(InsertKilometreButton, &QPushButton::clicked, this, &TrainEditor::insertKilometre);
    connect(remove, &QAction::triggered, this, &TrainEditor::deleteRouteItem);
    // The flags choose the path's pen.
    connect(CancellingBox, &QCheckBox::clicked, this, [this](bool on) {
        // current() is null on the blank row or without a document, where current_ names no train,
        // so the click changes nothing.
        if (current())
            SetCancelling(*doc_, size_t(current_), on);
    });
    connect(OnDemandBox, &QCheckBox::clicked, this, [this](bool on) {
        if (current())
            SetOnDemand(*doc_, size_t(current_), on);
    });
    // trainEdited ignores the cellChanged signals that fillTrainGrid raises, through filling_.
    connect(TrainGrid, &QTableWidget::cellChanged, this, [this](int row, int) { trainEdited(row); });
    // The current train is the highlighted row's, however the highlight moves: a click, the keys or
    // the program after an edit.
    connect(TrainGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!filling_)
            followHighlight(row);
    });
    connect(RouteGrid, &QTableWidget::cellChanged, this, &TrainEditor::timeEdited);
    connect(StationList, &QListWidget::itemDoubleClicked, this, [this] { InsertStationStop(); });
}

// A row outside the trains, such as the blank last row or -1, sets current_ to -1. The route grid
// then shows no train and its controls are disabled. For example, with 3 trains, rows 0 to 2 pick
// a train and row 3 picks none.
void TrainEditor::followHighlight(int row) {
    if (!doc_)
        return;
    current_ = row >= 0 && row < int(doc_->Trains().size()) ? row : -1;
    ShowTrainStops();
}

// The pointer points into Trains(), so it is read again after every model call rather than kept.
const TGraphTrain* TrainEditor::current() const {
    if (!doc_ || current_ < 0 || current_ >= int(doc_->Trains().size()))
        return nullptr;
    return &doc_->Trains()[size_t(current_)];
}

bool TrainEditor::EditTrains(DiagramDocument& doc, EditorPorts& ports, KilometreDialog* kilometres,
                             const LabelMetrics& metrics) {
    if (doc.NoDocument()) {
        ports.dialogs.showInformation(NoStationsText);
        return false;
    }
    doc_ = &doc;
    dialogs_ = &ports.dialogs;
    kilometres_ = kilometres;
    // Each item's first character is a marker ('+' shows the station bold) and the rest is the
    // shown name. items_ keeps the marker for NextTrafficPoint and the width fitting.
    items_ = StationListItems(doc);
    StationList->clear();
    for (const QString& item : items_) {
        auto* row = new QListWidgetItem(item.mid(1), StationList);
        QFont font = row->font();
        font.setBold(item.startsWith(u'+'));
        row->setFont(font);
    }
    trainTexts_.clear();
    for (const TGraphTrain& train : doc.Trains())
        trainTexts_.append(train.Number);
    // The blank row where a new train's number is typed.
    trainTexts_.append(QString());
    fillTrainGrid();
    // Highlights the last train, or row 0 (the blank row) when there are no trains. With 5 trains
    // it highlights row 4.
    TrainGrid->setCurrentCell(std::max(int(doc.Trains().size()) - 1, 0), 0);
    NaKonec->setChecked(true);
    // setCurrentCell signals only when the cell moves, so the route is also shown when the
    // highlight was already there.
    followHighlight(TrainGrid->currentRow());
    TrainGrid->setFocus();
    exec();
    // A number or a time committed as the dialog closed reaches its train before the labels are made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    FinishEditTrains(doc, ports.dialogs, metrics);
    // Later signals from the hidden dialog then find no document and do nothing.
    doc_ = nullptr;
    return true;
}

void TrainEditor::fillTrainGrid() {
    // Keeps trainEdited and the highlight handler out while the items are replaced.
    filling_ = true;
    TrainGrid->setRowCount(int(trainTexts_.size()));
    for (int row = 0; row < trainTexts_.size(); ++row) {
        TrainGrid->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
        TrainGrid->setItem(row, 0, new QTableWidgetItem(trainTexts_[row]));
    }
    fitNumberColumn();
    filling_ = false;
}

void TrainEditor::fitNumberColumn() {
    // The header and every number on one line: the designed width cuts the header of this font and
    // would wrap a long number.
    const QFontMetrics metrics(TrainGrid->font());
    int widest = 0;
    for (const QString& text : trainTexts_)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The focus frame margin plus one pixel, on each side of the text.
    const int textMargins =
        2 * (TrainGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TrainGrid) + 1);
    const int gridLine = 1;
    const int width = std::max({NumberColumnWidth, TrainGrid->horizontalHeader()->sectionSizeHint(0),
                                widest + textMargins + gridLine});
    TrainGrid->setColumnWidth(0, width);
    // Frame on both sides, the row header, the column and the vertical scroll bar, so the number
    // column fits without horizontal scrolling.
    TrainGrid->setMinimumWidth(2 * TrainGrid->frameWidth() + TrainGrid->verticalHeader()->sizeHint().width() +
                               width + TrainGrid->verticalScrollBar()->sizeHint().width());
}

void TrainEditor::fitRouteColumns() {
    // Both columns whole: their headers, which the designed widths cut in this font, a time, and every
    // point the route may show (each station's name and any kilometre); the grid as wide as its columns,
    // so that it needs no horizontal scroll bar.
    const QFontMetrics metrics(RouteGrid->font());
    const int textMargins =
        2 * (RouteGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, RouteGrid) + 1);
    const int gridLine = 1;
    // The sample kilometre text sets the least point width before the station names are measured.
    int widestPoint = metrics.horizontalAdvance(QStringLiteral("Km: -999"));
    for (const QString& item : items_)
        widestPoint = std::max(widestPoint, metrics.horizontalAdvance(item.mid(1)));
    const QHeaderView* header = RouteGrid->horizontalHeader();
    const int point =
        std::max({PointColumnWidth, header->sectionSizeHint(0), widestPoint + textMargins + gridLine});
    const int time = std::max({TimeColumnWidth, header->sectionSizeHint(1),
                               metrics.horizontalAdvance(QStringLiteral("00:00")) + textMargins + gridLine});
    RouteGrid->setColumnWidth(0, point);
    RouteGrid->setColumnWidth(1, time);
    RouteGrid->setMinimumWidth(2 * RouteGrid->frameWidth() + RouteGrid->verticalHeader()->sizeHint().width() +
                               point + time + RouteGrid->verticalScrollBar()->sizeHint().width());
}

void TrainEditor::trainEdited(int row) {
    if (filling_ || !doc_)
        return;
    // Stores the typed text first, so TrainNumberEdited sees the edited list with the row given
    // 1-based.
    trainTexts_[row] = TrainGrid->item(row, 0)->text();
    // 1-based, and read again after TrainNumberEdited to place the highlight.
    int cursor = TrainGrid->currentRow() + 1;
    // Typing goes into the cell's editor, a child of the grid: the grid has the focus while it holds it.
    const QWidget* focus = QApplication::focusWidget();
    const bool gridHasFocus = focus && (focus == TrainGrid || TrainGrid->isAncestorOf(focus));
    const auto refusal = TrainNumberEdited(*doc_, trainTexts_, row + 1, cursor, gridHasFocus, current_);
    // Refills before the error box, so the grid shows the texts the model kept while the box is
    // open.
    fillTrainGrid();
    if (refusal)
        dialogs_->showError(*refusal);
    TrainGrid->setCurrentCell(cursor - 1, 0);
    // The model may have added or removed trains, so current_ is worked out again from the new
    // highlight.
    followHighlight(TrainGrid->currentRow());
}

void TrainEditor::ShowTrainStops() {
    if (!doc_)
        return;
    // Let go also when the rows' making throws, or the grid would ignore every later edit.
    const QScopedValueRollback<bool> filling(filling_, true);
    const TGraphTrain* train = current();
    const auto rows = RouteRows(*doc_, train);
    RouteGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        RouteGrid->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
        auto* point = new QTableWidgetItem(rows[size_t(r)].point);
        // Only the time column can be typed into; points change by insertion and deletion.
        point->setFlags(point->flags() & ~Qt::ItemIsEditable);
        RouteGrid->setItem(r, 0, point);
        RouteGrid->setItem(r, 1, new QTableWidgetItem(rows[size_t(r)].time));
    }
    fitRouteColumns();
    for (QWidget* w : std::initializer_list<QWidget*>{RouteGrid, StationList, InsertKilometreButton})
        w->setEnabled(train != nullptr);
    if (train) {
        CancellingBox->setChecked(train->Cancelling != 0);
        OnDemandBox->setChecked(train->OnDemand != 0);
    }
}

void TrainEditor::timeEdited(int row, int column) {
    // Edits of the read-only point column and refill signals end here.
    if (filling_ || !current() || column != 1)
        return;
    if (const auto error = SetRouteTime(*doc_, size_t(current_), row + 1, RouteGrid->item(row, 1)->text()))
        dialogs_->showError(*error);
    // Read before ShowTrainStops rebuilds the rows.
    const int cursor = RouteGrid->currentRow();
    ShowTrainStops();
    // Moves down only when the edited row was the highlighted one and another row follows. For
    // example, after an edit in row 2 of 5 the time in row 3 is highlighted, so times can be typed
    // one after another.
    if (cursor == row && row + 1 < RouteGrid->rowCount())
        RouteGrid->setCurrentCell(row + 1, 1);
}

void TrainEditor::InsertStationStop() {
    const int station = StationList->currentRow();
    if (!current() || station < 0)
        return;
    const InsertMode mode = NaPozici->isChecked() ? InsertMode::AtCursor : InsertMode::AtEnd;
    // The station and the position are 1-based. Without a highlighted route row, position 1 is
    // used; NaPozici picks insertion at that position, and otherwise the point goes at the end.
    const int row = InsertRoutePoint(*doc_, size_t(current_), station + 1, mode,
                                     std::max(RouteGrid->currentRow(), 0) + 1);
    ShowTrainStops();
    // Highlights the time of the inserted point, whose 1-based row the model returns.
    RouteGrid->setCurrentCell(row - 1, 1);
}

void TrainEditor::insertKilometre() {
    // Nothing is inserted when there is no train or kilometre dialog, or when the dialog is not
    // confirmed.
    if (!current() || !kilometres_ || !kilometres_->ask())
        return;
    const int row =
        InsertRoutePoint(*doc_, size_t(current_), kilometres_->value() - BareKmOffset, InsertMode::AtEnd, 1);
    ShowTrainStops();
    RouteGrid->setCurrentCell(row - 1, 1);
}

void TrainEditor::deleteRouteItem() {
    if (!current())
        return;
    // Deletes the highlighted row, or the first row when none is highlighted.
    DeleteRouteRow(*doc_, size_t(current_), std::max(RouteGrid->currentRow(), 0) + 1);
    ShowTrainStops();
}

bool TrainEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StationList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            InsertStationStop();
            // Consumed, so the list does not also act on Enter.
            return true;
        }
        if (Dopravny->isChecked() && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            const bool down = key->key() == Qt::Key_Down;
            const int from = StationList->currentRow();
            // Moves one step from the current row in the key's direction and lets NextTrafficPoint
            // choose the row. With "Všechno", the key falls through to the list's own handling.
            StationList->setCurrentRow(NextTrafficPoint(items_, from, from + (down ? 1 : -1), down));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace grafikon
