#include "simulator/windows/OccupiedTrackQuestion.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

OccupiedTrackQuestion::OccupiedTrackQuestion(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Dotaz"));
    setFixedSize(432, 136);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(22, 12, 387, 33);
    Button1 = new QPushButton(QStringLiteral("Počkat 2 minuty"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 58, 120, 25);
    Button2 =
        new QPushButton(QStringLiteral("Postavit na jinou kolej (přestavení bude trvat až 2 minuty):"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(8, 98, 348, 25);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(362, 99, 62, 23);
    connect(Button1, &QPushButton::clicked, this, &OccupiedTrackQuestion::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &OccupiedTrackQuestion::Button2Click);
}

OccupiedTrackAnswer OccupiedTrackQuestion::Ask(const QString& question, const QStringList& tracks) {
    Label1->setText(question);
    ComboBox1->clear();
    ComboBox1->addItems(tracks);
    ComboBox1->setCurrentIndex(-1);
    Button2->setVisible(!tracks.isEmpty());
    ComboBox1->setVisible(!tracks.isEmpty());
    exec();
    return {useOtherTrack_, ComboBox1->currentIndex()};
}

void OccupiedTrackQuestion::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void OccupiedTrackQuestion::FormShow() {
    useOtherTrack_ = false;
}

void OccupiedTrackQuestion::Button1Click() {
    close();
}

void OccupiedTrackQuestion::Button2Click() {
    useOtherTrack_ = true;
    close();
}
