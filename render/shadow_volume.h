// Stencil shadow volumes of the car: the caster record, the quads extruded
// from the lamp-facing triangles (pure, testable), and their emission into a
// display list that the stencil pass counts. Depends on assets (Mesh,
// SceneObject) and the shadow matrices.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/mesh.h"
#include "assets/scene_object.h"
#include "contract/model_files.h"
#include "render/screen_rect.h"

inline constexpr const char* shadowCasterFile = names::beetleShadowCaster;
inline constexpr float shadowExtrusion = 5.0f;
// The volumes' colour in the wireframe view.
inline constexpr std::array<float, 3> shadowVolumeColour{0.4f, 0.4f, 0.4f};

struct ShadowCaster {
    const float* positions = nullptr;  // 3 floats per vertex slot
    const int16_t* indices = nullptr;  // three per triangle
    int32_t indexCount = 0;
    int32_t vertexCount = 0;  // slots in positions; indices beyond it are skipped
    int displayList = -1;     // -1: no volume built yet
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// One side of the volume: an edge (first and last corner) and its extrusion
// away from the lamp (the two middle corners).
struct ShadowQuad {
    std::array<Vec3, 4> corners;
};

ShadowCaster& shadowCaster();
// The caster mesh itself, read by initRenderer; it lives for the whole run.
Mesh& shadowCasterMesh();
void readShadowCasterMesh();
// The caster record over a mesh (the record only points into the mesh).
ShadowCaster casterOf(const Mesh& mesh);

// A triangle looks towards the lamp when its normal points against the
// direction from the lamp to its centroid. A triangle of zero area never does.
bool facesLamp(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& lamp);
// Three quads per lamp-facing triangle, written into out (which needs room for
// three per triangle); returns how many were written.
int shadowQuads(const ShadowCaster& caster, const Vec3& lamp, float extrusion, std::span<ShadowQuad> out);

// Removes every pair of quads over the same edge in opposite directions (an
// edge shared by two lamp-facing triangles): one counts up and the other down
// over the same pixels, so the stencil ends the same without them, and only
// the silhouette's quads are left to fill. The quads left keep their order;
// returns how many there are. Only bit-identical corners pair up.
int dropCancellingQuads(std::span<ShadowQuad> quads);

// The pixels the current volume can cover (empty when it has no quad or none
// in front of the camera), as the frame's projection and viewport place it.
ScreenRect shadowVolumeRect();

// The current volume list in whatever state the caller set (the wireframe view).
void callShadowVolumeList();

// The car-side casters read before the entry point.
std::vector<SceneObject>& carShadowCasters();
