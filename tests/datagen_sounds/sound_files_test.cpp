// The thirteen generated sound files: each exists, is a mono 16-bit PCM WAV at
// 22,050 or 44,100 Hz that ALUT decodes to the same samples, has the length
// and level its role in the game needs, loops join without a click, one-shots
// end in silence, and two generations give the same bytes.
// Depends on generated_sounds.h, wav_reader.h, signal_measures.h, ALUT.
#include <AL/alut.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "contract/sound_files.h"
#include "tests/datagen_sounds/generated_sounds.h"
#include "tests/datagen_sounds/signal_measures.h"
#include "tests/datagen_sounds/wav_reader.h"

namespace {

struct ExpectedSound {
    const char* file;
    bool loops;
    double minSeconds, maxSeconds;
    double minPeak, maxPeak;  // the engines play at gains 0.05–0.1 and must be written near full scale
};

const ExpectedSound expectedSounds[] = {
    {names::engineIdleSound, true, 1.0, 6.0, 0.85, 0.99},  {names::engineAccelerateSound, false, 1.5, 2.5, 0.85, 0.99},
    {names::engineDriveSound, true, 1.0, 6.0, 0.85, 0.99}, {names::engineBrakeSound, false, 1.5, 2.5, 0.85, 0.99},
    {names::radioNoiseSound, true, 2.0, 10.0, 0.4, 0.9},   {names::radioStationSound, true, 4.0, 20.0, 0.5, 0.9},
    {names::buttonSound, false, 0.03, 0.5, 0.2, 0.75},     {names::recordTuneSound, true, 30.0, 40.0, 0.5, 0.9},
    {names::crashSound, false, 0.2, 1.5, 0.6, 0.99},       {names::glassBreakSound, false, 0.5, 3.0, 0.3, 0.8},
    {names::glassHitSound, false, 0.2, 2.0, 0.2, 0.75},    {names::cupBreakSound, false, 0.5, 3.0, 0.3, 0.8},
    {names::phoneRingSound, false, 1.0, 6.0, 0.3, 0.8},
};

void PrintTo(const ExpectedSound& sound, std::ostream* out) { *out << sound.file; }

class SoundFile : public testing::TestWithParam<ExpectedSound> {
protected:
    std::filesystem::path path() const { return firstGeneration() / GetParam().file; }
};

std::string fileLabel(const testing::TestParamInfo<ExpectedSound>& info) {
    std::string name = std::filesystem::path(info.param.file).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST(SoundsPart, RegistersOnceUnderTheNameSounds) { EXPECT_EQ(soundsPartCount(), 1); }

TEST_P(SoundFile, IsAMono16BitPcmWave) {
    ASSERT_TRUE(std::filesystem::exists(path())) << path();
    const WavInfo wav = readWav(path());
    ASSERT_TRUE(wav.ok) << wav.problem;
    EXPECT_EQ(wav.riffSize, wav.fileBytes - 8);
    EXPECT_EQ(wav.formatTag, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_EQ(wav.blockAlign, 2);
    EXPECT_EQ(wav.byteRate, static_cast<std::uint32_t>(wav.sampleRate) * 2);
    EXPECT_EQ(wav.dataBytes, wav.samples.size() * 2);
}

// Decoded with alutLoadWAVFile, the call the game's sound bank loads every file
// with (it needs neither ALUT's initialisation nor an audio device).
TEST_P(SoundFile, AlutDecodesTheSameSamples) {
    const WavInfo wav = readWav(path());
    ASSERT_TRUE(wav.ok) << wav.problem;
    std::string name = path().string();
    ALenum format = 0;
    void* data = nullptr;
    ALsizei size = 0, frequency = 0;
    ALboolean loop = AL_FALSE;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    alutLoadWAVFile(reinterpret_cast<ALbyte*>(name.data()), &format, &data, &size, &frequency, &loop);
    ASSERT_NE(data, nullptr) << alutGetErrorString(alutGetError());
    EXPECT_EQ(format, AL_FORMAT_MONO16);
    EXPECT_EQ(frequency, wav.sampleRate);
    EXPECT_EQ(static_cast<std::size_t>(size), wav.samples.size() * 2);
    if (static_cast<std::size_t>(size) == wav.samples.size() * 2) {
        EXPECT_EQ(std::memcmp(data, wav.samples.data(), static_cast<std::size_t>(size)), 0);
    }
    alutUnloadWAV(format, data, size, frequency);
#pragma GCC diagnostic pop
}

TEST_P(SoundFile, LengthFitsItsRole) {
    const WavInfo wav = readWav(path());
    ASSERT_TRUE(wav.ok) << wav.problem;
    const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(SoundFile, LevelFitsTheGameGain) {
    const WavInfo wav = readWav(path());
    ASSERT_TRUE(wav.ok) << wav.problem;
    const double peak = peakLevel(toUnit(wav.samples));
    EXPECT_GE(peak, GetParam().minPeak);
    EXPECT_LE(peak, GetParam().maxPeak);
}

TEST_P(SoundFile, LoopsJoinWithoutAClickAndOneShotsEndInSilence) {
    const WavInfo wav = readWav(path());
    ASSERT_TRUE(wav.ok) << wav.problem;
    const std::vector<double> x = toUnit(wav.samples);
    ASSERT_GT(x.size(), 1000u);
    if (GetParam().loops) {
        // The step from the last sample back to the first must look like any
        // other step of the sound, and like the steps around it.
        const double joinStep = std::fabs(x.front() - x.back());
        EXPECT_LE(joinStep, stepQuantile(x, 0.999)) << "join step " << joinStep;
        const std::size_t around = static_cast<std::size_t>(wav.sampleRate / 200);
        double nearby = 0.0;
        for (std::size_t i = 0; i < around; ++i)
            nearby += std::fabs(x[i + 1] - x[i]) + std::fabs(x[x.size() - 1 - i] - x[x.size() - 2 - i]);
        nearby /= 2.0 * around;
        EXPECT_LE(joinStep, 2.5 * nearby) << "join step " << joinStep << ", mean step nearby " << nearby;
    } else {
        EXPECT_LT(std::fabs(x.back()), 0.002);
    }
}

TEST_P(SoundFile, TwoGenerationsGiveTheSameBytes) {
    const std::vector<std::uint8_t> first = readBytes(path());
    const std::vector<std::uint8_t> second = readBytes(secondGeneration() / GetParam().file);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
}

INSTANTIATE_TEST_SUITE_P(Generated, SoundFile, testing::ValuesIn(expectedSounds), fileLabel);

}  // namespace
