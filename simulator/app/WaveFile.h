#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What the sound backend needs to know of a wave file before it trusts it.
struct WaveFormat {
    int Channels = 0;
    int SampleRate = 0;
    int BitsPerSample = 0;
    qint64 DataBytes = 0;
};

// The format of a plain PCM wave file (RIFF/WAVE, format tag 1, a data chunk that the file holds in
// full), or nothing when it is no such file. head holds the file's first bytes, at least up to the start
// of the data; fileSize is the size of the whole file.
std::optional<WaveFormat> ParsePcmWaveHeader(const QByteArray& head, qint64 fileSize);

// The same for a file; nothing when it cannot be opened or read.
std::optional<WaveFormat> ReadPcmWaveFormat(const QString& path);
