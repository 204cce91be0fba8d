/*
 * Reads button events from the kernel's joystick device without blocking and turns them into lists
 * of changes. A bitset of held buttons makes sure that repeated states and the device's initial
 * report give only real changes. While the device is closed, each read first asks mayHaveCome.
 * That drains the inotify watch on the device's folder, or else limits lookups by the clock,
 * before an open is tried. Losing the device lets go of every held button and reports each as a
 * change.
 */
#include "simulator/windows/LinuxJoystick.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

LinuxJoystick::LinuxJoystick(const QString& devicePath, Clock clock)
    : path_(QFile::encodeName(devicePath)), folder_(QFile::encodeName(QFileInfo(devicePath).path())),
      name_(QFile::encodeName(QFileInfo(devicePath).fileName())),
      clock_(clock ? std::move(clock) : Clock(SteadyMs)) {
    watchFolder();
}

LinuxJoystick::~LinuxJoystick() {
    if (device_ >= 0)
        ::close(device_);
    if (folderWatch_ >= 0)
        ::close(folderWatch_);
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
    // All buttons are set up; only the held ones add a change.
    for (int button = 0; button < ButtonCount; ++button)
        setButton(button, false, changes);
}

void LinuxJoystick::watchFolder() {
    if (folderWatch_ >= 0)
        return;
    // The watch is non-blocking, so reading it when nothing has happened returns at once.
    folderWatch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (folderWatch_ < 0)
        return;
    // A node made, moved in, or given other permissions (the device manager sets them after the kernel
    // made it).
    if (::inotify_add_watch(folderWatch_, folder_.constData(), IN_CREATE | IN_MOVED_TO | IN_ATTRIB) < 0) {
        ::close(folderWatch_);
        folderWatch_ = -1;
    }
}

bool LinuxJoystick::folderToldOfDevice() {
    if (folderWatch_ < 0)
        return false;
    bool told = false;
    bool folderGone = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(folderWatch_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // Each event is a fixed header followed by len name bytes: with a 16-byte header and len
        // 16, the next event starts at 32.
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // The name is padded with zeros to its length.
            if (event->len > 0 && name_ == event->name)
                told = true;
            // An overflow means events were lost, so the device may have come unseen.
            if (event->mask & IN_Q_OVERFLOW)
                told = true;
            // The kernel removed the watch, as it does when the folder is deleted.
            if (event->mask & IN_IGNORED)
                folderGone = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (folderGone) {
        // The folder went away; a later look watches it again once it is back.
        ::close(folderWatch_);
        folderWatch_ = -1;
    }
    return told;
}

bool LinuxJoystick::mayHaveCome() {
    const bool told = folderToldOfDevice();
    const std::int64_t now = clock_();
    // For example, with a last lookup at 1000 ms, a read at 2500 waits (1500 < 2000) and one at
    // 3000 looks again. The very first lookup and any told by the folder go ahead at once.
    if (!told && lookups_ > 0 && now - lookedAt_ < LookAgainMs)
        return false;
    lookedAt_ = now;
    return true;
}

std::vector<JoystickButtonChange> LinuxJoystick::readButtonChanges() {
    std::vector<JoystickButtonChange> changes;
    if (device_ < 0) {
        if (!mayHaveCome())
            return changes;
        // The watch is set up again in case the folder had gone away.
        watchFolder();
        ++lookups_;
        device_ = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (device_ < 0)
        return changes;
    js_event events[64];
    for (;;) {
        const ssize_t got = ::read(device_, events, sizeof events);
        if (got < 0 && errno == EINTR)
            continue;
        // No more events for now; the device stays open.
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (got <= 0) {
            // Unplugged (or, for a pipe standing in for the device, its writer gone).
            lose(changes);
            break;
        }
        // Only whole events are read from the byte count.
        for (std::size_t k = 0; k < std::size_t(got) / sizeof(js_event); ++k) {
            const js_event& event = events[k];
            // The initial-state flag is masked off, so the first report sets the held buttons;
            // axis events are ignored.
            if ((event.type & ~JS_EVENT_INIT) == JS_EVENT_BUTTON)
                setButton(event.number, event.value != 0, changes);
        }
    }
    return changes;
}
