// Setting the draw state: see draw_state.h.
#include "render/draw_state.h"

#include <GL/gl.h>

namespace {

// What the tracker last set, as far as it knows it.
struct Tracked {
    bool known = false;  // the switches and depth writes below
    bool lighting = false, texturing = false, depthTest = false, depthWrites = false, blending = false, culling = false;
    // Kept by OpenGL while their switch is off; Off here: not known.
    Blending blendFunction = Blending::Off;
    Culling culledFaces = Culling::Off;
    std::optional<std::array<float, 3>> colour;  // none: not known
};

Tracked current;
// While a display list is recorded: what has gone into it so far.
Tracked recorded;
bool recording = false;

// The client arrays are never part of a display list: they always act at once.
struct TrackedArrays {
    bool known = false;
    bool vertex = false, normal = false, texCoord = false, colour = false;
};

TrackedArrays arrays;

void capability(GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); }
void clientArray(GLenum array, bool on) { on ? glEnableClientState(array) : glDisableClientState(array); }

void setSwitch(bool known, bool& have, bool want, GLenum cap) {
    if (!known || have != want) capability(cap, want);
    have = want;
}

void setArray(bool known, bool& have, bool want, GLenum array) {
    if (!known || have != want) clientArray(array, want);
    have = want;
}

void setBlendFunction(Blending blending) {
    switch (blending) {
    case Blending::Over: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blending::Tint: glBlendFunc(GL_SRC_ALPHA, GL_DST_COLOR); break;
    case Blending::Add: glBlendFunc(GL_ONE, GL_ONE); break;
    case Blending::Off: break;
    }
}

void setServerState(const DrawState& want, Tracked& have) {
    const bool k = have.known;
    setSwitch(k, have.lighting, want.lighting, GL_LIGHTING);
    setSwitch(k, have.texturing, want.texturing, GL_TEXTURE_2D);
    setSwitch(k, have.depthTest, want.depthTest, GL_DEPTH_TEST);
    if (!k || have.depthWrites != want.depthWrites) glDepthMask(want.depthWrites ? GL_TRUE : GL_FALSE);
    have.depthWrites = want.depthWrites;
    setSwitch(k, have.blending, want.blending != Blending::Off, GL_BLEND);
    if (want.blending != Blending::Off && have.blendFunction != want.blending) {
        setBlendFunction(want.blending);
        have.blendFunction = want.blending;
    }
    setSwitch(k, have.culling, want.culling != Culling::Off, GL_CULL_FACE);
    if (want.culling != Culling::Off && have.culledFaces != want.culling) {
        glCullFace(want.culling == Culling::BackFaces ? GL_BACK : GL_FRONT);
        have.culledFaces = want.culling;
    }
    if (want.colour && have.colour != want.colour) {
        glColor3f((*want.colour)[0], (*want.colour)[1], (*want.colour)[2]);
        have.colour = want.colour;
    }
    have.known = true;
}

}  // namespace

void setDrawState(const DrawState& want) {
    setServerState(want, recording ? recorded : current);
    const bool k = arrays.known;
    setArray(k, arrays.vertex, want.vertexArray, GL_VERTEX_ARRAY);
    setArray(k, arrays.normal, want.normalArray, GL_NORMAL_ARRAY);
    setArray(k, arrays.texCoord, want.texCoordArray, GL_TEXTURE_COORD_ARRAY);
    setArray(k, arrays.colour, want.colourArray, GL_COLOR_ARRAY);
    arrays.known = true;
}

void beginRecordingDrawState(const DrawState& replayedOver) {
    recording = true;
    recorded = Tracked{};
    recorded.known = true;
    recorded.lighting = replayedOver.lighting;
    recorded.texturing = replayedOver.texturing;
    recorded.depthTest = replayedOver.depthTest;
    recorded.depthWrites = replayedOver.depthWrites;
    recorded.blending = replayedOver.blending != Blending::Off;
    recorded.culling = replayedOver.culling != Culling::Off;
    recorded.blendFunction = replayedOver.blending;
    recorded.culledFaces = replayedOver.culling;
}

// The state itself is as before the list: recording runs no command.
void endRecordingDrawState() { recording = false; }

void forgetDrawState() { current = Tracked{}; }
