// Which way the frame is drawn, and the scissor box of the scene pass being
// drawn. The fast path confines work to the screen rectangle where it can
// change a pixel: the shadowed pass to the shadow volume's rectangle (outside
// it the stencil test rejects every fragment), the paw's depth clears and
// accumulation to the paw's own rectangle (outside it they would give back
// the pixels they took). The plain path runs every step over the whole
// window. Both draw the same picture: the plain path is kept so that a test
// can prove it, and no key reaches it.
#pragma once

#include "render/screen_rect.h"

void setPlainFramePath(bool plain);
bool plainFramePath();

// Narrows the pass to a box (scissor test on) or widens it to the whole
// window again (scissor test off).
void narrowPass(const ScreenRect& rect);
void widenPass();
// The box of a narrowed pass, or nullptr while the pass covers the window.
const ScreenRect* passScissor();

// Set while the depth-priming pass is drawn (colour writes off).
void beginDepthPriming();
void endDepthPriming();
bool depthPrimingPass();

// True while the depth is primed on the fast path: only what writes depth
// counts, so a step that writes none (blended glass, transparent objects) can
// be left out, and no texel needs fetching.
bool depthOnly();

// The scissor box as OpenGL takes it.
void applyScissor(const ScreenRect& rect);

// The current viewport and projection, for bounding geometry on the screen.
ScreenBounds currentScreenBounds();
