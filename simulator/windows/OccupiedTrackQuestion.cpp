/*
 * Builds and runs the modal "Dotaz" dialog, which asks whether to wait or to put the train onto
 * another track. Ask fills the label and the track list, hides the other-track choice when there
 * are no tracks, and blocks in exec until the dialog closes. showEvent resets the answer to
 * waiting before each showing, so only a press of the other-track button during that run makes it
 * true. The answer pairs that flag with the list's current index.
 */
#include "simulator/windows/OccupiedTrackQuestion.h"

#include "simulator/windows/ComponentsByMeaning.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

OccupiedTrackQuestion::OccupiedTrackQuestion(QWidget* parent) : QDialog(parent) {
    setObjectName(OccupiedTrackComponents::Window);
    setWindowTitle(QStringLiteral("Dotaz"));
    questionLabel = new QLabel(this);
    questionLabel->setObjectName(OccupiedTrackComponents::QuestionLabel);
    questionLabel->setWordWrap(true);
    waitButton = new QPushButton(QStringLiteral("Počkat 2 minuty"), this);
    waitButton->setObjectName(OccupiedTrackComponents::WaitButton);
    waitButton->setGeometry(8, 58, 120, 25);
    otherTrackButton =
        new QPushButton(QStringLiteral("Postavit na jinou kolej (přestavení bude trvat až 2 minuty):"), this);
    otherTrackButton->setObjectName(OccupiedTrackComponents::OtherTrackButton);
    // The form's sizes, widened where this system's font needs more for the long caption.
    const int wider = std::max(0, otherTrackButton->sizeHint().width() - 348);
    setFixedSize(432 + wider, 136);
    questionLabel->setGeometry(22, 12, 387 + wider, 33);
    otherTrackButton->setGeometry(8, 98, 348 + wider, 25);
    trackList = new QComboBox(this);
    trackList->setObjectName(OccupiedTrackComponents::TrackList);
    trackList->setEditable(false);
    trackList->setGeometry(362 + wider, 99, 62, 23);
    connect(waitButton, &QPushButton::clicked, this, &OccupiedTrackQuestion::WaitPressed);
    connect(otherTrackButton, &QPushButton::clicked, this, &OccupiedTrackQuestion::OtherTrackPressed);
}

OccupiedTrackAnswer OccupiedTrackQuestion::Ask(const QString& question, const QStringList& tracks) {
    questionLabel->setText(question);
    trackList->clear();
    trackList->addItems(tracks);
    // No track is preselected, so the returned index stays -1 unless the user picks one.
    trackList->setCurrentIndex(-1);
    otherTrackButton->setVisible(!tracks.isEmpty());
    trackList->setVisible(!tracks.isEmpty());
    exec();
    // Closing by Escape or the title bar leaves useOtherTrack_ false, the same answer as waiting.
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
