/*
 * Tests sound start and playback against fake ports. InitSounds loads four wave files from the
 * start directory's Wav folder, the first two looped. A missing device or file switches sounds
 * off, finalizes the sound system once and asks one yes/no question while TickBusy holds the
 * ticks. After that question, "No" stores "Zvuky" = 0 and "Yes" stores nothing. The playback
 * helpers leave the streams alone while sounds are off, and SoundsFailedLate handles a later fault
 * the same way, giving back TickBusy as it found it.
 */
#include "simulator/app/Sounds.h"
#include "fakes/FakePorts.h"
#include "fakes/FakeTickHost.h"
#include "simulator/app/SimState.h"
#include "simulator/traffic/Tick.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "no file" while nothing was ever written, else the stored "Zvuky".
QString storedSounds(const SimState& s) {
    // The file's absence tells "never written" apart from a stored value; the default true applies
    // only to a file without the key.
    if (!QFile::exists(s.Ini->path()))
        return QStringLiteral("no file");
    return s.Ini->ReadBool(SettingsSection, SoundsKey, true) ? QStringLiteral("1") : QStringLiteral("0");
}

FakeSoundStream& fake(const std::unique_ptr<SoundStream>& stream) {
    // A dynamic_cast to a reference throws std::bad_cast if the stream is not a FakeSoundStream.
    return dynamic_cast<FakeSoundStream&>(*stream);
}

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.StartDirectory = QStringLiteral("/start");
        // The settings file lives in the fixture's temporary folder, so its existence shows
        // whether the code under test wrote it.
        state.Ini = std::make_unique<IniFile>(iniPath());
        state.Settings.SoundsOn = true;
    }
    QString iniPath() const { return dir.filePath(QStringLiteral("Simulator.ini")); }
    QTemporaryDir dir;
    SimState state;
    FakeWorld world;
};

TEST_F(SoundsTest, AllFilesPresentKeepsSoundsOnQuietly) {
    InitSounds(state, world.ports);

    EXPECT_TRUE(state.Settings.SoundsOn);
    EXPECT_TRUE(world.dialogs.shown.empty());
    // A successful start writes no settings.
    EXPECT_EQ(storedSounds(state), QStringLiteral("no file"));
    EXPECT_FALSE(state.TickBusy);
    const std::vector<QString> expected = {
        QStringLiteral("/start/Wav/Zvoneni telefonu.wav"),
        QStringLiteral("/start/Wav/Ruseni vlakove cesty.wav"),
        QStringLiteral("/start/Wav/Zhasnuti volnosti trati.wav"),
        QStringLiteral("/start/Wav/Odhlaska poloautoblok.wav"),
    };
    // The files are loaded in this order, from the start directory's "Wav" folder.
    EXPECT_EQ(world.sound.loaded, expected);
    EXPECT_TRUE(fake(state.RingSound).looped);
    EXPECT_TRUE(fake(state.RouteCancelSound).looped);
    EXPECT_FALSE(fake(state.LineFreeOffSound).looped);
    EXPECT_FALSE(fake(state.BlockNoticeSound).looped);
}

TEST_F(SoundsTest, FailureSwitchesSoundsOffAndAsksOnce) {
    struct Case {
        const char* name;
        bool device;
        QString missing;
        bool answerYes;
        std::size_t loadsTried;
        QString stored;
    };
    // loadsTried shows that loading stops at the first missing file: the first missing gives 1
    // load, the third 3 and the last 4, and without a device nothing is loaded.
    const Case cases[] = {
        {"no device, no", false, {}, false, 0, QStringLiteral("0")},
        {"no device, yes", false, {}, true, 0, QStringLiteral("no file")},
        {"first file missing, no", true, QStringLiteral("/start/Wav/Zvoneni telefonu.wav"), false, 1,
         QStringLiteral("0")},
        {"third file missing, yes", true, QStringLiteral("/start/Wav/Zhasnuti volnosti trati.wav"), true, 3,
         QStringLiteral("no file")},
        {"last file missing, no", true, QStringLiteral("/start/Wav/Odhlaska poloautoblok.wav"), false, 4,
         QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        QTemporaryDir caseDir;
        SimState s;
        s.StartDirectory = QStringLiteral("/start");
        s.Ini = std::make_unique<IniFile>(caseDir.filePath(QStringLiteral("Simulator.ini")));
        s.Settings.SoundsOn = true;
        FakeWorld w;
        w.sound.deviceAvailable = c.device;
        if (!c.missing.isEmpty())
            w.sound.missing << c.missing;
        w.dialogs.answers = {c.answerYes};
        bool busyWhileAsked = false;
        // Records TickBusy at the moment the question is open.
        w.dialogs.whileShown = [&] { busyWhileAsked = s.TickBusy; };

        InitSounds(s, w.ports);

        ASSERT_EQ(w.dialogs.shown.size(), 1u) << c.name;
        EXPECT_EQ(w.dialogs.shown[0].kind, QStringLiteral("errorYesNo")) << c.name;
        EXPECT_EQ(w.dialogs.shown[0].text, SoundStartFailedText) << c.name;
        EXPECT_TRUE(busyWhileAsked) << c.name;
        EXPECT_FALSE(s.TickBusy) << c.name;
        EXPECT_FALSE(s.Settings.SoundsOn) << c.name;
        EXPECT_EQ(w.sound.finalizations, 1) << c.name;
        EXPECT_EQ(w.sound.loaded.size(), c.loadsTried) << c.name;
        EXPECT_EQ(storedSounds(s), c.stored) << c.name;
    }
}

// StationBuilt and FirstTick are set so that a tick outside the question advances the clock, as
// the last check shows; the two ticks taken during the question leave it at 0.
TEST_F(SoundsTest, ClockStandsStillWhileTheFailureQuestionIsOpen) {
    state.StationBuilt = true;
    state.FirstTick = false;
    world.sound.deviceAvailable = false;
    FakeTickHost host;
    std::int64_t tenthsWhileOpen = -1;
    world.dialogs.whileShown = [&] {
        SimulationTick(state, world.ports, host);
        SimulationTick(state, world.ports, host);
        tenthsWhileOpen = state.SimTenths;
    };

    InitSounds(state, world.ports);
    EXPECT_EQ(tenthsWhileOpen, 0);
    SimulationTick(state, world.ports, host);
    EXPECT_EQ(state.SimTenths, 1);
}

TEST_F(SoundsTest, OneShotRestartsAndLoopIsNotRestarted) {
    InitSounds(state, world.ports);

    PlayOneShotSound(state, state.BlockNoticeSound);
    PlayOneShotSound(state, state.BlockNoticeSound);
    // Each one-shot play is counted as a play from the start.
    EXPECT_EQ(fake(state.BlockNoticeSound).plays, 2);
    EXPECT_EQ(fake(state.BlockNoticeSound).playsFromStart, 2);

    StartLoopedSound(state, state.RingSound);
    StartLoopedSound(state, state.RingSound);
    // A second start of a looped sound that is already playing is not another play.
    EXPECT_EQ(fake(state.RingSound).plays, 1);
    EXPECT_TRUE(fake(state.RingSound).playing);
}

TEST_F(SoundsTest, StopOnlyResumesWhereStoppedAndStopAndRewindStartsOver) {
    InitSounds(state, world.ports);

    StartLoopedSound(state, state.RouteCancelSound);
    StopSound(state, state.RouteCancelSound);
    StartLoopedSound(state, state.RouteCancelSound);
    // After StopSound, a restart resumes, so playsFromStart stays 1.
    EXPECT_EQ(fake(state.RouteCancelSound).playsFromStart, 1);

    StopAndRewindSound(state, state.RouteCancelSound);
    EXPECT_FALSE(fake(state.RouteCancelSound).playing);
    StartLoopedSound(state, state.RouteCancelSound);
    EXPECT_EQ(fake(state.RouteCancelSound).playsFromStart, 2);
}

TEST_F(SoundsTest, NothingIsTouchedWhileSoundsAreOff) {
    InitSounds(state, world.ports);
    // Sounds are switched off after InitSounds, so the streams exist and only the setting keeps
    // the calls away from them.
    state.Settings.SoundsOn = false;

    StartLoopedSound(state, state.RingSound);
    StopAndRewindSound(state, state.RingSound);
    StopSound(state, state.RouteCancelSound);
    PlayOneShotSound(state, state.LineFreeOffSound);

    for (const auto* stream : {&state.RingSound, &state.RouteCancelSound, &state.LineFreeOffSound}) {
        EXPECT_EQ(fake(*stream).plays, 0);
        EXPECT_EQ(fake(*stream).stops, 0);
        EXPECT_EQ(fake(*stream).rewinds, 0);
    }
}

// A fault the port finds after the start had accepted the sounds is a failed start: the sounds go off
// and the user is asked, once, with ticks held while the question is open; "No" writes "Zvuky" = 0, "Yes"
// writes nothing.
TEST_F(SoundsTest, LateFailureAsksAsAFailedStartOnce) {
    for (const bool yes : {true, false}) { // "Yes" first: it writes no settings file
        SCOPED_TRACE(yes ? "Ano" : "Ne");
        // SetUp reruns on the same state and path, and the world's counters are cleared by hand; a
        // file left by the "No" pass would make a later "Yes" pass read 0.
        SetUp();
        world.dialogs.shown.clear();
        world.sound.finalizations = 0;
        InitSounds(state, world.ports);
        StartLoopedSound(state, state.RingSound);
        bool heldWhileAsked = false;
        world.dialogs.whileShown = [&] { heldWhileAsked = state.TickBusy; };
        world.dialogs.answers = {yes};

        SoundsFailedLate(state, world.ports);
        // The second call finds sounds already off and neither asks nor finalizes again.
        SoundsFailedLate(state, world.ports);

        EXPECT_FALSE(state.Settings.SoundsOn);
        EXPECT_FALSE(fake(state.RingSound).playing);
        EXPECT_EQ(world.sound.finalizations, 1);
        ASSERT_EQ(world.dialogs.shown.size(), 1u);
        EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("errorYesNo"));
        EXPECT_EQ(world.dialogs.shown[0].text, SoundStartFailedText);
        EXPECT_TRUE(heldWhileAsked);
        EXPECT_FALSE(state.TickBusy);
        EXPECT_EQ(storedSounds(state), yes ? QStringLiteral("no file") : QStringLiteral("0"));
        // The lambda captures this iteration's heldWhileAsked, which ends with the iteration.
        world.dialogs.whileShown = nullptr;
    }
}

// A fault found while a box of a tick holds the ticks leaves them held when its question closes.
TEST_F(SoundsTest, LateFailureGivesBackTheTicksHeldAsItFoundThem) {
    InitSounds(state, world.ports);
    state.TickBusy = true;
    SoundsFailedLate(state, world.ports);
    EXPECT_TRUE(state.TickBusy);
}

} // namespace
