// The intro film shown before the game window opens: the room, the toy car
// driving in, and the game's name popping up. Depends on the image toolkit
// and the shared artwork of the HUD pictures.
#pragma once

#include "tools/datagen/common/image.h"

inline constexpr int introWidth = 640;
inline constexpr int introHeight = 480;
inline constexpr int introFramesPerSecond = 25;
inline constexpr int introFrameCount = 100;  // four seconds

// Frame `index` (0 … introFrameCount − 1) of the film.
Image introFrame(int index, const Image& backdrop);

// The still room every frame starts from (drawn once).
Image introBackdrop();
