// Writes the simulator's four effect sounds into <run directory>/Wav: 16-bit PCM, mono, 44.1 kHz, each
// under one second. The sounds are synthesised, so the build needs no recorded material.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double TwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>; // -1 .. 1

int samplesFor(double seconds) {
    return int(std::lround(seconds * SampleRate));
}

// Raised-cosine ramp 0..1 over n samples, so that no burst starts or ends with a step.
double ramp(int i, int n) {
    if (i >= n)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(n));
}

// A telephone ringer: a burst that trills between two tones (25 Hz alternation) and a pause. The phase
// runs on through each change of tone, and the burst fades in and out, so the loop has no click.
Samples telephoneRing() {
    const int total = samplesFor(0.96);
    const int burst = samplesFor(0.60);
    const int fade = samplesFor(0.008);
    const int halfPeriod = SampleRate / 50;
    Samples s(std::size_t(total), 0.0);
    double phase = 0.0;
    for (int i = 0; i < burst; ++i) {
        const double frequency = (i / halfPeriod) % 2 == 0 ? 1100.0 : 1380.0;
        phase += TwoPi * frequency / SampleRate;
        const double envelope = std::min(ramp(i, fade), ramp(burst - 1 - i, fade));
        // A little of the third harmonic gives the tone the edge of a ringer.
        s[std::size_t(i)] = 0.55 * envelope * (std::sin(phase) + 0.25 * std::sin(3.0 * phase));
    }
    return s;
}

// A relay panel's cancellation buzzer: a 100 Hz hum rich in harmonics with a slight 10 Hz flutter. All
// components complete whole periods in the half second, so the loop joins without a step.
Samples cancellationBuzzer() {
    const int total = SampleRate / 2;
    Samples s(std::size_t(total), 0.0);
    const double harmonics[][2] = {{1, 1.0}, {2, 0.6}, {3, 0.45}, {4, 0.3}, {5, 0.22}, {7, 0.12}, {9, 0.08}};
    for (int i = 0; i < total; ++i) {
        const double t = double(i) / SampleRate;
        double v = 0.0;
        for (const auto& h : harmonics)
            v += h[1] * std::sin(TwoPi * 100.0 * h[0] * t);
        const double flutter = 0.85 + 0.15 * std::sin(TwoPi * 10.0 * t);
        s[std::size_t(i)] = 0.2 * flutter * v;
    }
    return s;
}

// The relay of the line-clear lamp dropping: the armature's sharp strike and a smaller rebound, each a
// decaying noise burst over a short low thump. Noise from a fixed generator, so every build is the same.
Samples relayClick() {
    const int total = samplesFor(0.12);
    Samples s(std::size_t(total), 0.0);
    std::uint32_t seed = 12345;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
    };
    const struct { double start, amplitude; } strikes[] = {{0.004, 0.9}, {0.021, 0.35}};
    for (const auto& strike : strikes) {
        const int first = samplesFor(strike.start);
        for (int i = first; i < total; ++i) {
            const double t = double(i - first) / SampleRate;
            const double attack = ramp(i - first, 12);
            const double crack = noise() * std::exp(-t / 0.0025);
            const double thump = std::sin(TwoPi * 180.0 * t) * std::exp(-t / 0.012);
            s[std::size_t(i)] += strike.amplitude * attack * (0.7 * crack + 0.5 * thump);
        }
    }
    const int fade = samplesFor(0.01);
    for (int i = 0; i < fade; ++i)
        s[std::size_t(total - 1 - i)] *= ramp(i, fade);
    return s;
}

// A small bell struck once: inharmonic partials, each dying away at its own rate, faded to silence at
// the end.
Samples bellTone() {
    const int total = samplesFor(0.85);
    Samples s(std::size_t(total), 0.0);
    const double partials[][3] = {
        // ratio to 1320 Hz, amplitude, decay time in seconds
        {0.5, 0.35, 0.30}, {1.0, 1.0, 0.25},  {1.5, 0.3, 0.16},
        {2.0, 0.45, 0.12}, {2.76, 0.3, 0.08}, {5.4, 0.15, 0.04},
    };
    const int attack = samplesFor(0.002);
    const int fade = samplesFor(0.05);
    for (int i = 0; i < total; ++i) {
        const double t = double(i) / SampleRate;
        double v = 0.0;
        for (const auto& p : partials)
            v += p[1] * std::sin(TwoPi * 1320.0 * p[0] * t) * std::exp(-t / p[2]);
        s[std::size_t(i)] = 0.35 * ramp(i, attack) * ramp(total - 1 - i, fade) * v;
    }
    return s;
}

void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[] = {char(v & 0xFF), char(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
    out.write(bytes, 4);
}

bool writeWave(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SampleRate);
    put32(out, SampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const double v : samples) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(out, std::uint16_t(std::int16_t(q)));
    }
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Wav directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const struct {
        const char* name;
        Samples samples;
    } sounds[] = {
        {"Zvoneni telefonu.wav", telephoneRing()},
        {"Ruseni vlakove cesty.wav", cancellationBuzzer()},
        {"Zhasnuti volnosti trati.wav", relayClick()},
        {"Odhlaska poloautoblok.wav", bellTone()},
    };
    for (const auto& sound : sounds) {
        if (!writeWave(folder / sound.name, sound.samples)) {
            std::fprintf(stderr, "cannot write %s\n", (folder / sound.name).c_str());
            return 1;
        }
    }
    return 0;
}
