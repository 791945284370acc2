// Sound capture for tests: makes OpenAL Soft record everything the process
// plays into a WAV file (its "wave" output driver) and measures the levels of
// that recording.
//
// Use: write the config and call useOpenAlConfig before the process makes its
// first OpenAL call (OpenAL Soft reads its configuration once, when the
// library first starts), play, then close the device (alutExit, or
// shutdownSoundBank) so the recording's header is completed, and read it.
// Depends on the standard library only; works for any test folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct WaveCaptureSettings {
    // Mono output gives a source at the listener's position its plain gain,
    // so expected levels are simple to compute; "stereo" also works.
    std::string channels = "mono";
    std::string sampleType = "int16";  // int16, int32 or float32
    int frequency = 44100;
};

// Writes an OpenAL Soft config that selects the wave driver recording into
// outputWav. Returns false when the config cannot be written.
bool writeWaveCaptureConfig(const std::filesystem::path& configFile, const std::filesystem::path& outputWav,
                            const WaveCaptureSettings& settings = {});

// Points OpenAL Soft at configFile (ALSOFT_CONF) and drops any ALSOFT_DRIVERS
// override that would win over the config's driver list.
void useOpenAlConfig(const std::filesystem::path& configFile);

// A decoded WAV: interleaved samples scaled to -1..1.
struct RecordedWav {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
};

// Reads PCM 8/16/24/32-bit and 32/64-bit float WAVs, plain or
// WAVE_FORMAT_EXTENSIBLE. A data chunk whose size was never filled in (the
// device was still open) is read to the end of the file.
std::optional<RecordedWav> readWav(const std::filesystem::path& file);

// Root-mean-square level of [start, start + length) seconds; channel -1 takes
// all channels together. Returns 0 for an empty range.
double rmsLevel(const RecordedWav& wav, double startSeconds, double lengthSeconds, int channel = -1);

// Time of the first sample whose magnitude exceeds threshold, or -1.
double firstSoundTime(const RecordedWav& wav, float threshold);
