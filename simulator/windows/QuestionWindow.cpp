#include "simulator/windows/QuestionWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QuestionWindow::QuestionWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Zpoždění"));
    setFixedSize(400, 150);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(12, 10, 376, 48);
    RadioButton1 = new QRadioButton(QStringLiteral("Restartovat"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(12, 62, 376, 18);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(
        QStringLiteral("Nerestartovat (změna se projeví až po novém spuštění Simulátoru)"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(12, 82, 376, 18);
    Button1 = new QPushButton(QStringLiteral("Ano"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(110, 112, 80, 25);
    Button2 = new QPushButton(QStringLiteral("Ne"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(210, 112, 80, 25);
    connect(Button1, &QPushButton::clicked, this, &QuestionWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QuestionWindow::Button2Click);
}

bool QuestionWindow::Ask(const QString& question, const QString& yesCaption, const QString& noCaption) {
    Label1->setText(question);
    Button1->setText(yesCaption);
    Button2->setText(noCaption);
    RadioButton1->hide();
    RadioButton2->hide();
    exec();
    return answer_;
}

QuestionAnswer QuestionWindow::AskSetting(const QString& caption, const QString& question,
                                          bool offerRestart) {
    setWindowTitle(caption);
    Label1->setText(question);
    Button1->setText(QStringLiteral("Ano"));
    Button2->setText(QStringLiteral("Ne"));
    RadioButton1->setVisible(offerRestart);
    RadioButton2->setVisible(offerRestart);
    if (offerRestart)
        RadioButton1->setChecked(true);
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
