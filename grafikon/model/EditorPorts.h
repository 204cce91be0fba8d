#pragma once

#include "common/FileDialogOptions.h"
#include "grafikon/model/CommandsGuard.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace grafikon {

// The outside world as the editor's logic sees it; the program plugs in the Qt versions, tests plug in
// fakes that script answers and record what was shown.

class EditorDialogPort {
public:
    virtual ~EditorDialogPort() = default;
    // Error box with an OK button.
    virtual void showError(const QString& text) = 0;
    // Error box with the buttons OK and Help; no help topic is attached, so Help closes it too.
    virtual void showErrorWithHelp(const QString& text) = 0;
    // Information box with an OK button.
    virtual void showInformation(const QString& text) = 0;
    // Confirmation box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
};

class EditorFileChooserPort {
public:
    virtual ~EditorFileChooserPort() = default;
    // The chosen existing file, nothing when cancelled.
    virtual std::optional<QString> chooseOpenFile(const FileDialogOptions& options) = 0;
    // The chosen file to write (overwriting asked by the dialog), nothing when cancelled.
    virtual std::optional<QString> chooseSaveFile(const FileDialogOptions& options) = 0;
};

// The printer's page as the print-to-bitmap dialog needs it; the program asks the platform's printer,
// tests give a page of their own.
class EditorPrinterPort {
public:
    virtual ~EditorPrinterPort() = default;
    // The page's size in millimetres as the printer's page layout gives it, turned as the page is.
    virtual QSizeF pageSizeMillimetres() = 0;
    // The platform's printer set-up dialog.
    virtual void showSetup() = 0;
};

struct EditorPorts {
    EditorDialogPort& dialogs;
    EditorFileChooserPort& files;
    EditorPrinterPort* printer = nullptr; // none: the paper size shows 0
};

} // namespace grafikon
