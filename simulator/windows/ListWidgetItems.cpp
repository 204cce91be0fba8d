/*
 * Copies a list widget's item texts out in row order, or replaces its items with given texts.
 */
#include "simulator/windows/ListWidgetItems.h"

#include <QListWidget>

QStringList ItemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void SetItems(QListWidget* list, const QStringList& texts) {
    // Clearing first leaves only the given texts, in their order.
    list->clear();
    list->addItems(texts);
}
