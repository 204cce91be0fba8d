/*
 * Qt implementations of the editor's ports: message boxes through the program's message box
 * helper, file choosers through shared functions given the folder list, and a printer wrapping a
 * high-resolution QPrinter for page size and page set-up. Each holds its parent widget in a
 * QPointer, set by setParent, which turns null if that widget is destroyed.
 */
#include "grafikon/windows/QtEditorPorts.h"

#include "common/FileDialogs.h"
#include "common/ProgramMessageBox.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>

namespace grafikon {

namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    return ShowProgramMessageBox(parent, icon, text, buttons);
}

} // namespace

void QtEditorDialogs::showError(const QString& text) {
    ShowBox(parent_, QMessageBox::Critical, text, QMessageBox::Ok);
}

void QtEditorDialogs::showErrorWithHelp(const QString& text) {
    ShowBox(parent_, QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Help);
}

void QtEditorDialogs::showInformation(const QString& text) {
    ShowBox(parent_, QMessageBox::Information, text, QMessageBox::Ok);
}

// Only Yes gives true; any other button result reads as no.
bool QtEditorDialogs::askYesNo(const QString& text) {
    return ShowBox(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtEditorFileChooser::chooseOpenFile(const FileDialogOptions& options) {
    return ChooseOpenFile(parent_, folders_, options);
}

std::optional<QString> QtEditorFileChooser::chooseSaveFile(const FileDialogOptions& options) {
    return ChooseSaveFile(parent_, folders_, options);
}

// Kept out of the header so that only this file needs QPrinter.
struct QtEditorPrinter::Printer {
    QPrinter printer{QPrinter::HighResolution};
};

QtEditorPrinter::QtEditorPrinter() : printer_(std::make_unique<Printer>()) {}

// Defined here, where Printer is a complete type, as unique_ptr's deleter requires.
QtEditorPrinter::~QtEditorPrinter() = default;

QSizeF QtEditorPrinter::pageSizeMillimetres() {
    // The layout's own millimetres: the printer's pixels would count at its resolution, not the dialog's.
    return printer_->printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

void QtEditorPrinter::showSetup() {
    // An accepted set-up dialog changes the printer's page layout, which pageSizeMillimetres then
    // reads.
    QPageSetupDialog dialog(&printer_->printer, parent_);
    dialog.exec();
}

} // namespace grafikon
