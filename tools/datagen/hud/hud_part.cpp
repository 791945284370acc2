// The "hud" part of the data generator: every picture of the head-up display
// (the 57 textures the HUD loads) and the loading picture. Depends on the
// generator frame (data_part.h) and the picture groups (hud_pictures.h).
#include <filesystem>

#include "tools/datagen/data_part.h"
#include "tools/datagen/hud/hud_pictures.h"

namespace {

void generateHud(const std::filesystem::path& root) {
    writeLoadingScreen(root);
    writeHeartMonitor(root);
    writeMissionMenu(root);
    writeScoreDigits(root);
    writeBadges(root);
    writeCarriedItems(root);
    writeHelpScreen(root);
    writeEndScreens(root);
    writeCloseUps(root);
}

[[maybe_unused]] const int registered = registerDataPart({"hud", generateHud});

}  // namespace
