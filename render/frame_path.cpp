// The frame path switch and the pass scissor: see frame_path.h.
#include "render/frame_path.h"

#include <GL/gl.h>

namespace {

bool plain = false;
bool narrowed = false;
bool priming = false;
ScreenRect narrowedTo;

}  // namespace

void setPlainFramePath(bool value) { plain = value; }
bool plainFramePath() { return plain; }

void beginDepthPriming() { priming = true; }
void endDepthPriming() { priming = false; }
bool depthPrimingPass() { return priming; }

bool depthOnly() { return priming && !plain; }

// Sets only the box: neither the scissor test nor what passScissor reports changes here. OpenGL
// rejects a negative width or height and keeps the previous box.
void applyScissor(const ScreenRect& rect) { glScissor(rect.x0, rect.y0, rect.width(), rect.height()); }

void narrowPass(const ScreenRect& rect) {
    narrowed = true;
    narrowedTo = rect;
    glEnable(GL_SCISSOR_TEST);
    applyScissor(rect);
}

void widenPass() {
    narrowed = false;
    glDisable(GL_SCISSOR_TEST);
}

// Points at the one shared record, so a later narrowPass changes what an earlier result shows, and
// after widenPass that result still holds the old box.
const ScreenRect* passScissor() { return narrowed ? &narrowedTo : nullptr; }

ScreenBounds currentScreenBounds() {
    // Read back from OpenGL on each call, so the pass's projection and viewport must already be
    // set.
    std::array<float, 16> projection{};
    GLint viewport[4] = {0, 0, 0, 0};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport);
    return screenBounds(projection, {viewport[0], viewport[1], viewport[2], viewport[3]});
}
