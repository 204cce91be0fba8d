#pragma once

#include "simulator/app/Ports.h"

#include <functional>

// The dialog port the main window hands its logic: before a box opens, the panel area is brought up to
// date with the state, so that a box of the day (the occupied-track question, the missing-dispatch and
// no-acceptance messages, opened once the tick that left them has ended) or of a command stands over the
// panel as the state is while it holds the day. The box itself is the port's it wraps.
class PanelFirstDialogs : public DialogPort {
public:
    PanelFirstDialogs(DialogPort& boxes, std::function<void()> beforeBox)
        : boxes_(boxes), beforeBox_(std::move(beforeBox)) {}

    void showError(const QString& text) override;
    void showErrorWithHelp(const QString& text) override;
    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    bool askErrorYesNo(const QString& text) override;
    bool askQuestion(const QString& text, const QString& yesCaption, const QString& noCaption) override;
    QuestionAnswer askSettingQuestion(const QString& caption, const QString& text,
                                      bool offerRestart) override;
    OccupiedTrackAnswer askOccupiedTrack(const QString& text, const QStringList& tracks) override;

private:
    DialogPort& boxes_;
    std::function<void()> beforeBox_;
};
