// Sound file: the bytes of one WAV file, read only when it is a regular file
// of a sensible size, so that a pipe or a device in the sound folder can
// neither stop the game before its entry point nor fill its memory.
#pragma once

#include <cstddef>
#include <vector>

inline constexpr std::size_t maxSoundFileBytes = std::size_t{64} << 20;

// False (and no bytes) when the file is missing, not a regular file, larger
// than maxSoundFileBytes or unreadable.
bool readSoundFile(const char* path, std::vector<char>& bytes);
