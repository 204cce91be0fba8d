#include "simulator/windows/TimetablePage.h"

#include "simulator/app/SimState.h"
#include "simulator/reports/ListDrawing.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/ListWidgetItems.h"
#include "simulator/windows/RecordListHeaders.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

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

} // namespace

std::vector<HeaderSection> TimetableListHeader() {
    return TimetableListSections;
}

TimetablePage::TimetablePage(QWidget* parent, SimState& state,
                             const TelephoneControls::Handlers& telephoneHandlers)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("TabSheet1"));
    ScrollBox2 = new QScrollArea(this);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    ScrollBox2->setFrameShape(QFrame::NoFrame);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ScrollBox2);
    // The scrolled contents are laid out before they join the page.
    auto* page = new QWidget;
    page->resize(705, 172);

    HeaderControl1 = AddHeader(page, QStringLiteral("HeaderControl1"), 8, 0, 585, 17, TimetableListSections);
    TabList1 = AddListBox(page, QStringLiteral("TabList1"), 8, 15, 590, 121);
    TabList1->setItemDelegate(new OwnerDrawDelegate(
        TabList1,
        [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
            return TabList1DrawItem(p, o, i);
        },
        [](const QModelIndex&) { return TimetableRowHeight(); }));
    Label8 = AddLabel(page, QStringLiteral("Label8"), QStringLiteral("Zobrazit vlaky ze směru:"), 8, 138);
    CheckListBox1 = AddCheckListBox(page, QStringLiteral("CheckListBox1"), 8, 152, 590, 17, 5,
                                    {QStringLiteral("Vt"), QStringLiteral("Hr"), QStringLiteral("Jř"),
                                     QStringLiteral("Mn"), QStringLiteral("Cha")});
    // One row of directions, never a second one under the list's lower edge.
    CheckListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1Click(); });

    telephone.Create(page, telephoneHandlers);

    // Work space of the exports and the timetable list, never shown.
    PracListBox = AddListBox(page, QStringLiteral("PracListBox"), 0, 0, 10, 10);
    PracListBox->hide();
    ListBox3 = AddListBox(page, QStringLiteral("ListBox3"), 0, 0, 10, 10);
    ListBox3->hide();

    ScrollBox2->setWidget(page);
}

bool TimetablePage::TabList1DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    const bool blank = state_.Paused && !state_.EditorMode;
    const TimetableRow row = TimetableRowTexts(state_, state_.CurrentStation, ItemNumber(index, 1), true);
    DrawTimetableRow(*painter, option.rect, IsSelected(option), blank ? nullptr : &row, true);
    return true;
}

void TimetablePage::CheckListBox1Click() {
    std::vector<bool> checked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        checked.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    const std::optional<FilterResult> result = ::CheckListBox1Click(state_, checked, ItemTexts(ListBox3));
    if (!result)
        return;
    state_.FilterGuard = true;
    CheckListBox1->setEnabled(false);
    {
        const QSignalBlocker quiet(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(result->checked[std::size_t(i)] ? Qt::Checked
                                                                                  : Qt::Unchecked);
    }
    SetItems(TabList1, result->rows);
    state_.FilterGuard = false;
    CheckListBox1->setEnabled(!state_.Paused);
}

void TimetablePage::RefillDirectionFilter() {
    const std::vector<FilterItem> items = ::RefillDirectionFilter(state_);
    const QSignalBlocker quiet(CheckListBox1);
    CheckListBox1->clear();
    ShareListRow(CheckListBox1, int(items.size()));
    for (const FilterItem& entry : items) {
        auto* item = new QListWidgetItem(entry.text, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void TimetablePage::RefillRows() {
    const QStringList master = TimetableMasterRows(state_);
    SetItems(ListBox3, master);
    SetItems(TabList1, TimetableListRows(master));
}

void TimetablePage::RemoveRows(int key) {
    QStringList master = ItemTexts(ListBox3);
    QStringList rows = ItemTexts(TabList1);
    // Only the row that leaves is taken out: the list keeps the row the user has selected.
    const RemovedRows removed = ::RemoveListRows(master, rows, key);
    if (removed.master >= 0)
        delete ListBox3->takeItem(int(removed.master));
    if (removed.visible >= 0)
        delete TabList1->takeItem(int(removed.visible));
}

void TimetablePage::Repaint() {
    TabList1->viewport()->update();
}
