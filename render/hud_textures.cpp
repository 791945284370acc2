// The head-up display's texture set: 57 names generated in one call and
// filled from the menu and mission pictures in slot order. Depends on asset
// texture loading, the platform layer and OpenGL.
#include "render/hud_textures.h"

#include <GL/gl.h>

#include <iostream>

#include "assets/assets.h"
#include "platform/platform.h"
#include "render/renderer.h"

// A macro rather than a constant, because adjacent string literals join at compile time and the
// table can hold plain pointers.
#define MENU "models/obj_textures/menu/"

// The index is the slot, so inserting or moving an entry shifts every later picture unless HudSlot
// follows. Digit 7, for example, is DigitSlot + 7 = 42, which is "7.tga".
const std::array<const char*, hudTextureCount> hudTextureFiles = {
    MENU "ekg_A.tga", MENU "ekg_B.tga", MENU "ekg_C.tga", MENU "ekg_D.tga", MENU "ekg_E.tga", MENU "ekg_F.tga",
    MENU "1A.tga", MENU "2A.tga", MENU "3A.tga", MENU "4A.tga", MENU "5A.tga", MENU "6A.tga", MENU "7A.tga",
    MENU "8A.tga", MENU "9A.tga",
    MENU "0B.tga",
    MENU "1B.tga", MENU "2B.tga", MENU "3B.tga", MENU "4B.tga", MENU "5B.tga", MENU "6B.tga", MENU "7B.tga",
    MENU "8B.tga", MENU "9B.tga",
    MENU "checker.tga",
    MENU "demo.tga",
    MENU "hud_H.tga", MENU "hud_E.tga", MENU "hud_L.tga", MENU "hud_P.tga",
    MENU "reward_white_unlocked.tga", MENU "reward_white_locked.tga",
    "models/obj_textures/missions/RADIO.tga", "models/obj_textures/missions/LP.tga",
    MENU "null.tga",
    MENU "1.tga", MENU "2.tga", MENU "3.tga", MENU "4.tga", MENU "5.tga", MENU "6.tga", MENU "7.tga", MENU "8.tga",
    MENU "9.tga",
    MENU "plus.tga",
    MENU "minus.tga",
    MENU "costs.tga",
    MENU "tel_Nr1.tga", MENU "tel_Nr2.tga", MENU "tel_Nr3.tga",
    MENU "Help_Screen.tga",
    MENU "cursor.tga",
    MENU "end_01.tga", MENU "end_02.tga", MENU "end_03.tga", MENU "end_04.tga",
};

#undef MENU

namespace {

// Index of hud_H.tga in the table, equal to CarriedLetterSlot + 1; it must move with that entry.
constexpr int letterHSlot = 27;

}  // namespace

HudTextures& hudTextures() {
    static HudTextures instance;
    return instance;
}

uint32_t hudTexture(int slot) {
    // Name 0 is OpenGL's default texture, so a bad slot binds that instead of reading past the
    // array.
    return slot >= 0 && slot < hudTextureCount ? hudTextures().names[slot] : 0;
}

void loadHudTextures() {
    HudTextures& textures = hudTextures();
    const bool graphics = platform::hasGraphics();
    if (graphics) glGenTextures(hudTextureCount, textures.names.data());
    for (int slot = 0; slot < hudTextureCount; ++slot) {
        // The slot's name must be bound before its file is loaded, or the image would land in the
        // previous slot's texture.
        if (graphics) glBindTexture(GL_TEXTURE_2D, textures.names[slot]);
        // Runs without graphics too, so unreadable files are still reported; a failure doesn't
        // stop the remaining slots.
        if (!loadTextureFile(hudTextureFiles[slot]))
            std::cout << (slot == letterHSlot ? "Error reading texture H." : "Error reading texture.") << std::endl;
    }
}
