#pragma once

#include "common/GridCellDelegate.h"

namespace grafikon {

// The editor of a grid's time cells: a field that takes only digits in "hh:mm" (an hour's first digit may
// be left out, or everything but a minute number) and gives the cell the text with the missing digits
// as leading blanks.
class TimeCellDelegate : public GridCellDelegate {
public:
    using GridCellDelegate::GridCellDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    QVariant editedValue(QWidget* editor) const override;
};

// The mask of the editor's time fields: two hour and two minute digits with the colon in its place.
// Every place may stay blank (shown as TimeFieldBlank), so that a lone minute number is taken too.
inline constexpr QChar TimeFieldBlank = u'_';
inline const QString TimeFieldMask = QStringLiteral("00:00;") + TimeFieldBlank;

} // namespace grafikon
