/*
 * Every call to a box runs the beforeBox_ callback first, then keeps a HeldKeysAnswerNoBox alive
 * while the wrapped port shows its box, and returns the wrapped port's result unchanged. The same
 * three steps are repeated for every box, so a new box kind added to DialogPort needs them too.
 */
#include "simulator/windows/PanelFirstDialogs.h"
#include "simulator/windows/HeldKeysAnswerNoBox.h"

void PanelFirstDialogs::showError(const QString& text) {
    // The callback runs before the guard is made, so it runs outside the guard. The guard is a
    // const local and lives until boxes_ has returned.
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    boxes_.showError(text);
}

void PanelFirstDialogs::showErrorWithHelp(const QString& text) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    boxes_.showErrorWithHelp(text);
}

void PanelFirstDialogs::showMessage(const QString& text) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    boxes_.showMessage(text);
}

void PanelFirstDialogs::showInformation(const QString& text) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    boxes_.showInformation(text);
}

bool PanelFirstDialogs::askErrorYesNo(const QString& text) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    return boxes_.askErrorYesNo(text);
}

bool PanelFirstDialogs::askQuestion(const QString& text, const QString& yesCaption,
                                    const QString& noCaption) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    return boxes_.askQuestion(text, yesCaption, noCaption);
}

QuestionAnswer PanelFirstDialogs::askSettingQuestion(const QString& caption, const QString& text,
                                                     bool offerRestart) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    return boxes_.askSettingQuestion(caption, text, offerRestart);
}

OccupiedTrackAnswer PanelFirstDialogs::askOccupiedTrack(const QString& text, const QStringList& tracks) {
    beforeBox_();
    const HeldKeysAnswerNoBox heldKeys;
    return boxes_.askOccupiedTrack(text, tracks);
}
