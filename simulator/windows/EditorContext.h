#pragma once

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

// The network view drawn anew and shown.
void RedrawEditorView(SimState& state);
