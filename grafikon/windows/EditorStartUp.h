#pragma once

#include "grafikon/model/EditorPorts.h"
#include "grafikon/windows/EditorWindows.h"

#include <QString>
#include <memory>

namespace grafikon {

inline const QString ApplicationTitle = QStringLiteral("Dediroze 1.0");

// The editor's windows as start-up creates them, in order: the main window, the station list editor,
// the train editor, the kilometre dialog, the print-to-bitmap dialog, the train-number query, the
// progress window and the about box. Destroyed in reverse order.
class EditorWindowSet {
public:
    explicit EditorWindowSet(EditorPorts& ports);
    ~EditorWindowSet();

    EditorWindows windows;

private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
};

// Names the application as the program does: the title "Dediroze 1.0".
void SetApplicationTitle();

} // namespace grafikon
