// Runs the real game loop headless: a virtual clock that moves one frame per
// buffer swap, scripted keys and mouse, no window and no OpenGL. Every drawing
// step is skipped; everything else runs as in the game.
//
//     GameHarness game(60.0);                 // 60 frames per second of virtual time
//     game.collision(0) = buildCollisionMesh(floorMesh);
//     game.start();                           // the game's start-up, headless
//     game.hold('W', 1.0, 3.5);               // hold W from 1.0 s to 3.5 s
//     game.press(platform::keyF(8), 4.0);     // press F8 at 4.0 s
//     game.runUntil(5.0);                     // frames until the clock reads 5 s
//     EXPECT_GT(game.car().speed, 900);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "collision/collision.h"
#include "gameplay/game_state.h"
#include "platform/headless_backend.h"

class GameHarness {
public:
    explicit GameHarness(double framesPerSecond = 60.0);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The collision mesh of one region, to be filled before start().
    CollisionMesh& collision(int region);

    // What the game loads before its entry point, read from dataFolder: the
    // collision set and the sound bank (silent without a device).
    void loadBeforeEntry(const std::string& dataFolder);

    // The game's start-up (intro message, window, level, models, sounds), with
    // the working directory moved to dataFolder for its duration if one is given.
    void start(const std::string& dataFolder = "");

    // One frame of the real loop; returns the loop's own continue test.
    bool frame();
    // Frames until the virtual clock reads at least `time`.
    void runUntil(double time);
    // Frames until `done` holds (true) or the clock passes `timeLimit` (false).
    bool runUntil(const std::function<bool()>& done, double timeLimit);
    int framesRun() const { return frames; }

    // Uneven frames: before each frame the virtual clock's frame length is
    // set to `lengths(frame number)` seconds; an empty function keeps the
    // rate given at construction.
    void setFrameLengths(std::function<double(int)> lengths) { frameLengths = std::move(lengths); }

    void hold(int key, double from, double to) { backend.hold(key, from, to); }
    void press(int key, double at) { backend.press(key, at); }
    void moveMouse(int x, int y, double at) { backend.moveMouse(x, y, at); }
    void click(double at) { backend.click(platform::MouseButtonLeft, at); }
    double now() const { return backend.now(); }

    GameState& state() { return gameState(); }
    CarState& car() { return gameState().car; }
    CameraState& camera() { return gameState().camera; }

    platform::HeadlessBackend backend;

private:
    int frames = 0;
    std::function<double(int)> frameLengths;
};

// A seeded sequence of uneven frame lengths, as a real window on a busy
// machine shows them: runs of a few frames (1 to `longestRun`) of one length,
// each drawn between `shortest` and `longest` seconds (evenly in frame rate).
// The first `calibrationFrames` frames all last `calibrationLength` (when it
// is above 0), so the game's frame-rate calibration settles on a rate the
// frames after it do not keep.
struct UnevenFrames {
    std::uint32_t seed = 1;
    double shortest = 1.0 / 75;
    double longest = 1.0 / 12;
    int longestRun = 6;
    double calibrationLength = 0;
    int calibrationFrames = 24;
};

// The frame lengths of a profile, `count` frames of them.
std::vector<double> unevenFrameLengths(const UnevenFrames& profile, int count);

// Puts every process-wide record of the game back to its start state.
void resetGameGlobals();
