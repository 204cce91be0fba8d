/*
 * Checks the main window's fixed layout right after start-up: top-bar labels, telephone keys and
 * lamps, page order, how the areas share the window's height, page headers and lists, editor
 * controls, spin-box ranges, the menu commands and the two timers. Each test starts the window
 * through the fixture's start() with no tick done and looks widgets up by object name with
 * Component<T>, which yields null for a name that does not exist. Most tests compare against a
 * local table of expected values and stream each entry's name into its assertions, so a failure
 * names the widget. The two helpers turn a list or header into a QStringList so a whole column of
 * texts is compared in one assertion.
 */
#include "MainWindowFixture.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/PanelPaintBox.h"
#include "simulator/windows/ShapeLamp.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using Layout = MainWindowFixture;

// Gathers the items' texts in row order; an empty list gives an empty QStringList, so a list with
// missing or extra items fails the comparison instead of passing unnoticed.
QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Reads captions through the header's model by logical section index, so the result follows the
// columns' defined order rather than any order they were dragged into.
QStringList headerTexts(const QHeaderView* header) {
    QStringList texts;
    for (int i = 0; i < header->count(); ++i)
        texts << header->model()->headerData(i, Qt::Horizontal).toString();
    return texts;
}

} // namespace

// The positions are in the top bar's own coordinates, since pos() is relative to the parent
// widget, which the loop also requires to be topBar.
TEST_F(Layout, TopBarLabelsSitWhereTheTickFindsThem) {
    MainWindow& f = start();
    const struct {
        const char* name;
        int x;
        int y;
    } labels[] = {
        {"Label1", 11, 2},  {"Label2", 54, 2}, {"Label3", 8, 15}, {"Label7", 48, 16}, {"Label4", 8, 27},
        {"Label5", 48, 27}, {"tr2", 749, 25},  {"tr3", 422, 1},   {"tr4", 88, 14},    {"tr5", 359, 14},
        {"tr6", 352, 1},    {"tr7", 272, 1},   {"tr8", 192, 1},   {"tr9", 64, 1},     {"tr10", 140, 14},
        {"tr11", 216, 14},  {"tr12", 286, 14}, {"tr13", 407, 14}, {"tr14", 678, 25},  {"tr15", 602, 25},
        {"tr16", 520, 25},  {"tr17", 680, 14}, {"tr18", 600, 14}, {"tr19", 521, 14},  {"tr20", 724, 3},
        {"tr21", 656, 3},   {"tr22", 592, 3},  {"tr23", 520, 3},
    };
    for (const auto& expected : labels) {
        const auto* label = f.Component<QLabel>(QString::fromLatin1(expected.name));
        // ASSERT rather than EXPECT, so a missing label stops the test before the null pointer is
        // dereferenced on the next lines.
        ASSERT_NE(label, nullptr) << expected.name;
        EXPECT_EQ(label->parentWidget(), f.topBar) << expected.name;
        EXPECT_EQ(label->pos(), QPoint(expected.x, expected.y)) << expected.name;
    }
    // Lines 1 and above 23 have no label; the stations' labels exist hidden.
    EXPECT_EQ(f.Component<QLabel>(QStringLiteral("tr1")), nullptr);
    EXPECT_EQ(f.Component<QLabel>(QStringLiteral("tr24")), nullptr);
    for (const char* name : {"te7", "te8", "te9", "te10"}) {
        const auto* label = f.Component<QLabel>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        // isHidden() is used because the window is never shown here, so isVisible() would be false
        // for every label; isHidden() is true only for a widget hidden explicitly.
        EXPECT_TRUE(label->isHidden()) << name;
    }
    // Both separators are fixed rectangles in the top bar: the tall one spans rows at y 3 to 37,
    // the short one only the middle row at y 16 to 28.
    EXPECT_EQ(f.topBar->tallSeparator->geometry(), QRect(515, 3, 9, 35));
    EXPECT_EQ(f.topBar->shortSeparator->geometry(), QRect(352, 16, 9, 13));
}

// What the tick tells the window by meaning lands in the label of the design's name, which the
// design's texts use.
TEST_F(Layout, EachTopBarTextAndStateShowsInItsDesignedLabel) {
    MainWindow& f = start();
    const struct {
        TopBarText text;
        const char* name;
    } texts[] = {
        {TopBarText::TimeOfDay, "Label1"},     {TopBarText::Tenths, "Label2"},
        {TopBarText::TickRate, "Label3"},      {TopBarText::ForecastCalls, "Label4"},
        {TopBarText::ForecastSteps, "Label5"},
    };
    // Each text is sent with its label's own name as content, so reading the name back proves
    // which label a TopBarText lands in without depending on what a tick would write.
    for (const auto& c : texts)
        f.ShowTopBarText(c.text, QString::fromLatin1(c.name));
    for (const auto& c : texts)
        EXPECT_EQ(f.Component<QLabel>(QString::fromLatin1(c.name))->text(), QString::fromLatin1(c.name));

    f.ShowLineState(1, QStringLiteral("no place"));
    for (const int line : {2, 13, 23})
        f.ShowLineState(line, QStringLiteral("line %1").arg(line));
    for (const int line : {2, 13, 23})
        EXPECT_EQ(f.Component<QLabel>(QStringLiteral("tr%1").arg(line))->text(),
                  QStringLiteral("line %1").arg(line));

    // Only stations 7 to 10 have labels; ShowsStationState reports false for others, such as 1, 6
    // and 11, so callers can skip them.
    for (const int station : {1, 6, 11})
        EXPECT_FALSE(f.ShowsStationState(station)) << station;
    for (const int station : {7, 8, 9, 10}) {
        ASSERT_TRUE(f.ShowsStationState(station)) << station;
        f.ShowStationState(station, QStringLiteral("station %1").arg(station));
    }
    for (const int station : {7, 8, 9, 10})
        EXPECT_EQ(f.Component<QLabel>(QStringLiteral("te%1").arg(station))->text(),
                  QStringLiteral("station %1").arg(station));
}

TEST_F(Layout, TelephoneKeysAndLampsUnderTheirFixedNames) {
    MainWindow& f = start();
    const struct {
        const char* name;
        const char* caption;
        QRect geometry;
    } keys[] = {
        {"TratTelefon1", "Vt", {608, 24, 23, 22}},   {"TratTelefon2", "Hr", {632, 24, 23, 22}},
        {"TratTelefon3", "Jř", {656, 24, 23, 22}},   {"TratTelefon4", "Mn", {608, 56, 23, 22}},
        {"TratTelefon5", "Cha", {632, 56, 23, 22}},  {"HlaskaTelefon1", "Pi ", {656, 56, 23, 22}},
        {"Hlaskatelefon2", "ČO", {632, 88, 23, 22}}, {"Vyzvaneni1", "Vyzvánění", {608, 112, 71, 17}},
    };
    // The captions are compared as UTF-8 because several hold Czech letters; "Pi " with its
    // trailing space and "Hlaskatelefon2" with its lower-case t are the exact strings the window
    // must use.
    for (const auto& key : keys) {
        const auto* button = f.Component<QPushButton>(QString::fromLatin1(key.name));
        ASSERT_NE(button, nullptr) << key.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(key.caption)) << key.name;
        EXPECT_EQ(button->geometry(), key.geometry) << key.name;
    }
    EXPECT_EQ(f.timetablePage->telephone.handset->geometry(), QRect(681, 24, 17, 105));
    // The handset is checkable, so it holds a lifted or hung-up state instead of acting as a plain
    // push button.
    EXPECT_TRUE(f.timetablePage->telephone.handset->isCheckable());
    EXPECT_EQ(f.timetablePage->telephone.caption->text(), QStringLiteral("Telefon:"));

    // Lamps come in red and green pairs above each key: for "TratTelefon1" at x 608, y 24, its red
    // lamp sits at x 609 and its green at x 623, both at y 16, eight pixels above the key.
    const QColor red(130, 0, 0);
    const QColor green(0, 128, 0);
    const struct {
        const char* name;
        int x;
        int y;
        QColor colour;
    } lamps[] = {
        {"Shape1", 609, 16, red},    {"Shape2", 623, 16, green},   {"Shape3", 633, 16, red},
        {"Shape4", 647, 16, green},  {"Shape5", 657, 16, red},     {"Shape6", 671, 16, green},
        {"Shape7", 609, 48, red},    {"Shape8", 623, 48, green},   {"Shape9", 633, 48, red},
        {"Shape10", 647, 48, green}, {"ShapeHl1", 657, 48, red},   {"ShapeHl2", 671, 48, green},
        {"ShapeHl3", 633, 80, red},  {"ShapeHl4", 647, 80, green},
    };
    for (const auto& lamp : lamps) {
        const auto* shape = f.Component<ShapeLamp>(QString::fromLatin1(lamp.name));
        ASSERT_NE(shape, nullptr) << lamp.name;
        EXPECT_EQ(shape->geometry(), QRect(lamp.x, lamp.y, 6, 6)) << lamp.name;
        EXPECT_EQ(shape->brushColor(), lamp.colour) << lamp.name;
    }
}

TEST_F(Layout, PagesInOrderWithTheEditorHidden) {
    MainWindow& f = start();
    const struct {
        QWidget* page;
        const char* name;
        const char* caption;
        bool shown;
    } pages[] = {
        {f.timetablePage, "TabSheet1", "Jízdní řád", true},
        {f.trackPage, "TabSheet2", "Koleje", true},
        {f.trafficLogPage, "TabSheet3", "Dopravní deník", true},
        {f.networkEditorPage, "TabSheet4", "Editace tratí a stanic", false},
        {f.timetableEditorPage, "TabSheet5", "Editace GVD", false},
        {f.abbreviationPage, "TabSheet6", "Zkratky", true},
    };
    // Tabs 3 and 4, the two editor pages, must be both hidden and disabled, so neither a click nor
    // keyboard navigation can reach them.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.pages->widget(i), pages[i].page) << pages[i].name;
        EXPECT_EQ(pages[i].page->objectName(), QString::fromLatin1(pages[i].name));
        EXPECT_EQ(f.pages->tabText(i), QString::fromUtf8(pages[i].caption));
        EXPECT_EQ(f.pages->isTabVisible(i), pages[i].shown) << pages[i].name;
        EXPECT_EQ(f.pages->isTabEnabled(i), pages[i].shown) << pages[i].name;
    }
    // Start-up leaves the timetable page current, the one page that carries the telephone.
    EXPECT_EQ(f.pages->currentWidget(), f.timetablePage);
}

TEST_F(Layout, PageAreaKeepsItsHeightAndThePanelAreaTakesTheRest) {
    MainWindow& f = start();
    // Clears any maximised or full-screen state so that the resize calls below actually set the
    // window's size.
    f.setWindowState(Qt::WindowNoState);
    f.show();
    EXPECT_EQ(f.minimumSize(), QSize(600, 450));
    // The first size is the minimum itself. At every size the pages keep 210 pixels and the top
    // bar 41, and the panel area takes the remainder; a client height of 480 would leave it 229.
    for (const QSize size : {QSize(600, 450), QSize(779, 507), QSize(1200, 900)}) {
        f.resize(size);
        QCoreApplication::processEvents();
        const int client = f.centralWidget()->height();
        EXPECT_EQ(f.pages->height(), 210);
        EXPECT_EQ(f.topBar->height(), 41);
        EXPECT_EQ(f.panelArea->height(), client - 41 - 210);
        EXPECT_EQ(f.paintBox->pos(), QPoint(8, 0));
    }
    // The larger window shows the panel larger, within the panel area, where it touches one side.
    const QRect panel = f.paintBox->geometry();
    EXPECT_GT(f.paintBox->scale(), 1.0);
    EXPECT_LE(panel.right() + 1, f.panelArea->width());
    EXPECT_LE(panel.bottom() + 1, f.panelArea->height());
    // At least one of the panel's right or bottom edges must come within a pixel of the area's
    // edge, the extra pixel allowing for rounding when scaling.
    EXPECT_TRUE(panel.right() + 2 >= f.panelArea->width() || panel.bottom() + 2 >= f.panelArea->height());
}

TEST_F(Layout, HeadersAndListsOfThePages) {
    MainWindow& f = start();
    EXPECT_EQ(headerTexts(f.timetablePage->listHeader),
              QStringList({"", "Číslo vlaku", "Odj.sou.st.", "Jizd.d.", "Příjezd", "Pob.", "Odjezd",
                           "Jízd.d.", "Ze směru", "Urč..k.", "Na směr", "Délka", "Hmot.", "Kolej"}));
    // Widths are in pixels per column, in logical order; the first column, 20 wide, is also fixed
    // so it cannot be resized.
    EXPECT_EQ(SectionWidths(f.timetablePage->listHeader),
              std::vector<int>({20, 64, 57, 38, 41, 30, 45, 38, 50, 38, 46, 40, 37, 33}));
    EXPECT_EQ(f.timetablePage->listHeader->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(f.timetablePage->listHeader->sectionsMovable());
    EXPECT_EQ(f.timetablePage->timetableList->geometry(), QRect(8, 15, 590, 121));
    EXPECT_EQ(itemTexts(f.timetablePage->directionFilter), QStringList({"Vt", "Hr", "Jř", "Mn", "Cha"}));

    // Every column of the track page has the same three headings and widths.
    for (QHeaderView* header : f.trackPage->columnHeaders) {
        EXPECT_EQ(headerTexts(header), QStringList({"Kolej", "Délka", "Obsazení"}));
        EXPECT_EQ(SectionWidths(header), std::vector<int>({33, 36, 60}));
    }
    const QStringList tracks = itemTexts(f.trackPage->trackList);
    // The 34 tracks follow the design's order, not a numeric one: "'23" first, "'3" at index 23
    // and "'18" last.
    ASSERT_EQ(tracks.size(), 34);
    EXPECT_EQ(tracks.first(), QStringLiteral("'23"));
    EXPECT_EQ(tracks.at(23), QStringLiteral("'3"));
    EXPECT_EQ(tracks.last(), QStringLiteral("'18"));
    EXPECT_EQ(f.trackPage->plannedOccupancyBox->text(), QStringLiteral("Zobrazit plánované obsazení kolejí"));

    EXPECT_EQ(headerTexts(f.trafficLogPage->topHeader),
              QStringList({"Vlak", "Přijetí", "Předv.odj", "PMD ", "Odj.", "Kolej", "", "", "Délka",
                           "Odhláš.", "Poznámky"}));
    EXPECT_EQ(headerTexts(f.trafficLogPage->middleHeader),
              QStringList({"Druh", "Dal ", "Sousední", "dovolen", "sous.", "na", "Příj.", "+/-", "metrů",
                           "Dána", ""}));
    EXPECT_EQ(headerTexts(f.trafficLogPage->bottomHeader),
              QStringList({"Číslo", "Dostal", "Vlastní  ", "do  ", "stanice", "z", "Odj.", "+/-", "nápr.",
                           "Došla", ""}));
    // The bottom heading row is 942 pixels wide while the list is 481, so the loop below requires
    // each row's container to end within the list's right edge and cut the rest off.
    EXPECT_EQ(f.trafficLogPage->bottomHeader->width(), 942);
    EXPECT_EQ(f.trafficLogPage->logList->geometry(), QRect(8, 40, 481, 137));
    // The heading rows stand where the design puts them and show no more than the list's width.
    for (const QHeaderView* header :
         {f.trafficLogPage->topHeader, f.trafficLogPage->middleHeader, f.trafficLogPage->bottomHeader}) {
        // mapTo gives the position relative to the page through any containers in between, so the
        // rows line up with the list at x 8.
        EXPECT_EQ(header->mapTo(f.trafficLogPage, QPoint(0, 0)).x(), 8);
        EXPECT_LE(header->parentWidget()->geometry().right(), f.trafficLogPage->logList->geometry().right());
    }
    EXPECT_EQ(f.trafficLogPage->bottomHeader->mapTo(f.trafficLogPage, QPoint(0, 0)), QPoint(8, 26));
}

TEST_F(Layout, AbbreviationListsSortedInCodePageOrder) {
    MainWindow& f = start();
    const QStringList panel = itemTexts(f.abbreviationPage->panelList);
    ASSERT_EQ(panel.size(), 19);
    EXPECT_EQ(panel.first(), QStringLiteral("A .. E\toznačení skupiny závěru vlakové cesty"));
    // Code page 1250 puts Č (0xC8) before Ú (0xDA), after every plain letter.
    EXPECT_TRUE(panel.at(17).startsWith(QStringLiteral("ČO\t")));
    EXPECT_TRUE(panel.at(18).startsWith(QStringLiteral("ÚTD\t")));
    // The neighbours sort by their abbreviation, which comes before the tab.
    EXPECT_EQ(itemTexts(f.abbreviationPage->neighbourList),
              QStringList({"Cha\tChrastava", "Hr\tTarnovec-Horní Růžodol", "Jř\tJeřmanice",
                           "Mn\tMníšek u Tarnovce", "Pi\tPilínkov", "Vt\tVesec u Tarnovce"}));
    EXPECT_EQ(f.abbreviationPage->sortBox->title(), QStringLiteral("Řadit podle"));
    // The first choice, id 0, is selected at start; button 1 is the other choice, sorting by
    // description.
    EXPECT_EQ(f.abbreviationPage->sortChoices->checkedId(), 0);
    EXPECT_EQ(f.abbreviationPage->sortChoices->button(1)->text(), QStringLiteral("Popisu"));
}

TEST_F(Layout, TimetableEditorControls) {
    MainWindow& f = start();
    // ASSERT on the count first, so reading item 26 below cannot go past the end of the combo box.
    ASSERT_EQ(f.timetableEditorPage->trainKind->count(), 27);
    EXPECT_EQ(f.timetableEditorPage->trainKind->itemText(0), QStringLiteral("Os"));
    EXPECT_EQ(f.timetableEditorPage->trainKind->itemText(26), QStringLiteral("Lv->Os/Sp/mez. NEX"));
    EXPECT_EQ(f.timetableEditorPage->creationType->itemText(1), QStringLiteral("S poč. poz."));
    EXPECT_EQ(itemTexts(f.timetableEditorPage->runDays),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "X", "N"}));
    // Two digit places for each part, none required: Qt reports no exit from a field whose required
    // places are not all typed, and a half-typed time must reach its refusal.
    EXPECT_EQ(f.timetableEditorPage->timeEdit->inputMask(), QStringLiteral("00:00:00;_"));
    EXPECT_EQ(f.timetableEditorPage->routeGrid->geometry(), QRect(432, 24, 225, 145));
    EXPECT_EQ(f.timetableEditorPage->routeGrid->columnCount(), 4);
    QStringList grid;
    for (int c = 0; c < 4; ++c)
        grid << f.timetableEditorPage->routeGrid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(grid, QStringList({"Stanice", "Přijezd", "Odjezd", "Min.pob."}));
    EXPECT_EQ(f.timetableEditorPage->timeCaption->text(), QStringLiteral("Čas zruš.:"));
    // The caption's buddy is the time field, so the caption's mnemonic moves focus there.
    EXPECT_EQ(f.timetableEditorPage->timeCaption->buddy(), f.timetableEditorPage->timeEdit);
}

TEST_F(Layout, SpinEditsNeverKeepTheDefaultRangeNorExceedTheirField) {
    MainWindow& f = start();
    // The anchored pattern matches only "SpinEdit" followed by digits, leaving out any other spin
    // boxes in the window.
    const auto spins = f.findChildren<QSpinBox*>(QRegularExpression(QStringLiteral("^SpinEdit\\d+$")));
    EXPECT_EQ(spins.size(), 22);
    for (const QSpinBox* spin : spins)
        EXPECT_FALSE(spin->minimum() == 0 && spin->maximum() == 99) << spin->objectName().toStdString();
    const struct {
        const char* name;
        int minimum;
        int maximum;
    } stated[] = {
        {"SpinEdit2", 0, 1},
        {"SpinEdit7", 0, 1},
        {"SpinEdit9", 0, 1},
        {"SpinEdit10", 0, 9},
        {"SpinEdit11", 0, 9},
        {"SpinEdit20", 0, 1},
        {"SpinEdit19", 0, 255},
        // "1 to 100000" would not fit the one-byte probability: 256 would store 0.
        {"SpinEdit22", 1, 255},
    };
    for (const auto& range : stated) {
        const auto* spin = f.Component<QSpinBox>(QString::fromLatin1(range.name));
        ASSERT_NE(spin, nullptr) << range.name;
        EXPECT_EQ(spin->minimum(), range.minimum) << range.name;
        EXPECT_EQ(spin->maximum(), range.maximum) << range.name;
    }
    // The probability starts at 1 rather than at the 0 a new spin box would show.
    EXPECT_EQ(f.timetableEditorPage->probability->value(), 1);
}

TEST_F(Layout, MainMenuCommands) {
    MainWindow& f = start();
    const struct {
        const char* menu;
        QStringList items; // "-" for a separator
    } menus[] = {
        {"Soubor", {"Exportgrafikonu1", "Exportaspijetaodhlek1", "-", "Konec1"}},
        {"Simulace",
         {"Dispozinvprav1", "Stavdlo31", "-", "Pauza1", "-", "Normln1", "N2xzrychlen1", "N4xzrychlen1",
          "N8xzrychlen1", "N16xZrychlen1", "N64xzrychlen1", "-", "Potenzpodn1", "Zvuky1"}},
        {"Statistika", {"Dopravndenk1", "Seznamvlak1"}},
        {"Editor JŘ", {"EditovatJ1", "-", "UloitJ1", "NastJ1"}},
        {"Nápověda", {"Obsah1", "-", "Oaplikaci1"}},
    };
    // The top level must hold exactly the five menus in order; each menu's entries are compared by
    // object name, separators included, so a moved or missing entry fails.
    const QList<QAction*> top = f.menu.bar->actions();
    ASSERT_EQ(top.size(), 5);
    for (int m = 0; m < 5; ++m) {
        EXPECT_EQ(top[m]->text(), QString::fromUtf8(menus[m].menu));
        QStringList names;
        for (const QAction* action : top[m]->menu()->actions())
            names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        EXPECT_EQ(names, menus[m].items) << menus[m].menu;
    }

    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool checkable;
        bool checked;
        bool enabled;
    } commands[] = {
        {"Exportgrafikonu1", "Export grafikonu...", "", false, false, true},
        {"Exportaspijetaodhlek1", "Export časů přijetí a odhlášek...", "", false, false, true},
        {"Konec1", "Konec", "", false, false, true},
        {"Dispozinvprav1", "Dispoziční výpravčí", "", true, false, true},
        {"Stavdlo31", "Stavědlo č. 3", "", true, true, true},
        {"Pauza1", "Pauza", "Ctrl+P", true, false, true},
        {"Normln1", "Normální", "", true, true, true},
        {"N2xzrychlen1", "2x zrychlená", "", true, false, true},
        {"N4xzrychlen1", "4x zrychlená", "", true, false, true},
        {"N8xzrychlen1", "8x zrychlená", "", true, false, true},
        {"N16xZrychlen1", "16x zrychlená", "", true, false, true},
        {"N64xzrychlen1", "50x zrychlená", "", true, false, true},
        {"Potenzpodn1", "Počáteční zpoždění ...", "", true, false, true},
        {"Zvuky1", "Zvuky", "", true, false, true},
        {"Dopravndenk1", "Dopravní deník...", "Ctrl+D", false, false, true},
        {"Seznamvlak1", "Seznam vlaků...", "Ctrl+V", false, false, true},
        {"EditovatJ1", "Editovat JŘ", "", false, false, true},
        {"UloitJ1", "Uložit JŘ", "", false, false, false},
        {"NastJ1", "Načíst JŘ", "", false, false, false},
        {"Obsah1", "&Obsah", "F1", false, false, true},
        {"Oaplikaci1", "O aplikaci", "", false, false, true},
    };
    // An empty shortcut string gives an empty QKeySequence, so commands listed with "" must have
    // no shortcut at all.
    for (const auto& c : commands) {
        const auto* action = f.Component<QAction>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr) << c.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut))) << c.name;
        EXPECT_EQ(action->isCheckable(), c.checkable) << c.name;
        EXPECT_EQ(action->isChecked(), c.checked) << c.name;
        EXPECT_EQ(action->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_TRUE(f.menu.panelGroup->isExclusive());
    EXPECT_TRUE(f.menu.speedGroup->isExclusive());
    // Normální (speed item 1) is checked at start; checking item 8 must clear it because the speed
    // group is exclusive.
    f.menu.SpeedItem(8)->setChecked(true);
    EXPECT_FALSE(f.menu.SpeedItem(1)->isChecked());
}

TEST_F(Layout, TimersOfTheWindow) {
    MainWindow& f = start();
    EXPECT_EQ(f.tickTimer->objectName(), QStringLiteral("Timer1"));
    // The tick timer runs at 100 milliseconds, while the hotkey timer must poll at 20 milliseconds
    // or faster and is already running right after start().
    EXPECT_EQ(f.tickTimer->interval(), 100);
    EXPECT_EQ(f.hotkeyTimer->objectName(), QStringLiteral("DXTimer1"));
    EXPECT_LE(f.hotkeyTimer->interval(), 20);
    EXPECT_TRUE(f.hotkeyTimer->isActive());
}
