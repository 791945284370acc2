// The generator's building blocks: wrapped note placement, loop filtering,
// the noise-loop crossfade, the seeded random source and WAV quantisation.
// Depends on tools/datagen/sounds (synth.h, wav_writer.h) and wav_reader.h.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/datagen_sounds/generated_sounds.h"
#include "tests/datagen_sounds/wav_reader.h"
#include "tools/datagen/sounds/synth.h"
#include "tools/datagen/sounds/wav_writer.h"

namespace {

using namespace sounds;

// Checks the synthesis helpers on buffers small enough to work out by hand, and the WAV writer by
// a round trip through the tests' own reader. Wrapping and quantisation are driven by tables of
// cases, while the filter and crossfade tests compute their own reference signal or bound and
// compare within a tolerance. The writer tests work in the folder firstGeneration() returns, where
// each quantisation case overwrites the same small file before reading it back.
struct WrapCase {
    long start;
    std::vector<float> expected;
};

class AddWrapped : public testing::TestWithParam<WrapCase> {};

TEST_P(AddWrapped, CarriesTheGrainOverTheLoopPoint) {
    std::vector<float> loop(6, 0.0f);
    addWrapped(loop, GetParam().start, {1.0f, 2.0f, 3.0f}, 1.0f);
    EXPECT_EQ(loop, GetParam().expected);
}

// The start is taken modulo the loop length in both directions. With six samples, start 4 puts 1
// and 2 at indices 4 and 5 and carries 3 over to index 0; start -1 equals start 5, and start 8
// equals start 2.
INSTANTIATE_TEST_SUITE_P(Synth, AddWrapped,
                         testing::Values(WrapCase{0, {1, 2, 3, 0, 0, 0}}, WrapCase{4, {3, 0, 0, 0, 1, 2}},
                                         WrapCase{5, {2, 3, 0, 0, 0, 1}}, WrapCase{-1, {2, 3, 0, 0, 0, 1}},
                                         WrapCase{8, {0, 0, 1, 2, 3, 0}}));

TEST(AddAt, DropsWhatRunsPastEitherEnd) {
    std::vector<float> out(4, 0.0f);
    // The first sample would land at index -1 and is dropped; the second lands at index 0 as 2 ×
    // gain 2 = 4. In the next call 5 fits at index 3 and 6 falls off the end.
    addAt(out, -1, {1.0f, 2.0f}, 2.0f);
    addAt(out, 3, {5.0f, 6.0f}, 1.0f);
    EXPECT_EQ(out, (std::vector<float>{4, 0, 0, 5}));
}

// A loop filtered with filterLoop must equal one period of the same periodic
// signal filtered for a long time (the filter's steady state).
TEST(FilterLoop, GivesTheSteadyStateOfTheEndlessSignal) {
    std::vector<float> period(200);
    // A square wave of 40 samples per cycle. The 200 samples hold exactly five cycles, so
    // repeating them gives a truly periodic signal.
    for (std::size_t i = 0; i < period.size(); ++i) period[i] = (i / 20) % 2 ? 1.0f : -1.0f;
    std::vector<float> looped = period;
    filterLoop(looped, bandPass(22050, 300, 2.0));

    Biquad endless = bandPass(22050, 300, 2.0);
    std::vector<float> steady(period.size());
    // One filter runs through all passes, so its state carries over from each period to the next.
    // Every pass overwrites steady, which leaves the last one, after 49 × 200 = 9800 samples in
    // which the start-up transient dies away.
    for (int pass = 0; pass < 50; ++pass)
        for (std::size_t i = 0; i < period.size(); ++i) steady[i] = runFilter(endless, period[i]);
    for (std::size_t i = 0; i < period.size(); ++i) EXPECT_NEAR(looped[i], steady[i], 1e-4) << i;
}

// A tone with a fraction of a cycle over the loop: cut plainly it jumps at the
// join; crossfaded, the join step is no larger than the tone's own steps.
TEST(CrossfadeLoop, JoinsAnUnevenToneWithoutAJump) {
    // At this rate the loop lasts one second, so the tone ends 0.37 of a cycle past a whole number
    // of cycles. The stream carries 2205 samples more than the loop as material for the crossfade.
    const double rate = 22050, hz = 440.37;
    const std::size_t loopLength = 22050, fade = 2205;
    std::vector<float> stream(loopLength + fade);
    for (std::size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<float>(std::sin(2 * pi * hz * i / rate));
    // A sine moves at most its angular step per sample, here about 0.125. The plain cut jumps by
    // about 0.81, well over the double step demanded below.
    const double largestStep = 2 * pi * hz / rate;

    const double plainJump = std::fabs(stream[loopLength - 1] - stream[0]);
    ASSERT_GT(plainJump, 2 * largestStep) << "the test tone must not loop by itself";

    const std::vector<float> loop = crossfadeLoop(stream, loopLength);
    ASSERT_EQ(loop.size(), loopLength);
    EXPECT_LE(std::fabs(loop.back() - loop.front()), largestStep * 1.01);
    for (std::size_t i = 0; i + 1 < loop.size(); ++i)
        ASSERT_LE(std::fabs(loop[i + 1] - loop[i]), largestStep * 1.01) << i;
}

TEST(Rng, SameSeedSameSequenceOtherSeedOtherSequence) {
    Rng a = makeRng(7), b = makeRng(7), c = makeRng(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = uniform(a);
        EXPECT_EQ(x, uniform(b));
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        // Once a difference is found the short circuit stops drawing from c; one differing value
        // is enough.
        differs = differs || x != uniform(c);
    }
    EXPECT_TRUE(differs);
}

struct QuantiseCase {
    float value;
    std::int16_t stored;
};

class WavQuantisation : public testing::TestWithParam<QuantiseCase> {};

TEST_P(WavQuantisation, RoundsAndClampsToSixteenBits) {
    Sound sound;
    sound.sampleRate = 44100;
    sound.samples = {GetParam().value};
    const std::filesystem::path file = firstGeneration() / "quantise.wav";
    ASSERT_TRUE(writeWav(file, sound));
    const WavInfo wav = readWav(file);
    ASSERT_TRUE(wav.ok) << wav.problem;
    EXPECT_EQ(wav.sampleRate, 44100);
    ASSERT_EQ(wav.samples.size(), 1u);
    EXPECT_EQ(wav.samples[0], GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Synth, WavQuantisation,
                         testing::Values(QuantiseCase{0.0f, 0}, QuantiseCase{1.0f, 32767}, QuantiseCase{-1.0f, -32767},
                                         QuantiseCase{2.0f, 32767}, QuantiseCase{-3.0f, -32767},
                                         QuantiseCase{0.5f, 16384}, QuantiseCase{-0.25f, -8192},
                                         QuantiseCase{1.0f / 32767.0f, 1}));

TEST(WavWriter, ReportsAFileItCannotWrite) {
    Sound sound;
    sound.samples = {0.0f};
    // The parent folder does not exist, and the writer has to report that through its result
    // instead of creating the folder.
    EXPECT_FALSE(writeWav(firstGeneration() / "no such folder" / "x.wav", sound));
}

}  // namespace
