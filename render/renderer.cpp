// Renderer: until the scene passes are in the game, a frame is the clear
// colour. Start-up steps that belong to the drawing code are named here.
#include "render/renderer.h"

#include <GL/gl.h>

#include "core/game_state.h"
#include "platform/platform.h"

void drawLoadingScreen() {}
void loadHudTextures() {}

void initRenderer() { glClearColor(0.1f, 0.1f, 0.1f, 1.0f); }

void loadShadowCaster() {}
void loadCarModel() {}
void loadPawModel() {}
void createSceneBuffers() {}
void loadCarShadowCasters() {}
void buildShadowVolume() {}

void renderFrame() {
    glStencilMask(~0u);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void applyBrightness() {
    if (!platform::hasGraphics()) return;
    const float b = gameState().render.brightness;
    const float ambient[4] = {b, b, b, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}

void setLampSpotCutoff(float degrees) {
    if (!platform::hasGraphics()) return;
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, degrees);
}

void applyPolygonMode(bool wireframe) {
    if (!platform::hasGraphics()) return;
    glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
}

void deleteSceneDisplayList() {}
void deleteSceneBuffers() {}
