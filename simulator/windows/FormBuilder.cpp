/*
 * Creates the window design's controls as children of a parent widget, names each with its
 * component name, and places it at fixed pixel positions. The Add helpers build on the New helpers
 * or on a bare constructor and then set geometry, while check list boxes, radio rows and headers
 * work out their layout from the style's metrics. RowPlacer keeps a running x along one row, so
 * its controls must be placed from left to right. Captions linked as buddies let EnableWithCaption
 * and ShowWithCaption switch a control together with its labels.
 */
#include "simulator/windows/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

QFont WindowFont() {
    return SmallFont(11);
}

// A pixel size, not a point size, so the text keeps the same height whatever the screen's dots per
// inch.
QFont SmallFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// Only a position is given, so the label is sized to the text it has now.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, int x, int y, int width,
                       int height) {
    auto* button = NewButton(parent, name, text);
    button->setGeometry(x, y, width, height);
    return button;
}

// Sized like AddLabel: to the caption it is given here.
QCheckBox* AddCheckBox(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* box = NewCheckBox(parent, name, text);
    box->move(x, y);
    box->adjustSize();
    return box;
}

QListWidget* AddListBox(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(x, y, width, height);
    return list;
}

QListWidget* AddCheckListBox(QWidget* parent, const QString& name, int x, int y, int width, int height,
                             int columns, const QStringList& items) {
    auto* list = AddListBox(parent, name, x, y, width, height);
    // Items flow left to right and wrap, so a fixed grid width turns one list into columns; with
    // the horizontal scroll bar off, the items wrap instead of scrolling sideways.
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns fit beside a scroll bar, so the one that more items bring does not take a column away.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For example, width 200, frame 1, scroll bar 16 and 3 columns give (200 - 2 - 16) / 3 = 60
    // pixels per column; each row is 15 pixels high.
    list->setGridSize(QSize((width - 2 * list->frameWidth() - scrollBar) / columns, 15));
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, list);
        // Each item is checkable and starts unchecked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

void ShareListRow(QListWidget* list, int count) {
    // A row exactly as wide as the inside wraps its last item.
    const int inside = list->width() - 2 * list->frameWidth() - 1;
    // For example, width 300, frame 1 and 4 items give an inside of 297 and cells 74 wide. The
    // max(1, ...) guards keep a zero count, or a list narrower than its frame, from dividing by
    // zero or giving a zero-width cell. The row height stays as it was.
    list->setGridSize(QSize(std::max(1, inside / std::max(1, count)), list->gridSize().height()));
}

namespace {

// Asks the style for the area inside the frame and below the title. The option carries the title
// and the label sub-control, so the title's height is left out of the area.
QRect groupBoxContents(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
}

} // namespace

void PlaceChoicesInRow(QGroupBox* box, const QList<QAbstractButton*>& choices, int choiceWidth) {
    // The row is as tall as the tallest choice wants to be.
    int height = 0;
    for (const QAbstractButton* choice : choices)
        height = std::max(height, choice->sizeHint().height());
    QRect inside = groupBoxContents(box);
    if (inside.height() < height) {
        box->resize(box->width(), box->height() + height - inside.height());
        // The contents area depends on the box's size, so it is asked for again after the box
        // grows.
        inside = groupBoxContents(box);
    }
    // The choices spread so that the first sits at the left edge and the last at the right. For
    // example, an inside 300 wide and 3 choices 80 wide give (300 - 240) / 2 = 30, so the choices
    // start at 0, 110 and 220 from the left. A single choice gets no gap, and a negative gap is
    // taken as 0, so the choices then sit edge to edge.
    const int gap = choices.size() > 1
                        ? (inside.width() - int(choices.size()) * choiceWidth) / int(choices.size() - 1)
                        : 0;
    for (int i = 0; i < int(choices.size()); ++i)
        choices[i]->setGeometry(inside.left() + i * (choiceWidth + std::max(0, gap)), inside.top(),
                                choiceWidth, height);
}

QHeaderView* AddHeader(QWidget* parent, const QString& name, int x, int y, int width, int height,
                       const std::vector<HeaderSection>& sections) {
    auto* header = new QHeaderView(Qt::Horizontal, parent);
    header->setObjectName(name);
    // A header shows sections only through a model. A model with no rows and one column per
    // section carries just the titles, and it is deleted with the header, its parent.
    auto* model = new QStandardItemModel(0, int(sections.size()), header);
    for (std::size_t i = 0; i < sections.size(); ++i)
        model->setHeaderData(int(i), Qt::Horizontal, sections[i].text);
    header->setModel(model);
    // A minimum of 1 keeps narrow given widths from being raised to the style's minimum.
    header->setMinimumSectionSize(1);
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The resize mode is set before the widths, so each section keeps the width given below and
    // the user cannot drag it.
    header->setSectionResizeMode(QHeaderView::Fixed);
    for (std::size_t i = 0; i < sections.size(); ++i)
        header->resizeSection(int(i), sections[i].width);
    header->setGeometry(x, y, width, height);
    return header;
}

// The sections' current widths in order, one for each section.
std::vector<int> SectionWidths(const QHeaderView* header) {
    std::vector<int> widths;
    for (int i = 0; i < header->count(); ++i)
        widths.push_back(header->sectionSize(i));
    return widths;
}

QLabel* RowPlacer::caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent_);
    label->adjustSize();
    // The caption sits 3 pixels lower than its control. The next control follows it after a gap of
    // 3: at x 4, a label 40 wide puts its control at 47.
    label->move(x_, y_ + 3);
    if (buddy)
        label->setBuddy(buddy);
    x_ += label->width() + 3;
    return label;
}

void RowPlacer::place(QWidget* control, int width, int height) {
    control->setGeometry(x_, y_, width, height);
    // Controls are 8 pixels apart: a control at 47 that is 60 wide puts the next one at 115.
    x_ += width + 8;
}

namespace {

// The control must have a parent widget. Only labels among that parent's descendants are searched,
// and every one whose buddy is the control gets the same setting.
void setWithCaption(QWidget* control, void (QWidget::*set)(bool), bool on) {
    (control->*set)(on);
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == control)
            (label->*set)(on);
}

} // namespace

void EnableWithCaption(QWidget* control, bool enabled) {
    setWithCaption(control, &QWidget::setEnabled, enabled);
}

void ShowWithCaption(QWidget* control, bool visible) {
    setWithCaption(control, &QWidget::setVisible, visible);
}

QLabel* RowPlacer::field(const QString& text, QWidget* control, int width, int height) {
    // The caption has to come first, because it takes the running x before the control is placed.
    QLabel* label = caption(text, control);
    place(control, width, height);
    return label;
}

// The New helpers only create and name a control; a RowPlacer or the caller's geometry places it.
QSpinBox* NewSpinEdit(QWidget* parent, const QString& name, int minimum, int maximum) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    return spin;
}

QComboBox* NewDropDownList(QWidget* parent, const QString& name, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    // A drop-down list that only picks among its items, with no typed text.
    combo->setEditable(false);
    combo->addItems(items);
    return combo;
}

QLineEdit* NewEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}
