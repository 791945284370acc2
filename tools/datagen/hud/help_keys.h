// What the help screen (F1) says: the goal, and the keys in two groups: the
// ones a player plays with, and the switches that exist for looking into the
// game's workings. Plain data, shared by the help picture and its tests.
#pragma once

#include <vector>

struct HelpKey {
    const char* key;
    const char* meaning;
};

struct HelpGroup {
    const char* heading;
    std::vector<HelpKey> keys;
};

// The goal, then what points are worth: the game clock takes 600 / 9999
// seconds off the game time for every point.
inline constexpr const char* helpGoal =
    "Drive the toy car through the room and finish the nine tasks of the mission menu before the heart monitor at "
    "the bottom right runs out: after 600 seconds the game is lost. Every 125 seconds the cat's paw swipes at the "
    "car; reverse with S while it comes down to dodge it.";
inline constexpr const char* helpPointsBuyTime = "Points buy time: every 100 points take 6 seconds off the clock.";

inline const std::vector<HelpGroup>& helpGroups() {
    static const std::vector<HelpGroup> groups = {
        {"Play",
         {
             {"W", "accelerate"},
             {"S", "reverse, dodge the paw"},
             {"A  D", "steer left / right"},
             {"Space", "brake"},
             {"← → ↑ ↓", "turn and tilt the camera"},
             {"Tab", "task menu, leave a close-up"},
             {"Click", "a task: show it (10 points)"},
             {"F1", "this help"},
             {"Esc", "quit"},
             {"Z", "car back to the start"},
             {"C", "call the cat now (+30 s)"},
             {"L", "show / hide the paw"},
             {"T", "body colour"},
             {"O", "end screens"},
             {"F2", "frame rate"},
             {"F10 F11", "darker / brighter"},
         }},
        {"Debugging",
         {
             {"F3", "wireframe"},
             {"F4", "bilinear filter"},
             {"F5", "mipmapping"},
             {"F6", "vertex buffers"},
             {"F7", "display lists"},
             {"F8", "frustum culling"},
             {"F9", "transparency"},
             {"V", "shadow volumes"},
             {"F", "falling mode"},
             {"M", "debug mode"},
             {"Q  Y", "lift / lower (debug mode)"},
         }},
    };
    return groups;
}
