// Image toolkit, file output: writing pictures as TGA files, the texture format of
// the game. Uncompressed true colour, bottom-up rows, the standard 18-byte
// header. Depends on image.h.
#pragma once

#include <filesystem>
#include <string>

#include "tools/datagen/common/image.h"

enum class TgaFormat { Rgb24, Rgba32 };

// Writes the image; throws std::runtime_error when the file cannot be written.
void writeTga(const std::filesystem::path& path, const Image& image, TgaFormat format);

// Writes a game texture below the data folder, creating its folders, reduced
// to its side limit (texture_sides.h). Textures must have power-of-two sides
// (the game uploads them unscaled); anything else throws std::invalid_argument
// so a wrong size is caught at generation time.
void writeTexture(const std::filesystem::path& root, const std::string& relativePath, const Image& image,
                  TgaFormat format);
