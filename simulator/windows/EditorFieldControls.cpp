/*
 * Creates and wires the editor's spin edits and check boxes from the ComponentsByMeaning tables. A
 * field is looked up by meaning to get its object name, caption and range. The Connect functions
 * then find the created controls by those names and report each change with its field.
 */
#include "simulator/windows/EditorFieldControls.h"

#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"

#include <QCheckBox>
#include <QSpinBox>
#include <algorithm>

namespace {

// A linear search that expects the field to have a row in EditorNumberSpins.
const EditorNumberSpin& rowOf(EditorNumber field) {
    return *std::find_if(std::begin(EditorNumberSpins), std::end(EditorNumberSpins),
                         [field](const EditorNumberSpin& row) { return row.field == field; });
}

const EditorFlagBox& rowOf(EditorFlag field) {
    return *std::find_if(std::begin(EditorFlagBoxes), std::end(EditorFlagBoxes),
                         [field](const EditorFlagBox& row) { return row.field == field; });
}

} // namespace

// The spin's limits come from RangeOf for the field, and its object name from the table row.
QSpinBox* NumberSpin(QWidget* page, EditorNumber field) {
    const EditorNumberRange range = RangeOf(field);
    return NewSpinEdit(page, QString::fromLatin1(rowOf(field).name), range.minimum, range.maximum);
}

QCheckBox* FlagBox(QWidget* page, EditorFlag field) {
    const EditorFlagBox& row = rowOf(field);
    return NewCheckBox(page, QString::fromLatin1(row.name), QString::fromLatin1(row.caption));
}

// findChild searches every descendant of page, and table rows with no control on this page are
// skipped. Because page is the context object, each connection ends when page is destroyed.
void ConnectNumberSpins(QWidget* page, const std::function<void(EditorNumber, int)>& changed) {
    for (const EditorNumberSpin& row : EditorNumberSpins)
        if (auto* spin = page->findChild<QSpinBox*>(QString::fromLatin1(row.name)))
            QObject::connect(spin, &QSpinBox::valueChanged, page,
                             [changed, field = row.field](int value) { changed(field, value); });
}

// Same lookup and skipping as for the spins, reporting each toggle with its field.
void ConnectFlagBoxes(QWidget* page, const std::function<void(EditorFlag, bool)>& changed) {
    for (const EditorFlagBox& row : EditorFlagBoxes)
        if (auto* box = page->findChild<QCheckBox*>(QString::fromLatin1(row.name)))
            QObject::connect(box, &QCheckBox::toggled, page,
                             [changed, field = row.field](bool set) { changed(field, set); });
}
