// Tests of the sound bank when no audio device can be opened: the load
// reports once and the game goes on silently, with every operation safe and
// the bank's record (positions, gains, pitches, engine state) kept as the
// game logic expects.
#include "audio/sound_bank.h"
#include "tests/audio/sound_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Loads the bank from a complete folder of fixture sounds while OpenAL has no output driver, so
// the device is the only thing that can fail. Each test then works on the bank's own record,
// reached through soundBank(), since there is no OpenAL source to query. The bank is shared by the
// whole process, so SetUp loads it and TearDown shuts it down around every test. The working
// directory is put back before the temporary folder is removed with the fixture.
class NoDevice : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeSoundFolder(folder.path()));
        workingDirectory.emplace(folder.path());
        ::testing::internal::CaptureStdout();
        loadSoundBank();
        loadOutput = ::testing::internal::GetCapturedStdout();
    }

    void TearDown() override {
        shutdownSoundBank();
        workingDirectory.reset();
    }

    TempFolder folder{"roomdrive-audio"};
    std::optional<WorkingDirectory> workingDirectory;
    std::string loadOutput;
};

TEST_F(NoDevice, LoadReportsOnceAndKeepsTheTableValues) {
    EXPECT_EQ(loadOutput, "error loading sounds\n");
    const SoundBank& bank = soundBank();
    EXPECT_FALSE(bank.deviceOpen);
    // Zero is OpenAL's "no source" name, so no source was created.
    for (unsigned int source : bank.sources) {
        EXPECT_EQ(source, 0u);
    }
    EXPECT_EQ(bank.engineSoundState, SoundId::EngineIdle);
    EXPECT_FLOAT_EQ(bank.sourceGains[static_cast<int>(SoundId::EngineDrive)], 0.085f);
    EXPECT_FLOAT_EQ(bank.sourceGains[static_cast<int>(SoundId::RadioMusic)], 0.0f);
    EXPECT_EQ(bank.sourcePositions[static_cast<int>(SoundId::TvButton)],
              (std::array<float, 3>{26.768f, 8.176f, -43.354f}));
    EXPECT_EQ(bank.listenerOrientation, (std::array<float, 6>{0, 0, -1, 0, 1, 0}));
}

TEST_F(NoDevice, EveryOperationIsSafeAndSilent) {
    ::testing::internal::CaptureStdout();
    // The capture spans these calls and the reload below, so the single expected line also proves
    // that the setters, play, stop and listener update print nothing.
    for (int id = 0; id < SoundSourceCount; ++id) {
        const SoundId sound = static_cast<SoundId>(id);
        playSound(sound);
        setSoundGain(sound, 0.3f);
        setSoundPosition(sound, 1.0f, 2.0f, 3.0f);
        setSoundPitch(sound, 1.5f);
    }
    selectEngineSound(SoundId::EngineBrake, true);
    updateListener(5.0, 10.0, -15.0);
    stopAllSounds();
    loadSoundBank();  // retries the device: still none, reported again
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "error loading sounds\n");
}

// The pitch runs 1.0, 0.997, 1.003, 1.009, 1.0; the last delta would give -1.0, so 1.0 stays. The
// refused nudge still returns the current pitch.
TEST_F(NoDevice, RecordPitchIsKeptByTheBank) {
    const double deltas[] = {-0.003, 0.006, 0.006, -0.009, -2.0};
    float expected = 1.0f;
    for (double delta : deltas) {
        EXPECT_FLOAT_EQ(nudgeRecordPitch(delta), expected) << "delta " << delta;
        const float next = static_cast<float>(expected + delta);
        if (next >= 0.0f) expected = next;  // a negative pitch is refused
    }
    EXPECT_FLOAT_EQ(soundBank().sourcePitches[static_cast<int>(SoundId::RecordMusic)], expected);
}

TEST_F(NoDevice, EngineStateMachineStillCycles) {
    // With nothing playing, the one-shots count as finished at once and the
    // loops as running.
    struct Step {
        const char* what;
        std::optional<SoundId> select;  // none: listener update only
        bool skipAttack;
        SoundId expectedState;
    };
    // The steps run in order on one bank, each starting from the state the previous one left. An
    // update moves a finished one-shot on to its loop: accelerate to drive, brake to idle.
    const Step steps[] = {
        {"forward key", SoundId::EngineAccelerate, false, SoundId::EngineAccelerate},
        {"acceleration over", std::nullopt, false, SoundId::EngineDrive},
        {"drive loops", std::nullopt, false, SoundId::EngineDrive},
        {"key released slowly", SoundId::EngineBrake, true, SoundId::EngineBrake},
        {"brake over", std::nullopt, false, SoundId::EngineIdle},
        {"idle loops", std::nullopt, false, SoundId::EngineIdle},
        {"same state again", SoundId::EngineIdle, false, SoundId::EngineIdle},
    };
    for (const Step& step : steps) {
        if (step.select) {
            selectEngineSound(*step.select, step.skipAttack);
        } else {
            updateListener(10.0, 5.0, -20.0);
        }
        EXPECT_EQ(engineSoundState(), step.expectedState) << step.what;
    }
    // The bank stores the listener position divided by 5: (10, 5, -20) becomes (2, 1, -4). The
    // crash source moves with the listener, while the glass hit stays where it was.
    EXPECT_EQ(soundBank().listenerPosition, (std::array<float, 3>{2.0f, 1.0f, -4.0f}));
    EXPECT_EQ(soundBank().sourcePositions[static_cast<int>(SoundId::Crash)], (std::array<float, 3>{2.0f, 1.0f, -4.0f}));
    EXPECT_EQ(soundBank().sourcePositions[static_cast<int>(SoundId::GlassHit)], (std::array<float, 3>{0, 0, 0}));
}

}  // namespace
