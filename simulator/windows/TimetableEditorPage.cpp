#include "simulator/network/RecordCodes.h"
// The page "Editace GVD": the timetable trains with their fields and route grid.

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

constexpr int RunDayCount = 9;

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

const QString& stationName(const SimState& state, int station) {
    static const QString none;
    return state.StationRecords.valid(station) ? state.StationRecords[station].Nazev : none;
}

} // namespace

TimetableEditorPage::TimetableEditorPage(QWidget* parent, EditorContext& context)
    : QWidget(parent), context_(context), state_(context.state) {
    setObjectName(QStringLiteral("TabSheet5"));
    CreateFieldRows();
    CreateRouteGrid();
    ConnectHandlers();
}

void TimetableEditorPage::CreateFieldRows() {
    ComboBox6 = NewDropDownList(this, QStringLiteral("ComboBox6"));
    RowPlacer train(this, 4);
    train.field(QStringLiteral("Vlak:"), ComboBox6, 110);
    train.caption(QStringLiteral("Poč. stanice:"));
    Label37 = AddLabel(this, QStringLiteral("Label37"), QString(), train.x(), 7);
    Label37->resize(80, 14);
    TransparentButton1 = NewButton(this, QStringLiteral("TransparentButton1"), QString());
    TransparentButton1->setFlat(true);
    TransparentButton1->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    TransparentButton1->setGeometry(Label37->geometry());
    train.skip(88);
    train.caption(QStringLiteral("Cíl. stanice:"));
    Label39 = AddLabel(this, QStringLiteral("Label39"), QString(), train.x(), 7);
    Label39->resize(80, 14);

    ComboBox7 = NewDropDownList(this, QStringLiteral("ComboBox7"), TrainKindItems);
    SpinEdit18 = NumberSpin(this, EditorNumber::TrainNumber);
    SpinEdit17 = NumberSpin(this, EditorNumber::TrainLength);
    SpinEdit21 = NumberSpin(this, EditorNumber::PreparationTime);
    RowPlacer kind(this, 28);
    kind.field(QStringLiteral("Druh:"), ComboBox7, 110);
    kind.field(QStringLiteral("Číslo:"), SpinEdit18, 70);
    kind.field(QStringLiteral("Délka:"), SpinEdit17, 60);
    kind.field(QStringLiteral("Doba př.:"), SpinEdit21, 50);

    ComboBox8 =
        NewDropDownList(this, QStringLiteral("ComboBox8"),
                        {CreationTypeName(TCreationType::Normal), CreationTypeName(TCreationType::Placed),
                         CreationTypeName(TCreationType::Continuing)});
    SpinEdit19 = NumberSpin(this, EditorNumber::TrainSpeed);
    SpinEdit20 = NumberSpin(this, EditorNumber::TrainDirection);
    RowPlacer creation(this, 52);
    creation.field(QStringLiteral("Typ vytv:"), ComboBox8, 90);
    creation.field(QStringLiteral("Rychlost:"), SpinEdit19, 50);
    creation.field(QStringLiteral("Směr:"), SpinEdit20, 36);

    ComboBox9 = NewDropDownList(this, QStringLiteral("ComboBox9"));
    MaskEdit1 = NewEdit(this, QStringLiteral("MaskEdit1"));
    // Every place optional: the field then reports every exit, and a half-typed time is refused by
    // its conversion rather than passed over in silence.
    MaskEdit1->setInputMask(QStringLiteral("00:00:00;_"));
    RowPlacer continuation(this, 76);
    continuation.field(QStringLiteral("PokrJVlak:"), ComboBox9, 110);
    Label46 = continuation.field(QStringLiteral("Čas zruš.:"), MaskEdit1, 64);
    Label46->setObjectName(QStringLiteral("Label46"));

    CheckBox7 = NewCheckBox(this, QStringLiteral("CheckBox7"), QStringLiteral("pp"));
    SpinEdit22 = NumberSpin(this, EditorNumber::Probability);
    SpinEdit22->setValue(1);
    ComboBox10 = NewDropDownList(this, QStringLiteral("ComboBox10"));
    RowPlacer demand(this, 100);
    demand.place(CheckBox7, 40);
    demand.field(QStringLiteral("Pravděp.: 1:"), SpinEdit22, 56);
    demand.field(QStringLiteral("Poč. kolej:"), ComboBox10, 70);

    RowPlacer days(this, 126);
    CheckListBox2 = AddCheckListBox(this, QStringLiteral("CheckListBox2"), 0, 0, 240, 34, 6,
                                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                     QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("N")});
    days.field(QStringLiteral("Jede:"), CheckListBox2, 240, 34);
}

void TimetableEditorPage::CreateRouteGrid() {
    AddLabel(this, QString(), QStringLiteral("GVD:"), 400, 27);
    StringGrid1 = new QTableWidget(0, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(432, 24, 225, 145);
    StringGrid1->setFont(SmallFont(8));
    StringGrid1->horizontalHeader()->setFont(SmallFont(8));
    StringGrid1->setShowGrid(true);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(30);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setMinimumSectionSize(1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(12);
    // The grid's first row is its header: grid row r is table row r - 1.
    StringGrid1->setItemDelegate(new MaskedCellDelegate(
        StringGrid1, [this](int column, int row) { return StringGrid1GetEditMask(column, row + 1); }));
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int column) {
        const QTableWidgetItem* cell = StringGrid1->item(row, column);
        StringGrid1SetEditText(column, row + 1, cell ? cell->text() : QString());
    });
}

void TimetableEditorPage::ConnectHandlers() {
    ConnectNumberSpins(this, [this](EditorNumber field, int value) { NumberChanged(field, value); });
    connect(ComboBox6, &QComboBox::activated, this, &TimetableEditorPage::ComboBox6Change);
    connect(ComboBox7, &QComboBox::activated, this, &TimetableEditorPage::ComboBox7Change);
    connect(ComboBox8, &QComboBox::activated, this, &TimetableEditorPage::ComboBox8Change);
    connect(ComboBox9, &QComboBox::activated, this, &TimetableEditorPage::ComboBox9Change);
    connect(ComboBox10, &QComboBox::activated, this, &TimetableEditorPage::ComboBox10Change);
    connect(MaskEdit1, &QLineEdit::editingFinished, this, &TimetableEditorPage::MaskEdit1Exit);
    connect(TransparentButton1, &QPushButton::clicked, this, &TimetableEditorPage::TransparentButton1Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &TimetableEditorPage::CheckBox7Click);
    connect(CheckListBox2, &QListWidget::itemChanged, this, &TimetableEditorPage::CheckListBox2Click);
}

void TimetableEditorPage::ShowGridHeadings() {
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Stanice"), QStringLiteral("Přijezd"),
                                            QStringLiteral("Odjezd"), QStringLiteral("Min.pob.")});
    FitRouteGridColumns();
}

// Columns of the designed width, widened where their header or a cell needs it: a time or a station
// name cut short cannot be read, and the grid scrolls sideways instead.
void TimetableEditorPage::FitRouteGridColumns() {
    for (int column = 0; column < StringGrid1->columnCount(); ++column) {
        StringGrid1->resizeColumnToContents(column);
        StringGrid1->setColumnWidth(column, std::max(StringGrid1->horizontalHeader()->defaultSectionSize(),
                                                     StringGrid1->columnWidth(column)));
    }
}

void TimetableEditorPage::FillLists() {
    EditorFillingScope filling(state_);
    for (QComboBox* list : {ComboBox6, ComboBox9, ComboBox10})
        list->clear();
    ComboBox9->addItem(QStringLiteral("Nepokračuje"));
    for (int i = 1; i <= state_.TimetableTrainCount(); ++i) {
        const QString label = TrainLabel(state_.TimetableTrains[i]);
        ComboBox6->addItem(label);
        ComboBox9->addItem(label);
    }
    if (state_.StationRecords.valid(state_.CurrentStation)) {
        const TStation& current = state_.StationRecords[state_.CurrentStation];
        for (int k = 1; k <= current.TrackSectionCount && k <= state_.TrackSections.count(); ++k)
            ComboBox10->addItem(state_.TrackSections[k].Name);
    }
    for (QComboBox* list : {ComboBox10, ComboBox6})
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void TimetableEditorPage::Chosen() {
    state_.SelectedStation = 0;
    state_.SelectedLine = 0;
    state_.SelectedBlockPost = 0;
    state_.SelectedTrain = ComboBox6->currentIndex() + 1;
    MarkEditorTrainPath(state_);
}

void TimetableEditorPage::StationPicked() {
    setEnabled(true);
    context_.pages->setEnabled(true);
    ComboBox6Change();
}

void TimetableEditorPage::ComboBox6Change() {
    if (state_.EditorFilling)
        return;
    {
        EditorFillingScope filling(state_);
        state_.SelectedTrain = ComboBox6->currentIndex() + 1;
        if (!state_.TimetableTrains.valid(state_.SelectedTrain))
            return;
        const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
        ComboBox7->setCurrentIndex(t.Kind - 1);
        ComboBox8->setCurrentIndex(CodeValue(t.CreationType));
        ComboBox9->setCurrentIndex(t.ContinuesAs);
        SpinEdit18->setValue(t.TrainNumber);
        SpinEdit17->setValue(t.TrainLength);
        SpinEdit19->setValue(t.BaseSpeed);
        SpinEdit20->setValue(t.HeadDir);
        CheckBox7->setChecked(t.RunsOnDemand != 0);
        Label37->setText(stationName(state_, t.StartStation));
        Label39->setText(stationName(state_, t.EndStation));
        FillRouteGrid();
        state_.TrainPathLines.fill(0);
        MarkEditorTrainPath(state_);
        for (int i = 0; i < RunDayCount && i < CheckListBox2->count(); ++i)
            CheckListBox2->item(i)->setCheckState((t.RunDays >> i) & 1 ? Qt::Checked : Qt::Unchecked);
    }
    ComboBox8Change();
    CheckBox7Click();
}

void TimetableEditorPage::FillRouteGrid() {
    EditorFillingScope filling(state_);
    const std::vector<RouteRow> rows = RouteWalk(state_, state_.SelectedTrain);
    StringGrid1->setRowCount(int(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        ShowRouteRow(int(r) + 1, RouteRowTexts(state_, rows[r]));
}

void TimetableEditorPage::ShowRouteRow(int row, const QStringList& texts) {
    EditorFillingScope filling(state_);
    for (int c = 0; c < texts.size(); ++c) {
        QTableWidgetItem* cell = StringGrid1->item(row - 1, c);
        if (cell == nullptr) {
            cell = new QTableWidgetItem;
            StringGrid1->setItem(row - 1, c, cell);
        }
        if (c == 0)
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
        cell->setText(texts[c]);
    }
    FitRouteGridColumns();
}

void TimetableEditorPage::ComboBox7Change() {
    if (!state_.EditorFilling && SetTrainKind(state_, ComboBox7->currentIndex() + 1))
        TrainLabelChanged();
}

void TimetableEditorPage::NumberChanged(EditorNumber field, int value) {
    if (state_.EditorFilling)
        return;
    if (const QString refusal = EditorNumberRefusal(state_, field, value); !refusal.isEmpty()) {
        context_.ports.dialogs.showError(refusal);
        ComboBox6Change(); // the train's stored numbers again
        return;
    }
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
    ComboBox6->setItemText(state_.SelectedTrain - 1, label);
    ComboBox6->setCurrentIndex(state_.SelectedTrain - 1);
    const int kept = ComboBox9->currentIndex();
    ComboBox9->setItemText(state_.SelectedTrain, label);
    ComboBox9->setCurrentIndex(kept);
}

void TimetableEditorPage::ComboBox8Change() {
    if (state_.EditorFilling || !state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    const auto type = TCreationType(ComboBox8->currentIndex());
    const TTrain& t = state_.TimetableTrains[state_.SelectedTrain];
    {
        // Showing a field must not store it back (the preparation time would be rounded to minutes).
        EditorFillingScope filling(state_);
        Label46->setText(type == TCreationType::Placed ? QStringLiteral("Čas vytv:")
                                                       : QStringLiteral("Čas zruš.:"));
        ShowWithCaption(SpinEdit21, type == TCreationType::Continuing);
        ShowWithCaption(ComboBox10, type == TCreationType::Placed);
        if (type == TCreationType::Placed)
            ComboBox10->setCurrentIndex(t.HeadSection - 1);
        if (type == TCreationType::Continuing)
            SpinEdit21->setValue(int(std::lround(t.PrepTime * 1440 + 0.0001)));
        MaskEdit1->setText(TimeToEditText(TrainEditorTime(t, type)));
    }
    SetTrainCreationType(state_, type);
}

void TimetableEditorPage::ComboBox9Change() {
    if (!state_.EditorFilling)
        SetTrainContinuation(state_, ComboBox9->currentIndex());
}

void TimetableEditorPage::ComboBox10Change() {
    if (!state_.EditorFilling)
        SetTrainStartTrack(state_, ComboBox10->currentIndex() + 1);
}

void TimetableEditorPage::CheckBox7Click() {
    if (state_.EditorFilling || !state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    EditorFillingScope filling(state_);
    const bool onDemand = CheckBox7->isChecked();
    SetTrainOnDemand(state_, onDemand);
    if (onDemand)
        SpinEdit22->setValue(state_.TimetableTrains[state_.SelectedTrain].Probability);
    ShowWithCaption(SpinEdit22, onDemand);
}

void TimetableEditorPage::CheckListBox2Click() {
    if (state_.EditorFilling)
        return;
    int days = 0;
    for (int i = 0; i < RunDayCount && i < CheckListBox2->count(); ++i)
        if (CheckListBox2->item(i)->checkState() == Qt::Checked)
            days |= 1 << i;
    SetTrainRunDays(state_, days);
}

void TimetableEditorPage::TransparentButton1Click() {
    if (!state_.TimetableTrains.valid(state_.SelectedTrain))
        return;
    state_.PickStationForPath = 1;
    setEnabled(false);
    context_.pages->setEnabled(false);
}

void TimetableEditorPage::MaskEdit1Exit() {
    if (state_.EditorFilling || context_.refusingText)
        return;
    const auto type = TCreationType(ComboBox8->currentIndex());
    if (SetTrainEditorTime(state_, type, MaskEdit1->displayText()))
        return;
    context_.refusingText = true;
    context_.ports.dialogs.showError(QStringLiteral("Chybný čas"));
    context_.pages->setCurrentWidget(this);
    if (state_.TimetableTrains.valid(state_.SelectedTrain)) {
        EditorFillingScope filling(state_);
        MaskEdit1->setText(
            TimeToEditText(TrainEditorTime(state_.TimetableTrains[state_.SelectedTrain], type)));
    }
    MaskEdit1->setFocus();
    context_.refusingText = false;
}

QString TimetableEditorPage::StringGrid1GetEditMask(int col, int) {
    // Every digit optional, as the stored times are shown.
    return col == 1 || col == 2 ? QStringLiteral("00:00:00;_") : QString();
}

void TimetableEditorPage::StringGrid1SetEditText(int col, int row, const QString& value) {
    if (state_.EditorFilling)
        return;
    const GridEdit result = ApplyRouteGridEdit(state_, col, row, value);
    if (result == GridEdit::TimePastTheDay)
        context_.ports.dialogs.showError(QStringLiteral("Chybný čas"));
    else if (result == GridEdit::DwellPastTheDay)
        context_.ports.dialogs.showError(QStringLiteral("Chybná doba pobytu"));
    const std::vector<RouteRow> rows = RouteWalk(state_, state_.SelectedTrain);
    if (row >= 1 && row <= int(rows.size()))
        ShowRouteRow(row, RouteRowTexts(state_, rows[std::size_t(row - 1)]));
    if (StringGrid1->currentRow() != row - 1 || StringGrid1->currentColumn() != col)
        return;
    if (col == 1)
        StringGrid1->setCurrentCell(row - 1, 2);
    else if (col == 2 || col == 3)
        StringGrid1->setCurrentCell(row < StringGrid1->rowCount() ? row : row - 1, 1);
}
