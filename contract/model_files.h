// The model and texture files of the car, the cat's paw and the room's
// collision, shared by the game, which opens them, and the data generator,
// which writes them. Paths are relative to the working directory.
//
// Header-only, standard library only; like all of contract/, below every
// layer of the game and open to the data generator.
#pragma once

#include <array>

namespace names {

inline constexpr const char* beetleBody = "models/beetle/beetle_body.obj";
inline constexpr const char* beetleWheel = "models/beetle/beetle_rad.obj";  // one mesh for all four wheels
inline constexpr const char* beetleGlass = "models/beetle/glas.obj";
inline constexpr const char* beetleShadowCaster = "models/beetle/beetle_shadowCaster.obj";

inline constexpr const char* beetleWhiteBody = "models/beetle_textures/body_map_white.tga";
inline constexpr const char* beetleRedBody = "models/beetle_textures/body_map_red_neu.tga";
// Front left, front right, rear left, rear right.
inline constexpr std::array<const char*, 4> beetleWheelTextures = {
    "models/beetle_textures/rad_Lv_map.tga",
    "models/beetle_textures/rad_Rv_map.tga",
    "models/beetle_textures/rad_Lh_map.tga",
    "models/beetle_textures/rad_Rh_map.tga",
};
inline constexpr const char* beetleGlassTexture = "models/beetle_textures/glas_map.tga";

// The paw's three segments and five toes; the five claws share one mesh.
inline constexpr std::array<const char*, 8> pawMeshes = {
    "models/cat/pfote01.obj", "models/cat/pfote02.obj", "models/cat/pfote03.obj", "models/cat/toe01.obj",
    "models/cat/toe02.obj",   "models/cat/toe03.obj",   "models/cat/toe04.obj",   "models/cat/toe05.obj",
};
inline constexpr const char* clawMesh = "models/cat/nail05.obj";
// Segments, toes, then claws 1 to 5.
inline constexpr std::array<const char*, 13> pawTextures = {
    "models/cat_textures/pfote01_CompleteMap.tga", "models/cat_textures/pfote02_CompleteMap.tga",
    "models/cat_textures/pfote03_CompleteMap.tga", "models/cat_textures/toe01_CompleteMap.tga",
    "models/cat_textures/toe02_CompleteMap.tga",   "models/cat_textures/toe03_CompleteMap.tga",
    "models/cat_textures/toe04_CompleteMap.tga",   "models/cat_textures/toe05_CompleteMap.tga",
    "models/cat_textures/nail01_CompleteMap.tga",  "models/cat_textures/nail02_CompleteMap.tga",
    "models/cat_textures/nail03_CompleteMap.tga",  "models/cat_textures/nail04_CompleteMap.tga",
    "models/cat_textures/nail05_CompleteMap.tga",
};

// The room's collision meshes, one per floor-plan region, in the game's mesh
// order.
inline constexpr std::array<const char*, 7> collisionFiles = {
    "models/collision/part1_easier.obj",
    "models/collision/part2.obj",
    "models/collision/part3.obj",
    "models/collision/part4.obj",
    "models/collision/part5.obj",
    "models/collision/part6.obj",
    "models/collision/raum_collision_2.obj",
};

}  // namespace names
