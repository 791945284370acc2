// Writes a mono 16-bit PCM WAV file: the one format every sound of the game
// uses, because OpenAL only places mono sources in space.
// Depends on synth.h (Sound).
#pragma once

#include <filesystem>

#include "tools/datagen/sounds/synth.h"

namespace sounds {

// Samples are clamped to -1..1 and rounded to the nearest 16-bit step.
// Returns false (and writes nothing useful) when the file cannot be written.
bool writeWav(const std::filesystem::path& file, const Sound& sound);

}  // namespace sounds
