// View-frustum culling: the six planes of projection x modelview and the
// bounding-sphere test the scene pass uses to skip objects out of view.
// Depends on assets/scene_object.h; the plane maths needs no OpenGL.
#pragma once

#include <array>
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
// Marks every object's inView from its position and its mesh's extent.
void markObjectsInView(const FrustumPlanes& planes, std::vector<SceneObject>& objects);
