/*
 * Stands in for the editor's dialogs and file chooser: every call is appended to a list the test
 * inspects, and the answers come from fields the test sets beforehand.
 */
#pragma once

#include "grafikon/model/EditorPorts.h"

#include <deque>

// Scripted answers and a record of everything shown.
class FakeEditorDialogs : public grafikon::EditorDialogPort {
public:
    void showError(const QString& text) override { errors.append(text); }
    void showErrorWithHelp(const QString& text) override { helpErrors.append(text); }
    void showInformation(const QString& text) override { informations.append(text); }
    // Answers are used once each, in order; when none are left, the question gets no.
    bool askYesNo(const QString& text) override {
        questions.append(text);
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    QStringList errors;
    QStringList helpErrors;
    QStringList informations;
    QStringList questions;
    std::deque<bool> answers;
};

class FakeEditorFiles : public grafikon::EditorFileChooserPort {
public:
    // Each call gets the same openAnswer; an empty optional stands for no file chosen.
    std::optional<QString> chooseOpenFile(const FileDialogOptions& options) override {
        openOptions.push_back(options);
        return openAnswer;
    }
    std::optional<QString> chooseSaveFile(const FileDialogOptions& options) override {
        saveOptions.push_back(options);
        return saveAnswer;
    }

    std::optional<QString> openAnswer;
    std::optional<QString> saveAnswer;
    std::vector<FileDialogOptions> openOptions;
    std::vector<FileDialogOptions> saveOptions;
};
