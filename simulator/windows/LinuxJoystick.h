#pragma once

#include "simulator/app/JoystickPort.h"

#include <QString>
#include <bitset>

// Joystick 0 through the kernel's joystick interface (/dev/input/js0), read without waiting. No device,
// one that cannot be opened, or one unplugged is simply no joystick; a device plugged in later is
// opened by a later read.
class LinuxJoystick : public JoystickPort {
public:
    static inline const QString FirstJoystick = QStringLiteral("/dev/input/js0");

    explicit LinuxJoystick(const QString& devicePath = FirstJoystick);
    ~LinuxJoystick() override;
    LinuxJoystick(const LinuxJoystick&) = delete;
    LinuxJoystick& operator=(const LinuxJoystick&) = delete;

    std::vector<JoystickButtonChange> readButtonChanges() override;

private:
    // The kernel numbers a joystick's buttons below 256.
    static constexpr int ButtonCount = 256;

    void setButton(int button, bool pressed, std::vector<JoystickButtonChange>& changes);
    // Closes the device; the buttons it held are let go.
    void lose(std::vector<JoystickButtonChange>& changes);

    QByteArray path_;
    int device_ = -1;
    std::bitset<ButtonCount> held_;
};
