#pragma once

#include "common/FileDialogFolders.h"
#include "grafikon/model/EditorPorts.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace grafikon {

// Message boxes with Czech button texts, over the window given.
class QtEditorDialogs : public EditorDialogPort {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void showError(const QString& text) override;
    void showErrorWithHelp(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    QPointer<QWidget> parent_;
};

// The file dialogs; installFolders (the run directory, the executable's folder) are never offered.
class QtEditorFileChooser : public EditorFileChooserPort {
public:
    explicit QtEditorFileChooser(const QStringList& installFolders = {}) : folders_(installFolders) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<QString> chooseOpenFile(const FileDialogOptions& options) override;
    std::optional<QString> chooseSaveFile(const FileDialogOptions& options) override;

private:
    QPointer<QWidget> parent_;
    FileDialogFolders folders_;
};

// The platform's default printer and its set-up dialog.
class QtEditorPrinter : public EditorPrinterPort {
public:
    QtEditorPrinter();
    ~QtEditorPrinter() override;
    void setParent(QWidget* parent) { parent_ = parent; }
    QSizeF pageSizeMillimetres() override;
    void showSetup() override;

private:
    struct Printer;
    std::unique_ptr<Printer> printer_;
    QPointer<QWidget> parent_;
};

} // namespace grafikon
