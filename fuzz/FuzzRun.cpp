/*
 * Keeps fuzz runs repeatable and reports the slowest input of a run. StartFuzzTarget fixes Qt's
 * hash seed and registers an exit handler. Each InputTimer is made at the start of an input; when
 * it is destroyed, it compares the elapsed time with the file-level record. When the input was
 * slower, it stores the size and a SHA-1 computed by hand. The exit handler prints that record.
 */
#include "FuzzRun.h"

#include <QHashSeed>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The SHA-1 of an input as hex digits, the name libFuzzer gives a new input. Worked out here, without a
// library call or an allocation: whatever runs inside an input may change what the fuzzer sees of it.
void Sha1Hex(const std::uint8_t* data, std::size_t size, char (&hex)[41]) {
    std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto rotate = [](std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    const std::uint64_t bits = std::uint64_t(size) * 8;
    // Leaves room for the data, the 0x80 byte and the 8-byte length, rounded up to whole 64-byte
    // blocks: 55 bytes fit in 1 block, 56 need 2, and 0 bytes take 1.
    const std::size_t blocks = (size + 8) / 64 + 1;
    for (std::size_t b = 0; b < blocks; ++b) {
        std::uint8_t block[64];
        for (std::size_t k = 0; k < 64; ++k) {
            const std::size_t at = b * 64 + k;
            if (at < size)
                block[k] = data[at];
            else if (at == size)
                block[k] = 0x80;
            else if (b == blocks - 1 && k >= 56)
                block[k] = std::uint8_t(bits >> (8 * (63 - k)));
            else
                block[k] = 0;
        }
        std::uint32_t w[80];
        for (int t = 0; t < 16; ++t)
            w[t] = std::uint32_t(block[4 * t]) << 24 | std::uint32_t(block[4 * t + 1]) << 16 |
                   std::uint32_t(block[4 * t + 2]) << 8 | block[4 * t + 3];
        for (int t = 16; t < 80; ++t)
            w[t] = rotate(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        std::uint32_t a = h[0], bb = h[1], c = h[2], d = h[3], e = h[4];
        for (int t = 0; t < 80; ++t) {
            const std::uint32_t f = t < 20   ? (bb & c) | (~bb & d)
                                    : t < 40 ? bb ^ c ^ d
                                    : t < 60 ? (bb & c) | (bb & d) | (c & d)
                                             : bb ^ c ^ d;
            const std::uint32_t k = t < 20   ? 0x5A827999
                                    : t < 40 ? 0x6ED9EBA1
                                    : t < 60 ? 0x8F1BBCDC
                                             : 0xCA62C1D6;
            const std::uint32_t next = rotate(a, 5) + f + e + k + w[t];
            e = d;
            d = c;
            c = rotate(bb, 30);
            bb = a;
            a = next;
        }
        h[0] += a;
        h[1] += bb;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    static const char Digits[] = "0123456789abcdef";
    for (int i = 0; i < 20; ++i) {
        // Each word gives four bytes, highest first, so byte i comes from word i / 4.
        const std::uint8_t byte = std::uint8_t(h[i / 4] >> (8 * (3 - i % 4)));
        hex[2 * i] = Digits[byte >> 4];
        hex[2 * i + 1] = Digits[byte & 15];
    }
    hex[40] = '\0';
}

struct Slowest {
    // Starts below any measured time: the exit handler prints nothing until an input has finished.
    double seconds = -1;
    std::size_t size = 0;
    char sha1[41] = {};
};

Slowest slowest;

} // namespace

void StartFuzzTarget() {
    QHashSeed::setDeterministicGlobalSeed();
    // Told once the run has ended; a run that crashes or times out says so itself.
    std::atexit([] {
        if (slowest.seconds >= 0)
            std::fprintf(stderr, "slowest input: %.3f s, %zu bytes, sha1 %s\n", slowest.seconds, slowest.size,
                         slowest.sha1);
    });
}

InputTimer::InputTimer(const std::uint8_t* data, std::size_t size)
    : data_(data), size_(size), start_(std::chrono::steady_clock::now()) {}

InputTimer::~InputTimer() {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // Only a strictly slower input replaces the record, so of equal times the earlier one is kept.
    // The hash is taken after the time is read, so it does not count toward the input's time.
    if (seconds <= slowest.seconds)
        return;
    slowest.seconds = seconds;
    slowest.size = size_;
    Sha1Hex(data_, size_, slowest.sha1);
}
