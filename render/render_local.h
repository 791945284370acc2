// The pieces of a frame, called only inside render/: the shell draws through
// render/renderer.h. Each reads the game's records through the frame view.
#pragma once

#include <vector>

#include "render/frame_view.h"

// One scene pass: the car, the level, the glass, the paw when asked for (never
// in the depth priming, since it clears the depth buffer itself) and the lamp.
void drawScene(const FrameView& frame, bool lit, bool withPaw);
void drawShadowVolumes();
// Culls the objects against the current matrices into the renderer's own list
// (frustum.h), which the scene pass then reads.
void cullSceneObjects(const std::vector<SceneObject>& objects);
void placeLamp();
void setFadeMaterial(float alpha);
void drawCar(const FrameView& frame);
void drawCarGlass(const FrameView& frame);
void drawPaw(const FrameView& frame);
void drawHudOverlay(const FrameView& frame);
void drawMissionMenu(const FrameView& frame);
// The loading picture over the whole finished frame, as start-up showed it
// (no swap); leaves the projection for the caller to restore.
void coverWithLoadingPicture(const WindowSettings& window);
// Viewport and the 3-D projection of every frame after the first.
void installFrameProjection(const WindowSettings& window);
