// The process-wide game state.
#include "gameplay/game_state.h"

#include "assets/scene_object.h"

// Both accessors build their object on first call, then hand out that same one.
GameState& gameState() {
    static GameState instance;
    return instance;
}

std::vector<SceneObject>& gameObjects() {
    static std::vector<SceneObject> objects;
    return objects;
}
