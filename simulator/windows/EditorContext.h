#pragma once

#include <functional>

struct SimState;
struct Ports;
class QTabWidget;

// What the editor's two pages share: the state, the dialogs, the page control they sit in, and the mark
// that an editor text is being refused.
struct EditorContext {
    SimState& state;
    Ports& ports;
    QTabWidget* pages = nullptr;
    bool refusingText = false; // the refusal's message and focus change are no exits of the text
    // The network view drawn from the records as an edit left them, and shown.
    std::function<void()> showStateOnPanel;
};

// Sets EditorFilling for its lifetime, so that filling the editor's controls stores nothing back.
class EditorFillingScope {
public:
    explicit EditorFillingScope(SimState& state);
    ~EditorFillingScope();
    EditorFillingScope(const EditorFillingScope&) = delete;
    EditorFillingScope& operator=(const EditorFillingScope&) = delete;

private:
    SimState& state_;
    bool was_;
};
