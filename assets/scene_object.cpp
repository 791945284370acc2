// Scene object: construction in the level form and the mesh form, and the
// texture and pointer operations the missions and the head-up display use.
// Depends on: mesh.h only.
#include "assets/scene_object.h"

#include <utility>

SceneObject::SceneObject(std::string name, double scale, double rotationY, std::array<double, 3> position,
                         bool drawAsQuads)
    : name(std::move(name)),
      textureIndices(std::make_shared<std::vector<int32_t>>(1, 0)),
      scale(scale),
      rotationY(rotationY),
      position(position),
      drawAsQuads(drawAsQuads) {}

SceneObject::SceneObject(std::string name, Mesh mesh, int32_t textureIndex, std::array<double, 3> position,
                         bool drawAsQuads)
    : name(std::move(name)),
      textureIndices(std::make_shared<std::vector<int32_t>>(1, textureIndex)),
      position(position),
      drawAsQuads(drawAsQuads),
      mesh(std::move(mesh)) {}

void SceneObject::addTexture(int32_t index) {
    // A new array: copies taken earlier (the game's list) keep the old one.
    auto longer = std::make_shared<std::vector<int32_t>>(*textureIndices);
    longer->push_back(index);
    textureIndices = std::move(longer);
    ++textureCount;
}

void SceneObject::nextTexture() { currentTexture = currentTexture + 1 < textureCount ? currentTexture + 1 : 0; }

void SceneObject::setPointer(const std::string& newPointerName) {
    isPointer = true;
    pointerName = newPointerName;
    horizontalPointer = name.compare(0, 24, "obj_textures/pointer_hor") == 0 && name.size() >= 24;
}
