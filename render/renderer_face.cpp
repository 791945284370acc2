// The renderer's two faces: the one that draws through OpenGL and the one that
// draws nothing, for a game without a window (the tests' headless platform).
// Start-up chooses one, once; every call of renderer.h that touches OpenGL goes
// through it. What is not drawing (reading the shadow caster's mesh) happens
// on either face.
#include <vector>

#include "render/render_local.h"
#include "render/renderer.h"
#include "render/shadow_volume.h"

namespace {

struct RendererFace {
    void (*applyViewport)(const WindowSettings&);
    void (*setUp)(const RenderSettings&);
    void (*createSceneBuffers)(const std::vector<SceneObject>&);
    void (*buildShadowVolume)(const FrameView&);
    void (*drawFrameScene)(const FrameView&);
    void (*drawFrameHud)(const FrameView&);
    void (*drawHud)(const FrameView&);
    void (*applyBrightness)(float);
    void (*applyPolygonMode)(bool);
    void (*deleteSceneDisplayList)();
    void (*deleteSceneBuffers)();
};

constexpr RendererFace drawing{
    .applyViewport = opengl::applyViewport,
    .setUp = opengl::setUp,
    .createSceneBuffers = opengl::createSceneBuffers,
    .buildShadowVolume = opengl::buildShadowVolume,
    .drawFrameScene = opengl::drawFrameScene,
    .drawFrameHud = opengl::drawFrameHud,
    .drawHud = opengl::drawHud,
    .applyBrightness = opengl::applyBrightness,
    .applyPolygonMode = opengl::applyPolygonMode,
    .deleteSceneDisplayList = opengl::deleteSceneDisplayList,
    .deleteSceneBuffers = opengl::deleteSceneBuffers,
};

constexpr RendererFace drawingNothing{
    .applyViewport = [](const WindowSettings&) {},
    .setUp = [](const RenderSettings&) {},
    .createSceneBuffers = [](const std::vector<SceneObject>&) {},
    .buildShadowVolume = [](const FrameView&) {},
    .drawFrameScene = [](const FrameView&) {},
    .drawFrameHud = [](const FrameView&) {},
    .drawHud = [](const FrameView&) {},
    .applyBrightness = [](float) {},
    .applyPolygonMode = [](bool) {},
    .deleteSceneDisplayList = [] {},
    .deleteSceneBuffers = [] {},
};

// Until start-up has chosen, nothing is drawn.
const RendererFace* face = &drawingNothing;

}  // namespace

void chooseRenderer(bool hasContext) { face = hasContext ? &drawing : &drawingNothing; }

void applyViewport(const WindowSettings& window) { face->applyViewport(window); }

void initRenderer(const RenderSettings& settings) {
    face->setUp(settings);
    readShadowCasterMesh();
}

void createSceneBuffers(const std::vector<SceneObject>& objects) { face->createSceneBuffers(objects); }
void buildShadowVolume(const FrameView& frame) { face->buildShadowVolume(frame); }
void drawFrameScene(const FrameView& frame) { face->drawFrameScene(frame); }
void drawFrameHud(const FrameView& frame) { face->drawFrameHud(frame); }
void drawHud(const FrameView& frame) { face->drawHud(frame); }
void applyBrightness(float brightness) { face->applyBrightness(brightness); }
void applyPolygonMode(bool wireframe) { face->applyPolygonMode(wireframe); }
void deleteSceneDisplayList() { face->deleteSceneDisplayList(); }
void deleteSceneBuffers() { face->deleteSceneBuffers(); }
