/*
 * Builds RIFF WAVE files byte by byte from little-endian helpers. It checks that
 * ParsePcmWaveHeader accepts only plain integer PCM with a fmt chunk ahead of a non-empty data
 * chunk that fits in the file, and that it reports that format. It also checks that
 * ReadPcmWaveFormat gives nothing for a missing file.
 */
#include "simulator/app/WaveFile.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QByteArray le16(int v) {
    QByteArray b(2, '\0');
    qToLittleEndian(quint16(v), b.data());
    return b;
}

QByteArray le32(qint64 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(quint32(v), b.data());
    return b;
}

// A declared size other than the body's lets a case claim more bytes than follow. An odd body gets
// one pad byte to keep chunks at even length, so the "LIST" chunk holding "abc" checks that the
// parser steps over the pad.
QByteArray chunk(const char* id, const QByteArray& body, qint64 declaredSize = -1) {
    QByteArray c = QByteArray(id, 4) + le32(declaredSize < 0 ? body.size() : declaredSize) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// Block align is bytes per frame, channels times bits over eight, and byte rate is rate times
// align; mono 16-bit at 44100 gives align 2 and byte rate 88200.
QByteArray fmtBody(int tag, int channels, int rate, int bits) {
    const int align = channels * bits / 8;
    return le16(tag) + le16(channels) + le32(rate) + le32(qint64(rate) * align) + le16(align) + le16(bits);
}

QByteArray riff(const QByteArray& chunks) {
    // The RIFF size counts the four bytes of "WAVE" plus every chunk, not the eight bytes of
    // "RIFF" and the size itself.
    return QByteArray("RIFF") + le32(4 + chunks.size()) + QByteArray("WAVE") + chunks;
}

} // namespace

TEST(WaveFile, AcceptsPlainPcmOnly) {
    const QByteArray samples(200, '\x01');
    const QByteArray goodFmt = chunk("fmt ", fmtBody(1, 1, 44100, 16));
    struct Case {
        const char* name;
        QByteArray bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"mono 16-bit PCM", riff(goodFmt + chunk("data", samples)), true},
        {"odd-sized chunk before the data", riff(goodFmt + chunk("LIST", "abc") + chunk("data", samples)),
         true},
        {"not RIFF", QByteArray("RIFX") + riff(goodFmt + chunk("data", samples)).mid(4), false},
        {"not WAVE", riff(goodFmt + chunk("data", samples)).replace(8, 4, "AVI "), false},
        {"float samples", riff(chunk("fmt ", fmtBody(3, 1, 44100, 32)) + chunk("data", samples)), false},
        {"no channels", riff(chunk("fmt ", fmtBody(1, 0, 44100, 16)) + chunk("data", samples)), false},
        {"data before fmt", riff(chunk("data", samples) + goodFmt), false},
        {"no data chunk", riff(goodFmt), false},
        {"empty data", riff(goodFmt + chunk("data", {})), false},
        {"data longer than the file", riff(goodFmt + chunk("data", samples, 4000)), false},
        {"short fmt", riff(chunk("fmt ", fmtBody(1, 1, 44100, 16).left(10)) + chunk("data", samples)), false},
        {"truncated header", riff(goodFmt).left(20), false},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePcmWaveHeader(c.bytes, c.bytes.size()).has_value(), c.accepted) << c.name;
}

TEST(WaveFile, ReportsTheFormat) {
    const QByteArray bytes =
        riff(chunk("fmt ", fmtBody(1, 2, 22050, 8)) + chunk("data", QByteArray(100, 'x')));
    const auto format = ParsePcmWaveHeader(bytes, bytes.size());
    ASSERT_TRUE(format);
    EXPECT_EQ(format->Channels, 2);
    EXPECT_EQ(format->SampleRate, 22050);
    EXPECT_EQ(format->BitsPerSample, 8);
    EXPECT_EQ(format->DataBytes, 100);
}

TEST(WaveFile, MissingFileIsNoWave) {
    EXPECT_FALSE(ReadPcmWaveFormat(QStringLiteral("/nonexistent/Wav/x.wav")));
}
