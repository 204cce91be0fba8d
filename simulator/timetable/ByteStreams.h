#pragma once

#include "simulator/base/CodeValue.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

// Little-endian fields without padding, as the timetable file stores them.

// Raised when the bytes end early or a field breaks the file's rules.
class FileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes) : bytes_(bytes) {}

    std::uint8_t u8();
    std::int32_t i32();
    std::uint32_t u32();
    double f64();
    QByteArray raw(int size);
    // A length byte, then exactly that many code-page-1250 characters; more than capacity is an error.
    QString text(int capacity);
    // An int32 that must lie in lo..hi.
    std::int32_t i32In(std::int32_t lo, std::int32_t hi);
    // A byte that must not exceed hi.
    std::uint8_t u8AtMost(int hi);
    // A coded byte, as the enumeration it is stored for; the second form refuses one beyond `last`.
    template <typename Code> Code code() { return Code(u8()); }
    template <typename Code> Code codeAtMost(Code last) { return Code(u8AtMost(CodeValue(last))); }

private:
    const char* take(int size);

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.append(char(v)); }
    template <typename Code> void code(Code v) { u8(CodeValue(v)); }
    void i32(std::int32_t v) { u32(std::uint32_t(v)); }
    void u32(std::uint32_t v);
    void f64(double v);
    void raw(const QByteArray& b) { bytes_.append(b); }
    // The text cut to its capacity, with its length byte.
    void text(const QString& s, int capacity);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
