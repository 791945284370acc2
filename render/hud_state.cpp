// Head-up display bookkeeping: score, rewards and the menu and help toggles.
// Drawing lives in hud_draw.cpp; this file touches no OpenGL.
#include "platform/platform.h"
#include "render/hud.h"

Hud& hud() {
    static Hud instance;
    return instance;
}

void initHud(int width, int height) {
    Hud& h = hud();
    h = Hud{};
    h.screenWidth = width;
    h.screenHeight = height;
    h.menuScale = static_cast<double>(height) / width;
    h.pointerIndex.fill(-1);
}

int32_t addScore(int32_t points) {
    Hud& h = hud();
    const int32_t sum = h.score + points;
    // A purchase the player cannot afford is simply refused; the score never goes negative.
    if (sum >= 0) {
        h.score = sum;
        h.scoreChanged = true;
    }
    return sum;
}

void announceReward(int32_t slot, double delay) {
    Hud& h = hud();
    h.announceDelay = delay;
    h.announceTime = platform::getTime();
    h.rewards[slot] = 2;
    bool all = true;
    for (int row = 1; row <= 9; ++row) all = all && h.rewards[row] == 2;
    h.allRewardsEarned = all;
}

void toggleMissionMenu() {
    Hud& h = hud();
    if (h.missionMenu) {
        h.missionMenu = false;
    } else if (h.fixtureOverlay == FixtureOverlay::None) {
        h.missionMenu = true;
        h.helpScreen = false;
    }
}

void toggleHelp() {
    Hud& h = hud();
    if (h.helpScreen) {
        h.helpScreen = false;
    } else {
        h.helpScreen = true;
        h.missionMenu = false;
    }
}
