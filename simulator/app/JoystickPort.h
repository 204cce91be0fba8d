#pragma once

#include <vector>

// One press or release of a button of joystick 0. Buttons are numbered from 0, as the kernel numbers them.
struct JoystickButtonChange {
    int button = 0;
    bool pressed = false;

    bool operator==(const JoystickButtonChange&) const = default;
};

// Joystick 0's buttons. No joystick is normal: the port then has nothing to tell and says nothing.
class JoystickPort {
public:
    virtual ~JoystickPort() = default;
    // The presses and releases since the last call, oldest first; never waits. A joystick that goes
    // away releases the buttons it held.
    virtual std::vector<JoystickButtonChange> readButtonChanges() = 0;
};
