// The head-up display's texture set: 57 names generated in one call and
// filled from the menu and mission pictures in slot order (contract/
// screen_files.h). Depends on asset texture loading, the platform layer and
// OpenGL.
#include "render/hud_textures.h"

#include <GL/gl.h>

#include <iostream>

#include "assets/assets.h"
#include "contract/screen_files.h"
#include "platform/platform.h"
#include "render/renderer.h"

const std::array<const char*, hudTextureCount> hudTextureFiles = names::hudSet;

namespace {

// Index of hud_H.tga in the table, equal to CarriedLetterSlot + 1; it must move with that entry.
constexpr int letterHSlot = 27;

}  // namespace

HudTextures& hudTextures() {
    static HudTextures instance;
    return instance;
}

uint32_t hudTexture(int slot) { return slot >= 0 && slot < hudTextureCount ? hudTextures().names[slot] : 0; }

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
