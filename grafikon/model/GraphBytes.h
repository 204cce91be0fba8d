#pragma once

#include "grafikon/model/CommandsGuard.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace grafikon {

// Raised when the bytes end early or a field breaks the diagram file's rules.
class GraphReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian fields without padding, as the diagram file stores them.
class GraphByteReader {
public:
    explicit GraphByteReader(const QByteArray& bytes) : bytes_(bytes) {}

    std::uint8_t u8();
    std::int32_t i32();
    double f64();
    // The old six-byte real of versions 6 to 8.
    double real48();
    // A length byte and a buffer of the full capacity; a length above the capacity is an error.
    QString text(int capacity);
    // A count of records of at least minRecordSize bytes each, which the rest of the file must be able to
    // hold.
    std::int32_t count(int minRecordSize);
    qsizetype remaining() const { return bytes_.size() - pos_; }

private:
    const char* take(int size);

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

class GraphByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.append(char(v)); }
    void i32(std::int32_t v);
    void f64(double v);
    // The text cut to its capacity, its length byte and the whole buffer, unused bytes zero.
    void text(const QString& s, int capacity);
    // Counts are written before their items: reserve the place, then fill it in.
    qsizetype reserveCount();
    void fillCount(qsizetype place, std::int32_t count);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Six-byte real: exponent byte (bias 129, 0 means zero), then 39 mantissa bits and the sign bit.
double Real48ToDouble(const unsigned char bytes[6]);

} // namespace grafikon
