/*
 * Checks the sound files that the build writes into the run directory. Each file's header must be
 * a plain mono 16-bit PCM wave of less than a second. The looped sounds must join end to start
 * smoothly, and the one-shot sounds must end on a zero sample after an audible peak. readAll
 * supplies the raw bytes and samplesOf decodes them after the fixed 44-byte header.
 */
#include "simulator/app/Sounds.h"
#include "simulator/app/WaveFile.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>

namespace {

QString runDirectory() {
    return QString::fromLocal8Bit(qgetenv("SIM_RUN_DIR"));
}

QByteArray readAll(const QString& file) {
    // The file name is appended to the run directory as it stands, with no separator added here.
    QFile f(runDirectory() + file);
    // This is EXPECT rather than ASSERT, so a missing file yields an empty array, which the tests'
    // size checks then reject.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
}

// The samples of a canonical 44-byte-header mono 16-bit file, as the generator writes it.
std::vector<int> samplesOf(const QByteArray& bytes) {
    std::vector<int> samples;
    // The at + 1 bound keeps every read within two whole bytes, so an odd trailing byte is
    // dropped.
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(bytes.constData() + at));
    return samples;
}

const QString AllSounds[] = {RingSoundFile, RouteCancelSoundFile, LineFreeOffSoundFile, BlockNoticeSoundFile};

} // namespace

TEST(GeneratedSounds, AreMonoPcmWavesUnderOneSecond) {
    for (const QString& file : AllSounds) {
        const QByteArray bytes = readAll(file);
        ASSERT_GE(bytes.size(), 44) << file.toStdString();
        EXPECT_EQ(bytes.left(4), QByteArray("RIFF")) << file.toStdString();
        // The RIFF size counts everything after the "RIFF" tag and the size field itself, so it is
        // the total minus 8.
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8))
            << file.toStdString();
        EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE")) << file.toStdString();
        const auto format = ParsePcmWaveHeader(bytes, bytes.size());
        ASSERT_TRUE(format) << file.toStdString();
        EXPECT_EQ(format->Channels, 1);
        EXPECT_EQ(format->SampleRate, 44100);
        EXPECT_EQ(format->BitsPerSample, 16);
        EXPECT_GT(format->DataBytes, 0);
        // One second of mono 16-bit audio at 44100 Hz is 88200 bytes.
        EXPECT_LT(format->DataBytes, 44100 * 2) << file.toStdString();
        // The data must follow the 44-byte header directly, with no other chunk in between.
        EXPECT_EQ(format->DataBytes, bytes.size() - 44) << file.toStdString();
    }
}

TEST(GeneratedSounds, LoopsJoinWithoutAStep) {
    for (const QString& file : {RingSoundFile, RouteCancelSoundFile}) {
        const std::vector<int> s = samplesOf(readAll(file));
        ASSERT_GT(s.size(), 2u);
        // From the last sample back to the first the wave moves no more than between neighbours.
        int largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        // For samples 0, 100, 50 the largest step is 100, and the wrap step from 50 back to 0 is
        // 50, which passes.
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << file.toStdString();
    }
}

TEST(GeneratedSounds, OneShotsEndInSilence) {
    for (const QString& file : {LineFreeOffSoundFile, BlockNoticeSoundFile}) {
        const std::vector<int> s = samplesOf(readAll(file));
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.back(), 0) << file.toStdString();
        // The peak check keeps a silent file from passing merely because it ends on 0.
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 3000) << file.toStdString();
    }
}
