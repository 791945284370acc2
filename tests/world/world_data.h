// The world tests' data: the world and vehicle parts of the data generator,
// generated once per test process into a scratch folder, and the game's full
// data folder from the build. Depends on nothing of the game.
#pragma once

#include <string>
#include <vector>

// A folder holding the world and vehicles parts' output: the build's data
// folder, or (without one) a scratch folder generated on first use.
const std::string& worldDataFolder();

// Runs the generator into `folder` for the given parts (space separated); true on success.
bool runDatagen(const std::string& folder, const std::string& parts);

// The build's data folder (every part), as the normal build generates it.
std::string fullDataFolder();

// Every file below a folder, as paths relative to it, sorted.
std::vector<std::string> filesBelow(const std::string& folder);

// A fresh scratch folder for one test.
std::string scratchFolder(const std::string& name);
