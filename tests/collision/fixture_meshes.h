// Fixture meshes for the collision tests: small triangle meshes built in
// memory (no files), and collision sets holding them in one region.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/mesh.h"
#include "collision/collision.h"

namespace fixture {

// Three vertices x, y, z in the order they are wound.
using Triangle = std::array<float, 9>;

inline Mesh meshFrom(const std::vector<float>& positions, const std::vector<int16_t>& indices) {
    Mesh mesh;
    mesh.positionCount = int32_t(positions.size());
    mesh.positions = std::shared_ptr<float[]>(new float[positions.size() + 1]);
    for (size_t i = 0; i < positions.size(); ++i) {
        mesh.positions[i] = positions[i];
    }
    mesh.indexCount = int32_t(indices.size());
    mesh.indices = std::shared_ptr<int16_t[]>(new int16_t[indices.size() + 1]);
    for (size_t i = 0; i < indices.size(); ++i) {
        mesh.indices[i] = indices[i];
    }
    return mesh;
}

// Each triangle gets its own three vertices.
inline Mesh meshOf(const std::vector<Triangle>& triangles) {
    std::vector<float> positions;
    std::vector<int16_t> indices;
    for (const Triangle& t : triangles) {
        for (int k = 0; k < 3; ++k) {
            indices.push_back(int16_t(positions.size() / 3));
            positions.insert(positions.end(), {t[3 * k], t[3 * k + 1], t[3 * k + 2]});
        }
    }
    return meshFrom(positions, indices);
}

// A flat rectangle x0..x1, z0..z1 at height y as two triangles, split along the
// diagonal from (x0, z1) to (x1, z0). facingUp false winds it downwards (the
// underside of a table top).
inline std::vector<Triangle> rectangle(float x0, float z0, float x1, float z1, float y, bool facingUp = true) {
    if (facingUp) {
        return {Triangle{x0, y, z0, x0, y, z1, x1, y, z0}, Triangle{x1, y, z0, x0, y, z1, x1, y, z1}};
    }
    return {Triangle{x0, y, z0, x1, y, z0, x0, y, z1}, Triangle{x1, y, z0, x1, y, z1, x0, y, z1}};
}

inline std::vector<Triangle> operator+(std::vector<Triangle> a, const std::vector<Triangle>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A collision set whose mesh `region` holds the triangles; the others are empty.
inline CollisionSet setWith(int region, const std::vector<Triangle>& triangles) {
    CollisionSet set;
    set.meshes[region] = buildCollisionMesh(meshOf(triangles));
    return set;
}

}  // namespace fixture
