#include "simulator/windows/AbbreviationPage.h"

#include "simulator/reports/ListDrawing.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/ListWidgetItems.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <iterator>

namespace {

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

QStringList items(const Abbreviation* rows, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count; ++i)
        list << rows[i].abbreviation + u'\t' + rows[i].description;
    return list;
}

} // namespace

AbbreviationPage::AbbreviationPage(QWidget* parent, SimState& state) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("TabSheet6"));
    AddLabel(this, QString(), QStringLiteral("Zkratky na panelu:"), 8, 0);
    ListBox6 = AddListBox(this, QStringLiteral("ListBox6"), 8, 16, 401, 153);
    ListBox6->addItems(SortedByCodePage(items(PanelAbbreviations, std::size(PanelAbbreviations))));
    AddLabel(this, QString(), QStringLiteral("Zkratky sousedních stanic:"), 416, 0);
    ListBox7 = AddListBox(this, QStringLiteral("ListBox7"), 416, 16, 217, 153);
    ListBox7->addItems(SortedByCodePage(items(NeighbourAbbreviations, std::size(NeighbourAbbreviations))));
    for (QListWidget* list : {ListBox6, ListBox7})
        list->setItemDelegate(new OwnerDrawDelegate(
            list,
            [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
                return ListBox6DrawItem(p, o, i);
            },
            [this](const QModelIndex&) { return AbbreviationRowHeight(ListBox6->font()); }));

    RadioGroup1 = new QGroupBox(QStringLiteral("Řadit podle"), this);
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
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this] { SortAbbreviations(); });

    // Work space of the sort, never shown.
    List = AddListBox(this, QStringLiteral("List"), 0, 0, 10, 10);
    List->hide();
}

bool AbbreviationPage::ListBox6DrawItem(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    const QListWidget* list = index.model() == ListBox7->model() ? ListBox7 : ListBox6;
    const bool byAbbreviation = RadioGroup1Items->checkedId() != 1;
    const int widest = WidestFirstPart(ItemTexts(list), AbbreviationFont(list->font(), byAbbreviation));
    DrawAbbreviationRow(*painter, option.rect, IsSelected(option), index.data().toString(), list->font(),
                        widest, byAbbreviation);
    return true;
}

void AbbreviationPage::SortAbbreviations() {
    QStringList panelItems = ItemTexts(ListBox6);
    QStringList neighbourItems = ItemTexts(ListBox7);
    const Resort resort =
        ::SortAbbreviations(state_, RadioGroup1Items->checkedId(), panelItems, neighbourItems);
    if (resort.panelList)
        SetItems(ListBox6, panelItems);
    if (resort.neighbourList)
        SetItems(ListBox7, neighbourItems);
    // The fonts follow the choice even where no list was turned.
    ListBox6->viewport()->update();
    ListBox7->viewport()->update();
}

void AbbreviationPage::ReloadPanelAbbreviations(const QStringList& lines) {
    // A sorted list: code-page byte order, as the abbreviation lists keep it.
    SetItems(ListBox6, SortedByCodePage(lines));
}
