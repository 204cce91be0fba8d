#include "simulator/windows/QtSoundPort.h"

#include "simulator/app/WaveFile.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QUrl>
#include <algorithm>

namespace {

// QSoundEffect always starts from the beginning: stop leaves it at rest and play starts it again, which
// for effects of under a second is all that rewinding needs.
class QtSoundStream : public SoundStream {
public:
    QtSoundStream(const QString& path, bool looped, std::shared_ptr<std::function<void()>> lateFailure)
        : lateFailure_(std::move(lateFailure)) {
        effect_.setLoopCount(looped ? QSoundEffect::Infinite : 1);
        // Queued, so that the handler never runs inside InitSounds itself.
        QObject::connect(
            &effect_, &QSoundEffect::statusChanged, &effect_,
            [this] {
                if (effect_.status() == QSoundEffect::Error && *lateFailure_)
                    (*lateFailure_)();
            },
            Qt::QueuedConnection);
        effect_.setSource(QUrl::fromLocalFile(path));
    }

    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    void rewind() override {
        if (effect_.isPlaying())
            effect_.stop();
    }
    bool isPlaying() const override { return effect_.isPlaying(); }
    QSoundEffect* effect() { return &effect_; }

private:
    QSoundEffect effect_;
    std::shared_ptr<std::function<void()>> lateFailure_;
};

} // namespace

bool QtSoundPort::initialize() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundPort::finalize() {}

std::unique_ptr<SoundStream> QtSoundPort::load(const QString& path, bool looped) {
    if (!ReadPcmWaveFormat(path))
        return nullptr;
    auto stream = std::make_unique<QtSoundStream>(path, looped, lateFailure_);
    std::erase_if(effects_, [](const QPointer<QSoundEffect>& e) { return e.isNull(); });
    effects_.emplace_back(stream->effect());
    return stream;
}

void QtSoundPort::finishLoading(int deadlineMs) {
    const QDeadlineTimer deadline(deadlineMs);
    const auto loading = [this] {
        return std::any_of(effects_.begin(), effects_.end(), [](const QPointer<QSoundEffect>& e) {
            return e && e->status() == QSoundEffect::Loading;
        });
    };
    // Only the loading's own events: no key or click of the user's runs in this wait.
    while (loading() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void QtSoundPort::setLateFailureHandler(std::function<void()> handler) {
    *lateFailure_ = std::move(handler);
}
