// Test fixture and OpenAL queries for tests that run the real sound bank on
// OpenAL Soft's null output driver (mixes in real time, outputs nothing).
//
// Depends on the audio library, OpenAL, GoogleTest and the sound fixtures.
#pragma once

#include "audio/sound_bank.h"
#include "tests/audio/sound_fixtures.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

inline ALuint alSource(SoundId id) { return soundBank().sources[static_cast<int>(id)]; }

inline ALint sourceState(SoundId id) {
    ALint state = 0;
    alGetSourcei(alSource(id), AL_SOURCE_STATE, &state);
    return state;
}

inline ALint sourceInt(SoundId id, ALenum param) {
    ALint value = -1;
    alGetSourcei(alSource(id), param, &value);
    return value;
}

inline float sourceFloat(SoundId id, ALenum param) {
    float value = -1.0f;
    alGetSourcef(alSource(id), param, &value);
    return value;
}

inline std::array<float, 3> sourceVector(SoundId id, ALenum param) {
    std::array<float, 3> value = {-1.0f, -1.0f, -1.0f};
    alGetSourcefv(alSource(id), param, value.data());
    return value;
}

// Waits until the source stops playing by itself, at most timeout seconds.
inline bool waitUntilStopped(SoundId id, double timeout = 5.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (sourceState(id) == AL_PLAYING) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

inline bool isEngineSource(SoundId id) { return static_cast<int>(id) < 4; }

inline std::string soundIdName(SoundId id) {
    static const char* const names[SoundSourceCount] = {
        "EngineIdle",      "EngineAccelerate", "EngineDrive", "EngineBrake", "RadioNoise",
        "RadioNoiseShort", "LampButton",       "RadioMusic",  "RecordMusic", "Crash",
        "GlassBreak",      "GlassHit",         "CupBreak",    "TvButton",    "PhoneCall",
    };
    return names[static_cast<int>(id)];
}

// Loads the bank from a fresh folder of fixture sounds; releases it after.
class LoadedSoundBank : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        ASSERT_TRUE(writeSoundFolder(folder.path()));
        workingDirectory.emplace(folder.path());
        ::testing::internal::CaptureStdout();
        loadSoundBank();
        loadOutput = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(soundBank().deviceOpen) << "the null output driver could not be opened";
    }

    void TearDown() override {
        shutdownSoundBank();
        workingDirectory.reset();
    }

    TempFolder folder{"roomdrive-audio"};
    std::optional<WorkingDirectory> workingDirectory;
    std::string loadOutput;
};
