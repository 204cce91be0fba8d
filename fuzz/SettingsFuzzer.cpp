// The settings file as start-up reads it ("Simulator.ini"), and the write of a changed option that
// follows: the option reads back as written. Each input is a file of its own name.

#include "FuzzCheck.h"
#include "FuzzRun.h"
#include "simulator/app/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// On a memory file system where there is one: every input is written and synced twice.
QTemporaryDir& folder() {
    static QTemporaryDir* made = new QTemporaryDir(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/simulator-fuzz-XXXXXX"));
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputTimer timer(data, size);
    static qint64 inputs = 0;
    const QString path = folder().filePath(QStringLiteral("Simulator%1.ini").arg(++inputs));
    {
        QFile file(path);
        FuzzCheck(file.open(QIODevice::WriteOnly), "the settings file is written");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    {
        IniFile ini(path);
        TSettings settings;
        ReadSettings(ini, settings);
        FuzzCheck(settings.SlowDownWhilePhoning, "the option that is always on");
        // Turning initial delays on, as "Počáteční zpoždění ..." does, is what the file says afterwards.
        FuzzCheck(ini.WriteBool(SettingsSection, InitialDelaysKey, !settings.InitialDelays) ==
                      SafeSaveResult::Saved,
                  "the settings file is written");
        FuzzCheck(ini.ReadBool(SettingsSection, InitialDelaysKey, settings.InitialDelays) !=
                      settings.InitialDelays,
                  "a written option reads back");
    }
    QFile::remove(path);
    return 0;
}
