// The demo: the game played by the autopilot in a real window, in real time,
// with screenshots at the start, after each task and at the end screen.
#pragma once

#include <string>

// Puts the autopilot at the game's keys; screenshots go into `folder`.
void installDemoPilot(const std::string& folder);

// The demo's exit status once the game loop has ended: the game's own after a
// win, 2 when the autopilot gave up, 3 when time ran out or no end screen came.
int finishDemo(int gameExitCode);
