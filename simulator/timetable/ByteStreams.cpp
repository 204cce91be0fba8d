/*
 * Reads and writes the timetable file's little-endian fields with no padding. Every reader method
 * gets its bytes through take, which moves one shared position forward and throws FileFormatError
 * when too few bytes remain, so a short file fails at the first field that runs past the end. The
 * checked forms (text, i32In, u8AtMost) also throw on values beyond their limits. The writer lays
 * fields out the same way and cuts text so it fits its capacity.
 */
#include "simulator/timetable/ByteStreams.h"

#include "common/CodePage1250.h"

#include <bit>
#include <cstring>

const char* ByteReader::take(int size) {
    // A negative size is refused before the subtraction. Example: with 10 bytes and pos_ at 8,
    // take(4) sees 2 < 4 and throws.
    if (size < 0 || bytes_.size() - pos_ < size)
        throw FileFormatError("file ends early");
    const char* p = bytes_.constData() + pos_;
    pos_ += size;
    return p;
}

std::uint8_t ByteReader::u8() {
    return std::uint8_t(*take(1));
}

std::uint32_t ByteReader::u32() {
    const auto* p = reinterpret_cast<const unsigned char*>(take(4));
    // The first byte is the least significant, so bytes 01 02 00 00 give 0x0201 = 513.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::int32_t ByteReader::i32() {
    return std::int32_t(u32());
}

double ByteReader::f64() {
    const auto* p = reinterpret_cast<const unsigned char*>(take(8));
    std::uint64_t v = 0;
    // The loop shifts from the last byte down, so p[0] ends up in the lowest eight bits.
    for (int k = 7; k >= 0; --k)
        v = v << 8 | p[k];
    return std::bit_cast<double>(v);
}

QByteArray ByteReader::raw(int size) {
    const char* p = take(size);
    return QByteArray(p, size);
}

QString ByteReader::text(int capacity) {
    const int n = u8();
    // The length byte comes first; a length above the field's capacity is an error even when that
    // many bytes follow.
    if (n > capacity)
        throw FileFormatError("text longer than its field");
    return fromCp1250(raw(n));
}

std::int32_t ByteReader::i32In(std::int32_t lo, std::int32_t hi) {
    const std::int32_t v = i32();
    if (v < lo || v > hi)
        throw FileFormatError("number out of range");
    return v;
}

std::uint8_t ByteReader::u8AtMost(int hi) {
    const std::uint8_t v = u8();
    if (v > hi)
        throw FileFormatError("count beyond its room");
    return v;
}

void ByteWriter::u32(std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        bytes_.append(char((v >> (8 * k)) & 0xFF));
}

void ByteWriter::f64(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int k = 0; k < 8; ++k)
        bytes_.append(char((bits >> (8 * k)) & 0xFF));
}

void ByteWriter::text(const QString& s, int capacity) {
    // The text is cut to capacity twice, first in characters and then in encoded bytes, so the
    // length byte written next never exceeds capacity.
    const QByteArray b = toCp1250(s.left(capacity)).left(capacity);
    u8(std::uint8_t(b.size()));
    bytes_.append(b);
}
