// Tests of the per-source playback operations: play, gain, position, pitch,
// the record's pitch nudge and stopping every source. Runs on OpenAL Soft's
// null driver.
#include "tests/audio/loaded_bank.h"

#include <vector>

namespace {

const SoundId allSources[] = {
    SoundId::EngineIdle,  SoundId::EngineAccelerate, SoundId::EngineDrive,
    SoundId::EngineBrake, SoundId::RadioNoise,       SoundId::RadioNoiseShort,
    SoundId::LampButton,  SoundId::RadioMusic,       SoundId::RecordMusic,
    SoundId::Crash,       SoundId::GlassBreak,       SoundId::GlassHit,
    SoundId::CupBreak,    SoundId::TvButton,         SoundId::PhoneCall,
};

TEST_F(LoadedSoundBank, PlayStartsOnlyThatSource) {
    playSound(SoundId::LampButton);
    for (SoundId id : allSources) {
        EXPECT_EQ(sourceState(id), id == SoundId::LampButton ? AL_PLAYING : AL_INITIAL) << soundIdName(id);
    }
}

struct SetterCase {
    const char* name;
    SoundId id;
    float gain;
    std::array<float, 3> position;
    float pitch;
};

void PrintTo(const SetterCase& c, std::ostream* out) { *out << c.name; }

class Setters : public LoadedSoundBank, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(Setters, ReachTheSourceAndTheBankRecord) {
    const SetterCase& c = GetParam();
    setSoundGain(c.id, c.gain);
    setSoundPosition(c.id, c.position[0], c.position[1], c.position[2]);
    setSoundPitch(c.id, c.pitch);
    EXPECT_FLOAT_EQ(sourceFloat(c.id, AL_GAIN), c.gain);
    EXPECT_EQ(sourceVector(c.id, AL_POSITION), c.position);
    EXPECT_FLOAT_EQ(sourceFloat(c.id, AL_PITCH), c.pitch);
    const int index = static_cast<int>(c.id);
    EXPECT_FLOAT_EQ(soundBank().sourceGains[index], c.gain);
    EXPECT_EQ(soundBank().sourcePositions[index], c.position);
    EXPECT_FLOAT_EQ(soundBank().sourcePitches[index], c.pitch);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Setters,
    ::testing::Values(
        // Crash gain after a contact at speed 600: 600 / 1000.0 / 3.
        SetterCase{"CrashAfterContact", SoundId::Crash, static_cast<float>(600 / 1000.0 / 3), {0, 0, -3}, 1.0f},
        SetterCase{"RadioTuned", SoundId::RadioMusic, 0.3f, {-5.4f, 4.3f, -22.5f}, 1.0f},
        SetterCase{"RadioNoiseMuted", SoundId::RadioNoise, 0.0f, {-5.4f, 4.3f, -22.5f}, 1.0f},
        SetterCase{"GlassAtCarWorldPosition", SoundId::GlassHit, 0.7f, {15.25f, 9.5f, -99.0f}, 1.0f},
        SetterCase{"GlassLanding", SoundId::GlassBreak, 1.0f, {0, -10, 0}, 1.0f},
        SetterCase{"RecordPitchReset", SoundId::RecordMusic, 1.0f, {40, -4.5f, -17.4f}, 1.0f},
        SetterCase{"RecordSlowed", SoundId::RecordMusic, 1.0f, {40, -4.5f, -17.4f}, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadedSoundBank, NegativeGainAndPitchAreRefusedLikeOpenAlDoes) {
    setSoundGain(SoundId::GlassHit, 0.7f);
    setSoundGain(SoundId::GlassHit, -1.0f);
    EXPECT_FLOAT_EQ(sourceFloat(SoundId::GlassHit, AL_GAIN), 0.7f);
    EXPECT_FLOAT_EQ(soundBank().sourceGains[static_cast<int>(SoundId::GlassHit)], 0.7f);
    setSoundPitch(SoundId::RecordMusic, -0.5f);
    EXPECT_FLOAT_EQ(sourceFloat(SoundId::RecordMusic, AL_PITCH), 1.0f);
    EXPECT_FLOAT_EQ(soundBank().sourcePitches[static_cast<int>(SoundId::RecordMusic)], 1.0f);
}

// Each nudge returns the pitch before its change; the new pitch is the old
// one plus delta, added in double and stored as float.
TEST_F(LoadedSoundBank, NudgeRecordPitchReturnsThePreviousPitch) {
    const double deltas[] = {-0.003, 0.006, -0.003, -0.006, 0.5, -0.009};
    float expectedPitch = 1.0f;
    for (double delta : deltas) {
        const float returned = nudgeRecordPitch(delta);
        EXPECT_FLOAT_EQ(returned, expectedPitch) << "delta " << delta;
        expectedPitch = static_cast<float>(expectedPitch + delta);
        EXPECT_FLOAT_EQ(sourceFloat(SoundId::RecordMusic, AL_PITCH), expectedPitch) << "delta " << delta;
    }
}

TEST_F(LoadedSoundBank, NudgeRecordPitchReadsThePitchOpenAlHas) {
    // A pitch set behind the bank's back is what the music plays at.
    alSourcef(alSource(SoundId::RecordMusic), AL_PITCH, 0.5f);
    EXPECT_FLOAT_EQ(nudgeRecordPitch(0.25), 0.5f);
    EXPECT_FLOAT_EQ(sourceFloat(SoundId::RecordMusic, AL_PITCH), 0.75f);
}

TEST_F(LoadedSoundBank, StopAllStopsEverySource) {
    // Looping everything keeps the short sounds from ending by themselves,
    // so a source found stopped was stopped by the call.
    for (SoundId id : allSources) {
        alSourcei(alSource(id), AL_LOOPING, AL_TRUE);
        playSound(id);
        ASSERT_EQ(sourceState(id), AL_PLAYING) << soundIdName(id);
    }
    stopAllSounds();
    for (SoundId id : allSources) {
        EXPECT_EQ(sourceState(id), AL_STOPPED) << soundIdName(id);
    }
}

}  // namespace
