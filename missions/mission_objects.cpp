// Mission objects: the scene objects the tasks act on, found once after the
// level is loaded by their texture file name (contract/object_names.h, the
// names the generator gives them). Depends on the scene object record and the
// game's object list.
#include <iostream>
#include <string_view>

#include "assets/scene_object.h"
#include "contract/object_names.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

// Sets `role` when `name` is one of `candidates`; returns whether it was.
template <std::size_t N>
bool matchRole(std::string_view name, const std::array<const char*, N>& candidates, std::array<int, N>& roles,
               int index) {
    for (std::size_t k = 0; k < N; ++k) {
        if (name == candidates[k]) {
            roles[k] = index;
            return true;
        }
    }
    return false;
}

}  // namespace

SceneObject* missionObject(int index) {
    std::vector<SceneObject>& objects = gameObjects();
    if (index < 0 || index >= static_cast<int>(objects.size())) return nullptr;
    return &objects[index];
}

void findMissionObjects(std::vector<SceneObject>& objects) {
    // Every role starts unset; a role the level lacks stays so, and its task
    // then leaves the scene alone instead of acting on object 0.
    MissionObjects found;
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        SceneObject& object = objects[i];
        const std::string_view name = object.name;
        for (std::string_view lit : names::lampLitObjects)
            if (name == lit) found.lampLitObjects.push_back(i);
        if (matchRole(name, names::letterKeys, found.letters, i)) continue;
        if (matchRole(name, names::phoneNotes, found.numberNotes, i)) continue;
        if (matchRole(name, names::deliveredNumbers, found.deliveredNumbers, i)) {
            object.visible = false;  // shown by the phone once delivered
            continue;
        }
        // A later match replaces an earlier one.
        if (name == names::spareKey)
            object.visible = false;
        else if (name == names::notebook)
            found.notebook = i;
        else if (name == names::radioNeedle)
            found.radioPointer = i;
        else if (name == names::radioDial)
            found.radioDial = i;
        else if (name == names::record)
            found.record = i;
        else if (name == names::wholeCup)
            found.wholeCup = i;
        else if (name == names::brokenCup) {
            found.brokenCup = i;
            object.visible = false;
        } else if (name == names::television)
            found.television = i;
        else if (name == names::televisionSwitch)
            found.televisionSwitch = i;
        else if (name == names::fallingBook)
            found.fallingBook = i;
    }
    missionObjects() = std::move(found);
    std::cout << std::endl;
}
