#pragma once

#include <QStyledItemDelegate>

// The in-place editor of an editable grid of either program. The text typed reaches the grid once the
// cell's editor has closed: handlers of a cell's change refill the grid and move its cursor, and doing
// that under the open editor would close it behind the view's back (Qt then warns that it closes an
// editor it no longer knows).
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const final;

protected:
    // The text the editor gives its cell; by default what it holds.
    virtual QVariant editedValue(QWidget* editor) const;
};
