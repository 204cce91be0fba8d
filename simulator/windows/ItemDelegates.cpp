/*
 * Delegates that let a window's handlers take part in a view. OwnerDrawDelegate paints and
 * measures items through optional callbacks and falls back to QStyledItemDelegate.
 * MaskedCellDelegate puts a per-cell input mask on the line edit that the default editor creates,
 * and reads the masked text back. The two free functions help draw handlers.
 */
#include "simulator/windows/ItemDelegates.h"

#include <QLineEdit>

OwnerDrawDelegate::OwnerDrawDelegate(QObject* parent, DrawItem draw, MeasureItem measure)
    : QStyledItemDelegate(parent), draw_(std::move(draw)), measure_(std::move(measure)) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // An empty handler, or one that returns false, leaves the item to the default painting.
    if (!draw_ || !draw_(painter, option, index))
        QStyledItemDelegate::paint(painter, option, index);
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is replaced; the width stays the default one, and a height of 0 or less
    // keeps the default height too.
    const int height = measure_ ? measure_(index) : 0;
    if (height > 0)
        size.setHeight(height);
    return size;
}

MaskedCellDelegate::MaskedCellDelegate(QObject* parent, EditMask mask)
    : GridCellDelegate(parent), mask_(std::move(mask)) {}

QWidget* MaskedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && mask_) {
        // The handler is asked by column, then row; an empty mask leaves the plain editor.
        const QString mask = mask_(index.column(), index.row());
        if (!mask.isEmpty())
            line->setInputMask(mask);
    }
    return editor;
}

QVariant MaskedCellDelegate::editedValue(QWidget* editor) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr || line->inputMask().isEmpty())
        return GridCellDelegate::editedValue(editor);
    return line->displayText();
}

bool IsSelected(const QStyleOptionViewItem& option) {
    return option.state.testFlag(QStyle::State_Selected);
}

int ItemNumber(const QModelIndex& index, int skip) {
    // For example, text "E12" with skip 1 gives 12. Text that is not a number after the skipped
    // characters gives 0.
    return index.data().toString().mid(skip).toInt();
}
