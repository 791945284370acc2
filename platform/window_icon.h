// The game's icon on its window, from the icon files of the data tree.
#pragma once

struct GLFWwindow;

namespace platform {

// The window's class (WM_CLASS) and the icon's name: the desktop entry's
// StartupWMClass and Icon say the same, so a desktop matches the two.
inline constexpr const char* windowClassName = "Roomdrive";
inline constexpr const char* windowInstanceName = "roomdrive";
inline constexpr const char* iconName = "io.github.roomdrive.Roomdrive";

// Sets every size of icons/hicolor/NxN/apps/<iconName>.png below the working
// folder that can be read; without any the window keeps the desktop's
// default icon. Returns how many sizes were set.
int setWindowIcon(GLFWwindow* window);

}  // namespace platform
