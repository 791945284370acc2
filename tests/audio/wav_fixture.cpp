// Test WAV writer: a canonical 44-byte RIFF header followed by 16-bit
// little-endian mono samples of a sine tone.
//
// Depends on the standard library only.
#include "tests/audio/wav_fixture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// Shifting the value apart puts the low byte first whatever the host's own byte order: 22050
// (0x5622) becomes 22 56 00 00.
void putU32(std::ofstream& out, std::uint32_t v) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out.write(reinterpret_cast<const char*>(bytes), 4);
}

void putU16(std::ofstream& out, std::uint16_t v) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    out.write(reinterpret_cast<const char*>(bytes), 2);
}

}  // namespace

// Rounds to the nearest whole frame, so 0.10 s at 22050 Hz gives 2205. writeToneWav sizes its data
// from the same function, so a test can predict a file's length without reading it.
int toneFrameCount(const ToneSpec& tone) { return static_cast<int>(std::lround(tone.seconds * tone.sampleRate)); }

bool writeToneWav(const std::filesystem::path& file, const ToneSpec& tone) {
    const int frames = toneFrameCount(tone);
    const double pi = 3.141592653589793;
    std::vector<std::int16_t> samples(frames);
    for (int i = 0; i < frames; ++i) {
        const double value = tone.amplitude * std::sin(2.0 * pi * tone.frequency * i / tone.sampleRate);
        // Amplitude must stay within 0 to 1 for the result to fit 16 bits; 0.5 peaks near 16384.
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }

    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte preamble: 36 remaining header bytes plus the data.
    // One second at 22050 Hz has 44100 data bytes, so 44136 goes here.
    putU32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, 1);  // mono
    putU32(out, static_cast<std::uint32_t>(tone.sampleRate));
    // Bytes per second, then bytes per frame and bits per sample; these three must agree with the
    // 16-bit mono layout.
    putU32(out, static_cast<std::uint32_t>(tone.sampleRate) * 2);
    putU16(out, 2);
    putU16(out, 16);
    out.write("data", 4);
    putU32(out, dataBytes);
    for (std::int16_t s : samples) putU16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}
