// SceneObject: one drawable object of the room, the car, the paw or a shadow
// caster. Copies share the texture-index array and the mesh arrays.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/mesh.h"

enum class SceneObjectKind { Opaque, Transparent, TransparentGlowing, Pointer };

struct SceneObject {
    bool visible = true;
    std::string name;  // texture file name: the lookup key
    // Into the level texture table; never null, so texture() is safe on any object.
    std::shared_ptr<std::vector<int32_t>> textureIndices = std::make_shared<std::vector<int32_t>>(1, 0);
    int32_t textureCount = 1;
    int32_t currentTexture = 0;
    double scale = 1.0;
    double rotationZ = 0.0;
    double rotationY = 0.0;
    std::array<double, 3> position{};
    bool drawAsQuads = false;
    bool isPointer = false;
    std::string pointerName;
    bool horizontalPointer = false;
    Mesh mesh;

    // Level form: one texture entry (0) to be filled by the model cache.
    SceneObject() = default;
    SceneObject(std::string name, double scale, double rotationY, std::array<double, 3> position, bool drawAsQuads);
    // Mesh form: used for shadow casters, of which only the mesh is read.
    SceneObject(std::string name, Mesh mesh, int32_t textureIndex, std::array<double, 3> position, bool drawAsQuads);

    void addTexture(int32_t index);  // this object gets a new, longer array
    void nextTexture();
    void setPointer(const std::string& pointerName);
    int32_t texture() const { return (*textureIndices)[currentTexture]; }
};
