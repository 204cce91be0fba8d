/*
 * Builds message boxes through ShowProgramMessageBox, parented to the main window. The two
 * question kinds go to their own windows held in SimWindows. Files are chosen through the common
 * file dialogs with the fixed folder list. Help pages are handed to the desktop as local file
 * URLs.
 */
#include "simulator/windows/QtPorts.h"

#include "common/FileDialogs.h"
#include "simulator/windows/MainWindow.h"
#include "simulator/windows/OccupiedTrackQuestion.h"
#include "simulator/windows/QuestionWindow.h"
#include "simulator/windows/SimWindows.h"

#include "common/ProgramMessageBox.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

QWidget* DialogParent(const SimWindows& windows) {
    // This is null until the main window is set.
    return windows.mainWindow;
}

namespace {

QMessageBox::StandardButton showBox(const SimWindows& windows, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    // Each message box is funnelled through here, so each one gets the same parent.
    return ShowProgramMessageBox(DialogParent(windows), icon, text, buttons);
}

} // namespace

void QtDialogs::showError(const QString& text) {
    showBox(windows_, QMessageBox::Critical, text, QMessageBox::Ok);
}

void QtDialogs::showErrorWithHelp(const QString& text) {
    showBox(windows_, QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Help);
}

void QtDialogs::showMessage(const QString& text) {
    showBox(windows_, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtDialogs::showInformation(const QString& text) {
    showBox(windows_, QMessageBox::Information, text, QMessageBox::Ok);
}

bool QtDialogs::askErrorYesNo(const QString& text) {
    // Only Yes counts as true. No, or any other result of the box, is false.
    return showBox(windows_, QMessageBox::Critical, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtDialogs::askQuestion(const QString& text, const QString& yesCaption, const QString& noCaption) {
    // If the window is missing, no question is shown at all.
    if (!windows_.questionWindow)
        return false;
    return windows_.questionWindow->Ask(text, yesCaption, noCaption);
}

QuestionAnswer QtDialogs::askSettingQuestion(const QString& caption, const QString& text, bool offerRestart) {
    if (!windows_.questionWindow)
        return {false, false};
    return windows_.questionWindow->AskSetting(caption, text, offerRestart);
}

OccupiedTrackAnswer QtDialogs::askOccupiedTrack(const QString& text, const QStringList& tracks) {
    if (!windows_.occupiedTrackQuestion)
        return {};
    return windows_.occupiedTrackQuestion->Ask(text, tracks);
}

std::optional<QString> QtFileChooser::chooseOpenFile(const FileDialogOptions& options) {
    // folders_ holds the install folders that are kept out of the dialog.
    return ChooseOpenFile(DialogParent(windows_), folders_, options);
}

std::optional<QString> QtFileChooser::chooseSaveFile(const FileDialogOptions& options) {
    return ChooseSaveFile(DialogParent(windows_), folders_, options);
}

bool QtHelp::openHelp(const QString& path) {
    // Returns whether the desktop could open the file URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
