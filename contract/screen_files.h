// The pictures of the head-up display and the 2-D screens, and the intro
// film: shared by the game, which shows them, and the data generator, which
// draws them. Paths are relative to the working directory.
//
// Header-only, standard library only; like all of contract/, below every
// layer of the game and open to the data generator.
#pragma once

#include <array>

namespace names {

inline constexpr const char* introFilm = "video/fullVideo_r.AVI";
inline constexpr const char* loadingPicture = "models/obj_textures/menu/loading.tga";

// The heart monitor's strips, calm to flatline.
// clang-format off
inline constexpr std::array<const char*, 6> heartMonitorStrips = {
    "models/obj_textures/menu/ekg_A.tga", "models/obj_textures/menu/ekg_B.tga", "models/obj_textures/menu/ekg_C.tga",
    "models/obj_textures/menu/ekg_D.tga", "models/obj_textures/menu/ekg_E.tga", "models/obj_textures/menu/ekg_F.tga",
};
// clang-format on
// The mission menu: its title, and per row (1 at the top) its number label and
// its text.
inline constexpr const char* menuTitle = "models/obj_textures/menu/0B.tga";
// clang-format off
inline constexpr std::array<const char*, 9> menuRowLabels = {
    "models/obj_textures/menu/1A.tga", "models/obj_textures/menu/2A.tga", "models/obj_textures/menu/3A.tga",
    "models/obj_textures/menu/4A.tga", "models/obj_textures/menu/5A.tga", "models/obj_textures/menu/6A.tga",
    "models/obj_textures/menu/7A.tga", "models/obj_textures/menu/8A.tga", "models/obj_textures/menu/9A.tga",
};
// clang-format on
// clang-format off
inline constexpr std::array<const char*, 9> menuRowTexts = {
    "models/obj_textures/menu/1B.tga", "models/obj_textures/menu/2B.tga", "models/obj_textures/menu/3B.tga",
    "models/obj_textures/menu/4B.tga", "models/obj_textures/menu/5B.tga", "models/obj_textures/menu/6B.tga",
    "models/obj_textures/menu/7B.tga", "models/obj_textures/menu/8B.tga", "models/obj_textures/menu/9B.tga",
};
// clang-format on
inline constexpr const char* rewardMark = "models/obj_textures/menu/checker.tga";
inline constexpr const char* menuCursor = "models/obj_textures/menu/cursor.tga";
inline constexpr const char* demoStamp = "models/obj_textures/menu/demo.tga";
inline constexpr const char* rewardUnlocked = "models/obj_textures/menu/reward_white_unlocked.tga";
inline constexpr const char* rewardLocked = "models/obj_textures/menu/reward_white_locked.tga";
// The carried letter H, E, L or P, and the carried phone number 1 to 3.
// clang-format off
inline constexpr std::array<const char*, 4> carriedLetters = {
    "models/obj_textures/menu/hud_H.tga", "models/obj_textures/menu/hud_E.tga",
    "models/obj_textures/menu/hud_L.tga", "models/obj_textures/menu/hud_P.tga",
};
// clang-format on
// clang-format off
inline constexpr std::array<const char*, 3> carriedNumbers = {
    "models/obj_textures/menu/tel_Nr1.tga", "models/obj_textures/menu/tel_Nr2.tga",
    "models/obj_textures/menu/tel_Nr3.tga",
};
// clang-format on
inline constexpr const char* radioCloseUp = "models/obj_textures/missions/RADIO.tga";
inline constexpr const char* recordCloseUp = "models/obj_textures/missions/LP.tga";
// The score's digits 0 to 9 (0 is also the record gauge's needle), its signs
// and the price of a revealed task.
// clang-format off
inline constexpr std::array<const char*, 10> scoreDigits = {
    "models/obj_textures/menu/null.tga", "models/obj_textures/menu/1.tga", "models/obj_textures/menu/2.tga",
    "models/obj_textures/menu/3.tga",    "models/obj_textures/menu/4.tga", "models/obj_textures/menu/5.tga",
    "models/obj_textures/menu/6.tga",    "models/obj_textures/menu/7.tga", "models/obj_textures/menu/8.tga",
    "models/obj_textures/menu/9.tga",
};
// clang-format on
inline constexpr const char* plusSign = "models/obj_textures/menu/plus.tga";
inline constexpr const char* minusSign = "models/obj_textures/menu/minus.tga";
inline constexpr const char* costsLabel = "models/obj_textures/menu/costs.tga";
inline constexpr const char* helpScreen = "models/obj_textures/menu/Help_Screen.tga";
// Gold, silver, bronze, time out.
// clang-format off
inline constexpr std::array<const char*, 4> endScreens = {
    "models/obj_textures/menu/end_01.tga", "models/obj_textures/menu/end_02.tga",
    "models/obj_textures/menu/end_03.tga", "models/obj_textures/menu/end_04.tga",
};
// clang-format on

// The head-up display's set in slot order, loaded as one set of textures.
// clang-format off
inline constexpr std::array<const char*, 57> hudSet = {
    heartMonitorStrips[0], heartMonitorStrips[1], heartMonitorStrips[2], heartMonitorStrips[3],
    heartMonitorStrips[4], heartMonitorStrips[5],
    menuRowLabels[0], menuRowLabels[1], menuRowLabels[2], menuRowLabels[3], menuRowLabels[4],
    menuRowLabels[5], menuRowLabels[6], menuRowLabels[7], menuRowLabels[8],
    menuTitle,
    menuRowTexts[0], menuRowTexts[1], menuRowTexts[2], menuRowTexts[3], menuRowTexts[4],
    menuRowTexts[5], menuRowTexts[6], menuRowTexts[7], menuRowTexts[8],
    rewardMark,
    demoStamp,
    carriedLetters[0], carriedLetters[1], carriedLetters[2], carriedLetters[3],
    rewardUnlocked, rewardLocked,
    radioCloseUp, recordCloseUp,
    scoreDigits[0], scoreDigits[1], scoreDigits[2], scoreDigits[3], scoreDigits[4],
    scoreDigits[5], scoreDigits[6], scoreDigits[7], scoreDigits[8], scoreDigits[9],
    plusSign,
    minusSign,
    costsLabel,
    carriedNumbers[0], carriedNumbers[1], carriedNumbers[2],
    helpScreen,
    menuCursor,
    endScreens[0], endScreens[1], endScreens[2], endScreens[3],
};
// clang-format on

}  // namespace names
