#include "simulator/windows/QtSoundPort.h"
#include "fakes/FakePorts.h"
#include "simulator/app/SimState.h"
#include "simulator/app/Sounds.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "test_sound_qt";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

QString runDirectory() {
    return QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR"));
}

const QString AllSounds[] = {RingSoundFile, RouteCancelSoundFile, LineFreeOffSoundFile, BlockNoticeSoundFile};

} // namespace

TEST(QtSoundPort, QtMultimediaLoadsTheGeneratedSounds) {
    app();
    for (const QString& file : AllSounds) {
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(runDirectory() + file));
        ASSERT_TRUE(QTest::qWaitFor([&] { return effect.status() != QSoundEffect::Loading; }, 10000))
            << file.toStdString();
        EXPECT_EQ(effect.status(), QSoundEffect::Ready) << file.toStdString();
    }
}

TEST(QtSoundPort, RefusesWhatIsNoPcmWave) {
    app();
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.wav"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF and then some text, no wave at all");
    f.close();

    QtSoundPort port;
    EXPECT_FALSE(port.load(dir.filePath(QStringLiteral("missing.wav")), false));
    EXPECT_FALSE(port.load(text, true));
    const auto ring = port.load(runDirectory() + RingSoundFile, true);
    EXPECT_TRUE(ring);
    port.finishLoading(10000);
}

// Whatever this machine has: with an audio output the sounds start quietly; without one the failure
// path runs once, nothing blocks, and no late error asks again.
TEST(QtSoundPort, StartsOrFailsOnceWithoutBlocking) {
    app();
    SimState state;
    QTemporaryDir dir;
    state.StartDirectory = runDirectory();
    state.Ini = std::make_unique<IniFile>(dir.filePath(QStringLiteral("Simulator.ini")));
    state.Settings.SoundsOn = true;
    FakeWorld world;
    QtSoundPort port;
    Ports ports{world.dialogs, world.files, world.random, world.clock, port, world.help};
    int lateFailures = 0;
    port.setLateFailureHandler([&] {
        ++lateFailures;
        SoundsFailedLate(state, ports);
    });
    const bool hasOutput = !QMediaDevices::audioOutputs().isEmpty();

    InitSounds(state, ports);
    StartLoopedSound(state, state.RingSound);
    PlayOneShotSound(state, state.BlockNoticeSound);
    // A late error comes, if at all, as the backend ends loading.
    port.finishLoading(10000);

    EXPECT_EQ(state.Settings.SoundsOn, hasOutput);
    EXPECT_EQ(world.dialogs.shown.size(), hasOutput ? 0u : 1u);
    EXPECT_EQ(lateFailures, 0);
    EXPECT_FALSE(state.TickBusy);
}

TEST(QtSoundPort, LateErrorAsksTheQuestionOfAFailedStart) {
    app();
    // The header reads well, but the file is gone before the backend, which loads on a thread of its
    // own, gets to it. On a busy machine that thread can win the race and load the file first, so the
    // scene is played a few times; a port that never reports the late error fails every time.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("ring.wav"));
        ASSERT_TRUE(QFile::copy(runDirectory() + RingSoundFile, copy));
        SimState state;
        state.Settings.SoundsOn = true;
        FakeWorld world;
        QtSoundPort port;
        Ports ports{world.dialogs, world.files, world.random, world.clock, port, world.help};
        int lateFailures = 0;
        port.setLateFailureHandler([&] {
            ++lateFailures;
            SoundsFailedLate(state, ports);
        });

        state.RingSound = port.load(copy, true);
        ASSERT_TRUE(state.RingSound);
        QFile::remove(copy);
        if (!QTest::qWaitFor([&] { return lateFailures > 0; }, 4000))
            continue;

        EXPECT_EQ(lateFailures, 1);
        EXPECT_FALSE(state.Settings.SoundsOn);
        ASSERT_EQ(world.dialogs.shown.size(), 1u);
        EXPECT_EQ(world.dialogs.shown[0].kind, QStringLiteral("errorYesNo"));
        EXPECT_EQ(world.dialogs.shown[0].text, SoundStartFailedText);
        return;
    }
    ADD_FAILURE() << "the late load error was never reported";
}
