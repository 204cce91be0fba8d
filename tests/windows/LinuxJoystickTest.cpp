#include "simulator/windows/LinuxJoystick.h"
#include "simulator/traffic/Hotkeys.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/joystick.h>
#include <linux/uinput.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

static void PrintTo(const JoystickButtonChange& change, std::ostream* out) {
    *out << "button " << change.button << (change.pressed ? " pressed" : " released");
}

namespace {

using Changes = std::vector<JoystickButtonChange>;

// A named pipe standing in for the joystick device: the test writes the kernel's joystick events into
// it. Plugged in, the pipe is made in its folder as the kernel makes the device's node; unplugged, the
// test's end is closed and the node removed.
class JoystickPipe {
public:
    explicit JoystickPipe(bool pluggedIn = true) {
        EXPECT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("js0"));
        if (pluggedIn)
            plugIn();
    }
    ~JoystickPipe() { unplug(); }

    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }

    // Opened for reading and writing, so opening never waits for a reader.
    void plugIn() {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
        end_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    void unplug() {
        if (end_ < 0)
            return;
        ::close(end_);
        end_ = -1;
        ::unlink(QFile::encodeName(path_).constData());
    }

    void send(quint8 type, quint8 number, qint16 value) {
        const js_event event{0, value, type, number};
        ASSERT_EQ(::write(end_, &event, sizeof event), ssize_t(sizeof event));
    }
    void button(quint8 number, bool pressed) { send(JS_EVENT_BUTTON, number, pressed ? 1 : 0); }

private:
    QTemporaryDir dir_;
    QString path_;
    int end_ = -1;
};

TEST(LinuxJoystick, NoDeviceIsNoJoystick) {
    QTemporaryDir dir;
    LinuxJoystick missing(dir.filePath(QStringLiteral("js0")));
    EXPECT_EQ(missing.readButtonChanges(), Changes{});
    EXPECT_EQ(missing.readButtonChanges(), Changes{});
    LinuxJoystick unreadable(dir.path());
    EXPECT_EQ(unreadable.readButtonChanges(), Changes{});
}

TEST(LinuxJoystick, ButtonChangesInTheirOrderAfterTheStateFoundAtOpening) {
    JoystickPipe pipe;
    LinuxJoystick joystick(pipe.path());
    // What the kernel sends a new reader: every button's and axis's state.
    pipe.send(JS_EVENT_BUTTON | JS_EVENT_INIT, 0, 0);
    pipe.send(JS_EVENT_BUTTON | JS_EVENT_INIT, 3, 1);
    pipe.send(JS_EVENT_AXIS | JS_EVENT_INIT, 0, 0);
    pipe.send(JS_EVENT_AXIS, 0, -32767);
    pipe.button(14, true);
    pipe.button(14, false);
    pipe.button(3, false);
    pipe.button(255, true);
    EXPECT_EQ(joystick.readButtonChanges(),
              (Changes{{3, true}, {14, true}, {14, false}, {3, false}, {255, true}}));
    EXPECT_EQ(joystick.readButtonChanges(), Changes{});
    pipe.button(255, true);
    EXPECT_EQ(joystick.readButtonChanges(), Changes{}) << "a state reported again is no change";
}

TEST(LinuxJoystick, UnpluggedJoystickLetsGoOfItsButtonsAndIsOpenedWhenBack) {
    JoystickPipe pipe;
    LinuxJoystick joystick(pipe.path());
    pipe.button(18, true);
    pipe.button(9, true);
    EXPECT_EQ(joystick.readButtonChanges(), (Changes{{18, true}, {9, true}}));
    pipe.unplug();
    EXPECT_EQ(joystick.readButtonChanges(), (Changes{{9, false}, {18, false}}));
    EXPECT_EQ(joystick.readButtonChanges(), Changes{});
    pipe.plugIn();
    pipe.button(10, true);
    EXPECT_EQ(joystick.readButtonChanges(), (Changes{{10, true}}));
}

// Milliseconds that only the test moves on.
struct TestClock {
    LinuxJoystick::Clock clock() {
        return [this] { return now; };
    }
    std::int64_t now = 1000;
};

// Without a joystick the device is looked for once, and then once every LookAgainMs however often the
// port is read (the hotkeys read it 67 times a second); other nodes made in the folder change nothing.
TEST(LinuxJoystick, AbsentJoystickIsLookedForOnlyEverySoOften) {
    JoystickPipe pipe(false);
    TestClock time;
    LinuxJoystick joystick(pipe.path(), time.clock());
    for (; time.now < 1000 + LinuxJoystick::LookAgainMs; time.now += 15)
        EXPECT_EQ(joystick.readButtonChanges(), Changes{});
    EXPECT_EQ(joystick.lookups(), 1);
    for (const char* other : {"/event3", "/js1"})
        EXPECT_EQ(::mkfifo(QFile::encodeName(pipe.folder() + QLatin1String(other)).constData(), 0600), 0);
    for (const std::int64_t end = time.now + 10 * LinuxJoystick::LookAgainMs; time.now < end; time.now += 15)
        EXPECT_EQ(joystick.readButtonChanges(), Changes{});
    EXPECT_EQ(joystick.lookups(), 1 + 10);
}

// A joystick plugged in is found by the next read, since its folder tells of its node; one whose folder
// could not be watched (it came with the device) is found once LookAgainMs have passed.
TEST(LinuxJoystick, PluggedInJoystickIsFound) {
    JoystickPipe pipe(false);
    TestClock time;
    LinuxJoystick joystick(pipe.path(), time.clock());
    EXPECT_EQ(joystick.readButtonChanges(), Changes{});
    pipe.plugIn();
    pipe.button(10, true);
    EXPECT_EQ(joystick.readButtonChanges(), (Changes{{10, true}}));
    EXPECT_EQ(joystick.lookups(), 2);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("input"));
    const QString path = folder + QStringLiteral("/js0");
    LinuxJoystick later(path, time.clock());
    EXPECT_EQ(later.readButtonChanges(), Changes{});
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const int end = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    const js_event press{0, 1, JS_EVENT_BUTTON, 12};
    ASSERT_EQ(::write(end, &press, sizeof press), ssize_t(sizeof press));
    EXPECT_EQ(later.readButtonChanges(), Changes{});
    time.now += LinuxJoystick::LookAgainMs;
    EXPECT_EQ(later.readButtonChanges(), (Changes{{12, true}}));
    ::close(end);
}

// A joystick made by the kernel's uinput: 19 buttons, which the joystick interface numbers 0 to 18 in
// the order of their key codes.
class VirtualJoystick {
public:
    static constexpr int Buttons = 19;

    VirtualJoystick() {
        uinput_ = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (uinput_ < 0)
            return;
        bool made = ::ioctl(uinput_, UI_SET_EVBIT, EV_KEY) == 0;
        for (int k = 0; k < Buttons; ++k)
            made &= ::ioctl(uinput_, UI_SET_KEYBIT, BTN_TRIGGER_HAPPY1 + k) == 0;
        uinput_setup setup{};
        setup.id.bustype = BUS_VIRTUAL;
        setup.id.vendor = 0x1;
        setup.id.product = 0x1;
        std::strncpy(setup.name, "Tarnovec test joystick", UINPUT_MAX_NAME_SIZE - 1);
        made &= ::ioctl(uinput_, UI_DEV_SETUP, &setup) == 0;
        made_ = made && ::ioctl(uinput_, UI_DEV_CREATE) == 0;
    }
    ~VirtualJoystick() {
        if (made_)
            ::ioctl(uinput_, UI_DEV_DESTROY);
        if (uinput_ >= 0)
            ::close(uinput_);
    }

    bool made() const { return made_; }

    // The joystick interface's device of it, once the kernel has made it; empty when it makes none.
    QString joystickDevice() const {
        char name[64] = {};
        if (::ioctl(uinput_, UI_GET_SYSNAME(sizeof name - 1), name) < 0)
            return {};
        const QDir input(QStringLiteral("/sys/devices/virtual/input/") + QString::fromLatin1(name));
        QDeadlineTimer deadline(5000);
        do {
            const QStringList nodes = input.entryList({QStringLiteral("js*")}, QDir::Dirs);
            const QString device =
                nodes.isEmpty() ? QString() : QStringLiteral("/dev/input/") + nodes.first();
            if (!device.isEmpty() && QFileInfo(device).isReadable())
                return device;
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return {};
    }

    void press(int button, bool down) {
        send(EV_KEY, BTN_TRIGGER_HAPPY1 + button, down ? 1 : 0);
        send(EV_SYN, SYN_REPORT, 0);
    }

private:
    void send(int type, int code, int value) {
        input_event event{};
        event.type = quint16(type);
        event.code = quint16(code);
        event.value = value;
        ASSERT_EQ(::write(uinput_, &event, sizeof event), ssize_t(sizeof event));
    }

    int uinput_ = -1;
    bool made_ = false;
};

TEST(LinuxJoystick, ButtonOfAVirtualJoystickChoosesItsSpeed) {
    VirtualJoystick device;
    if (!device.made())
        GTEST_SKIP() << "no virtual joystick here: /dev/uinput missing or not writable";
    const QString path = device.joystickDevice();
    if (path.isEmpty())
        GTEST_SKIP() << "the kernel's joystick interface (joydev) made no readable device";

    LinuxJoystick joystick(path);
    EXPECT_EQ(joystick.readButtonChanges(), Changes{}) << "every button released at opening";
    HotkeyStates states;
    device.press(14, true);
    device.press(14, false);
    QDeadlineTimer deadline(5000);
    std::optional<Hotkey> hotkey;
    while (!hotkey && !deadline.hasExpired()) {
        ReadJoystickButtons(joystick, states, true);
        hotkey = states.take();
        if (!hotkey)
            QThread::msleep(10);
    }
    EXPECT_EQ(hotkey, Hotkey50x) << "the fifteenth button is input state \"button 15\"";
}

} // namespace
