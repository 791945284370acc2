// Head-up display state: the score and reward bookkeeping the missions write,
// the menu and help flags the keys toggle, the pointer objects' indices and
// the mouse position; render/ draws the 2-D layer from it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "contract/object_names.h"
#include "gameplay/hud_records.h"

struct SceneObject;

Hud& hud();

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
// that keeps the menu closed. The shell's frame runs it after the scene is
// drawn and before the HUD is.
void updateHud(std::vector<SceneObject>& objects, double now);
