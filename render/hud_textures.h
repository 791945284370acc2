// The head-up display's 57 pictures, generated as one set of texture names
// and addressed by slot. Depends on nothing but the standard library.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int hudTextureCount = 57;

// Slots the drawing code addresses directly.
enum HudSlot : int {
    HeartMonitorSlot = 0,  // + stage 0..5
    RowLabelSlot = 5,      // + row 1..9
    MenuTitleSlot = 15,
    RowTextSlot = 15,  // + row 1..9
    CheckerSlot = 25,
    CarriedLetterSlot = 26,  // + letter 1..4
    RadioOverlaySlot = 33,
    RecordOverlaySlot = 34,
    DigitSlot = 35,  // + digit 0..9; digit 0 is also the gauge needle
    GaugeMarkSlot = 46,
    CarriedNumberSlot = 47,  // + number 1..3
    HelpScreenSlot = 51,
    CursorSlot = 52,
    EndScreenSlot = 52,  // + end screen 1..4
};

// The file of every slot, in slot order.
extern const std::array<const char*, hudTextureCount> hudTextureFiles;

struct HudTextures {
    std::array<uint32_t, hudTextureCount> names{};  // 0 until generated
};

HudTextures& hudTextures();
// The bound name of a slot, 0 for a slot outside the set.
uint32_t hudTexture(int slot);
