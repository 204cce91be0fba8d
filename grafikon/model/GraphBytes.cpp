/*
 * Reads and writes the diagram file's little-endian fields. The reader keeps a reference to the
 * caller's byte array and a position that only moves forward. Every read goes through take, which
 * throws GraphReadError rather than read past the end, so the array must outlive the reader. The
 * writer appends to its own array; a count is written first as a placeholder and patched once its
 * items are known.
 */
#include "grafikon/model/GraphBytes.h"

#include "common/CodePage1250.h"

#include <cmath>
#include <cstring>

namespace grafikon {

const char* GraphByteReader::take(int size) {
    // A negative size, or a size beyond the remaining bytes, throws before the position moves.
    if (size < 0 || remaining() < size)
        throw GraphReadError("the file ends early");
    const char* p = bytes_.constData() + pos_;
    pos_ += size;
    return p;
}

std::uint8_t GraphByteReader::u8() {
    return std::uint8_t(*take(1));
}

std::int32_t GraphByteReader::i32() {
    const auto* p = reinterpret_cast<const unsigned char*>(take(4));
    // Bytes 01 00 00 80 give 0x80000001, which reads as -2147483647.
    const std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24;
    return std::int32_t(v);
}

double GraphByteReader::f64() {
    const auto* p = reinterpret_cast<const unsigned char*>(take(8));
    std::uint64_t v = 0;
    // The value is built from the last byte down, so the first byte ends up lowest.
    for (int i = 7; i >= 0; --i)
        v = v << 8 | p[i];
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

double GraphByteReader::real48() {
    return Real48ToDouble(reinterpret_cast<const unsigned char*>(take(6)));
}

QString GraphByteReader::text(int capacity) {
    const int length = u8();
    if (length > capacity)
        throw GraphReadError("text longer than its capacity");
    // The whole buffer is consumed even when fewer bytes are used, so capacity 10 takes 11 bytes
    // in all.
    const char* p = take(capacity);
    return fromCp1250(QByteArray(p, length));
}

std::int32_t GraphByteReader::count(int minRecordSize) {
    const std::int32_t n = i32();
    // qint64 keeps the product from overflowing: 1000 records of at least 20 bytes need 20000
    // bytes left.
    if (n < 0 || qint64(n) * minRecordSize > remaining())
        throw GraphReadError("count beyond the file");
    return n;
}

void GraphByteWriter::i32(std::int32_t v) {
    const auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        bytes_.append(char((u >> (8 * i)) & 0xFF));
}

void GraphByteWriter::f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i)
        bytes_.append(char((u >> (8 * i)) & 0xFF));
}

void GraphByteWriter::text(const QString& s, int capacity) {
    // The text is cut again after encoding, because the byte count must fit both the length byte
    // and the buffer.
    QByteArray bytes = toCp1250(s.left(capacity)).left(capacity);
    u8(std::uint8_t(bytes.size()));
    bytes_.append(bytes);
    bytes_.append(QByteArray(capacity - bytes.size(), '\0'));
}

qsizetype GraphByteWriter::reserveCount() {
    const qsizetype place = bytes_.size();
    i32(0);
    return place;
}

void GraphByteWriter::fillCount(qsizetype place, std::int32_t count) {
    const auto u = std::uint32_t(count);
    for (int i = 0; i < 4; ++i)
        bytes_[place + i] = char((u >> (8 * i)) & 0xFF);
}

double Real48ToDouble(const unsigned char bytes[6]) {
    const int exponent = bytes[0];
    if (exponent == 0)
        return 0.0;
    double mantissa = 0.0;
    for (int i = 1; i <= 4; ++i)
        mantissa = (mantissa + bytes[i]) / 256.0;
    mantissa = (mantissa + (bytes[5] & 0x7F)) / 128.0;
    // {130,0,0,0,0,0x40} gives mantissa 0.5 and 1.5 × 2 = 3, while {129,0,0,0,0,0} gives 1.
    const double value = std::ldexp(1.0 + mantissa, exponent - 129);
    return (bytes[5] & 0x80) ? -value : value;
}

} // namespace grafikon
