// The generated level as the player sees it: every drawn triangle of the level
// objects placed in room coordinates the way the renderer places them, for
// the world's geometry checks. Depends on the game's level and OBJ readers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assets/level_file.h"

namespace levelfaces {

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// One drawn triangle, in room coordinates, wound as drawn (its front side
// towards `normal`).
struct Face {
    int object = 0;
    std::array<V3, 3> corners;
    V3 normal;  // unit
    double offset = 0;
};

struct Level {
    assets::LevelFile file;
    std::vector<Face> faces;
    const std::string& name(int object) const { return file.textureNames[object]; }
    bool opaque(int object) const { return object < file.opaqueEnd; }
};

// The renderer's placement of a model point: translate, turn about y, then about z, then scale.
V3 place(const SceneObject& o, V3 p);

// A face from three corners, or false for a degenerate one.
bool makeFace(int object, V3 a, V3 b, V3 c, Face& face);

// Every face of the level's objects (pointers left out: they hang in the air
// over the targets, spinning, and are shown only on a hint).
Level readLevel(const std::string& root, bool opaqueOnly);

}  // namespace levelfaces
