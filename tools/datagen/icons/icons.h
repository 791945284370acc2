// Where the data generator puts the game's icon, and at which sizes.
#pragma once

#include <string>

namespace icons {

// The sizes of the hicolor icon theme from 16 up to 256 pixels.
inline constexpr int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The desktop entry's and the metainfo's id, also the icon's name.
inline constexpr const char* appId = "io.github.roomdrive.Roomdrive";

// Below the data folder: icons/hicolor/NxN/apps/<appId>.png
inline std::string iconPath(int size) {
    const std::string side = std::to_string(size);
    return "icons/hicolor/" + side + "x" + side + "/apps/" + appId + ".png";
}

}  // namespace icons
