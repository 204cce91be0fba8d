#pragma once

#include "simulator/windows/ComponentsByMeaning.h"

#include <QHash>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

// The bar above the panel: the clock, the meters and the states of the lines and of a few
// stations (hidden), each label where the tick finds it by meaning.
class TopBar : public QWidget {
public:
    explicit TopBar(QWidget* parent);

    void ShowText(TopBarText text, const QString& value);
    // A line or station without a label is skipped.
    void ShowLineState(int line, const QString& state);
    bool ShowsStationState(int station) const;
    void ShowStationState(int station, const QString& state);
    void ShowFrameRate(int framesPerSecond);

    QFrame* tallSeparator = nullptr;  // the separators of the bar: across its height,
    QFrame* shortSeparator = nullptr; // and across its middle row

private:
    QLabel* Text(TopBarText text) const;

    std::array<QLabel*, std::size(TopBarTextLabels)> texts_{}; // in the table's order
    QLabel* frameRate_ = nullptr;
    QHash<int, QLabel*> lineStates_;
    QHash<int, QLabel*> stationStates_;
};
