// Sound bank set-up: the table of WAV files and source roles, the one-time
// load through ALUT and OpenAL, and the release at shutdown.
//
// Depends on OpenAL (sources, listener), ALUT (device, WAV decoding),
// sound_file (the files' bytes) and the files' names shared with the data
// generator (contract/sound_files.h).
#include "audio/sound_bank.h"

#include <AL/al.h>
#include <AL/alut.h>

#include <iostream>
#include <type_traits>
#include <vector>

#include "audio/sound_file.h"

#include "contract/sound_files.h"

static_assert(std::is_same_v<ALuint, unsigned int>, "the bank stores OpenAL names as unsigned int");

namespace {

// Buffer order: each source below names its buffer by this index.
constexpr std::array<const char*, SoundBufferCount> soundFiles = names::soundFiles;

struct SourceSetup {
    int buffer;
    float gain;
    bool looping;
    std::array<float, 3> position;  // audio units
};

// Indexed by SoundId. Pitch 1 and velocity 0 for all.
constexpr std::array<SourceSetup, SoundSourceCount> sourceSetups = {{
    {0, 0.05f, true, {0.0f, 0.0f, 0.0f}},           // EngineIdle
    {1, 0.1f, false, {0.0f, 0.0f, 0.0f}},           // EngineAccelerate
    {2, 0.085f, true, {0.0f, 0.0f, 0.0f}},          // EngineDrive
    {3, 0.05f, false, {0.0f, 0.0f, 0.0f}},          // EngineBrake
    {4, 0.05f, true, {-5.4f, 4.3f, -22.5f}},        // RadioNoise
    {4, 0.01f, false, {5.04f, -2.0f, -45.5f}},      // RadioNoiseShort
    {6, 1.0f, false, {-8.8f, 0.0f, -9.7f}},         // LampButton
    {5, 0.0f, true, {-5.4f, 4.3f, -22.5f}},         // RadioMusic: silent until the radio is tuned
    {7, 1.0f, true, {40.0f, -4.5f, -17.4f}},        // RecordMusic
    {8, 0.5f, false, {0.0f, 0.0f, 0.0f}},           // Crash
    {9, 1.0f, false, {0.0f, 0.0f, 0.0f}},           // GlassBreak
    {10, 1.0f, false, {0.0f, 0.0f, 0.0f}},          // GlassHit
    {11, 1.0f, false, {16.9f, -1.96f, -35.88f}},    // CupBreak
    {6, 1.0f, false, {26.768f, 8.176f, -43.354f}},  // TvButton
    {12, 1.0f, false, {-7.4f, 0.0f, -16.0f}},       // PhoneCall
}};

constexpr int recordMusic = static_cast<int>(SoundId::RecordMusic);

// The record's first play starts 10 s into the file, past its quiet lead-in.
constexpr float recordStartOffset = 10.0f;

void reportLoadError() { std::cout << "error loading sounds" << std::endl; }

// Step 1 of the set-up: the bank's own values, before any OpenAL call.
void fillBankValues(SoundBank& bank) {
    bank.engineSoundState = SoundId::EngineIdle;
    for (int id = 0; id < SoundSourceCount; ++id) {
        bank.sourcePositions[id] = sourceSetups[id].position;
        bank.sourceVelocities[id] = {0.0f, 0.0f, 0.0f};
        bank.sourceGains[id] = sourceSetups[id].gain;
        bank.sourcePitches[id] = 1.0f;
    }
    bank.listenerPosition = {0.0f, 0.0f, 0.0f};
    bank.listenerVelocity = {0.0f, 0.0f, 0.0f};
    bank.listenerOrientation = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
}

void configureSource(const SoundBank& bank, int id) {
    const SourceSetup& setup = sourceSetups[id];
    const ALuint source = bank.sources[id];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bank.buffers[setup.buffer]));
    alSourcef(source, AL_PITCH, bank.sourcePitches[id]);
    alSourcef(source, AL_GAIN, bank.sourceGains[id]);
    alSourcefv(source, AL_POSITION, bank.sourcePositions[id].data());
    alSourcefv(source, AL_VELOCITY, bank.sourceVelocities[id].data());
    alSourcei(source, AL_LOOPING, setup.looping ? AL_TRUE : AL_FALSE);
    // The offset only takes effect on the next play, so it must follow the
    // buffer; OpenAL keeps it pending until then.
    if (id == recordMusic) alSourcef(source, AL_SEC_OFFSET, recordStartOffset);
}

void configureListener(const SoundBank& bank) {
    alListenerfv(AL_POSITION, bank.listenerPosition.data());
    alListenerfv(AL_VELOCITY, bank.listenerVelocity.data());
    alListenerfv(AL_ORIENTATION, bank.listenerOrientation.data());
}

}  // namespace

SoundBank& soundBank() {
    static SoundBank bank;
    return bank;
}

void loadSoundBank() {
    SoundBank& bank = soundBank();
    // A second alutInit would fail and a second set of sources would orphan
    // the first; the bank is set up once per device.
    if (bank.deviceOpen) return;
    bank = SoundBank{};

    fillBankValues(bank);

    if (!alutInit(nullptr, nullptr)) {
        // No device: the game goes on silently and the bank makes no more
        // OpenAL calls (there is no context to make them on).
        alutGetError();
        reportLoadError();
        return;
    }
    bank.deviceOpen = true;
    alGetError();
    alutGetError();

    // ALUT creates each buffer itself and reports a failed file through its
    // own error state (the OpenAL error state stays clear), so both are read.
    // The bytes are read here and handed over, rather than naming the file:
    // ALUT would open a named pipe with a blocking open() and wait for ever.
    bool fileFailed = false;
    std::vector<char> bytes;
    for (int i = 0; i < SoundBufferCount; ++i) {
        bank.buffers[i] = AL_NONE;
        if (readSoundFile(soundFiles[i], bytes))
            bank.buffers[i] = alutCreateBufferFromFileImage(bytes.data(), static_cast<ALsizei>(bytes.size()));
        if (bank.buffers[i] == AL_NONE) fileFailed = true;
    }

    alGenSources(SoundSourceCount, bank.sources.data());

    const bool alutFailed = alutGetError() != ALUT_ERROR_NO_ERROR;
    const bool alFailed = alGetError() != AL_NO_ERROR;
    if (fileFailed || alutFailed || alFailed) reportLoadError();

    // The listener is set between the engine/radio/lamp group and the rest;
    // the order has no audible effect but is kept as the bank always did it.
    for (int id = 0; id <= static_cast<int>(SoundId::LampButton); ++id) configureSource(bank, id);
    configureListener(bank);
    for (int id = static_cast<int>(SoundId::RadioMusic); id < SoundSourceCount; ++id) configureSource(bank, id);
}

void shutdownSoundBank() {
    SoundBank& bank = soundBank();
    if (bank.deviceOpen) {
        alSourceStopv(SoundSourceCount, bank.sources.data());
        alDeleteSources(SoundSourceCount, bank.sources.data());
        for (ALuint buffer : bank.buffers) {
            if (buffer != AL_NONE) alDeleteBuffers(1, &buffer);
        }
        alGetError();
        alutExit();
        alutGetError();
    }
    bank = SoundBank{};
}
