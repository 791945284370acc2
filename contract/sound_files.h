// The sound files, shared by the game's sound bank, which loads them, and the
// data generator, which writes them. Paths are relative to the working
// directory.
//
// Header-only, standard library only; like all of contract/, below every
// layer of the game and open to the data generator.
#pragma once

#include <array>

namespace names {

inline constexpr const char* engineIdleSound = "sound/car_idle1.wav";
inline constexpr const char* engineAccelerateSound = "sound/car_accelerate2.wav";
inline constexpr const char* engineDriveSound = "sound/car_drive15.wav";
inline constexpr const char* engineBrakeSound = "sound/car_break2.wav";
inline constexpr const char* radioNoiseSound = "sound/radio_nosignal.wav";
inline constexpr const char* radioStationSound = "sound/car_bbc.wav";
inline constexpr const char* buttonSound = "sound/button.wav";
inline constexpr const char* recordTuneSound = "sound/morvel_louder.wav";
inline constexpr const char* crashSound = "sound/car_crash.wav";
inline constexpr const char* glassBreakSound = "sound/breaking_glas_1.wav";
inline constexpr const char* glassHitSound = "sound/hit_glass.wav";
inline constexpr const char* cupBreakSound = "sound/breaking_cup.wav";
inline constexpr const char* phoneRingSound = "sound/call.wav";

// The sound bank's buffer order: each of its sources names its buffer by the
// index here.
inline constexpr std::array<const char*, 13> soundFiles = {
    engineIdleSound,   engineAccelerateSound, engineDriveSound, engineBrakeSound, radioNoiseSound,
    radioStationSound, buttonSound,           recordTuneSound,  crashSound,       glassBreakSound,
    glassHitSound,     cupBreakSound,         phoneRingSound,
};

}  // namespace names
