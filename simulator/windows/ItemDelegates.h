#pragma once

#include "common/GridCellDelegate.h"

#include <QStyledItemDelegate>
#include <functional>

// Hands the drawing and the height of a list's items to the window's draw and measure handlers; where a
// handler draws nothing (returns false) or gives no height (0) the default applies.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    using DrawItem = std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;
    using MeasureItem = std::function<int(const QModelIndex&)>;

    OwnerDrawDelegate(QObject* parent, DrawItem draw, MeasureItem measure);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DrawItem draw_;
    MeasureItem measure_;
};

// Gives the in-place editor of a grid cell the edit mask that the window's handler names for the cell.
class MaskedCellDelegate : public GridCellDelegate {
public:
    using EditMask = std::function<QString(int column, int row)>;

    MaskedCellDelegate(QObject* parent, EditMask mask);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    // A masked cell takes its text as the mask shows it, every place not typed included, so that a
    // half-typed entry is seen as such.
    QVariant editedValue(QWidget* editor) const override;

private:
    EditMask mask_;
};

// Whether a list draws its item selected.
bool IsSelected(const QStyleOptionViewItem& option);
// The number an item's text names after `skip` leading characters (the owner-drawn lists hold entry and
// section numbers).
int ItemNumber(const QModelIndex& index, int skip);
