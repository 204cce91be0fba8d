#pragma once

#include <QHash>
#include <QObject>

// While it lives, a key held down answers no box: the repeats of Return, Enter, Escape and Space that a
// held key sends are dropped before any widget sees them, so that only a fresh press answers. A key held
// when a box comes (typed on the panel, or held on after the box before it was answered) would otherwise
// answer the boxes of the day one after another before anyone has read them.
class HeldKeysAnswerNoBox : public QObject {
public:
    HeldKeysAnswerNoBox();
    ~HeldKeysAnswerNoBox() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // When each answering key last came up while the box was up, by the window system's clock.
    QHash<int, quint64> lastReleases_;
};
