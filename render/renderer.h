// Rendering: the fixed-function OpenGL state, the scene passes, the car and
// paw models, the shadow and the head-up display. The one header the shell
// includes for drawing; the pieces of a frame are the renderer's own
// (render/render_local.h).
//
// The renderer reads the game's records and writes none: the frame's calls take
// the frame view the shell builds (render/frame_view.h), the others the one
// record they need. Without an OpenGL context the renderer chosen at start-up
// draws nothing; what is not drawing (reading meshes, decoding textures with
// their messages) still happens.
#pragma once

#include <vector>

#include "render/frame_view.h"

// First of all, once the window is open: the renderer that draws through
// OpenGL when the window has a context, else the one that draws nothing.
void chooseRenderer(bool hasContext);

// Start-up, in the order the game calls them.
void drawLoadingScreen(const WindowSettings& window);
void loadHudTextures();
void initRenderer(const RenderSettings& settings);
void loadShadowCaster();
void loadCarModel();
void loadPawModel();
void createSceneBuffers(const std::vector<SceneObject>& objects);

// Before the entry point: the car-side shadow casters (needs no context).
void loadCarShadowCasters();

// Every frame, in this order, with the game layer's steps between them (the
// body tilt before the scene, the HUD's rules before the HUD). Without a
// context they draw nothing.
void buildShadowVolume(const FrameView& frame);
void drawFrameScene(const FrameView& frame);  // the passes and the shadow volumes' wireframe
void drawFrameHud(const FrameView& frame);    // the HUD, the projection reset and the first frame's cover; not the swap

// The 2-D layer alone, then the 3-D projection again (the HUD layout test
// draws it over a black frame).
void drawHud(const FrameView& frame);

// The viewport alone, over the whole window (start-up sets it before the
// loading picture).
void applyViewport(const WindowSettings& window);

// Settings keys.
void applyBrightness(float brightness);
void applyPolygonMode(bool wireframe);
void deleteSceneDisplayList();
// Asks for the level's display list to be recorded afresh by the next pass
// that uses it (the F7 key).
void rebuildSceneDisplayList();

// Shutdown.
void deleteSceneBuffers();
