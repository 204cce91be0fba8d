#pragma once

#include "simulator/editor/EditorFields.h"

#include <functional>

class QCheckBox;
class QSpinBox;
class QWidget;

// The editor's number and yes/no fields made and connected as the table of components by meaning has
// them (ComponentsByMeaning.h).

// The spin edit of a number, with its design name and the range its field holds.
QSpinBox* NumberSpin(QWidget* page, EditorNumber field);
// The check box of a yes/no field, with its design name and caption.
QCheckBox* FlagBox(QWidget* page, EditorFlag field);
// Every number's spin edit and every yes/no field's check box of the page tells its changes by meaning.
void ConnectNumberSpins(QWidget* page, const std::function<void(EditorNumber, int)>& changed);
void ConnectFlagBoxes(QWidget* page, const std::function<void(EditorFlag, bool)>& changed);
