// The head-up display's records: the HUD and the mouse over the menu, without
// their accessors and rules (gameplay/hud.h). The renderer includes only this.
#pragma once

#include <array>
#include <cstdint>

#include "contract/object_names.h"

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
    int screenWidth = 1024;  // the window size the mouse is normalised by
    int screenHeight = 768;
    double menuScale = 768.0 / 1024.0;
    std::array<int32_t, pointerNameCount> pointerIndex{};  // -1: the level lacks that pointer
};

// The pointer over the mission menu, as the mouse handler last saw it.
struct MouseState {
    int x = 0, y = 0;  // window pixels, y growing downwards
    double u = 0.0;    // 0 left .. 1 right
    double v = 0.0;    // 0 bottom .. 1 top
};
