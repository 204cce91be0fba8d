#pragma once

// Hand-written diagram files: each field appended as the file description lays it out, independent of
// the program's own writer.

#include <QByteArray>
#include <cstdint>
#include <string>

class GvdBytes {
public:
    GvdBytes& u8(int v);
    GvdBytes& i32(std::int32_t v);
    GvdBytes& f64(double v);
    // Six-byte real of small whole or simple values (exponent byte, mantissa, sign).
    GvdBytes& real48(double v);
    // Length byte, the characters (Latin-1 here), zeros up to the capacity.
    GvdBytes& text(const std::string& s, int capacity);
    GvdBytes& raw(const QByteArray& b);

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};
