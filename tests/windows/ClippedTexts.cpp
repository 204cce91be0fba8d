/*
 * Walks a window's widget tree and reports, one per line, texts that do not fit their room or that
 * other widgets paint over. ClippedTexts sends each descendant to a checker picked by its class.
 * The checker measures the text with the widget's font and asks the widget's style for the
 * rectangle the text gets. CoveredTexts compares each label's text ink with the painted areas of
 * its siblings. The checkers share only the QStringList they append to; the result joins it with
 * newlines and is empty when nothing is found.
 */
#include "ClippedTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>

namespace {

// Gives lines such as `name "Odjezd": needs 120x16, has 100x16`, with the needed size first and
// the room second.
QString describe(const QWidget* widget, const QString& text, const QRect& room, const QSize& needed) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

void checkRoom(QStringList& clipped, const QWidget* widget, const QString& text, const QRect& room,
               const QSize& needed) {
    // Either dimension alone is enough: a 120x16 text in a 100x20 room is reported because of its
    // width.
    if (needed.width() > room.width() || needed.height() > room.height())
        clipped << describe(widget, text, room, needed);
}

void checkLabel(QStringList& clipped, const QLabel* label) {
    // Rich text is skipped, since plain font metrics would measure its markup as characters.
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QSize needed;
    if (label->wordWrap()) {
        // The 10000-pixel height leaves the wrapped text free to grow downwards, so only the
        // height it reaches says whether it fits.
        needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text()).size();
        needed.setWidth(0); // wrapping keeps every line inside
    } else {
        // An unwrapped label needs one line: the text's advance width by the font's height.
        needed = QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    }
    checkRoom(clipped, label, label->text(), room, needed);
}

void checkButton(QStringList& clipped, const QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // A push button keeps the contents rectangle as its indicator too, so its indicator test only
    // checks that the contents lie inside the button.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QStyle::SubElement indicator = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        indicator = QStyle::SE_RadioButtonIndicator;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        indicator = QStyle::SE_CheckBoxIndicator;
    } else if (!qobject_cast<const QPushButton*>(button)) {
        return;
    }
    const QFontMetrics metrics(button->font());
    QString shown = button->text();
    // An ampersand marks a shortcut and is not drawn, so every one is removed before measuring.
    shown.remove(u'&');
    const QRect room = button->style()->subElementRect(contents, &option, button);
    checkRoom(clipped, button, button->text(), room,
              QSize(metrics.horizontalAdvance(shown), metrics.height()));
    const QRect mark = button->style()->subElementRect(indicator, &option, button);
    // The indicator must lie wholly inside the button's own rectangle; the report gives the
    // button's rectangle as the room and the indicator's size as the need.
    if (!button->rect().contains(mark))
        clipped << describe(button, QStringLiteral("(indicator)"), button->rect(), mark.size());
}

void checkGroupBox(QStringList& clipped, const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    // Asking for the frame and the label makes the style lay out the label as it would for a
    // titled box.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QFontMetrics metrics(box->font());
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The title is reported when its rectangle sticks out of the box or is narrower than the
    // title's advance; the needed height is written as 0 because only the width is compared.
    if (!box->rect().contains(label) || label.width() < metrics.horizontalAdvance(box->title()))
        clipped << describe(box, box->title(), label, QSize(metrics.horizontalAdvance(box->title()), 0));
    // What the box holds sits inside its frame, below its title.
    const QRect inside =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    // Child geometry is in the box's coordinates, as is the contents rectangle the style returns,
    // so the two compare directly.
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!inside.contains(child->geometry()))
            clipped << describe(child, QStringLiteral("(inside %1)").arg(box->objectName()), inside,
                                child->size());
}

void checkHeader(QStringList& clipped, const QHeaderView* header) {
    const QFontMetrics metrics(header->font());
    for (int i = 0; i < header->count(); ++i) {
        // The text comes from the model's display-role header data for section i.
        const QString text = header->model()->headerData(i, header->orientation()).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        // A label rectangle is laid out for one section: the section's size by the header's
        // height.
        option.rect = QRect(0, 0, header->sectionSize(i), header->height());
        option.section = i;
        option.text = text;
        option.textAlignment = header->defaultAlignment();
        option.orientation = header->orientation();
        // The header elides a text wider than its label rectangle.
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        // Only the width is compared, since an over-wide text is elided rather than cut.
        if (needed.width() > room.width())
            clipped << describe(header, QStringLiteral("%1 (section %2)").arg(text).arg(i), room, needed);
    }
}

// Where a widget paints over its siblings below it: the ink of a label's text, the line of a line frame,
// else the whole widget. Empty for a widget that shows nothing.
QRect paintedArea(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || label->wordWrap())
            return {};
        const QRect ink = QFontMetrics(label->font()).tightBoundingRect(label->text());
        const QRect room = label->contentsRect();
        // The text is taken as vertically centred in the room: with top 0, height 20, ascent 12
        // and descent 3 the baseline is at 14.
        const int baseline = room.top() + (room.height() + QFontMetrics(label->font()).ascent() -
                                           QFontMetrics(label->font()).descent()) /
                                              2;
        // Glyph bounds are relative to the baseline origin; moving them to the label's origin,
        // plus the room and the baseline, puts them in the parent's coordinates, with the text
        // assumed to start at the room's left edge.
        return ink.translated(label->geometry().left() + room.left(), label->geometry().top() + baseline);
    }
    if (const auto* frame = qobject_cast<const QFrame*>(widget);
        frame != nullptr && frame->frameShape() == QFrame::VLine) {
        const QRect area = frame->geometry();
        // A vertical line is reduced to a 2-pixel strip about its centre: left 10, width 10 gives
        // x 13 to 14.
        return {area.center().x() - 1, area.top(), 2, area.height()};
    }
    return widget->geometry();
}

// A label's text that a visible sibling stacked above it paints over, or a line frame crosses.
void checkCovered(QStringList& clipped, const QLabel* label) {
    const QRect text = paintedArea(label);
    const QWidget* parent = label->parentWidget();
    if (text.isEmpty() || parent == nullptr || label->isHidden())
        return;
    // Children are painted in list order, so siblings after the label are drawn above it.
    const QObjectList& siblings = parent->children();
    const qsizetype own = siblings.indexOf(label);
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        // A line crossing the text spoils it whether it is drawn over or under it.
        const auto* line = qobject_cast<const QFrame*>(above);
        const bool crossingLine = line != nullptr && line->frameShape() == QFrame::VLine;
        // Non-widget children fail the cast and are skipped, as are hidden siblings and those
        // painted earlier unless they are vertical lines.
        if (above == nullptr || above == label || above->isHidden() || (i < own && !crossingLine))
            continue;
        if (const QRect covering = paintedArea(above); covering.intersects(text))
            clipped << QStringLiteral("%1 \"%2\": covered by %3 (%4)")
                           .arg(label->objectName(), label->text(), above->objectName(),
                                QString::fromLatin1(above->metaObject()->className()));
    }
}

} // namespace

std::string ClippedTexts(const QWidget& window) {
    QStringList clipped;
    // The search is recursive, so widgets at every depth are checked.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(clipped, label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            checkButton(clipped, button);
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            checkGroupBox(clipped, box);
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            checkHeader(clipped, header);
    }
    return clipped.join(u'\n').toStdString();
}

std::string CoveredTexts(const QWidget& window) {
    QStringList covered;
    // Every descendant label is checked against its own parent's children, not against the
    // window's.
    for (const QLabel* label : window.findChildren<QLabel*>())
        checkCovered(covered, label);
    return covered.join(u'\n').toStdString();
}
