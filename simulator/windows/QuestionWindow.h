#pragma once

#include "simulator/app/Ports.h"
#include "simulator/timetable/SettingsCommands.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

// The small yes/no question window ("Zpoždění"): the initial-delay question and the sound question.
class QuestionWindow : public QDialog {
    Q_OBJECT

public:
    explicit QuestionWindow(QWidget* parent = nullptr);

    QLabel* questionLabel = nullptr;         // the question
    QRadioButton* restartChoice = nullptr;   // "Restartovat"
    QRadioButton* noRestartChoice = nullptr; // "Nerestartovat ..."
    QPushButton* yesButton = nullptr;        // yes ("Ano" or the caller's caption)
    QPushButton* noButton = nullptr;         // no ("Ne" or the caller's caption)

    // Shows the question modally with the two restart choices hidden; true when the first button was
    // chosen. Closing the window in any other way answers no.
    bool Ask(const QString& question, const QString& yesCaption, const QString& noCaption);
    // The settings commands' question: the window titled caption, "Ano" / "Ne", and with offerRestart
    // the two restart choices shown, "Restartovat" selected. Closing the window answers "Ne".
    QuestionAnswer AskSetting(const QString& caption, const QString& question, bool offerRestart);
    // Sets the texts and shows or hides the two restart choices; without them the buttons move up under
    // the question and the window shrinks by the choices' height.
    void Prepare(const QString& question, const QString& yesCaption, const QString& noCaption,
                 bool offerRestart);
    // The answer of the last showing: "Ano" was chosen.
    bool Answer() const { return answer_; }

    // Each showing starts without an answer.
    void ResetAnswer();
    void YesPressed(); // "Ano" (or the caller's caption)
    void NoPressed();  // "Ne" (or the caller's caption)

protected:
    void showEvent(QShowEvent* event) override;

private:
    void arrangeButtons(bool choicesShown);

    bool answer_ = false;
};
