// Small collision meshes for tests, described as a few shapes.
//
//     FixtureMesh room;
//     room.floor(-100, 23, -107, 50, 10.0f);        // x0, x1, z0, z1, height
//     room.ramp(-10, 10, -60, -40, 10.0f, 20.0f);   // rises from z1 to z0
//     game.collision(0) = room.build();
#pragma once

#include <vector>

#include "assets/mesh.h"
#include "collision/collision.h"

class FixtureMesh {
public:
    // An up-facing rectangle at height y.
    FixtureMesh& floor(float x0, float x1, float z0, float z1, float y);
    // A down-facing rectangle at height y (the underside of a table top).
    FixtureMesh& underside(float x0, float x1, float z0, float z1, float y);
    // An up-facing slope over the rectangle: height yNear at z1, yFar at z0
    // (so a car driving towards -z climbs from yNear to yFar).
    FixtureMesh& ramp(float x0, float x1, float z0, float z1, float yNear, float yFar);
    // A box standing on the floor: its top (and walls) present; the floor under
    // its footprint must be left out by the caller (see floorAround).
    FixtureMesh& block(float x0, float x1, float z0, float z1, float top);
    // A floor at height y over the outer rectangle, with a rectangular hole.
    FixtureMesh& floorAround(float x0, float x1, float z0, float z1, float y, float hx0, float hx1, float hz0,
                             float hz1);

    Mesh mesh() const;
    CollisionMesh build() const { return buildCollisionMesh(mesh()); }

private:
    void triangle(const float a[3], const float b[3], const float c[3]);
    std::vector<float> positions;
};
