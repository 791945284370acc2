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

#include <functional>
#include <string>

#include "collision/collision.h"
#include "core/game_state.h"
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
};

// Puts every process-wide record of the game back to its start state.
void resetGameGlobals();
