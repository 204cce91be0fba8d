/*
 * Builds the editor's captioned field rows and a four-column route grid, and connects each control
 * to a handler that stores its value into the selected timetable train through the editor
 * functions. Controls are filled from the model inside an EditorFillingScope, and each storing
 * handler returns at once while state_.EditorFilling is set, so shown values are not written back.
 * TrainChosen is the central refresh: it loads the chosen train into every field and the grid,
 * then lets CreationTypeChosen and OnDemandToggled show the fields that depend on them.
 */
#include "simulator/network/RecordCodes.h"
// The page "Editace GVD": the timetable trains with their fields and route grid.

#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/TimetableEditorPage.h"

#include "simulator/app/Ports.h"
#include "simulator/app/SimState.h"
#include "simulator/editor/PathSearch.h"
#include "simulator/editor/TimetableEditor.h"
#include "simulator/windows/EditorContext.h"
#include "simulator/windows/EditorFieldControls.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

namespace {

// One bit of TTrain::RunDays per item of runDays: item i is bit i.
constexpr int RunDayCount = 9;

// Item index is the train's Kind minus one, as TrainChosen and KindChosen convert it.
const QStringList TrainKindItems = {
    QStringLiteral("Os"),        QStringLiteral("Sp"),      QStringLiteral("R"),
    QStringLiteral("Ex"),        QStringLiteral("mez. IC"), QStringLiteral("mez. EC"),
    QStringLiteral("Pn"),        QStringLiteral("Sn"),      QStringLiteral("Rn"),
    QStringLiteral("mez. NEx"),  QStringLiteral("Lv"),      QStringLiteral("Mn"),
    QStringLiteral("Vleč"),      QStringLiteral("Pv"),      QStringLiteral("Služ"),
    QStringLiteral("EN"),        QStringLiteral("Vn"),      QStringLiteral("vnit. IC"),
    QStringLiteral("mez. Ex"),   QStringLiteral("mez R"),   QStringLiteral("mez. Os"),
    QStringLiteral("vnit. NEx"), QStringLiteral("mez.Pn"),  QStringLiteral("mez.Sn"),
    QStringLiteral("mez.Rn"),    QStringLiteral("mez.Lv"),  QStringLiteral("Lv->Os/Sp/mez. NEX"),
};

// An invalid station number yields a reference to a function-static QString, so the returned
// reference never dangles.
const QString& stationName(const SimState& state, int station) {
    static const QString none;
    return state.StationRecords.valid(station) ? state.StationRecords[station].Nazev : none;
}

} // namespace

TimetableEditorPage::TimetableEditorPage(QWidget* parent, EditorContext& context)
    : QWidget(parent), context_(context), state_(context.state) {
    setObjectName(TimetableEditorPageComponents::Page);
    // The controls must exist before ConnectHandlers wires their signals.
    CreateFieldRows();
    CreateRouteGrid();
    ConnectHandlers();
}

void TimetableEditorPage::CreateFieldRows() {
    trainList = NewDropDownList(this, TimetableEditorPageComponents::TrainList);
    RowPlacer train(this, 4);
    train.field(QStringLiteral("Vlak:"), trainList, 110);
    train.caption(QStringLiteral("Poč. stanice:"));
    startStation = AddLabel(this, TimetableEditorPageComponents::StartStation, QString(), train.x(), 7);
    startStation->resize(80, 14);
    pickStartStation = NewButton(this, TimetableEditorPageComponents::PickStartStation, QString());
    pickStartStation->setFlat(true);
    pickStartStation->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The flat, transparent button lies exactly over the start station label, so clicking the name
    // starts PickStartStation; ShowStationNames keeps the two aligned when the label widens.
    pickStartStation->setGeometry(startStation->geometry());
    // 88 is the label's designed 80 pixels plus an 8-pixel gap, the same numbers ShowStationNames
    // uses when it moves the end caption.
    train.skip(88);
    // Kept because ShowStationNames moves this caption to follow the start station's name.
    endStationCaption_ = train.caption(QStringLiteral("Cíl. stanice:"));
    endStation = AddLabel(this, TimetableEditorPageComponents::EndStation, QString(), train.x(), 7);
    endStation->resize(80, 14);

    trainKind = NewDropDownList(this, TimetableEditorPageComponents::TrainKind, TrainKindItems);
    trainNumber = NumberSpin(this, EditorNumber::TrainNumber);
    trainLength = NumberSpin(this, EditorNumber::TrainLength);
    preparationTime = NumberSpin(this, EditorNumber::PreparationTime);
    RowPlacer kind(this, 28);
    kind.field(QStringLiteral("Druh:"), trainKind, 110);
    kind.field(QStringLiteral("Číslo:"), trainNumber, 70);
    kind.field(QStringLiteral("Délka:"), trainLength, 60);
    kind.field(QStringLiteral("Doba př.:"), preparationTime, 50);

    // Listed in enum order, so the item index equals the TCreationType value (cast back in
    // CreationTypeChosen and TimeEntered).
    creationType =
        NewDropDownList(this, TimetableEditorPageComponents::CreationType,
                        {CreationTypeName(TCreationType::Normal), CreationTypeName(TCreationType::Placed),
                         CreationTypeName(TCreationType::Continuing)});
    trainSpeed = NumberSpin(this, EditorNumber::TrainSpeed);
    trainDirection = NumberSpin(this, EditorNumber::TrainDirection);
    RowPlacer creation(this, 52);
    creation.field(QStringLiteral("Typ vytv:"), creationType, 90);
    creation.field(QStringLiteral("Rychlost:"), trainSpeed, 50);
    creation.field(QStringLiteral("Směr:"), trainDirection, 36);

    continuesAs = NewDropDownList(this, TimetableEditorPageComponents::ContinuesAs);
    timeEdit = NewEdit(this, TimetableEditorPageComponents::TimeEdit);
    // Every place optional: the field then reports every exit, and a half-typed time is refused by
    // its conversion rather than passed over in silence.
    timeEdit->setInputMask(QStringLiteral("00:00:00;_"));
    RowPlacer continuation(this, 76);
    continuation.field(QStringLiteral("PokrJVlak:"), continuesAs, 110);
    timeCaption = continuation.field(QStringLiteral("Čas zruš.:"), timeEdit, 64);
    timeCaption->setObjectName(TimetableEditorPageComponents::TimeCaption);

    onDemandBox = NewCheckBox(this, TimetableEditorPageComponents::OnDemandBox, QStringLiteral("pp"));
    probability = NumberSpin(this, EditorNumber::Probability);
    // Starts at 1 until OnDemandToggled loads the train's own probability.
    probability->setValue(1);
    startTrack = NewDropDownList(this, TimetableEditorPageComponents::StartTrack);
    RowPlacer demand(this, 100);
    demand.place(onDemandBox, 40);
    demand.field(QStringLiteral("Pravděp.: 1:"), probability, 56);
    demand.field(QStringLiteral("Poč. kolej:"), startTrack, 70);

    RowPlacer days(this, 126);
    // Nine checkable items, one per RunDayCount bit.
    runDays = AddCheckListBox(this, TimetableEditorPageComponents::RunDays, 0, 0, 240, 34, 6,
                              {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                               QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("N")});
    days.field(QStringLiteral("Jede:"), runDays, 240, 34);
}

void TimetableEditorPage::CreateRouteGrid() {
    AddLabel(this, QString(), QStringLiteral("GVD:"), 400, 27);
    // No rows yet; FillRouteGrid sets the row count for each train.
    routeGrid = new QTableWidget(0, 4, this);
    routeGrid->setObjectName(TimetableEditorPageComponents::RouteGrid);
    routeGrid->setGeometry(432, 24, 225, 145);
    routeGrid->setFont(SmallFont(8));
    routeGrid->horizontalHeader()->setFont(SmallFont(8));
    routeGrid->setShowGrid(true);
    routeGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    routeGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    routeGrid->verticalHeader()->hide();
    routeGrid->horizontalHeader()->setDefaultSectionSize(30);
    routeGrid->horizontalHeader()->setMinimumSectionSize(1);
    routeGrid->verticalHeader()->setMinimumSectionSize(1);
    routeGrid->verticalHeader()->setDefaultSectionSize(12);
    // The grid's first row is its header: grid row r is table row r - 1.
    routeGrid->setItemDelegate(new MaskedCellDelegate(
        routeGrid, [this](int column, int row) { return RouteCellMask(column, row + 1); }));
    // cellChanged also fires when the code writes a cell; ShowRouteRow does that inside a filling
    // scope, so RouteCellEdited ignores those writes.
    connect(routeGrid, &QTableWidget::cellChanged, this, [this](int row, int column) {
        const QTableWidgetItem* cell = routeGrid->item(row, column);
        RouteCellEdited(column, row + 1, cell ? cell->text() : QString());
    });
}

void TimetableEditorPage::ConnectHandlers() {
    // One callback serves every number spin and is told which field changed.
    ConnectNumberSpins(this, [this](EditorNumber field, int value) { NumberChanged(field, value); });
    connect(trainList, &QComboBox::activated, this, &TimetableEditorPage::TrainChosen);
    connect(trainKind, &QComboBox::activated, this, &TimetableEditorPage::KindChosen);
    connect(creationType, &QComboBox::activated, this, &TimetableEditorPage::CreationTypeChosen);
    connect(continuesAs, &QComboBox::activated, this, &TimetableEditorPage::ContinuationChosen);
    connect(startTrack, &QComboBox::activated, this, &TimetableEditorPage::StartTrackChosen);
    connect(timeEdit, &QLineEdit::editingFinished, this, &TimetableEditorPage::TimeEntered);
    connect(pickStartStation, &QPushButton::clicked, this, &TimetableEditorPage::PickStartStation);
    connect(onDemandBox, &QCheckBox::toggled, this, &TimetableEditorPage::OnDemandToggled);
    // itemChanged fires on each check-state change, including those TrainChosen makes, which are
    // ignored while filling.
    connect(runDays, &QListWidget::itemChanged, this, &TimetableEditorPage::RunDaysChanged);
}

void TimetableEditorPage::ShowGridHeadings() {
    routeGrid->setHorizontalHeaderLabels({QStringLiteral("Stanice"), QStringLiteral("Přijezd"),
                                          QStringLiteral("Odjezd"), QStringLiteral("Min.pob.")});
    // Header texts can be wider than the 30-pixel default, so the columns are fitted again.
    FitRouteGridColumns();
}

// Columns of the designed width, widened where their header or a cell needs it: a time or a station
// name cut short cannot be read, and the grid scrolls sideways instead.
void TimetableEditorPage::FitRouteGridColumns() {
    for (int column = 0; column < routeGrid->columnCount(); ++column) {
        // Example: a column whose contents need 22 pixels is set back to 30, while one needing 45
        // stays 45.
        routeGrid->resizeColumnToContents(column);
        routeGrid->setColumnWidth(column, std::max(routeGrid->horizontalHeader()->defaultSectionSize(),
                                                   routeGrid->columnWidth(column)));
    }
}

void TimetableEditorPage::FillLists() {
    // Clearing and refilling the lists would otherwise reach the activated handlers.
    EditorFillingScope filling(state_);
    for (QComboBox* list : {trainList, continuesAs, startTrack})
        list->clear();
    // This leading entry shifts continuesAs by one against trainList: train i is item i here but
    // item i - 1 in trainList, and item 0 means the train does not continue.
    continuesAs->addItem(QStringLiteral("Nepokračuje"));
    for (int i = 1; i <= state_.TimetableTrainCount(); ++i) {
        const QString label = TrainLabel(state_.TimetableTrains[i]);
        trainList->addItem(label);
        continuesAs->addItem(label);
    }
    if (state_.StationRecords.valid(state_.CurrentStation)) {
        const TStation& current = state_.StationRecords[state_.CurrentStation];
        // The current station's tracks are taken as the first TrackSectionCount track sections,
        // capped at the number that exist; item k - 1 is section k.
        for (int k = 1; k <= current.TrackSectionCount && k <= state_.TrackSections.count(); ++k)
            startTrack->addItem(state_.TrackSections[k].Name);
    }
    for (QComboBox* list : {startTrack, trainList})
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void TimetableEditorPage::Chosen() {
    // Clears the station, line and block post selections so only the chosen train's path is marked
    // on the panel.
    state_.SelectedStation = 0;
    state_.SelectedLine = 0;
    state_.SelectedBlockPost = 0;
    state_.SelectedTrain = trainList->currentIndex() + 1;
    MarkEditorTrainPath(state_);
    context_.showStateOnPanel();
}

void TimetableEditorPage::StationPicked() {
    // Undoes the disabling done by PickStartStation once the station has been picked, then reloads
    // the train with its new start.
    setEnabled(true);
    context_.pages->setEnabled(true);
    TrainChosen();
}

void TimetableEditorPage::TrainChosen() {
    if (state_.EditorFilling)
        return;
    {
        // The scope ends before CreationTypeChosen and OnDemandToggled run, because both return at
        // once while filling.
        EditorFillingScope filling(state_);
        state_.SelectedTrain = trainList->currentIndex() + 1;
        // SelectedTrain is stored even when invalid, and the dependent fields are then not
        // refreshed.
        if (!state_.TimetableTrains.valid(state_.SelectedTrain))
            return;
        const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
        trainKind->setCurrentIndex(t.Kind - 1);
        creationType->setCurrentIndex(CodeValue(t.CreationType));
        continuesAs->setCurrentIndex(t.ContinuesAs);
        trainNumber->setValue(t.TrainNumber);
        trainLength->setValue(t.TrainLength);
        trainSpeed->setValue(t.BaseSpeed);
        trainDirection->setValue(t.HeadDir);
        onDemandBox->setChecked(t.RunsOnDemand != 0);
        ShowStationNames(stationName(state_, t.StartStation), stationName(state_, t.EndStation));
        FillRouteGrid();
        // Cleared first so the previous train's marked lines do not remain on the panel.
        state_.TrainPathLines.fill(0);
        MarkEditorTrainPath(state_);
        context_.showStateOnPanel();
        for (int i = 0; i < RunDayCount && i < runDays->count(); ++i)
            runDays->item(i)->setCheckState((t.RunDays >> i) & 1 ? Qt::Checked : Qt::Unchecked);
    }
    CreationTypeChosen();
    OnDemandToggled();
}

// Both names whole: each label as wide as its name (at least as designed), "Cíl. stanice:" and the end
// station's name following the start station's.
void TimetableEditorPage::ShowStationNames(const QString& start, const QString& end) {
    // Example: a start name needing 120 pixels at x = X widens the label to 120 (right edge X +
    // 119), moves the caption to X + 128, and places the end name 3 pixels after the caption's
    // right edge.
    constexpr int DesignedWidth = 80;
    constexpr int Gap = 8;
    constexpr int CaptionGap = 3;
    startStation->setText(start);
    startStation->resize(std::max(DesignedWidth, startStation->sizeHint().width()), startStation->height());
    pickStartStation->setGeometry(startStation->geometry());
    endStationCaption_->move(startStation->geometry().right() + 1 + Gap, endStationCaption_->y());
    endStation->setText(end);
    endStation->move(endStationCaption_->geometry().right() + 1 + CaptionGap, endStation->y());
    endStation->resize(std::max(DesignedWidth, endStation->sizeHint().width()), endStation->height());
}

void TimetableEditorPage::FillRouteGrid() {
    EditorFillingScope filling(state_);
    // Vector element r becomes grid row r + 1, that is table row r.
    const std::vector<RouteRow> rows = RouteWalk(state_, state_.SelectedTrain);
    routeGrid->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        ShowRouteRow(int(r) + 1, RouteRowTexts(state_, rows[r]));
}

void TimetableEditorPage::ShowRouteRow(int row, const QStringList& texts) {
    // Also entered from RouteCellEdited, so the cell writes below must not be taken as user edits.
    EditorFillingScope filling(state_);
    for (int c = 0; c < texts.size(); ++c) {
        QTableWidgetItem* cell = routeGrid->item(row - 1, c);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            routeGrid->setItem(row - 1, c, cell);
        }
        // The station column is made read-only; only times and dwell are edited in the grid.
        if (c == 0)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        cell->setText(texts[c]);
    }
    // Refitted after every row, so a long name or time in any row widens its column.
    FitRouteGridColumns();
}

void TimetableEditorPage::KindChosen() {
    // The label is refreshed only when SetTrainKind reports that the kind changed.
    if (!state_.EditorFilling && SetTrainKind(state_, trainKind->currentIndex() + 1))
        TrainLabelChanged();
}

void TimetableEditorPage::NumberChanged(EditorNumber field, int value) {
    if (state_.EditorFilling)
        return;
    // A refused value is reported, then TrainChosen puts the stored numbers back into every field.
    if (const QString refusal = EditorNumberRefusal(state_, field, value); !refusal.isEmpty()) {
        context_.ports.dialogs.showError(refusal);
        TrainChosen(); // the train's stored numbers again
        return;
    }
    // When the value is not stored, the train's label is left alone.
    if (!StoreEditorNumber(state_, field, value))
        return;
    if (field == EditorNumber::TrainNumber)
        TrainLabelChanged();
}

void TimetableEditorPage::TrainLabelChanged() {
    if (!state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    EditorFillingScope filling(state_);
    const QString label = TrainLabel(state_.TimetableTrains[state_.SelectedTrain]);
    // trainList holds train n at item n - 1, continuesAs at item n; for example train 3 is items 2
    // and 3.
    trainList->setItemText(state_.SelectedTrain - 1, label);
    trainList->setCurrentIndex(state_.SelectedTrain - 1);
    // The chosen continuation is restored after the item's text is replaced.
    const int kept = continuesAs->currentIndex();
    continuesAs->setItemText(state_.SelectedTrain, label);
    continuesAs->setCurrentIndex(kept);
}

void TimetableEditorPage::CreationTypeChosen() {
    if (state_.EditorFilling || !state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    const auto type = TCreationType(creationType->currentIndex());
    const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
    {
        // Showing a field must not store it back (the preparation time would be rounded to minutes).
        EditorFillingScope filling(state_);
        timeCaption->setText(type == TCreationType::Placed ? QStringLiteral("Čas vytv:")
                                                           : QStringLiteral("Čas zruš.:"));
        ShowWithCaption(preparationTime, type == TCreationType::Continuing);
        ShowWithCaption(startTrack, type == TCreationType::Placed);
        if (type == TCreationType::Placed)
            startTrack->setCurrentIndex(t.HeadSection - 1);
        // PrepTime is in days, so times 1440 gives minutes; the 0.0001 added before rounding lifts
        // a product that floating error leaves just below a half to the higher minute.
        if (type == TCreationType::Continuing)
            preparationTime->setValue(int(std::lround(t.PrepTime * 1440 + 0.0001)));
        timeEdit->setText(TimeToEditText(TrainEditorTime(t, type)));
    }
    // Stored after the scope closes, so the type change is not skipped as filling.
    SetTrainCreationType(state_, type);
}

void TimetableEditorPage::ContinuationChosen() {
    // The index is the number of the train that continues, with 0 for no continuation.
    if (!state_.EditorFilling)
        SetTrainContinuation(state_, continuesAs->currentIndex());
}

void TimetableEditorPage::StartTrackChosen() {
    if (!state_.EditorFilling)
        SetTrainStartTrack(state_, startTrack->currentIndex() + 1);
}

void TimetableEditorPage::OnDemandToggled() {
    if (state_.EditorFilling || !state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    // The scope keeps the probability spin's setValue from reaching NumberChanged; the on-demand
    // flag itself is stored by the direct call.
    EditorFillingScope filling(state_);
    const bool onDemand = onDemandBox->isChecked();
    SetTrainOnDemand(state_, onDemand);
    if (onDemand)
        probability->setValue(state_.TimetableTrains[state_.SelectedTrain].Probability);
    ShowWithCaption(probability, onDemand);
}

void TimetableEditorPage::RunDaysChanged() {
    if (state_.EditorFilling)
        return;
    int days = 0;
    // Example: items 1, 2 and 3 checked give 7, and item "X" alone (index 7) gives 128.
    for (int i = 0; i < RunDayCount && i < runDays->count(); ++i)
        if (runDays->item(i)->checkState() == Qt::Checked)
            days |= 1 << i;
    SetTrainRunDays(state_, days);
}

void TimetableEditorPage::PickStartStation() {
    if (!state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    // The flag asks for a station to be picked on the panel; until StationPicked runs, this page
    // and the page set stay disabled.
    state_.PickStationForPath = 1;
    setEnabled(false);
    context_.pages->setEnabled(false);
}

void TimetableEditorPage::TimeEntered() {
    // refusingText stops a second editingFinished from reporting again while the error dialog and
    // the refocusing move focus.
    if (state_.EditorFilling || context_.refusingText)
        return;
    const auto type = TCreationType(creationType->currentIndex());
    // displayText keeps the mask's blank characters, so SetTrainEditorTime sees unfilled places
    // and can refuse them.
    if (SetTrainEditorTime(state_, type, timeEdit->displayText()))
        return;
    context_.refusingText = true;
    context_.ports.dialogs.showError(QStringLiteral("Chybný čas"));
    context_.pages->setCurrentWidget(this);
    // On refusal the stored time is written back, and focus returns to the field for another try.
    if (state_.TimetableTrains.valid(state_.SelectedTrain)) {
        EditorFillingScope filling(state_);
        timeEdit->setText(
            TimeToEditText(TrainEditorTime(state_.TimetableTrains[state_.SelectedTrain], type)));
    }
    timeEdit->setFocus();
    context_.refusingText = false;
}

QString TimetableEditorPage::RouteCellMask(int col, int) {
    // Every digit optional, as the stored times are shown.
    return col == 1 || col == 2 ? QStringLiteral("00:00:00;_") : QString();
}

void TimetableEditorPage::RouteCellEdited(int col, int row, const QString& value) {
    if (state_.EditorFilling)
        return;
    // Whether the edit is refused or stored, the row is then rewritten from the stored train, so a
    // refused value is replaced by the kept one.
    const GridEdit result = ApplyRouteGridEdit(state_, col, row, value);
    if (result == GridEdit::TimePastTheDay)
        context_.ports.dialogs.showError(QStringLiteral("Chybný čas"));
    else if (result == GridEdit::DwellPastTheDay)
        context_.ports.dialogs.showError(QStringLiteral("Chybná doba pobytu"));
    const std::vector<RouteRow> rows = RouteWalk(state_, state_.SelectedTrain);
    if (row >= 1 && row <= int(rows.size()))
        ShowRouteRow(row, RouteRowTexts(state_, rows[std::size_t(row - 1)]));
    // The cursor moves only when it still sits on the edited cell.
    if (routeGrid->currentRow() != row - 1 || routeGrid->currentColumn() != col)
        return;
    // Arrival moves to departure in the same row; departure or dwell moves to the next row's
    // arrival, or stays on the last row. For example, in 5 rows, leaving row 3's departure goes to
    // row 4's arrival.
    if (col == 1)
        routeGrid->setCurrentCell(row - 1, 2);
    else if (col == 2 || col == 3)
        routeGrid->setCurrentCell(row < routeGrid->rowCount() ? row : row - 1, 1);
}
