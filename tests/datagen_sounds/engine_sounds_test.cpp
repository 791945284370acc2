// The engine sounds as the engine state machine uses them: accelerate and brake
// may be started 0.83 s in and must still sound from there; accelerate hands
// over to the drive loop and brake to the idle loop at the same firing rate,
// so the hand-overs do not jump in pitch.
// Depends on generated_sounds.h, wav_reader.h, signal_measures.h.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/datagen_sounds/generated_sounds.h"
#include "tests/datagen_sounds/signal_measures.h"
#include "tests/datagen_sounds/wav_reader.h"

namespace {

constexpr double skippedSeconds = 0.83;

struct Decoded {
    int rate = 0;
    std::vector<double> x;
};

Decoded decode(const char* file) {
    const WavInfo wav = readWav(firstGeneration() / file);
    EXPECT_TRUE(wav.ok) << file << ": " << wav.problem;
    return {wav.sampleRate, toUnit(wav.samples)};
}

class SkippableStart : public testing::TestWithParam<const char*> {};

TEST_P(SkippableStart, StillSoundsAfterTheSkippedPart) {
    const Decoded sound = decode(GetParam());
    ASSERT_GT(sound.rate, 0);
    const std::size_t skip = static_cast<std::size_t>(skippedSeconds * sound.rate);
    ASSERT_GT(sound.x.size(), skip + sound.rate / 2) << "less than half a second left after the skip";
    const double after = rmsLevel(sound.x, skip, sound.x.size());
    const double before = rmsLevel(sound.x, 0, skip);
    EXPECT_GT(after, 0.05);
    EXPECT_GT(after, 0.25 * before);
}

INSTANTIATE_TEST_SUITE_P(Engine, SkippableStart, testing::Values("sound/car_accelerate2.wav", "sound/car_break2.wav"));

// Firing rate in a window of a sound against the rate of a loop.
struct RateCase {
    const char* label;
    const char* file;
    double from, to;  // seconds; negative counts from the end
    const char* loop;
    double lowRatio, highRatio;  // allowed measured / loop rate
};

const RateCase rateCases[] = {
    {"accelerate starts near idle", "sound/car_accelerate2.wav", 0.0, 0.12, "sound/car_idle1.wav", 0.8, 1.5},
    {"accelerate ends on the drive note", "sound/car_accelerate2.wav", -0.2, -0.02, "sound/car_drive15.wav", 0.98,
     1.02},
    {"brake starts on the drive note", "sound/car_break2.wav", 0.0, 0.1, "sound/car_drive15.wav", 0.85, 1.05},
    {"brake ends on the idle note", "sound/car_break2.wav", -0.25, -0.02, "sound/car_idle1.wav", 0.97, 1.03},
    {"brake is well down after the skip", "sound/car_break2.wav", 0.83, 1.0, "sound/car_drive15.wav", 0.3, 0.65},
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.label; }

class FiringRate : public testing::TestWithParam<RateCase> {};

double rateIn(const Decoded& sound, double from, double to) {
    const double length = static_cast<double>(sound.x.size()) / sound.rate;
    if (from < 0) from += length;
    if (to < 0) to += length;
    return periodicityHz(sound.x, sound.rate, static_cast<std::size_t>(from * sound.rate),
                         static_cast<std::size_t>(to * sound.rate), 20.0, 150.0);
}

TEST_P(FiringRate, MatchesTheLoopItJoins) {
    const RateCase& c = GetParam();
    const Decoded sound = decode(c.file), loop = decode(c.loop);
    const double loopHz = rateIn(loop, 0.0, 1.0);
    const double hz = rateIn(sound, c.from, c.to);
    ASSERT_GT(loopHz, 0.0);
    EXPECT_GE(hz / loopHz, c.lowRatio) << c.label << ": " << hz << " Hz against " << loopHz << " Hz";
    EXPECT_LE(hz / loopHz, c.highRatio) << c.label << ": " << hz << " Hz against " << loopHz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Engine, FiringRate, testing::ValuesIn(rateCases));

TEST(EngineLoops, DriveRunsAboutThreeTimesFasterThanIdle) {
    const double idle = rateIn(decode("sound/car_idle1.wav"), 0.0, 1.0);
    const double drive = rateIn(decode("sound/car_drive15.wav"), 0.0, 1.0);
    EXPECT_NEAR(idle, 28.0, 3.0);
    EXPECT_NEAR(drive, 90.7, 6.0);
}

}  // namespace
