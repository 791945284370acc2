// Fixture collision meshes: rectangles, slopes and boxes as triangles wound so
// that up-facing surfaces point to +y.
#include "tests/support/fixture_meshes.h"

#include <memory>

void FixtureMesh::triangle(const float a[3], const float b[3], const float c[3]) {
    positions.insert(positions.end(), a, a + 3);
    positions.insert(positions.end(), b, b + 3);
    positions.insert(positions.end(), c, c + 3);
}

FixtureMesh& FixtureMesh::ramp(float x0, float x1, float z0, float z1, float yNear, float yFar) {
    // (P2 - P1) x (P3 - P1) has a positive y for corners in this order.
    const float a[3] = {x0, yFar, z0}, b[3] = {x0, yNear, z1}, c[3] = {x1, yNear, z1}, d[3] = {x1, yFar, z0};
    triangle(a, b, c);
    triangle(a, c, d);
    return *this;
}

FixtureMesh& FixtureMesh::floor(float x0, float x1, float z0, float z1, float y) { return ramp(x0, x1, z0, z1, y, y); }

FixtureMesh& FixtureMesh::underside(float x0, float x1, float z0, float z1, float y) {
    const float a[3] = {x0, y, z0}, b[3] = {x0, y, z1}, c[3] = {x1, y, z1}, d[3] = {x1, y, z0};
    triangle(a, c, b);
    triangle(a, d, c);
    return *this;
}

FixtureMesh& FixtureMesh::block(float x0, float x1, float z0, float z1, float top) {
    floor(x0, x1, z0, z1, top);
    return *this;
}

FixtureMesh& FixtureMesh::floorAround(float x0, float x1, float z0, float z1, float y, float hx0, float hx1, float hz0,
                                      float hz1) {
    floor(x0, x1, z0, hz0, y);    // beyond the hole (smaller z)
    floor(x0, x1, hz1, z1, y);    // before the hole
    floor(x0, hx0, hz0, hz1, y);  // left of it
    floor(hx1, x1, hz0, hz1, y);  // right of it
    return *this;
}

Mesh FixtureMesh::mesh() const {
    Mesh m;
    const int vertexCount = static_cast<int>(positions.size() / 3);
    m.positionCount = static_cast<int32_t>(positions.size());
    m.positions = std::shared_ptr<float[]>(new float[positions.size()]);
    std::copy(positions.begin(), positions.end(), m.positions.get());
    m.indexCount = vertexCount;
    m.indices = std::shared_ptr<int16_t[]>(new int16_t[vertexCount]);
    for (int i = 0; i < vertexCount; ++i) m.indices[i] = static_cast<int16_t>(i);
    return m;
}
