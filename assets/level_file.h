// Level file internals, open to the tests and the fuzz target: the grammar of
// "levels/Level.txt" read from text in memory into the three draw groups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/scene_object.h"

namespace assets {

inline constexpr std::size_t maxLevelFileBytes = std::size_t{64} << 20;
// Every entry costs a scene object, a texture object and its upload: a level
// file may not name more than this many (the game's own room has about a hundred).
inline constexpr std::size_t maxLevelEntries = 4096;

// The kind a header line names, if it is a header line at all.
struct LevelHeader {
    SceneObjectKind kind;
    std::string pointerName;  // for Pointer headers
};
std::optional<LevelHeader> readLevelHeader(std::string_view line);

// The file's entries, grouped opaque, transparent (with pointers), glowing.
struct LevelFile {
    std::vector<SceneObject> objects;
    std::vector<std::string> modelNames;
    std::vector<std::string> textureNames;
    int32_t opaqueEnd = 0;
    int32_t transparentEnd = 0;
};
LevelFile parseLevelText(std::string_view text);

}  // namespace assets
