#include "grafikon/windows/TimeCellDelegate.h"

#include "grafikon/model/EditorTextUtils.h"

#include <QLineEdit>

namespace grafikon {

QWidget* TimeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setInputMask(TimeFieldMask);
    return editor;
}

void TimeCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, MaskedTimeText(line->displayText(), TimeFieldBlank));
}

} // namespace grafikon
