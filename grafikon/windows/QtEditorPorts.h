#pragma once

#include "grafikon/model/EditorPorts.h"

#include <QPointer>
#include <QWidget>

namespace grafikon {

// Message boxes with Czech button texts, over the window given.
class QtEditorDialogs : public EditorDialogPort {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void showError(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    QPointer<QWidget> parent_;
};

// The platform's file dialogs.
class QtEditorFileChooser : public EditorFileChooserPort {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> chooseOpenFile(const EditorFileDialogSpec& spec) override;
    std::optional<QString> chooseSaveFile(const EditorFileDialogSpec& spec) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace grafikon
