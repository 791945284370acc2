// Mono 16-bit PCM WAV writer (see wav_writer.h). The header is written byte by
// byte in little-endian order so the files are the same on any host.
// Depends on synth.h and the C++ standard library.
#include "tools/datagen/sounds/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace sounds {

namespace {

void putTag(std::string& out, const char* tag) { out.append(tag, 4); }

void putU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void putU32(std::string& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

}  // namespace

bool writeWav(const std::filesystem::path& file, const Sound& sound) {
    const std::uint32_t channels = 1, bitsPerSample = 16;
    const std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const std::uint32_t rate = static_cast<std::uint32_t>(sound.sampleRate);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.samples.size()) * blockAlign;

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    putU32(bytes, 36 + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putU32(bytes, 16);
    putU16(bytes, 1);  // PCM
    putU16(bytes, channels);
    putU32(bytes, rate);
    putU32(bytes, rate * blockAlign);
    putU16(bytes, blockAlign);
    putU16(bytes, bitsPerSample);
    putTag(bytes, "data");
    putU32(bytes, dataBytes);
    for (float s : sound.samples) {
        const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putU16(bytes, static_cast<std::uint32_t>(static_cast<std::int16_t>(q)) & 0xFFFF);
    }

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace sounds
