// The record's music: long enough to be started 10 s in, and with a beat plain
// enough for the player to hear whether the record runs at the right speed.
// Depends on generated_sounds.h, wav_reader.h, signal_measures.h.
#include <gtest/gtest.h>

#include "tests/datagen_sounds/generated_sounds.h"
#include "tests/datagen_sounds/signal_measures.h"
#include "tests/datagen_sounds/wav_reader.h"

namespace {

TEST(RecordTune, LastsAtLeastThirtySeconds) {
    const WavInfo wav = readWav(firstGeneration() / "sound/morvel_louder.wav");
    ASSERT_TRUE(wav.ok) << wav.problem;
    EXPECT_GE(static_cast<double>(wav.samples.size()) / wav.sampleRate, 30.0);
}

TEST(RecordTune, IsStillPlayingAfterTheTenSecondsTheGameSkips) {
    const WavInfo wav = readWav(firstGeneration() / "sound/morvel_louder.wav");
    ASSERT_TRUE(wav.ok) << wav.problem;
    const std::vector<double> x = toUnit(wav.samples);
    const std::size_t rate = static_cast<std::size_t>(wav.sampleRate);
    // Every second from 10 s on carries music, not silence.
    for (std::size_t second = 10; (second + 1) * rate <= x.size(); ++second)
        EXPECT_GT(rmsLevel(x, second * rate, (second + 1) * rate), 0.05) << "second " << second;
}

TEST(RecordTune, HasASteadyBeatEveryHalfSecond) {
    const WavInfo wav = readWav(firstGeneration() / "sound/morvel_louder.wav");
    ASSERT_TRUE(wav.ok) << wav.problem;
    const std::vector<double> x = toUnit(wav.samples);
    const double onBeat = onsetCorrelation(x, wav.sampleRate, 0.5);
    const double offBeat = onsetCorrelation(x, wav.sampleRate, 0.37);
    EXPECT_GT(onBeat, 0.3);
    EXPECT_GT(onBeat, 2.0 * offBeat) << "on " << onBeat << " off " << offBeat;
}

}  // namespace
