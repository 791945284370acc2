// The frame about to be shown, as a picture: the back buffer at the window's
// size (as the game keeps it in its window settings) read before the swap and
// written as a PNG, top row first. Needs a current OpenGL context. Compile
// screen_shot.cpp into the program and link PkgConfig::STB.
#pragma once

#include <string>

// False when the file could not be written.
bool saveShot(const std::string& file);
