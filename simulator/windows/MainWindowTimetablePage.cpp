/*
 * Builds the main window's page control and its timetable page. CreatePages makes six tab sheets
 * from a table, hides the track page's tab and then calls each page's builder, which parents its
 * widgets to the sheet pointer filled here. CreateTimetablePage lays out a fixed-size page inside
 * a scroll area: a column header, an owner-drawn train list, a direction filter, the telephone
 * keys and lamps, the ring key and the handset. The key buttons are created from a table and then
 * looked up by object name to connect them. TimetableListHeader hands out a copy of the list's
 * column table.
 */
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/RecordListHeaders.h"
#include "simulator/windows/ShapeLamp.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A telephone key's object name, caption and top-left position in page pixels.
struct Key {
    const char* name;
    const char* caption;
    int x;
    int y;
};

// The telephone keys of the lines and the block posts; the key number is the last character of the name.
constexpr Key TelephoneKeys[] = {
    {"TratTelefon1", "Vt", 608, 24},   {"TratTelefon2", "Hr", 632, 24},  {"TratTelefon3", "Jř", 656, 24},
    {"TratTelefon4", "Mn", 608, 56},   {"TratTelefon5", "Cha", 632, 56}, {"HlaskaTelefon1", "Pi ", 656, 56},
    {"Hlaskatelefon2", "ČO", 632, 88},
};

// A lamp's object name and position; its colour is read from the name, see isTelephoneLampRed.
struct Lamp {
    const char* name;
    int x;
    int y;
};

// Two lamps above each key: "Shape"/"ShapeHl" followed by 2n-1 (red) and 2n (green) for key n.
constexpr Lamp TelephoneLamps[] = {
    {"Shape1", 609, 16},   {"Shape2", 623, 16},   {"Shape3", 633, 16},   {"Shape4", 647, 16},
    {"Shape5", 657, 16},   {"Shape6", 671, 16},   {"Shape7", 609, 48},   {"Shape8", 623, 48},
    {"Shape9", 633, 48},   {"Shape10", 647, 48},  {"ShapeHl1", 657, 48}, {"ShapeHl2", 671, 48},
    {"ShapeHl3", 633, 80}, {"ShapeHl4", 647, 80},
};

// Widths as designed, except where the window font's text needs a few pixels more ("Odj.sou.st." 53,
// "Ze směru" 49); the list draws its columns from these widths.
const std::vector<HeaderSection> TimetableListSections = {
    {QString(), 20},
    {QStringLiteral("Číslo vlaku"), 64},
    {QStringLiteral("Odj.sou.st."), 57},
    {QStringLiteral("Jizd.d."), 38},
    {QStringLiteral("Příjezd"), 41},
    {QStringLiteral("Pob."), 30},
    {QStringLiteral("Odjezd"), 45},
    {QStringLiteral("Jízd.d."), 38},
    {QStringLiteral("Ze směru"), 50},
    {QStringLiteral("Urč..k."), 38},
    {QStringLiteral("Na směr"), 46},
    {QStringLiteral("Délka"), 40},
    {QStringLiteral("Hmot."), 37},
    {QStringLiteral("Kolej"), 33},
};

// A telephone handset standing upright: earpiece, grip and mouthpiece.
QPixmap handsetPicture() {
    // The picture is 13×100, the icon size the handset button sets. The rounded earpiece and
    // mouthpiece are joined by a 6-pixel-wide grip running from y 12 to 88.
    QPixmap picture(13, 100);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawRoundedRect(QRectF(0.5, 1, 12, 17), 4, 4);
    painter.drawRoundedRect(QRectF(0.5, 82, 12, 17), 4, 4);
    painter.drawRect(QRectF(3.5, 12, 6, 76));
    return picture;
}

// An odd last digit means red: "Shape7" is red, "ShapeHl2" is green. Only the last character
// counts, so "Shape9" is red and "Shape10" green, which fits key 5's pair 9 and 10.
bool isTelephoneLampRed(const QString& name) {
    return name.back().digitValue() % 2 == 1;
}

} // namespace

void MainWindow::CreatePages(QWidget* client) {
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Each entry pairs the member to fill with its object name and caption; the table's order is
    // the tab order.
    const struct {
        QWidget** sheet;
        const char* name;
        QString caption;
    } sheets[] = {
        {&TabSheet1, "TabSheet1", QStringLiteral("Jízdní řád")},
        {&TabSheet2, "TabSheet2", QStringLiteral("Koleje")},
        {&TabSheet3, "TabSheet3", QStringLiteral("Dopravní deník")},
        {&TabSheet4, "TabSheet4", QStringLiteral("Editace tratí a stanic")},
        {&TabSheet5, "TabSheet5", QStringLiteral("Editace GVD")},
        {&TabSheet6, "TabSheet6", QStringLiteral("Zkratky")},
    };
    for (const auto& sheet : sheets) {
        *sheet.sheet = new QWidget;
        (*sheet.sheet)->setObjectName(QString::fromLatin1(sheet.name));
        PageControl1->addTab(*sheet.sheet, sheet.caption);
    }
    // The track page's tab is hidden in the design; start-up shows it.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
    // Connected only after the tabs exist, so the change emitted when the first tab became current
    // does not reach PageControl1Change before the pages are built.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    // The builders run after the sheets exist because each parents its widgets to its sheet
    // member.
    CreateTimetablePage();
    CreateTrackPage();
    CreateLogPage();
    CreateNetworkEditorPage();
    CreateTimetableEditorPage();
    CreateAbbreviationPage();
}

void MainWindow::CreateTimetablePage() {
    ScrollBox2 = new QScrollArea(TabSheet1);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->setFrameShape(QFrame::NoFrame);
    // A zero-margin layout makes the scroll area fill the sheet. The page inside keeps its fixed
    // 705×172 size, so scroll bars appear when the sheet is smaller.
    auto* fill = new QVBoxLayout(TabSheet1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ScrollBox2);
    auto* page = new QWidget;
    page->resize(705, 172);

    HeaderControl1 = AddHeader(page, QStringLiteral("HeaderControl1"), 8, 0, 585, 17, TimetableListSections);
    TabList1 = AddListBox(page, QStringLiteral("TabList1"), 8, 15, 590, 121);
    // The delegate forwards painting and row height to the window's own draw and measure methods.
    TabList1->setItemDelegate(new OwnerDrawDelegate(
        TabList1,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return TabList1DrawItem(p, o, i);
        },
        [this](const QModelIndex& i) { return TabList1MeasureItem(i); }));
    Label8 = AddLabel(page, QStringLiteral("Label8"), QStringLiteral("Zobrazit vlaky ze směru:"), 8, 138);
    CheckListBox1 = AddCheckListBox(page, QStringLiteral("CheckListBox1"), 8, 152, 590, 17, 5,
                                    {QStringLiteral("Vt"), QStringLiteral("Hr"), QStringLiteral("Jř"),
                                     QStringLiteral("Mn"), QStringLiteral("Cha")});
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1Click(); });

    Label6 = AddLabel(page, QStringLiteral("Label6"), QStringLiteral("Telefon:"), 608, 0);
    for (const Key& key : TelephoneKeys) {
        auto* button = AddButton(page, QString::fromLatin1(key.name), QString::fromUtf8(key.caption), key.x,
                                 key.y, 23, 22);
        // Clicking a telephone key does not take the keyboard focus.
        button->setFocusPolicy(Qt::NoFocus);
    }
    for (const Lamp& lamp : TelephoneLamps) {
        const QString name = QString::fromLatin1(lamp.name);
        new ShapeLamp(page, name, isTelephoneLampRed(name) ? DarkRedLamp : DarkGreenLamp, lamp.x, lamp.y);
    }
    // The buttons are found again by object name, so these strings must match the names in
    // TelephoneKeys exactly, including the lower-case "Hlaskatelefon2".
    TratTelefon1 = page->findChild<QPushButton*>(QStringLiteral("TratTelefon1"));
    TratTelefon2 = page->findChild<QPushButton*>(QStringLiteral("TratTelefon2"));
    TratTelefon3 = page->findChild<QPushButton*>(QStringLiteral("TratTelefon3"));
    TratTelefon4 = page->findChild<QPushButton*>(QStringLiteral("TratTelefon4"));
    TratTelefon5 = page->findChild<QPushButton*>(QStringLiteral("TratTelefon5"));
    HlaskaTelefon1 = page->findChild<QPushButton*>(QStringLiteral("HlaskaTelefon1"));
    Hlaskatelefon2 = page->findChild<QPushButton*>(QStringLiteral("Hlaskatelefon2"));
    // All five line keys share one handler, which receives the button pressed.
    for (QPushButton* key : {TratTelefon1, TratTelefon2, TratTelefon3, TratTelefon4, TratTelefon5})
        connect(key, &QPushButton::clicked, this, [this, key] { TratTelefon1Click(key); });
    // The second block-post key selects and answers like the first, as its lamps follow its link.
    for (QPushButton* key : {HlaskaTelefon1, Hlaskatelefon2})
        connect(key, &QPushButton::clicked, this, [this, key] { HlaskaTelefon1Click(key); });

    Vyzvaneni1 = AddButton(page, QStringLiteral("Vyzvaneni1"), QStringLiteral("Vyzvánění"), 608, 112, 71, 17);
    Vyzvaneni1->setFocusPolicy(Qt::NoFocus);
    Vyzvaneni1->setCheckable(true); // held down while the player's own call lasts
    connect(Vyzvaneni1, &QPushButton::clicked, this, [this] { Vyzvaneni1Click(); });

    Sluchatko1 = new QToolButton(page);
    Sluchatko1->setObjectName(QStringLiteral("Sluchatko1"));
    // The button is a little larger than the 13×100 icon, leaving a margin round the handset.
    Sluchatko1->setGeometry(681, 24, 17, 105);
    Sluchatko1->setCheckable(true);
    Sluchatko1->setIcon(QIcon(handsetPicture()));
    Sluchatko1->setIconSize(QSize(13, 100));
    Sluchatko1->setFocusPolicy(Qt::NoFocus);
    connect(Sluchatko1, &QToolButton::clicked, this, [this] { Sluchatko1Click(); });

    // Work space of the exports and the timetable list, never shown.
    PracListBox = AddListBox(page, QStringLiteral("PracListBox"), 0, 0, 10, 10);
    PracListBox->hide();
    ListBox3 = AddListBox(page, QStringLiteral("ListBox3"), 0, 0, 10, 10);
    ListBox3->hide();

    ScrollBox2->setWidget(page);
}

// Returns a copy, so a caller cannot change the table the header is built from.
std::vector<HeaderSection> TimetableListHeader() {
    return TimetableListSections;
}
