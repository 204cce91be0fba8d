#include "simulator/windows/PanelFirstDialogs.h"

void PanelFirstDialogs::showError(const QString& text) {
    beforeBox_();
    boxes_.showError(text);
}

void PanelFirstDialogs::showErrorWithHelp(const QString& text) {
    beforeBox_();
    boxes_.showErrorWithHelp(text);
}

void PanelFirstDialogs::showMessage(const QString& text) {
    beforeBox_();
    boxes_.showMessage(text);
}

void PanelFirstDialogs::showInformation(const QString& text) {
    beforeBox_();
    boxes_.showInformation(text);
}

bool PanelFirstDialogs::askErrorYesNo(const QString& text) {
    beforeBox_();
    return boxes_.askErrorYesNo(text);
}

bool PanelFirstDialogs::askQuestion(const QString& text, const QString& yesCaption,
                                    const QString& noCaption) {
    beforeBox_();
    return boxes_.askQuestion(text, yesCaption, noCaption);
}

QuestionAnswer PanelFirstDialogs::askSettingQuestion(const QString& caption, const QString& text,
                                                     bool offerRestart) {
    beforeBox_();
    return boxes_.askSettingQuestion(caption, text, offerRestart);
}

OccupiedTrackAnswer PanelFirstDialogs::askOccupiedTrack(const QString& text, const QStringList& tracks) {
    beforeBox_();
    return boxes_.askOccupiedTrack(text, tracks);
}
