/*
 * Builds the widgets of the two editor tabs, TabSheet4 for the network and TabSheet5 for the
 * timetable. Each control is created through the form helpers under its member's object name, then
 * set out in rows with RowPlacer, one row per fixed vertical offset. ConnectEditorHandlers runs
 * last, from CreateTimetableEditorPage, and wires every control of both pages to its MainWindow
 * handler. CreateNetworkEditorPage must therefore run before CreateTimetableEditorPage, or the
 * network page's controls would still be unset when they are connected.
 */
#include "simulator/network/RecordCodes.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <climits>

namespace {

// Inclusive bounds handed straight to NewSpinEdit as the spin edit's minimum and maximum.
struct SpinRange {
    int minimum;
    int maximum;
};

// Where no range is stated, the widest sensible one that the fed field holds.
constexpr SpinRange Metres{0, INT_MAX};          // lengths and places along a line (Integer)
// The bounds of a signed 16-bit value, so any coordinate shown fits that range.
constexpr SpinRange MapPixels{-32768, 32767};    // points of the network drawing
constexpr SpinRange Flag{0, 1};                  // kinds and directions
// Both block-end spin edits of the line row use this range, 0 to 9.
constexpr SpinRange BlockEnd{0, 9};              // block-end indexes of a line
constexpr SpinRange TrainNumber{0, INT_MAX};     // TTrain.TrainNumber (Integer)
constexpr SpinRange Speed{0, 255};               // TTrain.BaseSpeed (Byte)
// 24 * 60 - 1 = 1439, the last whole minute of a day, so 0 to 1439 covers one day.
constexpr SpinRange PrepMinutes{0, 24 * 60 - 1}; // TTrain.PrepTime in whole minutes, within a day
// The lower bound is 1, so the ratio shown after the "1:" caption never reads 1:0.
constexpr SpinRange Probability{1, 255};         // TTrain.Probability (Byte): 1 : N

// The object name follows the number, so spin(page, 7, Flag) makes "SpinEdit7" with range 0 to 1;
// the number should match the member the result is stored in.
QSpinBox* spin(QWidget* page, int number, SpinRange range) {
    return NewSpinEdit(page, QStringLiteral("SpinEdit%1").arg(number), range.minimum, range.maximum);
}

// The 27 entries fill ComboBox7 in this order, so an entry's position here is its index in that
// combo box.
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

} // namespace

// The network page gets seven rows, at offsets 5, 30, 53, 77, 100, 125 and 149, each built with
// its own RowPlacer.
void MainWindow::CreateNetworkEditorPage() {
    QWidget* page = TabSheet4;
    ComboBox1 = NewDropDownList(page, QStringLiteral("ComboBox1"));
    SpinEdit1 = spin(page, 1, Metres);
    SpinEdit2 = spin(page, 2, Flag);
    SpinEdit3 = spin(page, 3, MapPixels);
    SpinEdit4 = spin(page, 4, MapPixels);
    SpinEdit5 = spin(page, 5, MapPixels);
    SpinEdit6 = spin(page, 6, MapPixels);
    SpinEdit7 = spin(page, 7, Flag);
    RowPlacer station(page, 5);
    station.caption(QStringLiteral("Stanice:"), ComboBox1);
    station.place(ComboBox1, 120);
    // Each entry pairs a caption with its spin edit and width: 70 for the length, 36 for the flag
    // fields, 56 for each map coordinate.
    const struct {
        const char* caption;
        QSpinBox* control;
        int width;
    } stationFields[] = {
        {"Délka:", SpinEdit1, 70},   {"Typ st.:", SpinEdit2, 36}, {"x:", SpinEdit3, 56},
        {"y:", SpinEdit4, 56},       {"x1:", SpinEdit5, 56},      {"y1:", SpinEdit6, 56},
        {"N.sm.tr.", SpinEdit7, 36},
    };
    // Each field's caption is added before the field itself, in the table's order.
    for (const auto& field : stationFields) {
        station.caption(QString::fromUtf8(field.caption), field.control);
        station.place(field.control, field.width);
    }

    // The boxes are created in the order 2, 3, 1, and the row below places them in that same
    // order, so CheckBox2 comes first.
    CheckBox2 = NewCheckBox(page, QStringLiteral("CheckBox2"), QStringLiteral("Ve"));
    CheckBox3 = NewCheckBox(page, QStringLiteral("CheckBox3"), QStringLiteral("Ze"));
    CheckBox1 = NewCheckBox(page, QStringLiteral("CheckBox1"), QStringLiteral("Muz"));
    Edit4 = NewEdit(page, QStringLiteral("Edit4"));
    RowPlacer flags(page, 30);
    flags.place(CheckBox2, 40);
    flags.place(CheckBox3, 40);
    flags.place(CheckBox1, 48);
    flags.caption(QStringLiteral("Název GVD:"), Edit4);
    flags.place(Edit4, 200);

    Edit1 = NewEdit(page, QStringLiteral("Edit1"));
    Button1 = NewButton(page, QStringLiteral("Button1"), QStringLiteral("Pridej stanici"));
    RowPlacer stationText(page, 53);
    // The caption lists several names separated by semicolons, all entered through the one field
    // Edit1.
    stationText.caption(QStringLiteral("Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Vypravci:"), Edit1);
    stationText.place(Edit1, 300);
    stationText.place(Button1, 100);

    ComboBox2 = NewDropDownList(page, QStringLiteral("ComboBox2"));
    SpinEdit8 = spin(page, 8, Metres);
    SpinEdit9 = spin(page, 9, Flag);
    // PB0 and PB1 share the BlockEnd range, so each takes a value from 0 to 9.
    SpinEdit10 = spin(page, 10, BlockEnd);
    SpinEdit11 = spin(page, 11, BlockEnd);
    ComboBox3 = NewDropDownList(page, QStringLiteral("ComboBox3"));
    Button2 = NewButton(page, QStringLiteral("Button2"), QStringLiteral("Přidej zastávku"));
    RowPlacer line(page, 77);
    line.caption(QStringLiteral("Trať:"), ComboBox2);
    line.place(ComboBox2, 150);
    line.caption(QStringLiteral("Délka:"), SpinEdit8);
    line.place(SpinEdit8, 70);
    line.caption(QStringLiteral("Typ z.z.:"), SpinEdit9);
    line.place(SpinEdit9, 36);
    line.caption(QStringLiteral("PB0:"), SpinEdit10);
    line.place(SpinEdit10, 36);
    line.caption(QStringLiteral("PB1:"), SpinEdit11);
    line.place(SpinEdit11, 36);
    line.caption(QStringLiteral("Zast.:"), ComboBox3);
    line.place(ComboBox3, 100);
    line.place(Button2, 100);

    Edit2 = NewEdit(page, QStringLiteral("Edit2"));
    ComboBox4 = NewDropDownList(page, QStringLiteral("ComboBox4"));
    Button3 = NewButton(page, QStringLiteral("Button3"), QStringLiteral("Přiřaď hlásku k trati"));
    Button4 = NewButton(page, QStringLiteral("Button4"), QStringLiteral("Odstr. hl. z trati"));
    RowPlacer stop(page, 100);
    stop.caption(QStringLiteral("Nazev;Zkratka;Umisteni;DelkaNast:"), Edit2);
    stop.place(Edit2, 180);
    stop.caption(QStringLiteral("Hlaska:"), ComboBox4);
    stop.place(ComboBox4, 100);
    stop.place(Button3, 120);
    stop.place(Button4, 100);

    ComboBox5 = NewDropDownList(page, QStringLiteral("ComboBox5"));
    SpinEdit12 = spin(page, 12, Metres);
    SpinEdit13 = spin(page, 13, MapPixels);
    SpinEdit14 = spin(page, 14, MapPixels);
    SpinEdit15 = spin(page, 15, MapPixels);
    SpinEdit16 = spin(page, 16, MapPixels);
    CheckBox4 = NewCheckBox(page, QStringLiteral("CheckBox4"), QStringLiteral("Ve"));
    CheckBox5 = NewCheckBox(page, QStringLiteral("CheckBox5"), QStringLiteral("Ze"));
    CheckBox6 = NewCheckBox(page, QStringLiteral("CheckBox6"), QStringLiteral("Muz"));
    RowPlacer post(page, 125);
    post.caption(QStringLiteral("Hláska:"), ComboBox5);
    post.place(ComboBox5, 120);
    // Unlike stationFields, this table has no width column; the loop below chooses the width.
    const struct {
        const char* caption;
        QSpinBox* control;
    } postFields[] = {
        {"Umístění:", SpinEdit12}, {"x:", SpinEdit13},  {"y:", SpinEdit14},
        {"x1:", SpinEdit15},       {"y1:", SpinEdit16},
    };
    for (const auto& field : postFields) {
        post.caption(QString::fromUtf8(field.caption), field.control);
        // SpinEdit12 holds a place along a line (Metres) and gets 70; the four map coordinates get
        // 56, the same as on the station row.
        post.place(field.control, field.control == SpinEdit12 ? 70 : 56);
    }
    // The three check boxes come after the five spin edits, at the end of the row.
    post.place(CheckBox4, 40);
    post.place(CheckBox5, 40);
    post.place(CheckBox6, 48);

    Edit3 = NewEdit(page, QStringLiteral("Edit3"));
    Button5 = NewButton(page, QStringLiteral("Button5"), QStringLiteral("Pridej hlásku"));
    RowPlacer postText(page, 149);
    postText.caption(QStringLiteral("Název;NázevZ;NázevV;ZkracenyNazev;Zkratka;Hláskař:"), Edit3);
    postText.place(Edit3, 300);
    postText.place(Button5, 100);
}

// The timetable page has six rows, at offsets 4, 28, 52, 76, 100 and 126, plus the GVD grid at x
// 432 to the right of them.
void MainWindow::CreateTimetableEditorPage() {
    QWidget* page = TabSheet5;
    ComboBox6 = NewDropDownList(page, QStringLiteral("ComboBox6"));
    RowPlacer train(page, 4);
    train.caption(QStringLiteral("Vlak:"), ComboBox6);
    train.place(ComboBox6, 110);
    // This caption has no control attached; the start station is shown in Label37, which is placed
    // at the row's current x.
    train.caption(QStringLiteral("Poč. stanice:"));
    Label37 = AddLabel(page, QStringLiteral("Label37"), QString(), train.x(), 7);
    Label37->resize(80, 14);
    TransparentButton1 = NewButton(page, QStringLiteral("TransparentButton1"), QString());
    TransparentButton1->setFlat(true);
    TransparentButton1->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The flat, transparent button takes Label37's geometry, so it lies over the label and picks
    // up clicks on the start station's text.
    TransparentButton1->setGeometry(Label37->geometry());
    // 88 is the label's width of 80 plus a gap of 8, which moves the row past the label before the
    // next caption.
    train.skip(88);
    train.caption(QStringLiteral("Cíl. stanice:"));
    Label39 = AddLabel(page, QStringLiteral("Label39"), QString(), train.x(), 7);
    Label39->resize(80, 14);

    ComboBox7 = NewDropDownList(page, QStringLiteral("ComboBox7"), TrainKindItems);
    // SpinEdit18 is created before SpinEdit17 because the number comes before the length in this
    // row; the numbers are only object names.
    SpinEdit18 = spin(page, 18, TrainNumber);
    SpinEdit17 = spin(page, 17, Metres);
    SpinEdit21 = spin(page, 21, PrepMinutes);
    RowPlacer kind(page, 28);
    kind.caption(QStringLiteral("Druh:"), ComboBox7);
    kind.place(ComboBox7, 110);
    kind.caption(QStringLiteral("Číslo:"), SpinEdit18);
    kind.place(SpinEdit18, 70);
    kind.caption(QStringLiteral("Délka:"), SpinEdit17);
    kind.place(SpinEdit17, 60);
    kind.caption(QStringLiteral("Doba př.:"), SpinEdit21);
    kind.place(SpinEdit21, 50);

    // The three creation types are listed in the order Normal, Placed, Continuing, which gives
    // them combo indexes 0, 1 and 2.
    ComboBox8 =
        NewDropDownList(page, QStringLiteral("ComboBox8"),
                        {CreationTypeName(TCreationType::Normal), CreationTypeName(TCreationType::Placed),
                         CreationTypeName(TCreationType::Continuing)});
    SpinEdit19 = spin(page, 19, Speed);
    SpinEdit20 = spin(page, 20, Flag);
    RowPlacer creation(page, 52);
    creation.caption(QStringLiteral("Typ vytv:"), ComboBox8);
    creation.place(ComboBox8, 90);
    creation.caption(QStringLiteral("Rychlost:"), SpinEdit19);
    creation.place(SpinEdit19, 50);
    creation.caption(QStringLiteral("Směr:"), SpinEdit20);
    creation.place(SpinEdit20, 36);

    ComboBox9 = NewDropDownList(page, QStringLiteral("ComboBox9"));
    MaskEdit1 = NewEdit(page, QStringLiteral("MaskEdit1"));
    // In a Qt input mask, '0' requires a digit and '9' allows an optional one, so only the first
    // digit is mandatory; "_" marks the unfilled places.
    MaskEdit1->setInputMask(QStringLiteral("09:99:99;_"));
    RowPlacer continuation(page, 76);
    continuation.caption(QStringLiteral("PokrJVlak:"), ComboBox9);
    continuation.place(ComboBox9, 110);
    // The caption label returned by the row is kept as Label46 and given its own object name.
    Label46 = continuation.caption(QStringLiteral("Čas zruš.:"), MaskEdit1);
    Label46->setObjectName(QStringLiteral("Label46"));
    continuation.place(MaskEdit1, 64);

    CheckBox7 = NewCheckBox(page, QStringLiteral("CheckBox7"), QStringLiteral("pp"));
    SpinEdit22 = spin(page, 22, Probability);
    // The value is set before ConnectEditorHandlers runs, so this valueChanged reaches no handler.
    SpinEdit22->setValue(1);
    ComboBox10 = NewDropDownList(page, QStringLiteral("ComboBox10"));
    RowPlacer demand(page, 100);
    demand.place(CheckBox7, 40);
    demand.caption(QStringLiteral("Pravděp.: 1:"), SpinEdit22);
    demand.place(SpinEdit22, 56);
    demand.caption(QStringLiteral("Poč. kolej:"), ComboBox10);
    demand.place(ComboBox10, 70);

    RowPlacer days(page, 126);
    // The nine checkable items are 1 to 7, X and N.
    CheckListBox2 = AddCheckListBox(page, QStringLiteral("CheckListBox2"), 0, 0, 240, 34, 6,
                                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                     QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("N")});
    days.caption(QStringLiteral("Jede:"), CheckListBox2);
    days.place(CheckListBox2, 240, 34);

    AddLabel(page, QString(), QStringLiteral("GVD:"), 400, 27);
    // The grid starts with 0 rows and 4 columns; its rows are added later.
    StringGrid1 = new QTableWidget(0, 4, page);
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
    // QTableWidget emits cellChanged for any change to an item's data, including text set by code,
    // so this handler also runs whenever the grid is filled. A cell with no item reaches the
    // handler as empty text.
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int column) {
        const QTableWidgetItem* cell = StringGrid1->item(row, column);
        StringGrid1SetEditText(column, row + 1, cell ? cell->text() : QString());
    });

    // This runs only after every control has its starting value, so the setValue calls above reach
    // no handler.
    ConnectEditorHandlers();
}

void MainWindow::ConnectEditorHandlers() {
    // Every spin edit of both editor pages shares one change handler, every check box of the network
    // page another.
    for (QSpinBox* spinEdit :
         {SpinEdit1,  SpinEdit2,  SpinEdit3,  SpinEdit4,  SpinEdit5,  SpinEdit6,  SpinEdit7,  SpinEdit8,
          SpinEdit9,  SpinEdit10, SpinEdit11, SpinEdit12, SpinEdit13, SpinEdit14, SpinEdit15, SpinEdit16,
          SpinEdit17, SpinEdit18, SpinEdit19, SpinEdit20, SpinEdit21, SpinEdit22})
        connect(spinEdit, &QSpinBox::valueChanged, this, [this, spinEdit] { SpinEdit3Change(spinEdit); });
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
        connect(box, &QCheckBox::toggled, this, [this, box] { CheckBox1Click(box); });

    // QComboBox::activated fires only on a choice made by the user, not on setCurrentIndex, so
    // refilling or reselecting the lists from code calls none of these handlers.
    const auto onChoice = [this](QComboBox* combo, void (MainWindow::*handler)()) {
        connect(combo, &QComboBox::activated, this, handler);
    };
    onChoice(ComboBox1, &MainWindow::ComboBox1Change);
    onChoice(ComboBox2, &MainWindow::ComboBox2Change);
    onChoice(ComboBox3, &MainWindow::ComboBox3Change);
    onChoice(ComboBox5, &MainWindow::ComboBox5Change);
    onChoice(ComboBox6, &MainWindow::ComboBox6Change);
    onChoice(ComboBox7, &MainWindow::ComboBox7Change);
    onChoice(ComboBox8, &MainWindow::ComboBox8Change);
    onChoice(ComboBox9, &MainWindow::ComboBox9Change);
    onChoice(ComboBox10, &MainWindow::ComboBox10Change);

    // editingFinished fires on Return or on loss of focus, so these handlers run once an entry is
    // finished; Edit4 uses textChanged instead and runs on every keystroke.
    connect(Edit1, &QLineEdit::editingFinished, this, &MainWindow::Edit1Exit);
    connect(Edit2, &QLineEdit::editingFinished, this, &MainWindow::Edit2Exit);
    connect(Edit3, &QLineEdit::editingFinished, this, &MainWindow::Edit3Exit);
    connect(Edit4, &QLineEdit::textChanged, this, &MainWindow::Edit4Change);
    connect(MaskEdit1, &QLineEdit::editingFinished, this, &MainWindow::MaskEdit1Exit);
    connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &MainWindow::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &MainWindow::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &MainWindow::Button5Click);
    connect(TransparentButton1, &QPushButton::clicked, this, &MainWindow::TransparentButton1Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &MainWindow::CheckBox7Click);
    // itemChanged fires on any change to an item's data, including check states set by code, not
    // only clicks.
    connect(CheckListBox2, &QListWidget::itemChanged, this, &MainWindow::CheckListBox2Click);
}
