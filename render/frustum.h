// View-frustum culling: the six planes of projection x modelview and the
// bounding-sphere test the scene pass uses to skip objects out of view.
// Depends on assets/scene_object.h; the plane maths needs no OpenGL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/scene_object.h"

struct Plane {
    float a = 0, b = 0, c = 0, d = 0;
};

// Order: right, left, top, bottom, far, near.
using FrustumPlanes = std::array<Plane, 6>;

// Column-major 4 x 4 product p x m, as OpenGL stores its matrices.
std::array<float, 16> multiplyColumnMajor(const std::array<float, 16>& p, const std::array<float, 16>& m);
// The normalised planes of a combined (clip-from-world) column-major matrix.
FrustumPlanes frustumPlanes(const std::array<float, 16>& combined);
// False when the sphere lies wholly outside one plane; a sphere whose centre is
// exactly r outside counts as outside.
bool sphereInFrustum(const FrustumPlanes& planes, float x, float y, float z, float radius);
// The renderer's own record of the last cull: one entry per object of the
// list it was taken from, by index, non-zero where the object is in view.
using ObjectsInView = std::vector<uint8_t>;

// Fills `inView` for every object from its position and its mesh's extent.
void markObjectsInView(const FrustumPlanes& planes, const std::vector<SceneObject>& objects, ObjectsInView& inView);
// Whether object `index` is drawn: every object while culling is off, else
// what the last cull found (an object it never saw counts as in view).
bool objectInView(const ObjectsInView& inView, bool culling, size_t index);
// The cull of the game's objects the scene pass last took.
ObjectsInView& sceneObjectsInView();
