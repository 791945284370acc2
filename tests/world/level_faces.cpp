// Reads the generated level into placed faces. Depends on level_faces.h.
#include "tests/world/level_faces.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "assets/mesh.h"

namespace levelfaces {

// Parses the level text, loads a mesh for each object that is not a pointer, moves its corners
// into the room with place and builds triangles through makeFace. Each face keeps its object's
// index in the level file, which Level uses to look up names and opacity.
V3 place(const SceneObject& o, V3 p) {
    const double s = o.scale;
    p = {p.x * s, p.y * s, p.z * s};
    const double rz = o.rotationZ * M_PI / 180, ry = o.rotationY * M_PI / 180;
    p = {p.x * std::cos(rz) - p.y * std::sin(rz), p.x * std::sin(rz) + p.y * std::cos(rz), p.z};
    p = {p.x * std::cos(ry) + p.z * std::sin(ry), p.y, -p.x * std::sin(ry) + p.z * std::cos(ry)};
    return {p.x + o.position[0], p.y + o.position[1], p.z + o.position[2]};
}

bool makeFace(int object, V3 a, V3 b, V3 c, Face& f) {
    f.object = object;
    f.corners = {a, b, c};
    const V3 n = cross(b - a, c - a);
    const double length = std::sqrt(dot(n, n));
    // Written as a negated test so that a NaN length is refused too. By now the object and corners
    // of f are already overwritten.
    if (!(length > 1e-9)) return false;
    f.normal = {n.x / length, n.y / length, n.z / length};
    // A point p lies on the face's plane when dot(normal, p) equals offset.
    f.offset = dot(f.normal, a);
    return true;
}

Level readLevel(const std::string& root, bool opaqueOnly) {
    std::ifstream in(root + "/levels/Level.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Level level{assets::parseLevelText(text), {}};
    const int count = opaqueOnly ? level.file.opaqueEnd : static_cast<int>(level.file.objects.size());
    for (int i = 0; i < count; ++i) {
        const SceneObject& o = level.file.objects[i];
        if (o.isPointer) continue;
        const Mesh mesh = loadMesh(root + "/models/" + level.file.modelNames[i]);
        const int corners = o.drawAsQuads ? 4 : 3;
        // A leftover group too short for a full face is skipped: 10 indices in fours give two
        // quads.
        for (int t = 0; t + corners - 1 < mesh.indexCount; t += corners) {
            V3 p[4];
            for (int k = 0; k < corners; ++k) {
                const float* q = &mesh.positions[3 * mesh.indices[t + k]];
                p[k] = place(o, {q[0], q[1], q[2]});
            }
            Face f;
            if (makeFace(i, p[0], p[1], p[2], f)) level.faces.push_back(f);
            // The quad's second half shares the diagonal p[0] to p[2] and keeps the winding;
            // either half may be dropped alone.
            if (corners == 4 && makeFace(i, p[0], p[2], p[3], f)) level.faces.push_back(f);
        }
    }
    return level;
}

}  // namespace levelfaces
