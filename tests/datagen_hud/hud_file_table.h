// The head-up-display pictures as the game uses them: file, texture size and
// channels we expect from the generator, and the quad the HUD stretches each
// one over (window fractions; `menu` quads are squeezed by height / width).
// Shared by the tests and the contact-sheet tool.
#pragma once

#include <string>
#include <vector>

struct HudFile {
    std::string path;  // below the data folder
    int width;
    int height;
    int channels;      // 4 where the HUD blends with the picture's alpha
    float quadWidth;
    float quadHeight;
    bool menu;         // drawn inside the mission menu's horizontal squeeze
    bool tinted;       // modulated by the HUD colour (1, 1, 0.5)
};

inline std::vector<HudFile> hudFiles() {
    const std::string menu = "models/obj_textures/menu/";
    const std::string missions = "models/obj_textures/missions/";
    std::vector<HudFile> files;
    for (char stage = 'A'; stage <= 'F'; ++stage)
        files.push_back({menu + "ekg_" + stage + ".tga", 128, 64, 4, 0.126f, 0.1f, false, true});
    for (int row = 1; row <= 9; ++row)
        files.push_back({menu + std::to_string(row) + "A.tga", 64, 32, 4, 0.11f, 0.05f, true, true});
    files.push_back({menu + "0B.tga", 512, 32, 4, 0.684f, 0.05f, true, true});
    for (int row = 1; row <= 9; ++row)
        files.push_back({menu + std::to_string(row) + "B.tga", 512, 32, 4, 0.684f, 0.05f, true, true});
    files.push_back({menu + "checker.tga", 32, 32, 4, 0.055f, 0.05f, true, true});
    files.push_back({menu + "demo.tga", 256, 64, 4, 0.2f, 0.066f, false, true});
    for (char letter : {'H', 'E', 'L', 'P'})
        files.push_back({menu + "hud_" + letter + ".tga", 64, 64, 4, 0.045f, 0.05f, false, true});
    files.push_back({menu + "reward_white_unlocked.tga", 128, 128, 4, 0.1f, 0.133f, false, true});
    files.push_back({menu + "reward_white_locked.tga", 128, 128, 4, 0.1f, 0.133f, false, true});
    files.push_back({missions + "RADIO.tga", 1024, 1024, 4, 1.0f, 1.0f, false, true});
    files.push_back({missions + "LP.tga", 1024, 1024, 4, 1.0f, 1.0f, false, true});
    files.push_back({menu + "null.tga", 32, 64, 4, 0.03f, 0.05f, false, true});
    for (int d = 1; d <= 9; ++d)
        files.push_back({menu + std::to_string(d) + ".tga", 32, 64, 4, d == 1 ? 0.025f : 0.03f, 0.05f, false, true});
    files.push_back({menu + "plus.tga", 64, 64, 4, 0.04f, 0.053f, false, true});
    files.push_back({menu + "minus.tga", 64, 64, 4, 0.04f, 0.053f, false, true});
    files.push_back({menu + "costs.tga", 128, 64, 4, 0.08f, 0.053f, false, true});
    for (int n = 1; n <= 3; ++n)
        files.push_back({menu + "tel_Nr" + std::to_string(n) + ".tga", 128, 64, 4, 0.085f, 0.05f, false, true});
    files.push_back({menu + "Help_Screen.tga", 1024, 512, 4, 0.98f, 0.89f, false, true});
    files.push_back({menu + "cursor.tga", 32, 32, 4, 0.02f, 0.02f, false, true});
    for (int n = 1; n <= 4; ++n)
        files.push_back({menu + "end_0" + std::to_string(n) + ".tga", 1024, 1024, 4, 1.0f, 1.0f, false, false});
    return files;
}

// The loading picture: shown full-window without blending or tint.
inline HudFile loadingFile() { return {"models/obj_textures/menu/loading.tga", 1024, 1024, 3, 1.0f, 1.0f, false, false}; }
