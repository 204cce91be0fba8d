/*
 * Cell editor for time columns: a line edit gets the time field's mask, and the value written back
 * is its shown text with the hour's missing digit kept as a blank by MaskedTimeText; any other
 * editor falls back to GridCellDelegate.
 */
#include "grafikon/windows/TimeCellDelegate.h"

#include "grafikon/model/EditorTextUtils.h"

#include <QLineEdit>

namespace grafikon {

QWidget* TimeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = GridCellDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setInputMask(TimeFieldMask);
    return editor;
}

QVariant TimeCellDelegate::editedValue(QWidget* editor) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return GridCellDelegate::editedValue(editor);
    return MaskedTimeText(line->displayText(), TimeFieldBlank);
}

} // namespace grafikon
