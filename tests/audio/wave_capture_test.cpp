// Real-sound test: OpenAL Soft records the process's output into a WAV file
// (its wave driver), and the recording must hold the idle engine at the level
// its gain gives it.
//
// OpenAL Soft reads its configuration once per process, so this executable
// holds this one test only and configures the driver before any OpenAL call.
#include "audio/sound_bank.h"
#include "tests/audio/sound_fixtures.h"
#include "tests/audio/wave_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

TEST(WaveCapture, IdleEngineIsAudibleAtItsGain) {
    TempFolder folder("roomdrive-audio-wave");
    ASSERT_FALSE(folder.path().empty());
    const auto config = folder.path() / "alsoft.conf";
    const auto recording = folder.path() / "out.wav";
    ASSERT_TRUE(writeWaveCaptureConfig(config, recording));
    useOpenAlConfig(config);
    ASSERT_TRUE(writeSoundFolder(folder.path()));
    WorkingDirectory workingDirectory(folder.path());

    ::testing::internal::CaptureStdout();
    loadSoundBank();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(soundBank().deviceOpen);

    // A silent lead-in, then the two sounds the game loop starts with that
    // can be heard at the car: the idle loop and the radio music at gain 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    playSound(SoundId::EngineIdle);
    playSound(SoundId::RadioMusic);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    shutdownSoundBank();  // closing the device completes the file

    const auto wav = readWav(recording);
    ASSERT_TRUE(wav.has_value());
    ASSERT_EQ(wav->channels, 1);
    ASSERT_GT(wav->seconds(), 1.0);

    // The idle source sits at the listener (no distance attenuation) and the
    // output is mono, so the level is the tone's RMS times the source gain:
    // amplitude / sqrt(2) * 0.05.
    const ToneSpec& idle = findSoundFixture("sound/car_idle1.wav")->tone;
    const double expected = idle.amplitude / std::sqrt(2.0) * 0.05;

    const double onset = firstSoundTime(*wav, static_cast<float>(expected / 4));
    ASSERT_GT(onset, 0.15) << "sound before anything was played";
    const double lead = rmsLevel(*wav, 0.0, onset - 0.05);
    const double level = rmsLevel(*wav, onset + 0.1, 0.5);
    EXPECT_LT(lead, expected / 50);
    EXPECT_NEAR(level, expected, expected * 0.1);
}

}  // namespace
