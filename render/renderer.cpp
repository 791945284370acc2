// Renderer set-up and the frame: the one-time OpenGL state, the lamp (LIGHT0),
// brightness, the two projections and the order of the drawing steps of one
// frame. Depends on the frame view, the shadow volume, the scene pass, the
// HUD and OpenGL.
#include "render/renderer.h"

#include <GL/gl.h>

#include "render/draw_state.h"
#include "render/frame_path.h"
#include "render/lamp.h"
#include "render/render_local.h"
#include "render/screen_shape.h"
#include "render/shadow_volume.h"

namespace {

constexpr float startUpFarPlane = 200.0f;
constexpr float farPlane = 600.0f;
constexpr float nearPlane = 1.5f;
// Set from start-up until the first frame has been drawn, the only one that
// sees the start-up frustum.
bool startUpFrustumInUse = false;
// The default brightness, before any key can change it.
constexpr float startUpAmbient[4] = {0.6f, 0.6f, 0.6f, 1.0f};

// The lamp marker: a small square facing up, centred on the light.
constexpr float lampMarker[4][3] = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};

// Depth priming, the shadow volumes into the stencil buffer, then the scene
// again twice: without LIGHT0 where the stencil count says "in shadow", with
// it elsewhere. The paw clears the depth buffer itself, so it stays out of the
// priming pass.
// Gives the state the last pass left, which the shadow volumes' wireframe
// draws with.
DrawState drawScenePasses(const FrameView& frame) {
    const bool pawVisible = frame.game.paw.visible;

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    beginDepthPriming();
    drawScene(frame, true, false, true);
    endDepthPriming();

    drawShadowVolumes();

    // The primed depth is final unless the paw clears it: until then a later
    // pass's fragment passes "less or equal" only where its depth is the one
    // already stored, so writing it back would change nothing. (The steps
    // after the blended objects write it again; they are few and small.)
    const bool depthFinished = !plainFramePath() && !pawVisible;

    // Only where the volume counted can the stencil test pass, so the
    // shadowed pass is confined to the volume's rectangle, and left out when
    // no volume reaches the screen.
    glStencilFunc(GL_NOTEQUAL, 0, ~0u);
    glDisable(GL_LIGHT0);
    if (plainFramePath()) {
        drawScene(frame, false, pawVisible, !depthFinished);
    } else if (const ScreenRect shadow = shadowVolumeRect(); !shadow.empty()) {
        narrowPass(shadow);
        drawScene(frame, false, pawVisible, !depthFinished);
        widenPass();
    }

    glStencilFunc(GL_EQUAL, 0, ~0u);
    glEnable(GL_LIGHT0);
    const DrawState last = drawScene(frame, true, pawVisible, !depthFinished);

    glDepthFunc(GL_LESS);
    glDisable(GL_STENCIL_TEST);
    return last;
}

}  // namespace

void opengl::setUp(const RenderSettings& settings) {
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    glShadeModel(GL_SMOOTH);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, startUpAmbient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glEnable(GL_LIGHT0);
    // The model parts' positions double as their normals.
    glEnable(GL_NORMALIZE);

    // Only the first frame sees this frustum; drawHud installs the frame's own.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, nearPlane, startUpFarPlane);
    glMatrixMode(GL_MODELVIEW);
    startUpFrustumInUse = true;

    glLightfv(GL_LIGHT0, GL_DIFFUSE, lampDiffuse.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, lampSpecular.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, lampAmbient.data());
    glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, lampConstantAttenuation);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, lampSpotExponent);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, settings.lampSpotCutoff);
}

void opengl::applyBrightness(float b) {
    const float ambient[4] = {b, b, b, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
}

void opengl::applyPolygonMode(bool wireframe) { glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL); }

// The modelview holds only the camera's view transform here, so the light is
// placed relative to the camera's focus on the car; the position sent in one
// pass lights the next.
void placeLamp() {
    // clang-format off
    glPushMatrix();
        glLightfv(GL_LIGHT0, GL_POSITION, lampPosition.data());
        glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, lampSpotDirection.data());
        glTranslatef(lampPosition[0], lampPosition[1], lampPosition[2]);
        glBegin(GL_QUADS);
            glNormal3f(0.0f, 1.0f, 0.0f);
            for (const auto& corner : lampMarker) glVertex3fv(corner);
        glEnd();
    glPopMatrix();
    // clang-format on
}

void opengl::applyViewport(const WindowSettings& w) { glViewport(0, 0, w.width, w.height); }

void installFrameProjection(const WindowSettings& w) {
    opengl::applyViewport(w);
    // The whole 4:3 view in any window shape, widened or heightened to fill it.
    const FrustumExtent extent = frameFrustumExtent(w.aspect);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-extent.halfWidth, extent.halfWidth, -extent.halfHeight, extent.halfHeight, nearPlane, farPlane);
    glMatrixMode(GL_MODELVIEW);
}

void opengl::drawFrameScene(const FrameView& frame) {
    // The clear writes depth.
    setDrawState(DrawState{});
    glStencilMask(~0u);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The lamp task may have opened or closed the cone since the last frame.
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, frame.game.render.lampSpotCutoff);

    const DrawState last = drawScenePasses(frame);

    if (frame.game.render.showShadowVolumes) {
        DrawState wireframe = last;
        wireframe.depthWrites = true;
        wireframe.colour = shadowVolumeColour;
        setDrawState(wireframe);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        callShadowVolumeList();
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
}

void opengl::drawFrameHud(const FrameView& frame) {
    opengl::drawHud(frame);

    // The first frame is drawn through the start-up frustum: its far plane
    // at 200 cuts the room's far walls away (the clear colour shows in their
    // place) and its square shape squeezes the view. That frame is still drawn
    // and swapped, but the loading picture stays in front of it, so the first
    // room the player sees is the second frame's, whole.
    if (startUpFrustumInUse) {
        startUpFrustumInUse = false;
        coverWithLoadingPicture(frame.game.window);
        installFrameProjection(frame.game.window);
    }
}
