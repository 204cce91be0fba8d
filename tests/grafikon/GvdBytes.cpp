/*
 * Builds file bytes field by field, lowest byte first; each method appends to one array and
 * returns the builder so calls chain.
 */
#include "GvdBytes.h"

#include <cmath>
#include <cstring>

GvdBytes& GvdBytes::u8(int v) {
    bytes_.append(char(v & 0xFF));
    return *this;
}

GvdBytes& GvdBytes::i32(std::int32_t v) {
    const auto u = std::uint32_t(v);
    return u8(int(u & 0xFF)).u8(int(u >> 8 & 0xFF)).u8(int(u >> 16 & 0xFF)).u8(int(u >> 24));
}

GvdBytes& GvdBytes::f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i)
        u8(int(u >> (8 * i) & 0xFF));
    return *this;
}

// Zero is six zero bytes. For 3.0, frexp gives 0.75 and exponent 2, so the first byte is 130 and
// the mantissa is 0.5 × 2^39, whose only set bit lands in the last byte as 0x40.
GvdBytes& GvdBytes::real48(double v) {
    if (v == 0.0) {
        for (int i = 0; i < 6; ++i)
            u8(0);
        return *this;
    }
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent); // 0.5 <= fraction < 1
    const auto mantissa = std::uint64_t(std::ldexp(fraction * 2.0 - 1.0, 39));
    u8(exponent - 1 + 129);
    for (int i = 0; i < 4; ++i)
        u8(int(mantissa >> (8 * i) & 0xFF));
    return u8(int((mantissa >> 32 & 0x7F) | (v < 0 ? 0x80 : 0)));
}

// Takes 1 + capacity bytes whatever the text's length.
GvdBytes& GvdBytes::text(const std::string& s, int capacity) {
    u8(int(s.size()));
    bytes_.append(s.data(), qsizetype(s.size()));
    bytes_.append(QByteArray(capacity - qsizetype(s.size()), '\0'));
    return *this;
}

GvdBytes& GvdBytes::raw(const QByteArray& b) {
    bytes_.append(b);
    return *this;
}
