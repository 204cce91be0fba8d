#pragma once

#include "simulator/app/Ports.h"

#include <QPointer>
#include <QSoundEffect>
#include <functional>
#include <memory>
#include <vector>

// The sound port over Qt Multimedia. QSoundEffect loads its file asynchronously, so whether the sounds
// can start is decided here at once: an audio output must exist and each file must be a PCM wave whose
// header reads correctly. An error that the backend reports later calls the late-failure handler, which
// the main window points at SoundsFailedLate.
class QtSoundPort : public SoundPort {
public:
    bool initialize() override;
    void finalize() override;
    std::unique_ptr<SoundStream> load(const QString& path, bool looped) override;

    void setLateFailureHandler(std::function<void()> handler) override;

    // Lets files still loading finish, up to deadlineMs. Call it before the program exits: Qt 6.4's
    // sample cache deadlocks at exit when its loading thread is still busy.
    void finishLoading(int deadlineMs);

private:
    // Shared with the streams, which may outlive a reset of the handler.
    std::shared_ptr<std::function<void()>> lateFailure_ = std::make_shared<std::function<void()>>();
    std::vector<QPointer<QSoundEffect>> effects_;
};
