// The groups of head-up-display pictures, one function per file that draws
// them. Each writes its TGA files below the data folder `root`. Depends on
// hud_style.h.
#pragma once

#include <filesystem>

void writeHeartMonitor(const std::filesystem::path& root);   // ekg_A … ekg_F
void writeMissionMenu(const std::filesystem::path& root);    // 0B, 1A…9A, 1B…9B, checker, cursor
void writeScoreDigits(const std::filesystem::path& root);    // null, 1…9, plus, minus, costs
void writeBadges(const std::filesystem::path& root);         // demo, reward_white_unlocked/locked
void writeCarriedItems(const std::filesystem::path& root);   // hud_H/E/L/P, tel_Nr1…3
void writeHelpScreen(const std::filesystem::path& root);     // Help_Screen
void writeEndScreens(const std::filesystem::path& root);     // end_01 … end_04
void writeCloseUps(const std::filesystem::path& root);       // missions/RADIO, missions/LP
void writeLoadingScreen(const std::filesystem::path& root);  // loading
