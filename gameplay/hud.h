// Head-up display state: the score and reward bookkeeping the missions write,
// the menu and help flags the keys toggle, the pointer objects' indices and
// the mouse position; render/ draws the 2-D layer from it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "contract/object_names.h"

struct SceneObject;

enum class FixtureOverlay { None, Radio, Record };

inline constexpr int pointerNameCount = 17;

// The pointer names of the level, in the order of `pointerIndex`.
inline constexpr const std::array<const char*, pointerNameCount>& pointerNames = names::pointers;

struct Hud {
    bool missionMenu = true;
    bool helpScreen = false;
    FixtureOverlay fixtureOverlay = FixtureOverlay::None;
    int32_t score = 0;
    bool scoreChanged = false;
    double scoreChangedAt = 0.0;
    bool fpsVisible = false;
    int32_t fpsValue = 0;
    int32_t carriedLetter = -1;
    int32_t carriedNumber = -1;
    std::array<int32_t, 10> rewards{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool allRewardsEarned = false;
    double announceDelay = 0.0;
    double announceTime = 0.0;
    double lastRevealTime = 0.0;
    int32_t endScreen = 0;
    double heartScroll = 0.0;
    double recordGauge = 0.0;
    int screenWidth = 1024;      // the window size the mouse is normalised by
    int screenHeight = 768;
    double menuScale = 768.0 / 1024.0;
    std::array<int32_t, pointerNameCount> pointerIndex{};  // -1: the level lacks that pointer
};

Hud& hud();

// The pointer over the mission menu, as the mouse handler last saw it.
struct MouseState {
    int x = 0, y = 0;       // window pixels, y growing downwards
    double u = 0.0;         // 0 left .. 1 right
    double v = 0.0;         // 0 bottom .. 1 top
};

MouseState& mouseState();

// Sets the start values from the configured window size.
void initHud(int width, int height);

// Start-up: the arrows above each task's objects, found once by name into
// `pointerIndex`.
void findPointerObjects(const std::vector<SceneObject>& objects);

int32_t addScore(int32_t points);
void announceReward(int32_t slot, double delay);
void toggleMissionMenu();
void toggleHelp();

// How long a menu click keeps the task's pointer objects visible.
inline constexpr double pointerRevealSeconds = 5.0;
// How long the score digits pulse after a change.
inline constexpr double scorePulseSeconds = 0.3;

// The pointer objects of every found name are hidden once more than five
// seconds have passed since the last reveal (every frame from then on).
// Names the level lacks (index -1) are skipped.
void hidePointersAfterReveal(std::vector<SceneObject>& objects, double now);

// The bookkeeping of one HUD frame, in drawing order: heart-monitor scroll,
// pointer hiding, the score pulse, the reward announcement and the end screen
// that keeps the menu closed. drawHud runs it before it draws; without a
// window the frame runs it alone.
void updateHud(std::vector<SceneObject>& objects, double now);
