// Keyboard and mouse: the polled driving keys of the 50 Hz input step, the
// settings and debug keys that arrive as press events, and the mission menu's
// mouse clicks.
#pragma once

void registerInputCallbacks();
void runInputStep();

void keyCallback(int key, int action);
void mousePosCallback(int x, int y);
void mouseButtonCallback(int button, int action);

// A menu row (1..9) bought with the mouse: its pointer objects show for a while.
void revealPointers(int row);

// The O key's private counter of end screens (0 none .. 4).
int& endScreenCounter();
