// The head-up-display pictures as the game uses them: file, texture size and
// channels we expect from the generator, and the quad the HUD stretches each
// one over (window fractions; `menu` quads are squeezed by height / width).
// Shared by the tests and the contact-sheet tool.
#pragma once

#include <string>
#include <vector>

#include "contract/screen_files.h"

struct HudFile {
    std::string path;  // below the data folder
    int width;
    int height;
    int channels;  // 4 where the HUD blends with the picture's alpha
    float quadWidth;
    float quadHeight;
    bool menu;    // drawn inside the mission menu's horizontal squeeze
    bool tinted;  // modulated by the HUD colour (1, 1, 0.5)
};

inline std::vector<HudFile> hudFiles() {
    std::vector<HudFile> files;
    for (const char* strip : names::heartMonitorStrips) files.push_back({strip, 128, 64, 4, 0.126f, 0.1f, false, true});
    for (const char* label : names::menuRowLabels) files.push_back({label, 64, 32, 4, 0.11f, 0.05f, true, true});
    files.push_back({names::menuTitle, 512, 32, 4, 0.684f, 0.05f, true, true});
    for (const char* text : names::menuRowTexts) files.push_back({text, 512, 32, 4, 0.684f, 0.05f, true, true});
    files.push_back({names::rewardMark, 32, 32, 4, 0.055f, 0.05f, true, true});
    files.push_back({names::demoStamp, 256, 64, 4, 0.2f, 0.066f, false, true});
    for (const char* letter : names::carriedLetters) files.push_back({letter, 64, 64, 4, 0.045f, 0.05f, false, true});
    files.push_back({names::rewardUnlocked, 128, 128, 4, 0.1f, 0.133f, false, true});
    files.push_back({names::rewardLocked, 128, 128, 4, 0.1f, 0.133f, false, true});
    files.push_back({names::radioCloseUp, 1024, 1024, 4, 1.0f, 1.0f, false, true});
    files.push_back({names::recordCloseUp, 1024, 1024, 4, 1.0f, 1.0f, false, true});
    for (int d = 0; d <= 9; ++d)
        files.push_back({names::scoreDigits[d], 32, 64, 4, d == 1 ? 0.025f : 0.03f, 0.05f, false, true});
    files.push_back({names::plusSign, 64, 64, 4, 0.04f, 0.053f, false, true});
    files.push_back({names::minusSign, 64, 64, 4, 0.04f, 0.053f, false, true});
    files.push_back({names::costsLabel, 128, 64, 4, 0.08f, 0.053f, false, true});
    for (const char* number : names::carriedNumbers) files.push_back({number, 128, 64, 4, 0.085f, 0.05f, false, true});
    files.push_back({names::helpScreen, 1024, 512, 4, 0.98f, 0.89f, false, true});
    files.push_back({names::menuCursor, 32, 32, 4, 0.02f, 0.02f, false, true});
    for (const char* end : names::endScreens) files.push_back({end, 1024, 1024, 4, 1.0f, 1.0f, false, false});
    return files;
}

// The loading picture: shown full-window without blending or tint.
inline HudFile loadingFile() { return {names::loadingPicture, 1024, 1024, 3, 1.0f, 1.0f, false, false}; }
