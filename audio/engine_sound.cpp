// Engine sound and listener: the four engine sources play one at a time
// (idle, accelerate, drive, brake), and the listener with the car-bound
// sources follows the car once per input step, which is also where a finished
// one-shot engine sound hands over to the next one.
//
// Depends on OpenAL and on the bank set up in sound_bank.cpp.
#include "audio/sound_bank.h"

#include <AL/al.h>

namespace {

constexpr int engineSourceCount = 4;  // SoundIds 0..3

// Starting the brake sound this far in skips its attack, used when the car
// was slow enough that a full screech would sound wrong.
constexpr float brakeAttackSkip = 0.83f;

// Audio positions are world positions scaled down by this.
constexpr double audioScale = 5.0;

constexpr std::array<SoundId, 5> carBoundSources = {
    SoundId::EngineIdle, SoundId::EngineAccelerate, SoundId::EngineDrive, SoundId::EngineBrake, SoundId::Crash,
};

// Without a device nothing plays: a selected one-shot (accelerate, brake)
// counts as finished at once and the loops (idle, drive) as running, so the
// state machine still goes through its cycle as it would with sound.
bool engineSourceStopped(const SoundBank& bank, SoundId state) {
    if (!bank.deviceOpen) return state == SoundId::EngineAccelerate || state == SoundId::EngineBrake;
    ALint sourceState = AL_INITIAL;
    alGetSourcei(bank.sources[static_cast<int>(state)], AL_SOURCE_STATE, &sourceState);
    return sourceState == AL_STOPPED;
}

}  // namespace

void selectEngineSound(SoundId state, bool skipAttack) {
    SoundBank& bank = soundBank();
    if (static_cast<int>(state) < 0 || static_cast<int>(state) >= engineSourceCount) return;
    if (state == bank.engineSoundState) return;
    bank.engineSoundState = state;
    if (!bank.deviceOpen) return;
    for (int id = 0; id < engineSourceCount; ++id) {
        const ALuint source = bank.sources[id];
        if (id == static_cast<int>(state)) {
            // The offset must be set before play: OpenAL applies it on start.
            if (skipAttack) alSourcef(source, AL_SEC_OFFSET, brakeAttackSkip);
            alSourcePlay(source);
        } else {
            alSourceStop(source);
        }
    }
}

void updateListener(double x, double y, double z) {
    SoundBank& bank = soundBank();
    const std::array<float, 3> position = {static_cast<float>(x / audioScale), static_cast<float>(y / audioScale),
                                           static_cast<float>(z / audioScale)};

    for (SoundId id : carBoundSources) {
        bank.sourcePositions[static_cast<int>(id)] = position;
        if (bank.deviceOpen) alSourcefv(bank.sources[static_cast<int>(id)], AL_POSITION, position.data());
    }
    bank.listenerPosition = position;
    if (bank.deviceOpen) alListenerfv(AL_POSITION, position.data());

    if (engineSourceStopped(bank, bank.engineSoundState)) {
        if (bank.engineSoundState == SoundId::EngineAccelerate) {
            playSound(SoundId::EngineDrive);
            bank.engineSoundState = SoundId::EngineDrive;
        } else {
            playSound(SoundId::EngineIdle);
            bank.engineSoundState = SoundId::EngineIdle;
        }
    }
}

SoundId engineSoundState() { return soundBank().engineSoundState; }
