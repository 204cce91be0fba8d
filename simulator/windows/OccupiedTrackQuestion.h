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

    QLabel* Label1 = nullptr;       // the question
    QPushButton* Button1 = nullptr; // "Počkat 2 minuty"
    QPushButton* Button2 = nullptr; // "Postavit na jinou kolej ...": the track chosen in ComboBox1
    QComboBox* ComboBox1 = nullptr; // the tracks of the train's group

    // Shows the question modally with the given tracks; without tracks only waiting is offered.
    OccupiedTrackAnswer Ask(const QString& question, const QStringList& tracks);

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool useOtherTrack_ = false;
};
