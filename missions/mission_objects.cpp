// Mission objects: the scene objects the tasks act on, found once after the
// level is loaded by their texture file name. Depends on the scene object
// record and the game's object list.
#include <iostream>
#include <string_view>

#include "assets/scene_object.h"
#include "gameplay/game_state.h"
#include "missions/mission_tasks.h"
#include "missions/missions.h"

namespace {

constexpr std::string_view lampLitNames[] = {
    "obj_textures/book_fence_1_CompleteMap.tga",    "obj_textures/book_fence_2_CompleteMap.tga",
    "obj_textures/book_open_1_CompleteMap.tga",     "obj_textures/book_standing_8_CompleteMap.tga",
    "obj_textures/table_2_CompleteMap.tga",
};
constexpr std::string_view letterNames[4] = {
    "obj_textures/key_1_CompleteMap.tga",
    "obj_textures/key_2_CompleteMap.tga",
    "obj_textures/key_3_CompleteMap.tga",
    "obj_textures/key_4_CompleteMap.tga",
};
constexpr std::string_view noteNames[3] = {
    "obj_textures/tel_nr_1a_CompleteMap.tga",
    "obj_textures/tel_nr_2a_CompleteMap.tga",
    "obj_textures/tel_nr_3a_CompleteMap.tga",
};
constexpr std::string_view deliveredNames[3] = {
    "obj_textures/tel_nr_1b_CompleteMap.tga",
    "obj_textures/tel_nr_2b_CompleteMap.tga",
    "obj_textures/tel_nr_3b_CompleteMap.tga",
};
constexpr std::string_view spareKeyName = "obj_textures/key_5_CompleteMap.tga";
constexpr std::string_view notebookName = "obj_textures/notebook_1_CompleteMap.tga";
constexpr std::string_view radioPointerName = "obj_textures/radio_1a_pointer_CompleteMap.tga";
constexpr std::string_view radioDialName = "obj_textures/radio_1a_chooser_CompleteMap.tga";
constexpr std::string_view recordName = "obj_textures/lp_1_CompleteMap.tga";
constexpr std::string_view wholeCupName = "obj_textures/cup_1br_CompleteMap.tga";
constexpr std::string_view brokenCupName = "obj_textures/cup_1_broken_CompleteMap.tga";
constexpr std::string_view televisionName = "obj_textures/TV_1_off_CompleteMap.tga";
constexpr std::string_view televisionSwitchName = "obj_textures/TV_1h_schalter_CompleteMap.tga";
constexpr std::string_view fallingBookName = "obj_textures/book_mobileB_CompleteMap.tga";

// Sets `role` when `name` is one of `names`; returns whether it was.
template <std::size_t N>
bool matchRole(std::string_view name, const std::string_view (&names)[N], std::array<int, N>& roles, int index) {
    for (std::size_t k = 0; k < N; ++k) {
        if (name == names[k]) {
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
        for (std::string_view lit : lampLitNames)
            if (name == lit) found.lampLitObjects.push_back(i);
        if (matchRole(name, letterNames, found.letters, i)) continue;
        if (matchRole(name, noteNames, found.numberNotes, i)) continue;
        if (matchRole(name, deliveredNames, found.deliveredNumbers, i)) {
            object.visible = false;  // shown by the phone once delivered
            continue;
        }
        // A later match replaces an earlier one.
        if (name == spareKeyName) object.visible = false;
        else if (name == notebookName) found.notebook = i;
        else if (name == radioPointerName) found.radioPointer = i;
        else if (name == radioDialName) found.radioDial = i;
        else if (name == recordName) found.record = i;
        else if (name == wholeCupName) found.wholeCup = i;
        else if (name == brokenCupName) {
            found.brokenCup = i;
            object.visible = false;
        } else if (name == televisionName) found.television = i;
        else if (name == televisionSwitchName) found.televisionSwitch = i;
        else if (name == fallingBookName) found.fallingBook = i;
    }
    missionObjects() = std::move(found);
    std::cout << std::endl;
}
