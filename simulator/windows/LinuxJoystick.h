#pragma once

#include "simulator/app/JoystickPort.h"

#include <QByteArray>
#include <QString>
#include <bitset>
#include <cstdint>
#include <functional>

// Joystick 0 through the kernel's joystick interface (/dev/input/js0), read without waiting. No device,
// one that cannot be opened, or one unplugged is simply no joystick. Without one the device is looked for
// again only when one may have come: when its folder tells that the device's node was made or changed (a
// joystick plugged in, its permissions set), and otherwise once every LookAgainMs, never on every read.
class LinuxJoystick : public JoystickPort {
public:
    static inline const QString FirstJoystick = QStringLiteral("/dev/input/js0");
    // An absent joystick is looked for at most this often unless its folder tells of it.
    static constexpr std::int64_t LookAgainMs = 2000;
    // Milliseconds on a steady clock; the port's own unless a test gives it one.
    using Clock = std::function<std::int64_t()>;

    explicit LinuxJoystick(const QString& devicePath = FirstJoystick, Clock clock = {});
    ~LinuxJoystick() override;
    LinuxJoystick(const LinuxJoystick&) = delete;
    LinuxJoystick& operator=(const LinuxJoystick&) = delete;

    std::vector<JoystickButtonChange> readButtonChanges() override;

    // How many times the device was looked for (opened, or tried to be).
    int lookups() const { return lookups_; }

private:
    // The kernel numbers a joystick's buttons below 256.
    static constexpr int ButtonCount = 256;

    void setButton(int button, bool pressed, std::vector<JoystickButtonChange>& changes);
    // Closes the device; the buttons it held are let go.
    void lose(std::vector<JoystickButtonChange>& changes);
    // Asks the kernel to tell when a node is made or changed in the device's folder; nothing when the
    // folder is missing.
    void watchFolder();
    // Reads what the folder told since the last read: true when it names the device, or when it lost
    // count.
    bool folderToldOfDevice();
    // Whether the absent device is to be looked for now.
    bool mayHaveCome();

    QByteArray path_;
    QByteArray folder_;
    QByteArray name_;
    Clock clock_;
    int device_ = -1;
    int folderWatch_ = -1;
    std::int64_t lookedAt_ = 0;
    int lookups_ = 0;
    std::bitset<ButtonCount> held_;
};
