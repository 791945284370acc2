// Mesh: a model read from an OBJ file, as flat arrays that go unchanged into
// OpenGL vertex arrays and buffer objects.
//
// A Mesh is copied by value; copies share the arrays (the model cache, the car
// and paw model sets, the shadow caster and the collision set all hand out
// copies of the meshes they own).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct Mesh {
    std::string materialName;
    int32_t positionCount = 0;  // floats in positions (3 per vertex slot)
    std::shared_ptr<float[]> positions;
    int32_t normalCount = 0;  // floats in normals
    std::shared_ptr<float[]> normals;
    int32_t indexCount = 0;              // entries in indices
    std::shared_ptr<int16_t[]> indices;  // drawn as unsigned 16-bit
    bool hasTexCoords = false;
    int32_t texCoordCount = 0;           // floats in texCoords (2 per vertex slot)
    std::shared_ptr<float[]> texCoords;  // null without texture coordinates
    float boundsMin[3] = {0, 0, 0};      // over the non-zero coordinates
    float boundsMax[3] = {0, 0, 0};
    float extent = 0;  // largest absolute coordinate

    // Fills this mesh from an OBJ file; reports problems on the console only.
    void load(const std::string& fileName);
};

// One parsed face token; 0-based indices, -1 for absent or unreadable.
struct FaceElement {
    int16_t vertexIndex = -1;
    int16_t texCoordIndex = -1;
    int16_t normalIndex = -1;
};

Mesh loadMesh(const std::string& fileName);
