// Sound bank: the game's thirteen WAV buffers, fifteen OpenAL sources with
// fixed roles, the listener that follows the car and the engine-sound state
// machine. This is the audio subsystem's only public header.
//
// Depends on OpenAL and ALUT (kept out of this header: callers only see
// SoundId and free functions). Every operation runs on the main thread.
// When no audio device could be opened the bank stays silent: every operation
// below is still safe and keeps the bank's own record up to date, but makes no
// OpenAL call.
#pragma once

#include <array>

// One source per role; the value is the source's index in the bank.
enum class SoundId : int {
    EngineIdle = 0,
    EngineAccelerate = 1,
    EngineDrive = 2,
    EngineBrake = 3,
    RadioNoise = 4,
    RadioNoiseShort = 5,
    LampButton = 6,
    RadioMusic = 7,
    RecordMusic = 8,
    Crash = 9,
    GlassBreak = 10,
    GlassHit = 11,
    CupBreak = 12,
    TvButton = 13,
    PhoneCall = 14,
};

inline constexpr int SoundSourceCount = 15;
inline constexpr int SoundBufferCount = 13;

struct SoundBank {
    // OpenAL names; a buffer stays 0 when its file could not be loaded.
    std::array<unsigned int, SoundBufferCount> buffers{};
    std::array<unsigned int, SoundSourceCount> sources{};

    // Audio units (world units / 5), as last given to OpenAL.
    std::array<std::array<float, 3>, SoundSourceCount> sourcePositions{};
    std::array<std::array<float, 3>, SoundSourceCount> sourceVelocities{};
    std::array<float, 3> listenerPosition{};
    std::array<float, 3> listenerVelocity{};
    std::array<float, 6> listenerOrientation{};  // "at" vector, then "up" vector

    // Gain and pitch as last accepted for each source. With a device OpenAL
    // holds the real values; without one these keep the game's record and
    // radio logic working the same way, only silently.
    std::array<float, SoundSourceCount> sourceGains{};
    std::array<float, SoundSourceCount> sourcePitches{};

    // The engine source currently selected: EngineIdle, EngineAccelerate,
    // EngineDrive or EngineBrake.
    SoundId engineSoundState = SoundId::EngineIdle;

    // ALUT opened a device and made a context current.
    bool deviceOpen = false;
};

// The process-wide bank.
SoundBank& soundBank();

// Opens the default audio device, loads "sound/*.wav" from the working
// directory and configures every source and the listener. Prints
// "error loading sounds" once when anything failed, and goes on. Calling it
// again while a device is open does nothing.
void loadSoundBank();

// Stops the sources, releases them and the buffers, then closes the context
// and the device, and resets the bank so that it can be loaded again. The game
// calls it at shutdown: OpenAL Soft complains at exit about a device left open.
void shutdownSoundBank();

void playSound(SoundId id);
void setSoundGain(SoundId id, float gain);
void setSoundPosition(SoundId id, float x, float y, float z);
void setSoundPitch(SoundId id, float pitch);

// Adds delta to RecordMusic's pitch and returns the pitch it had before.
float nudgeRecordPitch(double delta);

// Engine sound states are the four engine sources' SoundIds (idle,
// accelerate, drive, brake). Selecting the current state does nothing;
// otherwise the chosen source is played (from 0.83 s into its file when
// skipAttack is set) and the other three are stopped. Any other SoundId is
// ignored.
void selectEngineSound(SoundId state, bool skipAttack);

// Puts the listener and the car-bound sources at the car's world position / 5
// and moves on from a one-shot engine sound that has finished: accelerate to
// drive, anything else to idle.
void updateListener(double x, double y, double z);

// Stops all fifteen sources.
void stopAllSounds();

SoundId engineSoundState();
