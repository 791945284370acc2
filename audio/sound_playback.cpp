// Sound playback: the small per-source operations the game's events use
// (play, gain, position, pitch, the record's pitch nudge, stop all).
//
// Depends on OpenAL and on the bank set up in sound_bank.cpp. Without a device
// only the bank's record is updated. Later OpenAL errors are not queried: the
// game has nothing to do about them.
#include "audio/sound_bank.h"

#include <AL/al.h>

namespace {

int indexOf(SoundId id) { return static_cast<int>(id); }

ALuint sourceOf(const SoundBank& bank, SoundId id) { return bank.sources[indexOf(id)]; }

}  // namespace

void playSound(SoundId id) {
    const SoundBank& bank = soundBank();
    if (bank.deviceOpen) alSourcePlay(sourceOf(bank, id));
}

void setSoundGain(SoundId id, float gain) {
    SoundBank& bank = soundBank();
    // OpenAL refuses a negative gain and keeps the old one; so does the record.
    if (!(gain >= 0.0f)) return;
    bank.sourceGains[indexOf(id)] = gain;
    if (bank.deviceOpen) alSourcef(sourceOf(bank, id), AL_GAIN, gain);
}

void setSoundPosition(SoundId id, float x, float y, float z) {
    SoundBank& bank = soundBank();
    bank.sourcePositions[indexOf(id)] = {x, y, z};
    if (bank.deviceOpen) alSourcefv(sourceOf(bank, id), AL_POSITION, bank.sourcePositions[indexOf(id)].data());
}

void setSoundPitch(SoundId id, float pitch) {
    SoundBank& bank = soundBank();
    // A negative pitch is refused by OpenAL; the record follows it.
    if (!(pitch >= 0.0f)) return;
    bank.sourcePitches[indexOf(id)] = pitch;
    if (bank.deviceOpen) alSourcef(sourceOf(bank, id), AL_PITCH, pitch);
}

float nudgeRecordPitch(double delta) {
    SoundBank& bank = soundBank();
    float previous = bank.sourcePitches[indexOf(SoundId::RecordMusic)];
    // OpenAL holds the pitch the music really plays at; ask it when it is there.
    if (bank.deviceOpen) alGetSourcef(sourceOf(bank, SoundId::RecordMusic), AL_PITCH, &previous);
    setSoundPitch(SoundId::RecordMusic, static_cast<float>(previous + delta));
    return previous;
}

void stopAllSounds() {
    const SoundBank& bank = soundBank();
    if (!bank.deviceOpen) return;
    for (ALuint source : bank.sources) alSourceStop(source);
}
