#include "simulator/app/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString writeIni(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("Simulator.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}
} // namespace

TEST(Settings, MissingFileGivesDefaultsAndWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Simulator.ini"));
    {
        IniFile ini(path);
        TSettings settings;
        settings.SoundsOn = false;
        settings.InitialDelays = true;
        ReadSettings(ini, settings);
        EXPECT_FALSE(settings.InitialDelays);
        EXPECT_TRUE(settings.SoundsOn);
        EXPECT_TRUE(settings.SlowDownWhilePhoning);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Settings, ReadsWholeNumbersOnly) {
    struct Case {
        const char* content;
        bool delays;
        bool sounds;
    };
    const Case cases[] = {
        {"[Nastaveni]\nZpozdeni=1\nZvuky=0\n", true, false},
        {"[Nastaveni]\nZvuky=abc\n", false, true},
        {"[Nastaveni]\nZvuky=2\nZpozdeni=0\n", false, true},
        {"[Jinde]\nZvuky=0\n", false, true},
        {"", false, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        IniFile ini(writeIni(dir, c.content));
        TSettings settings;
        ReadSettings(ini, settings);
        EXPECT_EQ(settings.InitialDelays, c.delays) << c.content;
        EXPECT_EQ(settings.SoundsOn, c.sounds) << c.content;
    }
}

TEST(Settings, WritesOneAndZeroAtOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/Simulator.ini"));
    IniFile ini(path);
    ini.WriteBool(SettingsSection, SoundsKey, false);
    ini.WriteBool(SettingsSection, InitialDelaysKey, true);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Nastaveni]"));
    EXPECT_TRUE(text.contains("Zvuky=0"));
    EXPECT_TRUE(text.contains("Zpozdeni=1"));

    IniFile again(path);
    TSettings settings;
    ReadSettings(again, settings);
    EXPECT_FALSE(settings.SoundsOn);
    EXPECT_TRUE(settings.InitialDelays);
}
