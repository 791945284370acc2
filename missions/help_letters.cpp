// HELP letters: the four letter keys are carried one at a time to the
// notebook and must arrive in the order H, E, L, P; a letter out of order
// sends all four back to where they started. Depends on the head-up display's
// carried letter, score and rewards.
#include <array>

#include "assets/scene_object.h"
#include "gameplay/hud.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

struct LetterPlaces {
    std::array<double, 3> placed;  // on the notebook
    bool turnsWhenPlaced;          // E keeps its rotation on the notebook
    bool hasStartRotation;         // and at its start place
    double startRotationY;
    std::array<double, 3> start;
};

constexpr double placedRotationY = 35.0;

constexpr std::array<LetterPlaces, 4> letterPlaces = {{
    {{69.19, 2.77, -204.9}, true, true, 30.0, {40.75, 0.0, -192.5}},
    {{63.12, 2.77, -203.27}, false, false, 0.0, {45.8, 12.09, -228.5}},
    {{74.87, 2.77, -208.85}, true, true, 40.0, {3.25, 21.0, -226.5}},
    {{74.39, 2.77, -211.14}, true, true, 40.0, {146.25, 11.94, -207.5}},
}};

SceneObject* letterObject(int letter) { return missionObject(missionObjects().letters[letter - 1]); }

void pickUp(MissionState& state, int letter) {
    state.heldLetter = letter;
    hud().carriedLetter = letter;
    if (SceneObject* object = letterObject(letter)) object->visible = false;
}

void place(MissionState& state, int letter) {
    const LetterPlaces& places = letterPlaces[letter - 1];
    if (SceneObject* object = letterObject(letter)) {
        if (places.turnsWhenPlaced) object->rotationY = placedRotationY;
        object->position = places.placed;
        object->visible = true;
    }
    if (SceneObject* notebook = missionObject(missionObjects().notebook)) notebook->nextTexture();
    state.lettersPlaced = letter;
    hud().carriedLetter = -1;
    state.heldLetter = 0;
    if (letter == 4) {
        completeTask(HelpSpelled);
    }
}

void sendAllBack(MissionState& state) {
    if (SceneObject* notebook = missionObject(missionObjects().notebook)) notebook->currentTexture = 0;
    state.lettersPlaced = 0;
    hud().carriedLetter = -1;
    for (int letter = 1; letter <= 4; ++letter) {
        const LetterPlaces& places = letterPlaces[letter - 1];
        SceneObject* object = letterObject(letter);
        if (!object) continue;
        if (places.hasStartRotation) object->rotationY = places.startRotationY;
        object->position = places.start;
        object->visible = true;
    }
    state.heldLetter = 0;
}

}  // namespace

void letterStep(int k) {
    MissionState& state = missionState();
    if (missionProgress().flags[HelpSpelled]) return;
    if (state.heldLetter == 0) {
        if (k >= 1 && k <= 4) pickUp(state, k);
        return;
    }
    // Carrying a letter, only the notebook reacts.
    if (k != 0) return;
    const int letter = state.heldLetter;
    if (state.lettersPlaced == letter - 1)
        place(state, letter);
    else
        sendAllBack(state);
}
