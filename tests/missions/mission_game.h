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

// Names of the task objects.
namespace names {
inline const std::string lampLit[5] = {
    "obj_textures/book_fence_1_CompleteMap.tga",    "obj_textures/book_fence_2_CompleteMap.tga",
    "obj_textures/book_open_1_CompleteMap.tga",     "obj_textures/book_standing_8_CompleteMap.tga",
    "obj_textures/table_2_CompleteMap.tga",
};
inline const std::string letters[4] = {
    "obj_textures/key_1_CompleteMap.tga",
    "obj_textures/key_2_CompleteMap.tga",
    "obj_textures/key_3_CompleteMap.tga",
    "obj_textures/key_4_CompleteMap.tga",
};
inline const std::string spareKey = "obj_textures/key_5_CompleteMap.tga";
inline const std::string notebook = "obj_textures/notebook_1_CompleteMap.tga";
inline const std::string radioPointer = "obj_textures/radio_1a_pointer_CompleteMap.tga";
inline const std::string radioDial = "obj_textures/radio_1a_chooser_CompleteMap.tga";
inline const std::string record = "obj_textures/lp_1_CompleteMap.tga";
inline const std::string notes[3] = {
    "obj_textures/tel_nr_1a_CompleteMap.tga",
    "obj_textures/tel_nr_2a_CompleteMap.tga",
    "obj_textures/tel_nr_3a_CompleteMap.tga",
};
inline const std::string deliveredNotes[3] = {
    "obj_textures/tel_nr_1b_CompleteMap.tga",
    "obj_textures/tel_nr_2b_CompleteMap.tga",
    "obj_textures/tel_nr_3b_CompleteMap.tga",
};
inline const std::string wholeCup = "obj_textures/cup_1br_CompleteMap.tga";
inline const std::string brokenCup = "obj_textures/cup_1_broken_CompleteMap.tga";
inline const std::string television = "obj_textures/TV_1_off_CompleteMap.tga";
inline const std::string televisionSwitch = "obj_textures/TV_1h_schalter_CompleteMap.tga";
inline const std::string fallingBook = "obj_textures/book_mobileB_CompleteMap.tga";
inline const std::string glass = "obj_textures/glas_CompleteMap.tga";
}  // namespace names
