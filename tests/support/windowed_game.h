// The windowed game (1024 x 768, buffer objects) for real-window tests whose
// game needs one change right after its start-up: the globals are built
// before the entry point as in the game, then start-up, the change, the frame
// loop and the shutdown. Compile windowed_game.cpp into the test's executable
// (not through a library, or its static initialiser is dropped); a program
// that runs the start-up itself compiles it in for the globals alone.
#pragma once

#include <functional>

int runWindowedGame(const std::function<void()>& afterStartUp);
