// The fixed-function state a drawing step needs, as one record, and the one
// call that sets it. Every step of the frame states the whole record it draws
// with (a step that draws the way an earlier one left things, as the glass
// after the level, is handed that state); the call changes only what differs
// from the state it last set, so no step restores anything after itself.
//
// Outside the record, set where they belong: the pass's lamp (LIGHT0), the
// stencil, scissor, colour-mask and depth-function state of the passes, the
// materials and the one-time state of start-up.
#pragma once

#include <array>
#include <optional>

enum class Blending { Off, Over, Tint, Add };  // source alpha over, alpha times destination (the glass), added
enum class Culling { Off, BackFaces, FrontFaces };

struct DrawState {
    bool lighting = false;
    bool texturing = false;
    bool depthTest = true;
    bool depthWrites = true;
    Blending blending = Blending::Off;
    Culling culling = Culling::Off;
    // The client arrays a step's glDrawElements reads.
    bool vertexArray = false, normalArray = false, texCoordArray = false, colourArray = false;
    // The current colour, for a step whose pictures take it (unlit lines and
    // quads, and the HUD's pictures, which it modulates); none for a step lit
    // by the lamp, which the colour does not reach.
    std::optional<std::array<float, 3>> colour;
};

void setDrawState(const DrawState& state);

// A display list is recorded between these: what the tracker sets in between
// goes into the list, as differences from `replayedOver`, the state the list
// is replayed over; the state itself stays what it was before.
void beginRecordingDrawState(const DrawState& replayedOver);
void endRecordingDrawState();
// After a display list that sets state of its own was replayed: nothing about
// the current state is taken as known until it is set again.
void forgetDrawState();
