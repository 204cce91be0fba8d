/*
 * Builds the "Zkratky" page. It has two owner-drawn list boxes, one of panel abbreviations and one
 * of neighbour stations, and each row joins an abbreviation and its description with a tab. Both
 * lists start in code-page order. A two-choice radio group picks sorting by abbreviation or by
 * description. A click hands both lists' texts, with the shared SimState, to the free
 * SortAbbreviations, and only the lists it flags are written back. DrawListRow reads the same
 * choice, so both lists are repainted after every click.
 */
#include "simulator/windows/AbbreviationPage.h"

#include "simulator/reports/ListDrawing.h"
#include "simulator/reports/RecordLists.h"
#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"
#include "simulator/windows/ItemDelegates.h"
#include "simulator/windows/ListWidgetItems.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <iterator>

namespace {

// One table row; its two strings become a single list item, abbreviation first.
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

// Joins each of the first count rows as abbreviation, tab, description, e.g. {"ČO", "červený
// okruh"} gives "ČO" tab "červený okruh". The three "US" rows stay separate items because their
// descriptions differ, and a count of 0 gives an empty list.
QStringList items(const Abbreviation* rows, std::size_t count) {
    QStringList list;
    for (std::size_t i = 0; i < count; ++i)
        list << rows[i].abbreviation + u'\t' + rows[i].description;
    return list;
}

} // namespace

AbbreviationPage::AbbreviationPage(QWidget* parent, SimState& state) : QWidget(parent), state_(state) {
    setObjectName(AbbreviationPageComponents::Page);
    AddLabel(this, QString(), QStringLiteral("Zkratky na panelu:"), 8, 0);
    panelList = AddListBox(this, AbbreviationPageComponents::PanelList, 8, 16, 401, 153);
    panelList->addItems(SortedByCodePage(items(PanelAbbreviations, std::size(PanelAbbreviations))));
    AddLabel(this, QString(), QStringLiteral("Zkratky sousedních stanic:"), 416, 0);
    neighbourList = AddListBox(this, AbbreviationPageComponents::NeighbourList, 416, 16, 217, 153);
    neighbourList->addItems(
        SortedByCodePage(items(NeighbourAbbreviations, std::size(NeighbourAbbreviations))));
    for (QListWidget* list : {panelList, neighbourList})
        list->setItemDelegate(new OwnerDrawDelegate(
            list,
            [this](QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) {
                // Painting goes through DrawListRow, which finds the list from the index. The row
                // height in the next lambda is taken from panelList's font for both lists.
                return DrawListRow(p, o, i);
            },
            [this](const QModelIndex&) { return AbbreviationRowHeight(panelList->font()); }));

    sortBox = new QGroupBox(QStringLiteral("Řadit podle"), this);
    sortBox->setObjectName(AbbreviationPageComponents::SortBox);
    sortBox->setGeometry(640, 16, 145, 33);
    sortChoices = new QButtonGroup(sortBox);
    const QString choices[] = {QStringLiteral("Zkratky"), QStringLiteral("Popisu")};
    // Button ids equal the indices of choices: 0 is "Zkratky" and 1 is "Popisu". DrawListRow and
    // SortAbbreviations read them through checkedId.
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(choices[i], sortBox);
        sortChoices->addButton(button, i);
    }
    PlaceChoicesInRow(sortBox, sortChoices->buttons(), 66);
    // Id 0 is checked at start, and the lists, sorted by code page as whole lines that begin with
    // the abbreviation, are also ordered by abbreviation first.
    sortChoices->button(0)->setChecked(true);
    connect(sortChoices, &QButtonGroup::idClicked, this, [this] { SortAbbreviations(); });

    // Work space of the sort, never shown.
    workList = AddListBox(this, AbbreviationPageComponents::WorkList, 0, 0, 10, 10);
    workList->hide();
}

bool AbbreviationPage::DrawListRow(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
    // Compares the index's model with the neighbour list's model; an index from any other model is
    // treated as the panel list's.
    const QListWidget* list = index.model() == neighbourList->model() ? neighbourList : panelList;
    // Id 1 means by description; id 0, or -1 with no button checked, means by abbreviation.
    const bool byAbbreviation = sortChoices->checkedId() != 1;
    // Measured over all of this list's texts for every row painted, in the font for the current
    // choice, so each row of a list is drawn with the same widest value.
    const int widest = WidestFirstPart(ItemTexts(list), AbbreviationFont(list->font(), byAbbreviation));
    DrawAbbreviationRow(*painter, option.rect, IsSelected(option), index.data().toString(), list->font(),
                        widest, byAbbreviation);
    return true;
}

void AbbreviationPage::SortAbbreviations() {
    // Works on copies of both lists' texts; the free function may reorder them, and its Resort
    // flags say which.
    QStringList panelItems = ItemTexts(panelList);
    QStringList neighbourItems = ItemTexts(neighbourList);
    const Resort resort = ::SortAbbreviations(state_, sortChoices->checkedId(), panelItems, neighbourItems);
    // Only flagged lists are rewritten from their copies.
    if (resort.panelList)
        SetItems(panelList, panelItems);
    if (resort.neighbourList)
        SetItems(neighbourList, neighbourItems);
    // The fonts follow the choice even where no list was turned.
    panelList->viewport()->update();
    neighbourList->viewport()->update();
}

// Sorted by code page whatever the radio choice is.
void AbbreviationPage::ReloadPanelAbbreviations(const QStringList& lines) {
    // A sorted list: code-page byte order, as the abbreviation lists keep it.
    SetItems(panelList, SortedByCodePage(lines));
}
