/*
 * Builds three list tabs of the main window: the track occupancy list on TabSheet2, the traffic
 * log on TabSheet3 and the abbreviation lists on TabSheet6. Each list box gets an
 * OwnerDrawDelegate that passes painting and item sizes to the matching MainWindow draw and
 * measure methods. The abbreviation lists are filled from fixed tables, sorted with
 * SortedByCodePage, and a radio group offers a choice of sort key. A hidden list box serves as the
 * sort's work space.
 */
#include "simulator/records/ListDrawing.h"
#include "simulator/records/RecordLists.h"
#include "simulator/records/TrackList.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <iterator>

namespace {

// 33 + 36 + 60 = 129, the width of each of the four track headers created in CreateTrackPage.
const std::vector<HeaderSection> TrackListHeader = {
    {QStringLiteral("Kolej"), 33},
    {QStringLiteral("Délka"), 36},
    {QStringLiteral("Obsazení"), 60},
};

// Each pair becomes one list row, with the abbreviation and the description joined by a tab.
struct Abbreviation {
    QString abbreviation;
    QString description;
};

// The panel abbreviations shown until the first panel switch loads the active panel's list.
const Abbreviation PanelAbbreviations[] = {
    {QStringLiteral("A .. E"), QStringLiteral("označení skupiny závěru vlakové cesty")},
    {QStringLiteral("ČO"), QStringLiteral("červený okruh")},
    {QStringLiteral("EV"), QStringLiteral("kontrolka evidence vjezdu")},
    {QStringLiteral("TA-HR"), QStringLiteral("Tarnovec-Horní Růžodol")},
    {QStringLiteral("M 118 V"), QStringLiteral("tlačítko určení koleje přes variantní cestu na 118. kolej")},
    {QStringLiteral("NR X"), QStringLiteral("nouzové rušení vl. cesty")},
    {QStringLiteral("ODH"), QStringLiteral("tlačítko udělení odhlášky na poloautobloku")},
    {QStringLiteral("Odj."), QStringLiteral("odjezdové tlačítko volby vlak. cesty (vzhledem k osob. n.)")},
    {QStringLiteral("Pn XX"), QStringLiteral("příkaz přivolávací návěsti")},
    {QStringLiteral("PS"), QStringLiteral("kontrolka přijetí souhlasu")},
    {QStringLiteral("Ruš"), QStringLiteral("tlačítko rušení vlakové cesty")},
    {QStringLiteral("SR"), QStringLiteral("kontrolka souhlasu pro vlečku Tarnovec-Rochlice")},
    {QStringLiteral("UK"), QStringLiteral("tlačítko určení koleje")},
    {QStringLiteral("US"), QStringLiteral("kontrolka uděleného souhlasu (nad tlačítkem US)")},
    {QStringLiteral("US"), QStringLiteral("tlačítko udělení souhlasu na poloautobloku (dole)")},
    {QStringLiteral("US"), QStringLiteral("udělení souhlasu pro vlečku Rochlice (v horní časti poloaut.)")},
    {QStringLiteral("ÚTD"), QStringLiteral("nádraží ÚDT (bývalé Ústecko-Teplické dráhy)")},
    {QStringLiteral("Vj."), QStringLiteral("vjezdové tlačítko volby vlak. cesty (vzhledem k osob. n.)")},
    {QStringLiteral("VT"), QStringLiteral("kontrolka volnosti trati")},
};

// The neighbour stations' abbreviations, kept for the whole run.
const Abbreviation NeighbourAbbreviations[] = {
    {QStringLiteral("Hr"), QStringLiteral("Tarnovec-Horní Růžodol")},
    {QStringLiteral("Cha"), QStringLiteral("Chrastava")},
    {QStringLiteral("Jř"), QStringLiteral("Jeřmanice")},
    {QStringLiteral("Mn"), QStringLiteral("Mníšek u Tarnovce")},
    {QStringLiteral("Pi"), QStringLiteral("Pilínkov")},
    {QStringLiteral("Vt"), QStringLiteral("Vesec u Tarnovce")},
};

// Row i becomes abbreviation + '\t' + description, and rows with the same abbreviation stay
// separate items; count is the table's length, as std::size gives it at the call site.
QStringList items(const Abbreviation* rows, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count; ++i)
        list << rows[i].abbreviation + u'\t' + rows[i].description;
    return list;
}

} // namespace

void MainWindow::CreateTrackPage() {
    QWidget* page = TabSheet2;
    const int headerX[] = {8, 137, 266, 394};
    // Pointers to the members let one loop assign HeaderControl5 to HeaderControl8, named by 5 +
    // i.
    QHeaderView** headers[] = {&HeaderControl5, &HeaderControl6, &HeaderControl7, &HeaderControl8};
    // The x offsets step by 129, each header's width, so the four headers sit side by side over
    // the list's four columns.
    for (int i = 0; i < 4; ++i)
        *headers[i] = AddHeader(page, QStringLiteral("HeaderControl%1").arg(5 + i), headerX[i], 0, 129, 17,
                                TrackListHeader);
    ListBox4 = AddListBox(page, QStringLiteral("ListBox4"), 8, 16, 515, 137);
    // Four columns filled top to bottom, items of one fixed height.
    ListBox4->setFlow(QListView::TopToBottom);
    ListBox4->setWrapping(true);
    ListBox4->setUniformItemSizes(true);
    ListBox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 515 / 4 gives 128 in integer division, the width of one column cell.
    ListBox4->setGridSize(QSize(515 / 4, TrackRowHeight));
    // Each section becomes an item reading an apostrophe followed by its number, so section 5
    // shows as "'5".
    for (int section : TrackListSections)
        ListBox4->addItem(u'\'' + QString::number(section));
    ListBox4->setItemDelegate(new OwnerDrawDelegate(
        ListBox4,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return ListBox4DrawItem(p, o, i);
        },
        [this](const QModelIndex& i) { return ListBox4MeasureItem(i); }));
    CheckBox8 = AddCheckBox(page, QStringLiteral("CheckBox8"),
                            QStringLiteral("Zobrazit plánované obsazení kolejí"), 8, 160);
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { CheckBox8Click(); });
}

void MainWindow::CreateLogPage() {
    QWidget* page = TabSheet3;
    // The three headers are stacked at 0, 13 and 26 with heights 13, 13 and 14, so the log list
    // starts at 26 + 14 = 40.
    HeaderControl3 = AddHeader(page, QStringLiteral("HeaderControl3"), 8, 0, 481, 13, TrafficLogHeaderRow(0));
    HeaderControl4 =
        AddHeader(page, QStringLiteral("HeaderControl4"), 8, 13, 481, 13, TrafficLogHeaderRow(1));
    HeaderControl2 =
        AddHeader(page, QStringLiteral("HeaderControl2"), 8, 26, 481, 14, TrafficLogHeaderRow(2));
    for (QHeaderView* header : {HeaderControl3, HeaderControl4, HeaderControl2})
        header->setFont(SmallFont(8));
    ListBox5 = AddListBox(page, QStringLiteral("ListBox5"), 8, 40, 481, 137);
    ListBox5->setItemDelegate(new OwnerDrawDelegate(
        ListBox5,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return ListBox5DrawItem(p, o, i);
        },
        [this](const QModelIndex& i) { return ListBox5MeasureItem(i); }));
}

void MainWindow::CreateAbbreviationPage() {
    QWidget* page = TabSheet6;
    AddLabel(page, QString(), QStringLiteral("Zkratky na panelu:"), 8, 0);
    ListBox6 = AddListBox(page, QStringLiteral("ListBox6"), 8, 16, 401, 153);
    // The table rows are sorted before they are added, so the list starts out in sorted order.
    ListBox6->addItems(SortedByCodePage(items(PanelAbbreviations, std::size(PanelAbbreviations))));
    AddLabel(page, QString(), QStringLiteral("Zkratky sousedních stanic:"), 416, 0);
    ListBox7 = AddListBox(page, QStringLiteral("ListBox7"), 416, 16, 217, 153);
    ListBox7->addItems(SortedByCodePage(items(NeighbourAbbreviations, std::size(NeighbourAbbreviations))));
    // Both abbreviation lists share ListBox6DrawItem and ListBox6MeasureItem.
    for (QListWidget* list : {ListBox6, ListBox7})
        list->setItemDelegate(new OwnerDrawDelegate(
            list,
            [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
                return ListBox6DrawItem(p, o, i);
            },
            [this](const QModelIndex& i) { return ListBox6MeasureItem(i); }));

    RadioGroup1 = new QGroupBox(QStringLiteral("Řadit podle"), page);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(640, 16, 145, 33);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    const QString choices[] = {QStringLiteral("Zkratky"), QStringLiteral("Popisu")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(choices[i], RadioGroup1);
        // The button ids 0 and 1 follow the order of choices, and button 0 starts checked.
        RadioGroup1Items->addButton(button, i);
    }
    PlaceChoicesInRow(RadioGroup1, RadioGroup1Items->buttons(), 66);
    RadioGroup1Items->button(0)->setChecked(true);
    // idClicked fires only on a click by the user, so the setChecked call above does not call
    // RadioGroup1Click.
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

    // Work space of the sort, never shown.
    List = AddListBox(page, QStringLiteral("List"), 0, 0, 10, 10);
    // Hidden straight after creation, with a size of only 10 by 10.
    List->hide();
}
