#include "common/GridCellDelegate.h"

#include <QMetaProperty>
#include <QPersistentModelIndex>
#include <QPointer>

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    const QVariant value = editedValue(editor);
    // The view closes the editor right after this; the cell takes the text then, if it still exists.
    QMetaObject::invokeMethod(
        model,
        [model = QPointer<QAbstractItemModel>(model), cell = QPersistentModelIndex(index), value] {
            if (model && cell.isValid())
                model->setData(cell, value, Qt::EditRole);
        },
        Qt::QueuedConnection);
}

QVariant GridCellDelegate::editedValue(QWidget* editor) const {
    return editor->property(editor->metaObject()->userProperty().name());
}
