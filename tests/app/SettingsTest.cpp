/*
 * Tests the settings kept in the INI file: the defaults when nothing is stored, which values are
 * read, that each write is saved at once, and that a write rewrites only its own key's line.
 */
#include "simulator/app/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The QFile closes when the function returns, so the bytes are on disk before an IniFile opens the
// path.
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
        // Set opposite to the defaults, so the checks show that ReadSettings wrote them.
        settings.SoundsOn = false;
        settings.InitialDelays = true;
        ReadSettings(ini, settings);
        EXPECT_FALSE(settings.InitialDelays);
        EXPECT_TRUE(settings.SoundsOn);
        EXPECT_TRUE(settings.SlowDownWhilePhoning);
    }
    // Reading a missing file must not create it.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Settings, ReadsWholeNumbersOnly) {
    struct Case {
        const char* content;
        bool delays;
        bool sounds;
    };
    // A value that does not parse and a key in the wrong section leave the defaults; "Zvuky=2"
    // still reads as sounds on.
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
    // The "sub" folder does not exist yet; each write is expected to create what it needs and
    // report Saved.
    const QString path = dir.filePath(QStringLiteral("sub/Simulator.ini"));
    IniFile ini(path);
    ASSERT_EQ(ini.WriteBool(SettingsSection, SoundsKey, false), SafeSaveResult::Saved);
    ASSERT_EQ(ini.WriteBool(SettingsSection, InitialDelaysKey, true), SafeSaveResult::Saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Nastaveni]"));
    EXPECT_TRUE(text.contains("Zvuky=0"));
    EXPECT_TRUE(text.contains("Zpozdeni=1"));

    // A fresh IniFile reads back what was written.
    IniFile again(path);
    TSettings settings;
    ReadSettings(again, settings);
    EXPECT_FALSE(settings.SoundsOn);
    EXPECT_TRUE(settings.InitialDelays);
}

// A write changes only its key's line and keeps every other byte of the file the user may have edited;
// what it writes reads back.
TEST(Settings, AWriteKeepsEveryOtherByte) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Nastaveni]\nZvuky=0\n"},
        {"; moje\n[Nastaveni]\nZpozdeni=1\nZvuky=1\n", "; moje\n[Nastaveni]\nZpozdeni=1\nZvuky=0\n"},
        {"[Nastaveni]\r\nZvuky = 1 \r\n[Jine]\r\nZvuky=1\r\n",
         "[Nastaveni]\r\nZvuky=0\r\n[Jine]\r\nZvuky=1\r\n"},
        {"[nastaveni]\nZVUKY=1", "[nastaveni]\nZvuky=0"},
        {"[Nastaveni]\nZpozdeni=1\n\n[Jine]\na=b\n", "[Nastaveni]\nZpozdeni=1\nZvuky=0\n\n[Jine]\na=b\n"},
        {"[Nastaveni]\nZpozdeni=1", "[Nastaveni]\nZpozdeni=1\nZvuky=0\n"},
        {"[Jine]\na=b", "[Jine]\na=b\n\n[Nastaveni]\nZvuky=0\n"},
        {"[Nastaveni]\n[Jine]\n[Nastaveni]\nZvuky=1\n",
         "[Nastaveni]\nZvuky=0\n[Jine]\n[Nastaveni]\nZvuky=1\n"},
    };
    // Traced through the cases: the section and key match regardless of case, and the key is
    // rewritten as "Zvuky". The spaces around "=" go, while the line endings stay. A missing key
    // goes after the section's last nonblank line, and a missing section is appended after a blank
    // line. Only the first of two equal sections changes.
    for (const auto& c : cases) {
        const QByteArray after = IniWithValue(c.before, "Nastaveni", "Zvuky", "0");
        EXPECT_EQ(after, QByteArray(c.after)) << c.before;
        EXPECT_EQ(IniValue(after, "Nastaveni", "Zvuky"), QByteArray("0")) << c.before;
    }
    // Quotes around a value are stripped, and a line starting with ";" is not a key.
    EXPECT_EQ(IniValue("[Nastaveni]\nZvuky=\"1\"\n", "Nastaveni", "Zvuky"), QByteArray("1"));
    EXPECT_EQ(IniValue("[Nastaveni]\n;Zvuky=1\n", "Nastaveni", "Zvuky"), std::nullopt);
}
