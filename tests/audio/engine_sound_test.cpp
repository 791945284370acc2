// Tests of the engine sound state machine and the listener update: which
// engine source plays, from where in its file, and how a finished one-shot
// hands over on the next listener update. Runs on OpenAL Soft's null driver,
// which mixes in real time, so the short fixture sounds really end.
#include "tests/audio/loaded_bank.h"

namespace {

const SoundId engineSources[] = {SoundId::EngineIdle, SoundId::EngineAccelerate, SoundId::EngineDrive,
                                 SoundId::EngineBrake};

const SoundId otherSources[] = {
    SoundId::RadioNoise, SoundId::RadioNoiseShort, SoundId::LampButton, SoundId::RadioMusic, SoundId::RecordMusic,
    SoundId::GlassBreak, SoundId::GlassHit,        SoundId::CupBreak,   SoundId::TvButton,   SoundId::PhoneCall,
};

// Plays the engine sources other than the chosen one as loops, so that any of
// them found stopped afterwards was stopped by the state machine. The chosen
// one is left stopped, as the state machine always leaves it: only the
// current state's source ever plays.
void playOtherEngineSourcesLooping(SoundId chosen) {
    for (SoundId id : engineSources) {
        alSourcei(alSource(id), AL_LOOPING, AL_TRUE);
        alSourcePlay(alSource(id));
        if (id == chosen) alSourceStop(alSource(id));
    }
}

struct SelectCase {
    const char* name;
    SoundId fromState;
    SoundId state;
    bool skipAttack;
    float minOffset, maxOffset;  // seconds into the chosen file right after the call
};

void PrintTo(const SelectCase& c, std::ostream* out) { *out << c.name; }

class SelectEngineSound : public LoadedSoundBank, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectEngineSound, PlaysTheChosenSourceAndStopsTheOthers) {
    const SelectCase& c = GetParam();
    selectEngineSound(c.fromState, false);
    ASSERT_EQ(engineSoundState(), c.fromState);
    const SoundId chosen = c.state;
    playOtherEngineSourcesLooping(chosen);

    selectEngineSound(c.state, c.skipAttack);

    EXPECT_EQ(engineSoundState(), c.state);
    EXPECT_EQ(soundBank().engineSoundState, c.state);
    EXPECT_EQ(sourceState(chosen), AL_PLAYING);
    const float offset = sourceFloat(chosen, AL_SEC_OFFSET);
    EXPECT_GE(offset, c.minOffset);
    EXPECT_LT(offset, c.maxOffset);
    for (SoundId id : engineSources) {
        if (id != chosen) {
            EXPECT_EQ(sourceState(id), AL_STOPPED) << soundIdName(id);
        }
    }
    for (SoundId id : otherSources) {
        EXPECT_EQ(sourceState(id), AL_INITIAL) << soundIdName(id);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, SelectEngineSound,
    ::testing::Values(
        SelectCase{"IdleToAccelerate", SoundId::EngineIdle, SoundId::EngineAccelerate, false, 0.0f, 0.1f},
        SelectCase{"AccelerateToSlowBrake", SoundId::EngineAccelerate, SoundId::EngineBrake, true, 0.83f, 0.93f},
        SelectCase{"AccelerateToFastBrake", SoundId::EngineAccelerate, SoundId::EngineBrake, false, 0.0f, 0.1f},
        SelectCase{"DriveToSlowBrake", SoundId::EngineDrive, SoundId::EngineBrake, true, 0.83f, 0.93f},
        SelectCase{"BrakeToAccelerate", SoundId::EngineBrake, SoundId::EngineAccelerate, false, 0.0f, 0.1f},
        SelectCase{"DriveToIdle", SoundId::EngineDrive, SoundId::EngineIdle, false, 0.0f, 0.1f},
        SelectCase{"SkipAttackAppliesToAnyChosenSource", SoundId::EngineDrive, SoundId::EngineIdle, true, 0.83f,
                   0.93f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadedSoundBank, SelectingTheCurrentStateDoesNothing) {
    // Idle at start: its source is not touched (it would be playing if it were).
    selectEngineSound(SoundId::EngineIdle, false);
    EXPECT_EQ(engineSoundState(), SoundId::EngineIdle);
    for (SoundId id : engineSources) {
        EXPECT_EQ(sourceState(id), AL_INITIAL) << soundIdName(id);
    }

    // Holding the key while accelerating does not restart the sound.
    selectEngineSound(SoundId::EngineAccelerate, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    const float before = sourceFloat(SoundId::EngineAccelerate, AL_SEC_OFFSET);
    ASSERT_GT(before, 0.05f);
    selectEngineSound(SoundId::EngineAccelerate, false);
    EXPECT_GE(sourceFloat(SoundId::EngineAccelerate, AL_SEC_OFFSET), before);
    EXPECT_EQ(engineSoundState(), SoundId::EngineAccelerate);
}

TEST_F(LoadedSoundBank, StatesOutsideTheEngineSourcesAreIgnored) {
    selectEngineSound(SoundId::EngineAccelerate, false);
    for (SoundId state : {static_cast<SoundId>(-1), SoundId::RadioNoise, SoundId::Crash}) {
        selectEngineSound(state, true);
        EXPECT_EQ(engineSoundState(), SoundId::EngineAccelerate);
        EXPECT_EQ(sourceState(SoundId::EngineAccelerate), AL_PLAYING);
    }
}

struct ListenerCase {
    const char* name;
    double x, y, z;
};

void PrintTo(const ListenerCase& c, std::ostream* out) { *out << c.name; }

class UpdateListener : public LoadedSoundBank, public ::testing::WithParamInterface<ListenerCase> {};

TEST_P(UpdateListener, PutsListenerAndCarBoundSourcesAtCarPositionOverFive) {
    const ListenerCase& c = GetParam();
    const std::array<float, 3> expected = {static_cast<float>(c.x / 5), static_cast<float>(c.y / 5),
                                           static_cast<float>(c.z / 5)};
    std::array<std::array<float, 3>, SoundSourceCount> before{};
    for (SoundId id : otherSources) before[static_cast<int>(id)] = sourceVector(id, AL_POSITION);

    updateListener(c.x, c.y, c.z);

    std::array<float, 3> listener{};
    alGetListenerfv(AL_POSITION, listener.data());
    EXPECT_EQ(listener, expected);
    EXPECT_EQ(soundBank().listenerPosition, expected);
    for (SoundId id :
         {SoundId::EngineIdle, SoundId::EngineAccelerate, SoundId::EngineDrive, SoundId::EngineBrake, SoundId::Crash}) {
        EXPECT_EQ(sourceVector(id, AL_POSITION), expected) << soundIdName(id);
        EXPECT_EQ(soundBank().sourcePositions[static_cast<int>(id)], expected) << soundIdName(id);
    }
    for (SoundId id : otherSources) {
        EXPECT_EQ(sourceVector(id, AL_POSITION), before[static_cast<int>(id)]) << soundIdName(id);
    }
}

INSTANTIATE_TEST_SUITE_P(CarPositions, UpdateListener,
                         ::testing::Values(ListenerCase{"Start", 0.0, 0.0, -15.0},
                                           ListenerCase{"BackFromTheTvWorld", 130.5, 30.2, -202.0},
                                           ListenerCase{"Negative", -37.25, -12.5, 80.75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadedSoundBank, IdleThatNeverPlayedIsNotStartedByTheListenerUpdate) {
    // Only a stopped source hands over; the idle loop is started by the game
    // loop, not by the first input step.
    updateListener(0.0, 0.0, -15.0);
    EXPECT_EQ(sourceState(SoundId::EngineIdle), AL_INITIAL);
    EXPECT_EQ(engineSoundState(), SoundId::EngineIdle);
}

TEST_F(LoadedSoundBank, AccelerationHandsOverToTheDriveLoopWhenFinished) {
    selectEngineSound(SoundId::EngineAccelerate, false);
    updateListener(0.0, 0.0, -15.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineAccelerate) << "the acceleration sound is still playing";
    EXPECT_NE(sourceState(SoundId::EngineDrive), AL_PLAYING);

    ASSERT_TRUE(waitUntilStopped(SoundId::EngineAccelerate));
    updateListener(0.0, 0.0, -16.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineDrive);
    EXPECT_EQ(sourceState(SoundId::EngineDrive), AL_PLAYING);

    // The drive loop keeps going on later updates.
    updateListener(0.0, 0.0, -17.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineDrive);
    EXPECT_EQ(sourceState(SoundId::EngineDrive), AL_PLAYING);
}

TEST_F(LoadedSoundBank, BrakeHandsOverToIdleWhenFinished) {
    selectEngineSound(SoundId::EngineAccelerate, false);
    selectEngineSound(SoundId::EngineBrake, true);
    updateListener(0.0, 0.0, -15.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineBrake) << "the brake sound is still playing";

    ASSERT_TRUE(waitUntilStopped(SoundId::EngineBrake));
    updateListener(0.0, 0.0, -15.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineIdle);
    EXPECT_EQ(sourceState(SoundId::EngineIdle), AL_PLAYING);
}

TEST_F(LoadedSoundBank, StoppedLoopsFallBackToIdle) {
    selectEngineSound(SoundId::EngineDrive, false);
    stopAllSounds();
    updateListener(0.0, 0.0, -15.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineIdle);
    EXPECT_EQ(sourceState(SoundId::EngineIdle), AL_PLAYING);

    stopAllSounds();
    updateListener(0.0, 0.0, -15.0);
    EXPECT_EQ(engineSoundState(), SoundId::EngineIdle);
    EXPECT_EQ(sourceState(SoundId::EngineIdle), AL_PLAYING);
}

}  // namespace
