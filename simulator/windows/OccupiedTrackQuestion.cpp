#include "simulator/windows/OccupiedTrackQuestion.h"

#include "simulator/windows/ComponentsByMeaning.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

OccupiedTrackQuestion::OccupiedTrackQuestion(QWidget* parent) : QDialog(parent) {
    setObjectName(OccupiedTrackComponents::Window);
    setWindowTitle(QStringLiteral("Dotaz"));
    setFixedSize(432, 136);
    questionLabel = new QLabel(this);
    questionLabel->setObjectName(OccupiedTrackComponents::QuestionLabel);
    questionLabel->setWordWrap(true);
    questionLabel->setGeometry(22, 12, 387, 33);
    waitButton = new QPushButton(QStringLiteral("Počkat 2 minuty"), this);
    waitButton->setObjectName(OccupiedTrackComponents::WaitButton);
    waitButton->setGeometry(8, 58, 120, 25);
    otherTrackButton =
        new QPushButton(QStringLiteral("Postavit na jinou kolej (přestavení bude trvat až 2 minuty):"), this);
    otherTrackButton->setObjectName(OccupiedTrackComponents::OtherTrackButton);
    otherTrackButton->setGeometry(8, 98, 348, 25);
    trackList = new QComboBox(this);
    trackList->setObjectName(OccupiedTrackComponents::TrackList);
    trackList->setEditable(false);
    trackList->setGeometry(362, 99, 62, 23);
    connect(waitButton, &QPushButton::clicked, this, &OccupiedTrackQuestion::WaitPressed);
    connect(otherTrackButton, &QPushButton::clicked, this, &OccupiedTrackQuestion::OtherTrackPressed);
}

OccupiedTrackAnswer OccupiedTrackQuestion::Ask(const QString& question, const QStringList& tracks) {
    questionLabel->setText(question);
    trackList->clear();
    trackList->addItems(tracks);
    trackList->setCurrentIndex(-1);
    otherTrackButton->setVisible(!tracks.isEmpty());
    trackList->setVisible(!tracks.isEmpty());
    exec();
    return {useOtherTrack_, trackList->currentIndex()};
}

void OccupiedTrackQuestion::showEvent(QShowEvent* event) {
    ResetAnswer();
    QDialog::showEvent(event);
}

void OccupiedTrackQuestion::ResetAnswer() {
    useOtherTrack_ = false;
}

void OccupiedTrackQuestion::WaitPressed() {
    close();
}

void OccupiedTrackQuestion::OtherTrackPressed() {
    useOtherTrack_ = true;
    close();
}
