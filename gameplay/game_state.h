// Game state: the process's one instance of the game's records
// (gameplay/game_records.h) and its object list. The frame loop, the key
// callbacks and the game layer's steps read and write their members directly;
// the drawing only reads them, through the frame view (render/frame_view.h).
#pragma once

#include <vector>

#include "gameplay/game_records.h"

struct SceneObject;

GameState& gameState();

// The game's own copy of the level's object list, taken once after loading.
std::vector<SceneObject>& gameObjects();
