#pragma once

#include "common/FileDialogFolders.h"
#include "simulator/app/Ports.h"

struct SimWindows;
class QWidget;

// The Qt versions of the ports that need windows. Message boxes and file dialogs sit over the main
// window once it exists.

class QtDialogs : public DialogPort {
public:
    explicit QtDialogs(const SimWindows& windows) : windows_(windows) {}
    void showError(const QString& text) override;
    void showErrorWithHelp(const QString& text) override;
    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askErrorYesNo(const QString& text) override;
    // Shows the question window QuestionWindow; without it the question counts as answered no.
    bool askQuestion(const QString& text, const QString& yesCaption, const QString& noCaption) override;
    // The same window for the settings commands; without it the answer is no and nothing restarts.
    QuestionAnswer askSettingQuestion(const QString& caption, const QString& text,
                                      bool offerRestart) override;
    // The occupied-track window OccupiedTrackQuestion; without it the train waits.
    OccupiedTrackAnswer askOccupiedTrack(const QString& text, const QStringList& tracks) override;

private:
    const SimWindows& windows_;
};

// The file dialogs; installFolders (the run directory, the executable's folder) are never offered.
class QtFileChooser : public FileChooserPort {
public:
    explicit QtFileChooser(const SimWindows& windows, const QStringList& installFolders = {})
        : windows_(windows), folders_(installFolders) {}
    std::optional<QString> chooseOpenFile(const FileDialogOptions& options) override;
    std::optional<QString> chooseSaveFile(const FileDialogOptions& options) override;

private:
    const SimWindows& windows_;
    FileDialogFolders folders_;
};

// Opens the help page with the desktop's viewer.
class QtHelp : public HelpPort {
public:
    bool openHelp(const QString& path) override;
};

// Parent of the program's message boxes and dialogs: the main window once it exists.
QWidget* DialogParent(const SimWindows& windows);
