#include "simulator/timetable/SettingsCommands.h"
#include "fakes/CutSaves.h"
#include "fakes/FakePorts.h"
#include "fakes/FullDisk.h"
#include "fakes/OrdinaryUser.h"
#include "fakes/SharedFiles.h"
#include "simulator/app/MainCaption.h"
#include "simulator/app/SimState.h"
#include "simulator/timetable/TimetableFile.h"
#include "simulator/timetable/TimetableLoad.h"
#include "simulator/timetable/TimetableWindowsHost.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// "no file" while nothing was ever written, else the stored value.
QString stored(const SimState& s, const QString& key) {
    if (!QFile::exists(s.Ini->path()))
        return QStringLiteral("no file");
    QSettings raw(s.Ini->path(), QSettings::IniFormat);
    return raw.value(SettingsSection + u'/' + key, QStringLiteral("unset")).toString();
}

class SettingsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.StartDirectory = start.path();
        state.Ini = std::make_unique<IniFile>(config.filePath(QStringLiteral("Simulator.ini")));
    }

    QTemporaryDir start;
    QTemporaryDir config;
    SimState state;
    FakeWorld world;
};

TEST_F(SettingsCommandsTest, InitialDelayAnswerIsStoredAtOnce) {
    struct Case {
        const char* name;
        bool delaysBefore;
        bool yes;
        bool delaysAfter;
        const char* written;
    };
    const Case cases[] = {
        {"Ano while off", false, true, true, "1"},
        {"Ano while on", true, true, true, "1"},
        {"Ne while on", true, false, false, "0"},
        {"closed while on", true, false, false, "0"},
    };
    for (const Case& c : cases) {
        SimState s;
        s.StartDirectory = state.StartDirectory;
        QTemporaryDir dir;
        s.Ini = std::make_unique<IniFile>(dir.filePath(QStringLiteral("Simulator.ini")));
        s.Settings.InitialDelays = c.delaysBefore;
        s.SimTenths = 500;
        FakeWorld w;
        w.dialogs.answers = {c.yes};
        w.dialogs.restartAnswers = {false};

        EXPECT_FALSE(AskInitialDelays(s, w.ports)) << c.name;

        EXPECT_EQ(s.Settings.InitialDelays, c.delaysAfter) << c.name;
        EXPECT_EQ(s.InitialDelayWanted, c.yes) << c.name;
        EXPECT_EQ(stored(s, InitialDelaysKey), QString::fromLatin1(c.written)) << c.name;
        // "Nerestartovat": the day goes on untouched.
        EXPECT_EQ(s.SimTenths, 500) << c.name;
        EXPECT_EQ(w.dialogs.shown.size(), 1u) << c.name;
    }
}

TEST_F(SettingsCommandsTest, InitialDelayQuestionOffersRestartEvenAfterTheSoundQuestion) {
    AskSounds(state, world.ports);
    world.dialogs.restartAnswers = {false};
    AskInitialDelays(state, world.ports);

    ASSERT_EQ(world.dialogs.questions.size(), 2u);
    EXPECT_EQ(world.dialogs.questions[0].caption, QStringLiteral("Zvuky"));
    EXPECT_EQ(world.dialogs.questions[0].text, QStringLiteral("Chcete přehrávat zvuky?"));
    EXPECT_FALSE(world.dialogs.questions[0].offerRestart);
    EXPECT_EQ(world.dialogs.questions[1].caption, QStringLiteral("Zpoždění"));
    EXPECT_EQ(world.dialogs.questions[1].text, InitialDelayQuestion);
    EXPECT_TRUE(world.dialogs.questions[1].offerRestart);
}

TEST_F(SettingsCommandsTest, RestartReadsTheDefaultTimetableWithTicksHeld) {
    // No timetable in the start directory: the reader's error box shows that it was asked to read it.
    world.dialogs.answers = {true};
    bool busyInQuestion = true;
    bool busyInReaderBox = false;
    world.dialogs.whileShown = [&] {
        if (world.dialogs.shown.back().kind == QStringLiteral("question"))
            busyInQuestion = state.TickBusy;
        else
            busyInReaderBox = state.TickBusy;
    };

    EXPECT_TRUE(AskInitialDelays(state, world.ports));

    EXPECT_TRUE(state.Settings.InitialDelays);
    EXPECT_EQ(stored(state, InitialDelaysKey), QStringLiteral("1"));
    ASSERT_EQ(world.dialogs.shown.size(), 2u);
    EXPECT_EQ(world.dialogs.shown[1].text, QStringLiteral("Chyba při otevírání souboru."));
    EXPECT_FALSE(busyInQuestion);
    EXPECT_TRUE(busyInReaderBox);
    EXPECT_FALSE(state.TickBusy);
}

TEST_F(SettingsCommandsTest, RestartStartsTheDayAgainFromTheDefaultTimetable) {
    QFile file(DefaultTimetablePath(state));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteTimetable(QStringLiteral("Zkušební"), 0.25, state, state));
    file.close();
    state.SimStartTime = 0.25;
    state.SimTenths = 36000;
    state.SimTime = 0.25 + 36000 / 864000.0;
    class CaptionHost : public TimetableWindowsHost {
    public:
        QString caption;
        void SetCaption(const QString& text) override { caption = text; }
    } host;
    world.dialogs.answers = {false};

    EXPECT_TRUE(AskInitialDelays(state, world.ports, &host));

    EXPECT_FALSE(state.Settings.InitialDelays);
    EXPECT_EQ(stored(state, InitialDelaysKey), QStringLiteral("0"));
    EXPECT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(state.SimTenths, 0);
    EXPECT_DOUBLE_EQ(state.SimTime, 0.25);
    EXPECT_EQ(state.TimetableName, QStringLiteral("Zkušební"));
    EXPECT_EQ(host.caption, MainCaption(state));
    EXPECT_FALSE(state.TickBusy);
}

TEST_F(SettingsCommandsTest, SoundCommand) {
    struct Case {
        const char* name;
        bool onBefore;
        bool yes;
        bool onAfter;
        const char* written;
        int initializations;
        int finalizations;
    };
    const Case cases[] = {
        {"Ano while on changes nothing", true, true, true, "no file", 0, 0},
        {"Ne while off changes nothing", false, false, false, "no file", 0, 0},
        {"Ano while off starts the sounds", false, true, true, "1", 1, 1},
        {"Ne while on stops them", true, false, false, "0", 0, 1},
    };
    for (const Case& c : cases) {
        SimState s;
        s.StartDirectory = state.StartDirectory;
        QTemporaryDir dir;
        s.Ini = std::make_unique<IniFile>(dir.filePath(QStringLiteral("Simulator.ini")));
        s.Settings.SoundsOn = c.onBefore;
        FakeWorld w;
        w.dialogs.answers = {c.yes};

        AskSounds(s, w.ports);

        EXPECT_EQ(s.Settings.SoundsOn, c.onAfter) << c.name;
        EXPECT_EQ(stored(s, SoundsKey), QString::fromLatin1(c.written)) << c.name;
        EXPECT_EQ(w.sound.initializations, c.initializations) << c.name;
        EXPECT_EQ(w.sound.finalizations, c.finalizations) << c.name;
        EXPECT_EQ(w.dialogs.shown.size(), 1u) << c.name;
    }
}

TEST_F(SettingsCommandsTest, TurningSoundsOffStopsWhatPlays) {
    state.Settings.SoundsOn = false;
    world.dialogs.answers = {true};
    AskSounds(state, world.ports);
    StartLoopedSound(state, state.RingSound);

    world.dialogs.answers = {false};
    AskSounds(state, world.ports);

    ASSERT_TRUE(state.RingSound);
    EXPECT_FALSE(state.RingSound->isPlaying());
}

TEST_F(SettingsCommandsTest, FailedSoundStartLeavesSoundsOff) {
    world.sound.deviceAvailable = false;
    state.Settings.SoundsOn = false;
    world.dialogs.answers = {true, false}; // "Ano" to the question, "No" to the failure box

    AskSounds(state, world.ports);

    EXPECT_FALSE(state.Settings.SoundsOn);
    EXPECT_EQ(stored(state, SoundsKey), QStringLiteral("0"));
    ASSERT_EQ(world.dialogs.shown.size(), 2u);
    EXPECT_EQ(world.dialogs.shown[1].kind, QStringLiteral("errorYesNo"));
}

// Both settings answered on a full disk: the settings file keeps every byte, one error box after the
// question says the setting was not saved, and the answer holds for the rest of the run.
TEST_F(SettingsCommandsTest, OnAFullDiskTheSettingsFileStaysWhole) {
    const QByteArray old("; moje nastaveni\n[Nastaveni]\nZpozdeni=0\nZvuky=1\n\n[Jine]\nklic=hodnota\n");
    const struct {
        const char* name;
        void (*command)(SimState&, Ports&);
        bool (*setting)(const SimState&);
    } cases[] = {
        {"Počáteční zpoždění: Ano", [](SimState& s, Ports& p) { AskInitialDelays(s, p); },
         [](const SimState& s) { return s.Settings.InitialDelays; }},
        {"Zvuky: Ne", [](SimState& s, Ports& p) { AskSounds(s, p); },
         [](const SimState& s) { return !s.Settings.SoundsOn; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimState s;
        s.StartDirectory = state.StartDirectory;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Simulator.ini"));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        s.Ini = std::make_unique<IniFile>(path);
        FakeWorld w;
        w.dialogs.answers = {std::string(c.name).ends_with("Ano")};
        w.dialogs.restartAnswers = {false};
        {
            FullDisk full;
            c.command(s, w.ports);
        }
        EXPECT_TRUE(c.setting(s));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        ASSERT_EQ(w.dialogs.shown.size(), 2u);
        EXPECT_EQ(w.dialogs.shown[1].kind, QStringLiteral("error"));
        EXPECT_EQ(w.dialogs.shown[1].text, SettingNotSavedText(path));
    }
}

// "Zvuky: Ne" as an ordinary user. A settings file made read-only is refused with the box after the
// question and keeps its bytes; one the user may write, in a configuration folder that takes no new
// file, is written over without a box; and where that folder holds no settings file, the box says the
// setting was not saved. The answer holds for the rest of the run every time.
TEST(SettingsSave, AReadOnlyFileIsRefusedAndAWritableOneInAReadOnlyFolderIsSaved) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        const QByteArray old("[Nastaveni]\nZpozdeni=0\nZvuky=1\n");
        const struct {
            const char* name;
            mode_t fileMode; // 0: no file
            mode_t folderMode;
            QByteArray after;
            bool box;
        } cases[] = {
            {"a read-only file", 0444, 0700, old, true},
            {"a writable file in a read-only folder", 0644, 0500, "[Nastaveni]\nZpozdeni=0\nZvuky=0\n",
             false},
            {"no file in a read-only folder", 0, 0500, "(not readable)", true},
        };
        for (const auto& c : cases) {
            const std::string where = std::string(c.name) + ": ";
            CheckFolder config;
            const QString path = config.filePath(QStringLiteral("Simulator.ini"));
            if (c.fileMode != 0)
                config.file(QStringLiteral("Simulator.ini"), old, c.fileMode);
            config.setMode(c.folderMode);
            SimState s;
            s.Ini = std::make_unique<IniFile>(path);
            FakeWorld w;
            w.dialogs.answers = {false};
            AskSounds(s, w.ports);
            if (s.Settings.SoundsOn)
                failed += where + "the answer does not hold; ";
            if (FileBytes(path) != c.after)
                failed += where + "the file holds " + FileBytes(path).toStdString() + "; ";
            const QStringList boxes =
                c.box ? QStringList{QStringLiteral("Chcete přehrávat zvuky?"), SettingNotSavedText(path)}
                      : QStringList{QStringLiteral("Chcete přehrávat zvuky?")};
            if (w.dialogs.texts() != boxes)
                failed += where + Differs("boxes", boxes.join(u'|'), w.dialogs.texts().join(u'|')) + "; ";
        }
        return failed;
    });
}

// A setting written over the settings file, cut anywhere: a changed value is one byte, written whole or
// not at all, so that start-up reads the old settings or the new ones; a change of more bytes (a key the
// file lacks) is not written over at all, and every cut leaves the old file.
TEST(SettingsSave, ASaveWrittenOverAndCutShortLeavesTheOldOrTheNewSettings) {
    ExpectAsOrdinaryUser([] {
        std::string failed;
        const QByteArray old("[Nastaveni]\nZpozdeni=0\nZvuky=1\n");
        // Start-up reads any file without a box: a cut must leave what it reads as the old or the new.
        const auto read = [](const QString&) { return std::optional<QString>(); };
        const CutOutcomes changed =
            CutsOfASaveWrittenOver(QStringLiteral("Simulator.ini"), old, "[Nastaveni]\nZpozdeni=0\nZvuky=0\n",
                                   SettingsWritingOver, read);
        failed += changed.failed;
        if (changed.old == 0 || changed.next == 0)
            failed += "a changed value: " + changed.counts() + "; ";
        const CutOutcomes added =
            CutsOfASaveWrittenOver(QStringLiteral("Simulator.ini"), "[Nastaveni]\nZvuky=1\n",
                                   "[Nastaveni]\nZvuky=1\nZpozdeni=1\n", SettingsWritingOver, read);
        failed += added.failed;
        if (added.next != 0)
            failed += "an added key: " + added.counts() + "; ";
        return failed;
    });
}

// "Zvuky: Ne" by the second member of the file's group, over each settings file that no new file can
// take the place of unchanged: the value is written over it, and the file keeps its owner, group,
// permissions, identity and other name. On a full disk, or where the key is still to be added, the file
// keeps every byte and its time, and the box says the setting was not saved (and why, for the key).
TEST(SettingsSave, AFileThatNoNewFileCanReplaceTakesAChangedValueAndKeepsWhatItIs) {
    ExpectWithTwoMembersOfAGroup([] {
        std::string failed;
        const QByteArray withKey("[Nastaveni]\nZpozdeni=0\nZvuky=1\n");
        const QByteArray withoutKey("[Nastaveni]\nZpozdeni=0\n");
        for (const SharedFileKind kind : SharedFileKinds)
            for (const bool full : {false, true})
                for (const bool keyThere : {true, false}) {
                    const std::string where = NameOf(kind) + (full ? ", a full disk" : "") +
                                              (keyThere ? "" : ", the key to be added") + ": ";
                    const QByteArray old = keyThere ? withKey : withoutKey;
                    SharedFile file(kind, QStringLiteral("Simulator.ini"), old);
                    SimState s;
                    s.Ini = std::make_unique<IniFile>(file.path());
                    FakeWorld w;
                    w.dialogs.answers = {false};
                    {
                        const AsSecondMember member;
                        std::optional<FullDisk> disk;
                        if (full)
                            disk.emplace();
                        AskSounds(s, w.ports);
                    }
                    const bool saved = keyThere && !full;
                    QStringList boxes{QStringLiteral("Chcete přehrávat zvuky?")};
                    if (!keyThere)
                        boxes << SettingKeptText(WhyNoNewFile(kind), file.path());
                    else if (full)
                        boxes << SettingNotSavedText(file.path());
                    if (FileBytes(file.path()) != (saved ? "[Nastaveni]\nZpozdeni=0\nZvuky=0\n" : old))
                        failed += where + "the bytes; ";
                    if (w.dialogs.texts() != boxes)
                        failed +=
                            where + Differs("boxes", boxes.join(u'|'), w.dialogs.texts().join(u'|')) + "; ";
                    if (s.Settings.SoundsOn)
                        failed += where + "the answer does not hold; ";
                    const std::string changed = file.changed(!saved);
                    if (!changed.empty())
                        failed += where + changed;
                }
        return failed;
    });
}

TEST_F(SettingsCommandsTest, HelpOpensThePageInTheStartDirectory) {
    const QString page = start.path() + QStringLiteral("/Help/obsah.html");
    OpenHelp(state, world.ports);
    ASSERT_EQ(world.help.opened.size(), 1u);
    EXPECT_EQ(world.help.opened[0], page);
    EXPECT_TRUE(world.dialogs.shown.empty());

    // Without a viewer on the desktop the user learns where the page is.
    world.help.viewerStarts = false;
    OpenHelp(state, world.ports);
    ASSERT_EQ(world.dialogs.shown.size(), 1u);
    EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(world.dialogs.shown[0].text, HelpNotOpenedText(page));
    EXPECT_TRUE(world.dialogs.shown[0].text.contains(page));
    EXPECT_TRUE(world.dialogs.shown[0].text.startsWith(QStringLiteral("Nápovědu nelze zobrazit")));
}

} // namespace
