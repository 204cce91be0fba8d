/*
 * Reads the header of a PCM wave file and checks it against the file's size, without reading the
 * samples. ReadPcmWaveFormat reads at most MaxHeaderBytes from the start of the file and hands
 * them, with the whole file's size, to ParsePcmWaveHeader. That function walks the RIFF chunks
 * after the 12-byte RIFF/WAVE preamble, keeps the format from the fmt chunk and returns it once a
 * data chunk follows that fits in the file. le32 and le16 read without a bounds check, so callers
 * keep their offsets within the bytes.
 */
#include "simulator/app/WaveFile.h"

#include <QFile>
#include <algorithm>

namespace {

quint32 le32(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& b, qint64 at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

bool isTag(const QByteArray& b, qint64 at, const char* tag) {
    return b.mid(at, 4) == QByteArray(tag, 4);
}

// Headers are small; a file whose header does not end within this many bytes is not accepted.
constexpr qint64 MaxHeaderBytes = 64 * 1024;

} // namespace

std::optional<WaveFormat> ParsePcmWaveHeader(const QByteArray& bytes, qint64 fileSize) {
    // size is the smaller of the bytes read and the file's size, so chunk headers are read only
    // from bytes that both head and the file hold.
    const qint64 size = std::min<qint64>(bytes.size(), fileSize);
    if (size < 12 || !isTag(bytes, 0, "RIFF") || !isTag(bytes, 8, "WAVE"))
        return std::nullopt;
    std::optional<WaveFormat> format;
    qint64 at = 12;
    // Each chunk starts with an 8-byte header: a four-byte tag and a little-endian body size. The
    // walk ends when no whole header is left.
    while (at + 8 <= size) {
        const qint64 chunkSize = le32(bytes, at + 4);
        const qint64 body = at + 8;
        if (isTag(bytes, at, "fmt ")) {
            // The fmt body needs 16 bytes present in head: tag, channels, rate, a 4-byte field at
            // body+8 that is skipped, block align and bits per sample.
            if (chunkSize < 16 || body + 16 > size)
                return std::nullopt;
            WaveFormat f;
            const quint16 tag = le16(bytes, body);
            f.Channels = le16(bytes, body + 2);
            f.SampleRate = int(le32(bytes, body + 4));
            const quint16 blockAlign = le16(bytes, body + 12);
            f.BitsPerSample = le16(bytes, body + 14);
            const bool bitsOk = f.BitsPerSample == 8 || f.BitsPerSample == 16 || f.BitsPerSample == 24 ||
                                f.BitsPerSample == 32;
            // Block align must equal the frame size: 2 channels of 16 bits need 2 * 16 / 8 = 4.
            if (tag != 1 || f.Channels < 1 || f.Channels > 8 || f.SampleRate <= 0 || !bitsOk ||
                blockAlign != f.Channels * f.BitsPerSample / 8)
                return std::nullopt;
            format = f;
        } else if (isTag(bytes, at, "data")) {
            // The data chunk is measured against fileSize, not size, because head need not hold
            // the samples. A data chunk before any fmt chunk is refused. The size must be whole
            // frames: 1000 bytes of 16-bit stereo is 250 frames, while 1001 is refused.
            if (!format || chunkSize == 0 || body + chunkSize > fileSize ||
                chunkSize % (format->Channels * format->BitsPerSample / 8) != 0)
                return std::nullopt;
            format->DataBytes = chunkSize;
            return format;
        }
        // Bodies are padded to even length: a 7-byte chunk at 12 moves at to 12 + 8 + 7 + 1 = 28.
        // A later fmt chunk replaces the earlier format.
        at = body + chunkSize + (chunkSize & 1);
    }
    return std::nullopt;
}

std::optional<WaveFormat> ReadPcmWaveFormat(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Of the samples only their presence is checked, by the file's size.
    const qint64 fileSize = file.size();
    const QByteArray head = file.read(std::min(fileSize, MaxHeaderBytes));
    // A short read, with fewer bytes than asked for, counts as an unreadable file.
    if (head.size() != std::min(fileSize, MaxHeaderBytes))
        return std::nullopt;
    return ParsePcmWaveHeader(head, fileSize);
}
