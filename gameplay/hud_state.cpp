// Head-up display bookkeeping: score, rewards, the menu and help toggles and
// the per-frame updates the HUD makes before it draws, and the mouse position.
// Drawing lives in render/hud_draw.cpp; this file touches no OpenGL. Depends on the game state (the
// heart monitor's speed), the platform clock and SceneObject.
#include "assets/scene_object.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "platform/platform.h"

Hud& hud() {
    static Hud instance;
    return instance;
}

MouseState& mouseState() {
    static MouseState instance;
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

void hidePointersAfterReveal(std::vector<SceneObject>& objects, double now) {
    const Hud& h = hud();
    if (!(now > h.lastRevealTime + pointerRevealSeconds)) return;
    for (int32_t index : h.pointerIndex)
        if (index >= 0 && index < static_cast<int32_t>(objects.size())) objects[index].visible = false;
}

void updateHud(std::vector<SceneObject>& objects, double now) {
    Hud& h = hud();
    h.heartScroll -= gameState().clock.monitorSpeed;
    hidePointersAfterReveal(objects, now);

    if (h.scoreChanged) {
        if (h.scoreChangedAt == 0.0) h.scoreChangedAt = now;
        if (now > h.scoreChangedAt + scorePulseSeconds) {
            h.scoreChanged = false;
            h.scoreChangedAt = 0.0;
        }
    }

    if (h.announceDelay != 0.0 && now > h.announceTime + h.announceDelay) {
        h.missionMenu = true;
        h.helpScreen = false;
        h.announceDelay = 0.0;
    }

    // An end screen keeps the menu from reopening over it.
    if (h.endScreen != 0) h.missionMenu = false;
}
