#pragma once

#include "simulator/app/Ports.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The occupied-track question ("Dotaz"): a train cannot be put onto its start track; wait two minutes
// or put it onto another track of its group.
class OccupiedTrackQuestion : public QDialog {
    Q_OBJECT

public:
    explicit OccupiedTrackQuestion(QWidget* parent = nullptr);

    QLabel* questionLabel = nullptr;         // the question
    QPushButton* waitButton = nullptr;       // "Počkat 2 minuty"
    QPushButton* otherTrackButton = nullptr; // "Postavit na jinou kolej ...": the track chosen in trackList
    QComboBox* trackList = nullptr;          // the tracks of the train's group

    // Shows the question modally with the given tracks; without tracks only waiting is offered.
    OccupiedTrackAnswer Ask(const QString& question, const QStringList& tracks);

    // Each showing starts with waiting as the answer.
    void ResetAnswer();
    void WaitPressed();       // "Počkat 2 minuty"
    void OtherTrackPressed(); // "Postavit na jinou kolej ..."

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool useOtherTrack_ = false;
};
