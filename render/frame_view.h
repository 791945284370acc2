// What the renderer draws a frame from: read-only views of the game's records,
// built by the shell for every frame (and for the HUD layout test's pictures).
// The renderer writes none of them; what it keeps between frames (the last
// cull, the recorded display list, the shadow volume) is its own.
#pragma once

#include <vector>

#include "assets/scene_object.h"
#include "gameplay/game_records.h"
#include "gameplay/hud_records.h"
#include "missions/mission_records.h"

struct FrameView {
    const GameState& game;
    const std::vector<SceneObject>& objects;  // the game's object list, by the index the scene pass draws
    const Hud& hud;
    const MouseState& mouse;
    const MissionTable& missions;  // the trigger cubes of the debug view
};
