// RIFF/WAVE reader of the tests (see wav_reader.h).
// Depends on the C++ standard library only.
#include "tests/datagen_sounds/wav_reader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Turns a WAV file into a WavInfo by loading all its bytes and walking the chunk list. Numbers are
// put together byte by byte in little-endian order, so neither the host's byte order nor alignment
// matters. readWav stops at the first structural fault and leaves its reason in problem; ok
// becomes true only after both a format and a data chunk were found, so it must be checked before
// the other fields are relied on.
std::uint32_t u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t u32(const std::uint8_t* p) { return u16(p) | (u16(p + 2) << 16); }

}  // namespace

// A file that cannot be opened gives an empty vector, which readWav then reports as not being a
// RIFF WAVE file.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

WavInfo readWav(const std::filesystem::path& file) {
    WavInfo info;
    const std::vector<std::uint8_t> bytes = readBytes(file);
    info.fileBytes = bytes.size();
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        info.problem = "not a RIFF WAVE file";
        return info;
    }
    info.riffSize = u32(bytes.data() + 4);
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = u32(chunk + 4);
        // This comes before any read of the chunk's contents. Together with the minimum of 16
        // bytes for the format chunk it keeps the reads up to offset 23 inside the buffer.
        if (at + 8 + size > bytes.size()) {
            info.problem = "chunk runs past the end of the file";
            return info;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            info.formatTag = static_cast<int>(u16(chunk + 8));
            info.channels = static_cast<int>(u16(chunk + 10));
            info.sampleRate = static_cast<int>(u32(chunk + 12));
            info.byteRate = u32(chunk + 16);
            info.blockAlign = static_cast<int>(u16(chunk + 20));
            info.bitsPerSample = static_cast<int>(u16(chunk + 22));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            info.dataBytes = size;
            // A lone last byte of an odd-sized chunk yields no sample, while dataBytes still holds
            // the size the header states.
            for (std::uint32_t i = 0; i + 1 < size; i += 2)
                info.samples.push_back(static_cast<std::int16_t>(u16(chunk + 8 + i)));
            haveData = true;
        }
        // A chunk of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData) {
        info.problem = "missing fmt or data chunk";
        return info;
    }
    info.ok = true;
    return info;
}
