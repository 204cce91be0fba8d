/*
 * Builds one modal question window with a fixed layout. It serves the plain yes/no question (Ask)
 * and the settings question (AskSetting). Each Ask call runs Prepare, which sets the texts and the
 * visibility of the restart choices, then calls arrangeButtons to move the buttons and resize the
 * window. Exec then blocks until a button or a close ends the dialog. showEvent resets answer_ to
 * false. Only YesPressed sets it true, so every other way out reads as no.
 */
#include "simulator/windows/QuestionWindow.h"

#include "simulator/windows/ComponentsByMeaning.h"
#include "simulator/windows/FormBuilder.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int Width = 400;
constexpr int Margin = 12;
constexpr int QuestionTop = 10;
constexpr int QuestionHeight = 48;
constexpr int ChoiceHeight = 18;
// ChoicesTop = 10 + 48 + 4 = 62, just under the question label.
constexpr int ChoicesTop = QuestionTop + QuestionHeight + 4;
// Room for two choices with a gap of 2 between them: 2 × 18 + 2 = 38.
constexpr int ChoicesHeight = 2 * ChoiceHeight + 2;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 20;

} // namespace

QuestionWindow::QuestionWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QuestionComponents::Window);
    setWindowTitle(QStringLiteral("Zpoždění"));
    setFont(WindowFont());
    questionLabel = new QLabel(this);
    questionLabel->setObjectName(QuestionComponents::QuestionLabel);
    questionLabel->setWordWrap(true);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    questionLabel->setGeometry(Margin, QuestionTop, Width - 2 * Margin, QuestionHeight);
    restartChoice = new QRadioButton(QStringLiteral("Restartovat"), this);
    restartChoice->setObjectName(QuestionComponents::RestartChoice);
    restartChoice->setGeometry(Margin, ChoicesTop, Width - 2 * Margin, ChoiceHeight);
    // The default answer for the restart choice. Prepare sets it again whenever the choices are
    // offered.
    restartChoice->setChecked(true);
    noRestartChoice = new QRadioButton(
        QStringLiteral("Nerestartovat (změna se projeví až po novém spuštění Simulátoru)"), this);
    noRestartChoice->setObjectName(QuestionComponents::NoRestartChoice);
    noRestartChoice->setGeometry(Margin, ChoicesTop + ChoiceHeight + 2, Width - 2 * Margin, ChoiceHeight);
    yesButton = new QPushButton(QStringLiteral("Ano"), this);
    yesButton->setObjectName(QuestionComponents::YesButton);
    noButton = new QPushButton(QStringLiteral("Ne"), this);
    noButton->setObjectName(QuestionComponents::NoButton);
    connect(yesButton, &QPushButton::clicked, this, &QuestionWindow::YesPressed);
    connect(noButton, &QPushButton::clicked, this, &QuestionWindow::NoPressed);
    arrangeButtons(true);
}

void QuestionWindow::arrangeButtons(bool choicesShown) {
    // With the choices shown, top = 62 + 38 + 12 = 112 and the window is 112 + 25 + 13 = 150 high.
    // Without them, top = 10 + 48 + 12 = 70 and the window is 108 high.
    const int top = (choicesShown ? ChoicesTop + ChoicesHeight : QuestionTop + QuestionHeight) + 12;
    // Centres the two buttons: (400 − 2 × 80 − 20) / 2 = 110. So "yes" sits at x 110 and "no" at x
    // 210.
    const int left = (Width - 2 * ButtonWidth - ButtonGap) / 2;
    yesButton->setGeometry(left, top, ButtonWidth, ButtonHeight);
    noButton->setGeometry(left + ButtonWidth + ButtonGap, top, ButtonWidth, ButtonHeight);
    setFixedSize(Width, top + ButtonHeight + 13);
}

void QuestionWindow::Prepare(const QString& question, const QString& yesCaption, const QString& noCaption,
                             bool offerRestart) {
    questionLabel->setText(question);
    yesButton->setText(yesCaption);
    noButton->setText(noCaption);
    restartChoice->setVisible(offerRestart);
    noRestartChoice->setVisible(offerRestart);
    // The checked choice is set again here, so a choice from an earlier showing does not carry
    // over.
    if (offerRestart)
        restartChoice->setChecked(true);
    arrangeButtons(offerRestart);
}

bool QuestionWindow::Ask(const QString& question, const QString& yesCaption, const QString& noCaption) {
    Prepare(question, yesCaption, noCaption, false);
    // Blocks until the dialog closes. answer_ then holds the result of this showing.
    exec();
    return answer_;
}

QuestionAnswer QuestionWindow::AskSetting(const QString& caption, const QString& question,
                                          bool offerRestart) {
    setWindowTitle(caption);
    Prepare(question, QStringLiteral("Ano"), QStringLiteral("Ne"), offerRestart);
    exec();
    // The restart choice is read after exec has returned, so it is the user's final pick.
    return {answer_, restartChoice->isChecked()};
}

void QuestionWindow::showEvent(QShowEvent* event) {
    // The reset happens while the window is shown, before any button can be pressed. A "yes" from
    // an earlier showing therefore never leaks into this one.
    ResetAnswer();
    QDialog::showEvent(event);
}

void QuestionWindow::ResetAnswer() {
    answer_ = false;
}

void QuestionWindow::YesPressed() {
    answer_ = true;
    // Closing ends exec. answer_ has already been set, so the caller reads true.
    close();
}

void QuestionWindow::NoPressed() {
    close();
}
