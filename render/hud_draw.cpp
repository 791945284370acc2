// The head-up display drawn over the finished 3-D frame in an orthographic
// unit square: heart monitor, carried items, score, frame rate, close-up
// pictures with the record gauge, help and end screens, and the mission menu
// with its marks and cursor. In a window that is not 4:3 every piece but the
// menu keeps its proportions, pinned to its corner or to the middle; the menu
// and its click bands keep their own rule. Ends by restoring the 3-D
// projection. Depends on the frame view (the HUD record with the mouse, the
// window and the clock), the HUD textures and OpenGL.
//
// No texture environment is set: every picture is modulated by the current
// colour (hudTint), white only for the end screens.
#include <GL/gl.h>

#include <algorithm>

#include "render/draw_state.h"
#include "render/hud_textures.h"
#include "render/lamp.h"
#include "render/render_local.h"
#include "render/renderer.h"
#include "render/screen_shape.h"
#include "render/shadow_volume.h"

namespace {

// Where each piece stays in a window that is not 4:3 (screen_shape.h).
constexpr HudAnchor lowerLeft{0.0f, 0.0f};
constexpr HudAnchor lowerRight{1.0f, 0.0f};
constexpr HudAnchor upperLeft{0.0f, 1.0f};
constexpr HudAnchor middle{0.5f, 0.5f};

// Draws `piece` laid out for a 4:3 window, kept in proportion and pinned at
// `anchor` in this one. At 4:3 the matrix is left alone, so the pixels are
// exactly those of the layout itself.
template <typename Piece>
void anchored(const WindowSettings& w, const HudAnchor& anchor, Piece&& piece) {
    const HudScale scale = hudScale(w.width, w.height);
    if (scale.x == 1.0f && scale.y == 1.0f) {
        piece();
        return;
    }
    // The unit square's origin moves to where the anchored piece puts it.
    const HudPoint origin = placeOnHud(scale, anchor, 0.0f, 0.0f);
    // clang-format off
    glPushMatrix();
        glTranslatef(origin.x, origin.y, 0);
        glScalef(scale.x, scale.y, 1);
        piece();
    glPopMatrix();
    // clang-format on
}

struct TexCoord {
    float s, t;
};

// Corners in the order right-bottom, right-top, left-top, left-bottom.
void polygon(float x0, float x1, float y0, float y1, float z, const TexCoord (&coords)[4]) {
    // clang-format off
    glBegin(GL_POLYGON);
        glTexCoord2f(coords[0].s, coords[0].t); glVertex3f(x1, y0, z);
        glTexCoord2f(coords[1].s, coords[1].t); glVertex3f(x1, y1, z);
        glTexCoord2f(coords[2].s, coords[2].t); glVertex3f(x0, y1, z);
        glTexCoord2f(coords[3].s, coords[3].t); glVertex3f(x0, y0, z);
    glEnd();
    // clang-format on
}

constexpr TexCoord uprightCoords[4] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

void picture(int slot, float x0, float x1, float y0, float y1, float z) {
    glBindTexture(GL_TEXTURE_2D, hudTexture(slot));
    polygon(x0, x1, y0, y1, z, uprightCoords);
}

constexpr std::array<float, 3> white = {1.0f, 1.0f, 1.0f};

// The pictures have always been tinted by the colour the frame drew with
// last: the lamp marker's, or the shadow volumes' in their wireframe view.
std::array<float, 3> hudTint(const FrameView& frame) {
    return frame.game.render.showShadowVolumes ? shadowVolumeColour : lampMarkerColour;
}

// Unlit pictures blended over the frame, in front of everything.
DrawState hudLayer(const std::array<float, 3>& colour) {
    DrawState state;
    state.texturing = true;
    state.depthTest = false;
    state.blending = Blending::Over;
    state.colour = colour;
    return state;
}

void beginOrthoLayer(const std::array<float, 3>& colour) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    setDrawState(hudLayer(colour));
}

void drawHeartMonitor(const Hud& h, int stage) {
    const float s = static_cast<float>(h.heartScroll);
    // As the scroll falls the picture slides sideways through the repeat.
    const TexCoord coords[4] = {{1 - s, 0}, {1 - s, 1}, {-s, 1}, {-s, 0}};
    glBindTexture(GL_TEXTURE_2D, hudTexture(HeartMonitorSlot + std::clamp(stage, 0, 5)));
    polygon(0.874f, 1.0f, 0.0f, 0.1f, 0.0f, coords);
}

void drawCarriedItems(const Hud& h) {
    // clang-format off
    glPushMatrix();
        if (h.carriedLetter >= 1 && h.carriedLetter <= 4)
            picture(CarriedLetterSlot + h.carriedLetter, 0.025f, 0.07f, 0.08f, 0.13f, 0.1f);
        if (h.carriedNumber >= 1 && h.carriedNumber <= 3)
            picture(CarriedNumberSlot + h.carriedNumber, 0.025f, 0.11f, 0.15f, 0.2f, 0.1f);
    glPopMatrix();
    // clang-format on
}

int digitAt(int32_t value, int32_t place) {
    const int digit = static_cast<int>((value / place) % 10);
    return digit < 0 ? -digit : digit;
}

// Thousands down to units: only the last four digits show. A "1" is narrower.
void drawScore(const Hud& h) {
    float x = 0.02f;
    for (int32_t place = 1000; place >= 1; place /= 10) {
        const int digit = digitAt(h.score, place);
        const float width = digit == 1 ? 0.025f : 0.03f;
        const bool tall = h.scoreChanged && digit != 1;
        picture(DigitSlot + digit, x, x + width, tall ? 0.0f : 0.015f, tall ? 0.08f : 0.065f, 0.1f);
        x += width;
    }
}

void drawFrameRate(const Hud& h) {
    float x = 0.01f;
    for (int32_t place = 100; place >= 1; place /= 10) {
        const int digit = digitAt(h.fpsValue, place);
        const float width = digit == 1 ? 0.013f : 0.015f;
        picture(DigitSlot + digit, x, x + width, 0.955f, 0.99f, 0.1f);
        x += width;
    }
}

void drawFixtureOverlay(const Hud& h) {
    if (h.fixtureOverlay == FixtureOverlay::Radio) {
        picture(RadioOverlaySlot, 0, 1, 0, 1, -0.1f);
    } else if (h.fixtureOverlay == FixtureOverlay::Record) {
        picture(RecordOverlaySlot, 0, 1, 0, 1, -0.1f);
        const float g = static_cast<float>(std::clamp(h.recordGauge, -0.4, 0.4));
        picture(DigitSlot, g + 0.49f, g + 0.51f, 0.8833f, 0.9583f, -0.05f);
        // The centre mark's picture is turned a quarter.
        constexpr TexCoord quarterTurn[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        glBindTexture(GL_TEXTURE_2D, hudTexture(GaugeMarkSlot));
        polygon(0.47f, 0.53f, 0.8963f, 0.9383f, -0.04f, quarterTurn);
    }
}

}  // namespace

void opengl::drawHud(const FrameView& frame) {
    drawHudOverlay(frame);
    if (frame.hud.missionMenu) drawMissionMenu(frame);
    installFrameProjection(frame.game.window);
}

void drawHudOverlay(const FrameView& frame) {
    const Hud& h = frame.hud;
    const WindowSettings& w = frame.game.window;
    beginOrthoLayer(hudTint(frame));
    anchored(w, lowerRight, [&] { drawHeartMonitor(h, frame.game.clock.stage); });
    anchored(w, lowerLeft, [&] {
        drawCarriedItems(h);
        drawScore(h);
    });
    if (h.fpsVisible) anchored(w, upperLeft, [&] { drawFrameRate(h); });
    anchored(w, middle, [&] { drawFixtureOverlay(h); });
    if (h.helpScreen) anchored(w, middle, [] { picture(HelpScreenSlot, 0.01f, 0.99f, 0.1f, 0.99f, 0.001f); });
    if (h.endScreen >= 1 && h.endScreen <= 4) {
        setDrawState(hudLayer(white));
        anchored(w, middle, [&] { picture(EndScreenSlot + h.endScreen, 0, 1, 0, 1, 0); });
    }
}

void drawMissionMenu(const FrameView& frame) {
    const Hud& h = frame.hud;
    // Drawn after the overlay, tinted as it left off.
    beginOrthoLayer(h.endScreen >= 1 && h.endScreen <= 4 ? white : hudTint(frame));
    // clang-format off
    glPushMatrix();
        glScalef(static_cast<float>(h.menuScale), 1, 1);
        picture(MenuTitleSlot, 0.165f, 0.849f, 0.9f, 0.95f, 0);
        for (int row = 1; row <= 9; ++row) {
            const float down = 0.05f * static_cast<float>(row - 1);
            picture(RowLabelSlot + row, 0.055f, 0.165f, 0.85f - down, 0.9f - down, 0);
            picture(RowTextSlot + row, 0.165f, 0.849f, 0.85f - down, 0.9f - down, 0);
        }
        for (int row = 1; row <= 9; ++row) {
            if (h.rewards[row] != 2) continue;
            // The first row's label quad, lifted a little, then moved to its row.
            glPushMatrix();
                glTranslatef(0, 0.0009f, 0);
                glTranslatef(0.056f, -0.05f * static_cast<float>(row - 1), 0.01f);
                picture(CheckerSlot, 0.055f, 0.11f, 0.85f, 0.9f, 0);
            glPopMatrix();
        }
    glPopMatrix();
    // clang-format on
    // The cursor is not scaled with the menu.
    const MouseState& mouse = frame.mouse;
    const float u = static_cast<float>(mouse.u), v = static_cast<float>(mouse.v);
    picture(CursorSlot, u - 0.01f, u + 0.01f, v - 0.01f, v + 0.01f, 0.001f);
}
