// Car and cat-paw models: the shared texture set addressed by slot, the car's
// parts, and the one routine that
// draws a model part. Depends on assets (SceneObject, Mesh).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/scene_object.h"
#include "contract/model_files.h"
#include "render/draw_state.h"

inline constexpr int modelTextureCount = 25;

// Texture slots of the two model sets.
enum ModelSlot : int {
    BodyWhiteSlot = 0,
    FrontLeftWheelSlot = 3,
    FrontRightWheelSlot = 4,
    RearLeftWheelSlot = 5,
    RearRightWheelSlot = 6,
    BodyRedSlot = 7,
    FirstPawSegmentSlot = 11,
    FirstToeSlot = 14,
    FirstClawSlot = 19,
    GlassSlot = 24,
};

struct ModelTextures {
    std::array<uint32_t, modelTextureCount> names{};  // 0 until generated
    bool generated = false;
};

ModelTextures& modelTextures();

// One texture file of a model set, with the message printed when it fails.
struct ModelTextureFile {
    int slot;
    const char* path;
    const char* failureMessage;
};

// In load order: body white, the four wheels, body red, glass.
inline constexpr ModelTextureFile carTextureFiles[] = {
    {BodyWhiteSlot, names::beetleWhiteBody, "Error reading texture."},
    {FrontLeftWheelSlot, names::beetleWheelTextures[0], "Error reading texture."},
    {FrontRightWheelSlot, names::beetleWheelTextures[1], "Error reading texture."},
    {RearLeftWheelSlot, names::beetleWheelTextures[2], "Error reading texture."},
    {RearRightWheelSlot, names::beetleWheelTextures[3], "Error reading texture."},
    {BodyRedSlot, names::beetleRedBody, "Error reading texture."},
    {GlassSlot, names::beetleGlassTexture, "Error reading glas texture."},
};

// Generates the names once; loadCarModel does it first, loadPawModel reuses them.
void generateModelTextures();
// Binds the slot's name and fills it from the file; prints the message on failure.
bool loadModelTexture(const ModelTextureFile& file);

enum CarPart : int { Body = 0, FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel, Glass, CarPartCount };

struct CarModel {
    std::vector<SceneObject> parts;  // in CarPart order; the four wheels share one Mesh
};

CarModel& carModel();

// Binds the slot's texture and draws the part's triangles with `state` (the
// coordinate array only for a part that has coordinates); the positions
// double as normals (GL_NORMALIZE makes them unit length).
void drawModelPart(const SceneObject& part, int slot, DrawState state);
