#include "simulator/windows/LinuxJoystick.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

LinuxJoystick::LinuxJoystick(const QString& devicePath) : path_(QFile::encodeName(devicePath)) {}

LinuxJoystick::~LinuxJoystick() {
    if (device_ >= 0)
        ::close(device_);
}

void LinuxJoystick::setButton(int button, bool pressed, std::vector<JoystickButtonChange>& changes) {
    // The kernel also reports every button's state when the device is opened; only changes count.
    if (held_.test(std::size_t(button)) == pressed)
        return;
    held_.set(std::size_t(button), pressed);
    changes.push_back({button, pressed});
}

void LinuxJoystick::lose(std::vector<JoystickButtonChange>& changes) {
    ::close(device_);
    device_ = -1;
    for (int button = 0; button < ButtonCount; ++button)
        setButton(button, false, changes);
}

std::vector<JoystickButtonChange> LinuxJoystick::readButtonChanges() {
    std::vector<JoystickButtonChange> changes;
    if (device_ < 0)
        device_ = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (device_ < 0)
        return changes;
    js_event events[64];
    for (;;) {
        const ssize_t got = ::read(device_, events, sizeof events);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (got <= 0) {
            // Unplugged (or, for a pipe standing in for the device, its writer gone).
            lose(changes);
            break;
        }
        for (std::size_t k = 0; k < std::size_t(got) / sizeof(js_event); ++k) {
            const js_event& event = events[k];
            if ((event.type & ~JS_EVENT_INIT) == JS_EVENT_BUTTON)
                setButton(event.number, event.value != 0, changes);
        }
    }
    return changes;
}
