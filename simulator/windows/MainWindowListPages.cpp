#include "common/CodePage1250.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/MainWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <algorithm>

namespace {

// The track list: record numbers of TrackSections, one item per track, column by column.
constexpr int TrackListSections[] = {
    23, // 1
    22, // 2
    24, // 4
    25, // 6
    27, // 8
    28, // 10
    29, // 12
    30, // 14
    31, // 16
    32, // 18
    61, // 101
    41, // 102
    46, // 103
    42, // 104
    62, // 105
    52, // 107
    43, // 108
    51, // 111
    45, // 112
    64, // 114
    63, // 116
    60, // 118
    59, // 120
    3,  // 401
    12, // 401a
    13, // 401b
    4,  // 402
    10, // 403
    6,  // 404
    11, // 405
    7,  // 406
    15, // 406a
    14, // 406b
    18, // 410
};

const std::vector<HeaderSection> TrackListHeader = {
    {QStringLiteral("Kolej"), 33},
    {QStringLiteral("Délka"), 36},
    {QStringLiteral("Obsazení"), 60},
};

// The traffic log's three header rows, column by column; the widths are the column edges of the log.
struct LogColumn {
    int width;
    QString top;
    QString middle;
    QString bottom;
};
const LogColumn LogHeader[] = {
    {55, QStringLiteral("Vlak"), QStringLiteral("Druh"), QStringLiteral("Číslo")},
    {36, QStringLiteral("Přijetí"), QStringLiteral("Dal "), QStringLiteral("Dostal")},
    {47, QStringLiteral("Předv.odj"), QStringLiteral("Sousední"), QStringLiteral("Vlastní  ")},
    {41, QStringLiteral("PMD "), QStringLiteral("dovolen"), QStringLiteral("do  ")},
    {38, QStringLiteral("Odj."), QStringLiteral("sous."), QStringLiteral("stanice")},
    {31, QStringLiteral("Kolej"), QStringLiteral("na"), QStringLiteral("z")},
    {38, QString(), QStringLiteral("Příj."), QStringLiteral("Odj.")},
    {30, QString(), QStringLiteral("+/-"), QStringLiteral("+/-")},
    {35, QStringLiteral("Délka"), QStringLiteral("metrů"), QStringLiteral("nápr.")},
    {40, QStringLiteral("Odhláš."), QStringLiteral("Dána"), QStringLiteral("Došla")},
    {90, QStringLiteral("Poznámky"), QString(), QString()},
};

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

// Sorted lists keep the code page's byte order ("Cha" before "Hr"), not a language's collation.
template <std::size_t N> QStringList sortedItems(const Abbreviation (&rows)[N]) {
    QStringList items;
    for (const Abbreviation& row : rows)
        items << row.abbreviation + u'\t' + row.description;
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return toCp1250(a) < toCp1250(b); });
    return items;
}

} // namespace

void MainWindow::CreateTrackPage() {
    QWidget* page = TabSheet2;
    const int headerX[] = {8, 137, 266, 394};
    QHeaderView** headers[] = {&HeaderControl5, &HeaderControl6, &HeaderControl7, &HeaderControl8};
    for (int i = 0; i < 4; ++i)
        *headers[i] = AddHeader(page, QStringLiteral("HeaderControl%1").arg(5 + i), headerX[i], 0, 129, 17,
                                TrackListHeader);
    ListBox4 = AddListBox(page, QStringLiteral("ListBox4"), 8, 16, 515, 137);
    // Four columns filled top to bottom, items of one fixed height.
    ListBox4->setFlow(QListView::TopToBottom);
    ListBox4->setWrapping(true);
    ListBox4->setUniformItemSizes(true);
    ListBox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox4->setGridSize(QSize(515 / 4, 15));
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
    std::vector<HeaderSection> top;
    std::vector<HeaderSection> middle;
    std::vector<HeaderSection> bottom;
    for (const LogColumn& column : LogHeader) {
        top.push_back({column.top, column.width});
        middle.push_back({column.middle, column.width});
        bottom.push_back({column.bottom, column.width});
    }
    HeaderControl3 = AddHeader(page, QStringLiteral("HeaderControl3"), 8, 0, 481, 13, top);
    HeaderControl4 = AddHeader(page, QStringLiteral("HeaderControl4"), 8, 13, 481, 13, middle);
    HeaderControl2 = AddHeader(page, QStringLiteral("HeaderControl2"), 8, 26, 481, 14, bottom);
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
    ListBox6->addItems(sortedItems(PanelAbbreviations));
    AddLabel(page, QString(), QStringLiteral("Zkratky sousedních stanic:"), 416, 0);
    ListBox7 = AddListBox(page, QStringLiteral("ListBox7"), 416, 16, 217, 153);
    ListBox7->addItems(sortedItems(NeighbourAbbreviations));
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
        RadioGroup1Items->addButton(button, i);
    }
    PlaceChoicesInRow(RadioGroup1, RadioGroup1Items->buttons(), 66);
    RadioGroup1Items->button(0)->setChecked(true);
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });

    // Work space of the sort, never shown.
    List = AddListBox(page, QStringLiteral("List"), 0, 0, 10, 10);
    List->hide();
}
