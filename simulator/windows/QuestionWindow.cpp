#include "simulator/windows/QuestionWindow.h"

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
constexpr int ChoicesTop = QuestionTop + QuestionHeight + 4;
constexpr int ChoicesHeight = 2 * ChoiceHeight + 2;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 20;

} // namespace

QuestionWindow::QuestionWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Zpoždění"));
    setFont(WindowFont());
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(Margin, QuestionTop, Width - 2 * Margin, QuestionHeight);
    RadioButton1 = new QRadioButton(QStringLiteral("Restartovat"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(Margin, ChoicesTop, Width - 2 * Margin, ChoiceHeight);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(
        QStringLiteral("Nerestartovat (změna se projeví až po novém spuštění Simulátoru)"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(Margin, ChoicesTop + ChoiceHeight + 2, Width - 2 * Margin, ChoiceHeight);
    Button1 = new QPushButton(QStringLiteral("Ano"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Ne"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button1, &QPushButton::clicked, this, &QuestionWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QuestionWindow::Button2Click);
    arrangeButtons(true);
}

void QuestionWindow::arrangeButtons(bool choicesShown) {
    const int top = (choicesShown ? ChoicesTop + ChoicesHeight : QuestionTop + QuestionHeight) + 12;
    const int left = (Width - 2 * ButtonWidth - ButtonGap) / 2;
    Button1->setGeometry(left, top, ButtonWidth, ButtonHeight);
    Button2->setGeometry(left + ButtonWidth + ButtonGap, top, ButtonWidth, ButtonHeight);
    setFixedSize(Width, top + ButtonHeight + 13);
}

void QuestionWindow::Prepare(const QString& question, const QString& yesCaption, const QString& noCaption,
                             bool offerRestart) {
    Label1->setText(question);
    Button1->setText(yesCaption);
    Button2->setText(noCaption);
    RadioButton1->setVisible(offerRestart);
    RadioButton2->setVisible(offerRestart);
    if (offerRestart)
        RadioButton1->setChecked(true);
    arrangeButtons(offerRestart);
}

bool QuestionWindow::Ask(const QString& question, const QString& yesCaption, const QString& noCaption) {
    Prepare(question, yesCaption, noCaption, false);
    exec();
    return answer_;
}

QuestionAnswer QuestionWindow::AskSetting(const QString& caption, const QString& question,
                                          bool offerRestart) {
    setWindowTitle(caption);
    Prepare(question, QStringLiteral("Ano"), QStringLiteral("Ne"), offerRestart);
    exec();
    return {answer_, RadioButton1->isChecked()};
}

void QuestionWindow::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void QuestionWindow::FormShow() {
    answer_ = false;
}

void QuestionWindow::Button1Click() {
    answer_ = true;
    close();
}

void QuestionWindow::Button2Click() {
    close();
}
