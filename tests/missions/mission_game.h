// Test support for the missions: the real game loop in the headless harness
// with a real sound bank (tiny generated WAV files), and the hands of a
// player who puts the car where a task happens and then uses the keys.
//
//     MissionGame game;                          // started, 60 frames per second
//     useObjects({missionObjectNamed(lampName)});
//     placeInTarget(game, targetIndex("reached lamp"));
//     game.frame();
//
// The world is empty and falling mode is off, so the car keeps the wheel
// height it was placed at wherever it drives. Depends on the test harness,
// the missions, the sound bank and OpenAL (to see which sources were played).
#pragma once

#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/scene_object.h"
#include "contract/object_names.h"
#include "audio/sound_bank.h"
#include "missions/missions.h"
#include "tests/support/game_harness.h"

// A fresh temporary folder, removed with its contents.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return root; }
    // Writes a text file below the folder, creating its parent folders.
    void write(const std::string& relativePath, const std::string& text) const;

private:
    std::filesystem::path root;
};

class MissionGame : public GameHarness {
public:
    // Resets every global, loads the sound bank, runs the start-up (from
    // dataFolder when one is given) and turns falling mode off.
    explicit MissionGame(double framesPerSecond = 60.0, const std::string& dataFolder = "");
    ~MissionGame();
};

// --- Scene objects -------------------------------------------------------------

// A level object named by its texture, with `textures` entries in its texture
// list as the level loader would give it (1 own texture plus alternatives).
SceneObject missionObjectNamed(const std::string& name, int textures = 1, std::array<double, 3> position = {});

// Makes these the game's objects and finds the mission objects and glass push
// boxes among them, as the start-up does.
void useObjects(std::vector<SceneObject> objects);

// The game's object that has this texture name (the last one), or nullptr.
SceneObject* objectNamed(const std::string& name);

// --- Placing the car -------------------------------------------------------------

int targetIndex(const std::string& name);

// Puts the car so that its front-axle midpoint is at (x, z), with every wheel
// (and the car's y) at `wheel` and no lift from the previous position.
void placeFrontAxle(GameHarness& game, double x, double z, float heading, float wheel, int speed = 0);
// The front-axle midpoint at the centre of a target's cube.
void placeInTarget(GameHarness& game, int target, float heading = 0.0f, int speed = 0);
// Far from every cube.
void placeOutside(GameHarness& game);

// --- The player's hands and the frame factor --------------------------------------

// Holds a key for the coming frame only.
void holdForNextFrame(GameHarness& game, int key);

// Fixes the frame factor: calibration is ended with the harness's own rate
// as the target, so the frame cap never waits and nothing replaces f.
void fixFrameFactor(GameHarness& game, double frameFactor);

// --- Sounds -------------------------------------------------------------------

// A source has been played since the bank was loaded (needs the null device).
bool soundPlayed(SoundId id);
// The gain and pitch last given to a source.
float soundGain(SoundId id);
float soundPitch(SoundId id);
