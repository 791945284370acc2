// Rendering: the fixed-function OpenGL state, the scene passes, the car and
// paw models, the shadow and the head-up display. The one header the rest of
// the game includes for drawing.
//
// Without an OpenGL context (platform::hasGraphics() false) every function
// skips its OpenGL calls; what is not drawing (reading meshes, decoding
// textures with their messages, the HUD's bookkeeping) still happens.
#pragma once

// Start-up, in the order the game calls them.
void drawLoadingScreen();
void loadHudTextures();
void initRenderer();
void loadShadowCaster();
void loadCarModel();
void loadPawModel();
void createSceneBuffers();

// Before the entry point: the car-side shadow casters (needs no context).
void loadCarShadowCasters();

// Every frame, in this order, with the game layer's steps between them (the
// body tilt before the scene, the HUD's rules before the HUD). Without a
// context they draw nothing.
void buildShadowVolume();
void drawFrameScene();   // the passes and the shadow volumes' wireframe
void drawFrameHud();     // the HUD, the projection reset and the first frame's cover; not the swap

// The pieces of a frame.
// The paw is drawn only when asked for: never in the depth priming, since it
// clears the depth buffer itself.
void drawScene(bool lit, bool withPaw);
void drawShadowVolumes();
// Culls the game's objects against the current matrices into the renderer's
// own list (frustum.h), which the scene pass then reads.
void cullSceneObjects();
void placeLamp();
void setFadeMaterial(float alpha);
void drawCar();
void drawCarGlass();
void drawPaw();
// The 2-D layer alone, then the 3-D projection again (the HUD layout test
// draws it over a black frame).
void drawHud();
void drawHudOverlay();
void drawMissionMenu();
// The loading picture over the whole finished frame, as start-up showed it
// (no swap); leaves the projection for the caller to restore.
void coverWithLoadingPicture();
// Viewport and the 3-D projection of every frame after the first.
void installFrameProjection();
// The viewport alone, over the whole window (start-up sets it before the
// loading picture).
void applyViewport();

// Settings keys.
void applyBrightness();
void applyPolygonMode(bool wireframe);
void deleteSceneDisplayList();
// Asks for the level's display list to be recorded afresh by the next pass
// that uses it (the F7 key).
void rebuildSceneDisplayList();

// Shutdown.
void deleteSceneBuffers();
