// Rendering: the fixed-function OpenGL state, the scene passes, the car and
// paw models, the shadow and the head-up display. The one header the rest of
// the game includes for drawing; every function here needs the GL context.
#pragma once

#include <vector>

struct SceneObject;

// Start-up, in the order the game calls them.
void drawLoadingScreen();
void loadHudTextures();
void initRenderer();
void loadShadowCaster();
void loadCarModel();
void loadPawModel();
void findPointerObjects(const std::vector<SceneObject>& objects);
void createSceneBuffers();

// Before the entry point: the car-side shadow casters (needs no context).
void loadCarShadowCasters();

// Every frame.
void buildShadowVolume();
void renderFrame();   // the passes, the HUD and the projection reset; not the swap

// The lamp task opens LIGHT0's cone to 180 degrees and closes it to 5.
void setLampSpotCutoff(float degrees);

// Settings keys.
void applyBrightness();
void applyPolygonMode(bool wireframe);
void deleteSceneDisplayList();

// Shutdown.
void deleteSceneBuffers();
