// Sound capture for tests: OpenAL Soft wave-driver config, a small WAV reader
// and level measurement.
//
// Depends on the standard library and POSIX setenv/unsetenv.
#include "tests/audio/wave_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Points OpenAL Soft's output at a WAV file, then decodes such a file and measures its level. The
// config and environment steps come before playback. After it, readWav walks the file's chunks and
// passes each sample through decodeSample, giving interleaved floats that rmsLevel and
// firstSoundTime scan. The two halves are linked only by the file on disk.
constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;

// Builds the value from little-endian bytes whatever the host's byte order: 44 AC 00 00 (hex)
// gives 44100. Each byte is widened before its shift so that p[3] << 24 cannot reach the sign bit
// of an int.
std::uint32_t getU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t getU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// One sample at p in the given encoding, scaled to -1..1.
float decodeSample(const unsigned char* p, std::uint16_t format, int bits) {
    if (format == formatFloat) {
        if (bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return v;
        }
        double v;
        std::memcpy(&v, p, 8);
        return static_cast<float>(v);
    }
    switch (bits) {
    // 8-bit WAV samples are unsigned with silence at 128, so 0 gives -1 and 255 gives 127/128.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<std::int16_t>(getU16(p)) / 32768.0f;
    case 24: {
        std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
        // Extends the sign from bit 23: 0xFFFFFF is 16777215, less 16777216 gives -1.
        if (v & 0x800000) v -= 0x1000000;
        return static_cast<float>(v / 8388608.0);
    }
    default: return static_cast<float>(static_cast<std::int32_t>(getU32(p)) / 2147483648.0);
    }
}

}  // namespace

bool writeWaveCaptureConfig(const std::filesystem::path& configFile, const std::filesystem::path& outputWav,
                            const WaveCaptureSettings& settings) {
    std::ofstream out(configFile);
    if (!out) return false;
    out << "[general]\n"
        << "drivers=wave\n"
        << "channels=" << settings.channels << "\n"
        << "sample-type=" << settings.sampleType << "\n"
        << "frequency=" << settings.frequency << "\n"
        << "[wave]\n"
        << "file=" << outputWav.string() << "\n";
    return static_cast<bool>(out);
}

void useOpenAlConfig(const std::filesystem::path& configFile) {
    setenv("ALSOFT_CONF", configFile.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
}

std::optional<RecordedWav> readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length test must come first, as both comparisons read within these 12 bytes. The RIFF
    // size field between the two tags is ignored.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }

    RecordedWav wav;
    std::uint16_t format = 0;
    int bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        std::size_t size = getU32(chunk + 4);
        const std::size_t body = pos + 8;
        // 16 bytes cover every field read up to the bit depth at offset 14. A shorter or truncated
        // format chunk is skipped like an unknown one.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && body + size <= bytes.size()) {
            format = getU16(bytes.data() + body);
            wav.channels = getU16(bytes.data() + body + 2);
            wav.sampleRate = static_cast<int>(getU32(bytes.data() + body + 4));
            bits = getU16(bytes.data() + body + 14);
            // The extensible header carries the real format in its sub-format GUID.
            if (format == formatExtensible && size >= 26) format = getU16(bytes.data() + body + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format stays 0 until a format chunk is read, so a data chunk that comes first is
            // rejected here.
            if (format != formatPcm && format != formatFloat) return std::nullopt;
            if (wav.channels <= 0 || bits % 8 != 0 || bits < 8 || bits > 64) return std::nullopt;
            if (size == 0 || body + size > bytes.size()) size = bytes.size() - body;
            const std::size_t sampleBytes = static_cast<std::size_t>(bits / 8);
            // Dividing before multiplying drops a partial last frame: 10 bytes of 16-bit stereo
            // hold 5 samples, cut to 4.
            const std::size_t count = size / sampleBytes / wav.channels * wav.channels;
            wav.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                wav.samples[i] = decodeSample(bytes.data() + body + i * sampleBytes, format, bits);
            }
            return wav;
        }
        // Chunks are padded to an even length, and the size field leaves the pad byte out: a size
        // of 5 advances 14 bytes, header included.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

double rmsLevel(const RecordedWav& wav, double startSeconds, double lengthSeconds, int channel) {
    if (wav.channels <= 0 || wav.sampleRate <= 0) return 0.0;
    const double firstFrame = std::max(0.0, std::floor(startSeconds * wav.sampleRate));
    // The end is exclusive and capped at the recording's length. At 44100 Hz, start 0.5 and length
    // 0.25 cover frames 22050 to 33074.
    const double endFrame =
        std::min(static_cast<double>(wav.frameCount()), std::floor((startSeconds + lengthSeconds) * wav.sampleRate));
    double sum = 0.0;
    std::size_t n = 0;
    for (std::size_t frame = static_cast<std::size_t>(firstFrame); frame < endFrame; ++frame) {
        for (int c = 0; c < wav.channels; ++c) {
            if (channel >= 0 && c != channel) continue;
            const double v = wav.samples[frame * wav.channels + c];
            sum += v * v;
            ++n;
        }
    }
    // n counts the samples summed, not frames, so a channel the file lacks leaves it at 0 and
    // gives 0.
    return n > 0 ? std::sqrt(sum / n) : 0.0;
}

double firstSoundTime(const RecordedWav& wav, float threshold) {
    if (wav.channels <= 0 || wav.sampleRate <= 0) return -1.0;
    for (std::size_t i = 0; i < wav.samples.size(); ++i) {
        // Integer division turns the sample index into its frame: index 5 in stereo is frame 2, so
        // both channels share one time.
        if (std::fabs(wav.samples[i]) > threshold) return static_cast<double>(i / wav.channels) / wav.sampleRate;
    }
    return -1.0;
}
