#include "simulator/windows/TopBar.h"

#include "simulator/windows/FormBuilder.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr int LabelWidth = 260;
constexpr int LabelHeight = 13;
constexpr int LineStateFontPixels = 10;

QFrame* addBevel(QWidget* parent, const QString& name, int x, int y, int width, int height) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Raised);
    bevel->setGeometry(x, y, width, height);
    return bevel;
}

QString numbered(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

} // namespace

TopBar::TopBar(QWidget* parent) : QWidget(parent) {
    setObjectName(TopBarComponents::Bar);
    for (std::size_t i = 0; i < std::size(TopBarTextLabels); ++i) {
        const TopBarTextLabel& row = TopBarTextLabels[i];
        texts_[i] = AddLabel(this, QString::fromLatin1(row.name), QString(), row.x, row.y);
    }
    frameRate_ = AddLabel(this, QString::fromLatin1(FrameRateLabel.name), QString(), FrameRateLabel.x,
                          FrameRateLabel.y);
    // It overlaps the forecast counts by a few pixels and lies under them, as designed.
    frameRate_->stackUnder(Text(TopBarText::ForecastCalls));
    for (const LineStateLabel& row : LineStateLabels) {
        QLabel* label = AddLabel(this, numbered(LineStateLabelPrefix, row.line), QString(), row.x, row.y);
        // Compact enough that the longest state, over a block post, ends before the bevel beside it.
        label->setFont(SmallFont(LineStateFontPixels));
        lineStates_.insert(row.line, label);
    }
    for (const int station : StationStateLabels) {
        QLabel* label = AddLabel(this, numbered(StationStateLabelPrefix, station), QString(), 0, 0);
        label->hide();
        stationStates_.insert(station, label);
    }
    // The tick writes the labels' texts later; an absolutely placed label does not grow with its text,
    // so each gets room for a long one (they are transparent, overlapping does no harm).
    for (QLabel* label : findChildren<QLabel*>())
        label->resize(LabelWidth, LabelHeight);
    tallSeparator = addBevel(this, TopBarComponents::TallSeparator, 515, 3, 9, 35);
    shortSeparator = addBevel(this, TopBarComponents::ShortSeparator, 352, 16, 9, 13);
    // A text reaching a bevel is drawn over its line, not cut by it.
    tallSeparator->lower();
    shortSeparator->lower();
}

QLabel* TopBar::Text(TopBarText text) const {
    for (std::size_t i = 0; i < std::size(TopBarTextLabels); ++i)
        if (TopBarTextLabels[i].text == text)
            return texts_[i];
    return nullptr;
}

void TopBar::ShowText(TopBarText text, const QString& value) {
    if (QLabel* label = Text(text))
        label->setText(value);
}

void TopBar::ShowLineState(int line, const QString& state) {
    if (QLabel* label = lineStates_.value(line))
        label->setText(state);
}

bool TopBar::ShowsStationState(int station) const {
    return stationStates_.contains(station);
}

void TopBar::ShowStationState(int station, const QString& state) {
    if (QLabel* label = stationStates_.value(station))
        label->setText(state);
}

void TopBar::ShowFrameRate(int framesPerSecond) {
    frameRate_->setText(QString::number(framesPerSecond));
}
