/*
 * Tests how keyboard keys and joystick buttons map to hotkey commands, and how HotkeyStates turns
 * presses and releases into commands. The two lookup functions give one input's command or none.
 * press and release mark a state per device, and each take() returns at most one command,
 * repeating while it is held. ReadJoystickButtons feeds queued button events into the states.
 */
#include "simulator/traffic/Hotkeys.h"
#include "fakes/FakePorts.h"

#include <gtest/gtest.h>

namespace {

// Key_7, Key_0 and Ctrl+P give no command. The keypad's 0/Insert and 3/PageDown are the same keys
// with NumLock on or off, and each pair gives the same panel.
TEST(Hotkeys, KeysOfTheTable) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        bool x11;
        std::optional<Hotkey> hotkey;
    } cases[] = {
        {Qt::Key_1, Qt::NoModifier, 0, false, HotkeyNormal},
        {Qt::Key_4, Qt::NoModifier, 0, false, Hotkey8x},
        {Qt::Key_6, Qt::NoModifier, 0, false, Hotkey50x},
        {Qt::Key_7, Qt::NoModifier, 0, false, std::nullopt},
        {Qt::Key_0, Qt::NoModifier, 0, false, std::nullopt},
        {Qt::Key_1, Qt::KeypadModifier, 0, false, std::nullopt},
        {Qt::Key_0, Qt::KeypadModifier, 0, false, HotkeyDispatcherPanel},
        {Qt::Key_Insert, Qt::KeypadModifier, 0, false, HotkeyDispatcherPanel},
        {Qt::Key_3, Qt::KeypadModifier, 0, false, HotkeySignalBoxPanel},
        {Qt::Key_PageDown, Qt::KeypadModifier, 0, false, HotkeySignalBoxPanel},
        {Qt::Key_P, Qt::ControlModifier, 0, false, std::nullopt},
        // X11: the key's place decides, whatever the layout makes it type.
        {0x11b, Qt::NoModifier, 11, true, Hotkey2x}, // "ě" of the Czech layout
        {Qt::Key_6, Qt::NoModifier, 15, true, Hotkey50x},
        {Qt::Key_0, Qt::KeypadModifier, 90, true, HotkeyDispatcherPanel},
        {Qt::Key_PageDown, Qt::KeypadModifier, 89, true, HotkeySignalBoxPanel},
        {Qt::Key_3, Qt::KeypadModifier, 89, true, HotkeySignalBoxPanel},
        {Qt::Key_3, Qt::NoModifier, 12, true, Hotkey4x},
        {Qt::Key_7, Qt::NoModifier, 16, true, std::nullopt},
        {Qt::Key_1, Qt::NoModifier, 0, true, HotkeyNormal},
    };
    // On X11 a nonzero scan code decides, so scan 11 gives 2x for a Czech "ě" and scans 90 and 89
    // give the panels. With scan code 0 (the last case), the key decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SCOPED_TRACE(c.scanCode);
        EXPECT_EQ(HotkeyOfKey(c.key, c.modifiers, c.scanCode, c.x11), c.hotkey);
    }
}

// With two keys held, 16x is taken before the signal box panel, which was pressed first. The panel
// comes through only after 16x is let go.
TEST(Hotkeys, OneCommandAPassInTableOrderAndHeldKeysRepeat) {
    HotkeyStates states;
    EXPECT_EQ(states.take(), std::nullopt);
    states.press(HotkeySignalBoxPanel);
    states.press(Hotkey16x);
    EXPECT_EQ(states.take(), Hotkey16x);
    EXPECT_EQ(states.take(), Hotkey16x) << "a held key repeats";
    states.release(Hotkey16x);
    EXPECT_EQ(states.take(), HotkeySignalBoxPanel);
    states.release(HotkeySignalBoxPanel);
    EXPECT_EQ(states.take(), std::nullopt);
}

// A press and release between two takes is seen once. releaseAll drops a press that has not been
// taken yet.
TEST(Hotkeys, TapBetweenTwoPassesIsSeenOnce) {
    HotkeyStates states;
    states.press(Hotkey50x);
    states.release(Hotkey50x);
    EXPECT_EQ(states.take(), Hotkey50x);
    EXPECT_EQ(states.take(), std::nullopt);
    states.press(Hotkey2x);
    states.releaseAll();
    EXPECT_EQ(states.take(), std::nullopt);
}

// Kernel buttons 9 to 14 give Normal through 50x, 15 gives the dispatcher panel and 18 the signal
// box panel. Buttons 16, 17 and those outside that range give none.
TEST(Hotkeys, JoystickButtonsSetTheStatesOfTheirNumbersCountedFromOne) {
    const struct {
        int button; // as the kernel numbers it, from 0
        std::optional<Hotkey> hotkey;
    } cases[] = {
        {9, HotkeyNormal},
        {10, Hotkey2x},
        {11, Hotkey4x},
        {12, Hotkey8x},
        {13, Hotkey16x},
        {14, Hotkey50x},
        {15, HotkeyDispatcherPanel},
        {18, HotkeySignalBoxPanel},
        {0, {}},
        {8, {}},
        {16, {}},
        {17, {}},
        {19, {}},
        {255, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(HotkeyOfJoystickButton(c.button), c.hotkey);
    }
}

// A state stays held while either device holds it.
TEST(Hotkeys, KeyboardAndJoystickHoldAStateTogether) {
    HotkeyStates states;
    states.press(Hotkey4x);
    states.press(Hotkey4x, HotkeyDevice::Joystick);
    states.release(Hotkey4x);
    EXPECT_EQ(states.take(), Hotkey4x);
    EXPECT_EQ(states.take(), Hotkey4x) << "the joystick still holds it";
    states.release(Hotkey4x, HotkeyDevice::Joystick);
    EXPECT_EQ(states.take(), std::nullopt);
    states.press(Hotkey2x, HotkeyDevice::Joystick);
    states.releaseAll();
    EXPECT_EQ(states.take(), std::nullopt) << "leaving the application lets go of the joystick too";
}

// Button 14 pressed while hotkeys are not taken is dropped, so its later release changes nothing.
// Button 3 has no state.
TEST(Hotkeys, JoystickPressesCountOnlyWhileHotkeysAreTakenAndReleasesAlways) {
    FakeJoystick joystick;
    HotkeyStates states;
    joystick.queued = {{14, true}};
    ReadJoystickButtons(joystick, states, false);
    EXPECT_EQ(states.take(), std::nullopt) << "a button pressed behind a modal window";

    // Its release, a tap of the eleventh button and a button of no state: one command, once.
    joystick.queued = {{14, false}, {3, true}, {10, true}, {10, false}, {3, false}};
    ReadJoystickButtons(joystick, states, true);
    EXPECT_EQ(states.take(), Hotkey2x);
    EXPECT_EQ(states.take(), std::nullopt);

    // Held while taken, it repeats until let go, even when let go behind a modal window.
    joystick.queued = {{18, true}};
    ReadJoystickButtons(joystick, states, true);
    EXPECT_EQ(states.take(), HotkeySignalBoxPanel);
    EXPECT_EQ(states.take(), HotkeySignalBoxPanel);
    // The release is read with hotkeys not taken, yet it still clears the held state.
    joystick.queued = {{18, false}};
    ReadJoystickButtons(joystick, states, false);
    EXPECT_EQ(states.take(), std::nullopt);
}

// Passes every 20 ms give 50 and then passes every 10 ms give 100, so only the last second's
// passes count.
TEST(Hotkeys, FrameRateOverTheLastSecond) {
    FrameRateMeter meter;
    int rate = -1;
    for (qint64 ms = 0; ms <= 1000; ms += 20)
        rate = meter.pass(ms);
    EXPECT_EQ(rate, 50);
    for (qint64 ms = 1010; ms <= 2000; ms += 10)
        rate = meter.pass(ms);
    EXPECT_EQ(rate, 100);
}

} // namespace
