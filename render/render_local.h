// The pieces of a frame, called only inside render/: the shell draws through
// render/renderer.h. Each reads the game's records through the frame view.
#pragma once

#include <vector>

#include "render/draw_state.h"
#include "render/frame_view.h"

// One scene pass: the car, the level, the glass, the paw when asked for (never
// in the depth priming, since it clears the depth buffer itself) and the lamp,
// writing depth as asked; gives the state its last step drew with.
DrawState drawScene(const FrameView& frame, bool lit, bool withPaw, bool depthWrites);
void drawShadowVolumes();
// Culls the objects against the current matrices into the renderer's own list
// (frustum.h), which the scene pass then reads.
void cullSceneObjects(const std::vector<SceneObject>& objects);
void placeLamp();
void setFadeMaterial(float alpha);
// The car with the pass's state; the glass and the paw with the state the
// level left. The glass gives whether depth is written after it.
void drawCar(const FrameView& frame, const DrawState& pass);
bool drawCarGlass(const FrameView& frame, const DrawState& afterLevel);
void drawPaw(const FrameView& frame, const DrawState& afterGlass);
void drawHudOverlay(const FrameView& frame);
void drawMissionMenu(const FrameView& frame);
// The loading picture over the whole finished frame, as start-up showed it
// (no swap); leaves the projection for the caller to restore.
void coverWithLoadingPicture(const WindowSettings& window);
// Viewport and the 3-D projection of every frame after the first.
void installFrameProjection(const WindowSettings& window);

// The renderer's drawing face: what the calls of renderer.h do when the window
// has an OpenGL context. Without one the face that draws nothing is chosen
// instead, once, at start-up (renderer_face.cpp), so none of these needs to
// ask whether there is a context.
namespace opengl {
void applyViewport(const WindowSettings& window);
// The one-time fixed-function state: clear colour, shading, the light model,
// LIGHT0 and the start-up frustum.
void setUp(const RenderSettings& settings);
void createSceneBuffers(const std::vector<SceneObject>& objects);
void buildShadowVolume(const FrameView& frame);
void drawFrameScene(const FrameView& frame);
void drawFrameHud(const FrameView& frame);
void drawHud(const FrameView& frame);
void applyBrightness(float brightness);
void applyPolygonMode(bool wireframe);
void deleteSceneDisplayList();
void deleteSceneBuffers();
}  // namespace opengl
