// Assets: the public face of the asset subsystem. The level file with its scene
// object list and draw groups, the model cache, the level texture table with its
// filter policy, and the one way every TGA texture of the game is loaded.
//
// Depends on: mesh.h and scene_object.h (the records handed out), mipmap_mode.h,
// the platform layer (hasGraphics) and OpenGL and stb_image.
// Every path is relative to the working directory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/mesh.h"
#include "assets/mipmap_mode.h"
#include "assets/scene_object.h"
#include "contract/object_names.h"

// The names of the textures the missions switch to, appended to the level's
// texture table after the per-object names, and the objects they belong to.
inline constexpr int32_t alternativeTextureTableSize = 10;
inline constexpr const std::array<const char*, alternativeTextureTableSize>& alternativeTextureNames =
    names::alternativeTextures;
// Owners of alternatives 0 to 5 (each goes to the last object of that name).
inline constexpr const std::array<const char*, 6>& alternativeTextureOwners = names::alternativeOwners;
// Every object of this name gets the four notebook letter stages.
inline constexpr const char* notebookTextureName = names::notebook;

// Where the renderer switches blending: the first transparent object and the
// first glowing object of the list (opaque, transparent, glowing).
struct GroupBounds {
    int32_t opaqueEnd = 0;
    int32_t transparentEnd = 0;
};

// The level as loaded: one process-wide record. resetLevel empties it (and
// deletes its texture objects when a context is current); loadLevel starts from
// an empty record itself.
struct LevelState {
    std::vector<SceneObject> objects;       // the level's own list, not drawn
    std::vector<std::string> modelNames;    // entry i belongs to object i
    std::vector<std::string> textureNames;  // per object, then the alternatives
    std::vector<uint32_t> textureIds;       // OpenGL names parallel to textureNames
    std::vector<bool> textureLoaded;        // entry i holds its image (false without a context)
    bool textureIdsCreated = false;         // an array exists whose names need deleting
    uint64_t textureBytes = 0;              // what textureIds hold of the texture budget
    int32_t opaqueEnd = 0;
    int32_t transparentEnd = 0;
    int32_t alternativeTextureCount = 0;
    std::vector<std::string> distinctModelNames;  // the model cache
    std::vector<Mesh> meshes;                     // one per distinct name
    bool textureListsShaped = false;              // the first loadTextures call of this level has run
    int32_t alternativesReached = 0;              // attachTexture's count within one loadTextures call
};

LevelState& levelState();
void resetLevel();

// Reads "levels/Level.txt", builds the object list, loads the models and the
// texture table (bilinear, mipmapping off).
void loadLevel();
// The game's own copy; it shares meshes and texture-index arrays with the level.
std::vector<SceneObject> levelObjects();
GroupBounds groupBounds();

// The level texture table. textureIds is replaced by every loadTextures call:
// take it again after each call. loadTextures reads each distinct file once and
// gives every entry naming it its own texture object holding that image.
const std::vector<std::string>& textureNames();
const std::vector<uint32_t>& textureIds();
void loadTextures(bool bilinear, MipmapMode mipmapMode);
// The filter keys' change: the same console lines as a load ("loading
// texture<i>: <path>", and "Error reading texture." for an entry whose file did
// not load), but only the filters of the existing texture objects are set; no
// file is read and textureIds stays as it is. Before the first load it loads.
void applyTextureFilters(bool bilinear, MipmapMode mipmapMode);

// The filter pair loadTextures sets; min 0 means "leave the minification filter".
struct TextureFilters {
    int magFilter = 0;
    int minFilter = 0;
};
TextureFilters textureFilters(bool bilinear, MipmapMode mipmapMode);

// Fills the texture bound to GL_TEXTURE_2D from a TGA file: power-of-two sizes,
// complete mipmap chain, rows bottom first. False when the file cannot be read
// or decoded. Without a current OpenGL context the file is still decoded (so
// the result is the same) but nothing is uploaded.
bool loadTextureFile(const std::string& path);

// The model cache: every distinct name read once; object i gets the Mesh of
// modelNames[i]. Called by loadLevel.
void loadModels(const std::vector<std::string>& modelNames);
// Records in the level's objects which texture indices they may show; called by
// loadTextures for each index during the first call after loadLevel.
void attachTexture(int32_t index);
