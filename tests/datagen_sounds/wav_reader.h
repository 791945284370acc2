// A strict reader of the generated WAV files for the tests: walks the RIFF
// chunks itself (no audio library) and reports the format and the samples.
// Depends on the C++ standard library only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct WavInfo {
    bool ok = false;
    std::string problem;  // why ok is false
    std::uint64_t fileBytes = 0;
    std::uint32_t riffSize = 0;
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::vector<std::int16_t> samples;
};

WavInfo readWav(const std::filesystem::path& file);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);
