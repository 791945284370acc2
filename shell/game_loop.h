// The spine of the game: start-up in its fixed order, one frame as a fixed
// sequence of steps, and the shutdown. `runGame` is the whole entry point;
// tests call the pieces to run the real loop frame by frame.
#pragma once

#include "render/frame_view.h"

// Values that live only in the loop.
struct FrameLoop {
    bool collided = false;           // a wheel met a wall during this frame's probes
    bool contactSoundLatch = false;  // the crash of the current contact has been played
};

FrameLoop& frameLoop();

// Before the entry point: the globals in their construction order. The game's
// executables run this from a static initialiser; tests call it themselves
// (or set the globals up by hand).
void initialiseBeforeEntry();

// What the renderer reads this frame: the game's records, read-only.
FrameView frameView();

void startUp();
bool runFrame();  // one frame; false once Escape is held, the window is closed or an exit signal came
void shutDown();
int runGame();
