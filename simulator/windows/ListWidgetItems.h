#pragma once

#include <QStringList>

class QListWidget;

// The texts of a list's items, and a list given new items.
QStringList ItemTexts(const QListWidget* list);
void SetItems(QListWidget* list, const QStringList& texts);
