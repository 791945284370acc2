// Image toolkit: TGA output. Depends on image.h and texture_sides.h.
#include "tools/datagen/common/tga.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "tools/datagen/common/texture_sides.h"

// Builds the whole file in memory, header first and then the pixels, and writes it in one go.
// writeTexture is the stricter way in for game textures: it checks the sides, creates the folder
// and shrinks the picture to its limit before handing it to writeTga.
void writeTga(const std::filesystem::path& path, const Image& image, TgaFormat format) {
    const int channels = format == TgaFormat::Rgba32 ? 4 : 3;
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;  // uncompressed true colour
    // Sizes are stored low byte first in 16 bits: 300 becomes 44, 1.
    bytes[12] = static_cast<uint8_t>(image.width & 0xff);
    bytes[13] = static_cast<uint8_t>(image.width >> 8);
    bytes[14] = static_cast<uint8_t>(image.height & 0xff);
    bytes[15] = static_cast<uint8_t>(image.height >> 8);
    bytes[16] = static_cast<uint8_t>(channels * 8);
    bytes[17] = channels == 4 ? 8 : 0;  // alpha bits; origin bit clear: rows run bottom-up
    bytes.reserve(18 + static_cast<size_t>(image.width) * image.height * channels);
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            // TGA stores blue first, so red and blue swap places.
            bytes.push_back(p[2]);
            bytes.push_back(p[1]);
            bytes.push_back(p[0]);
            if (channels == 4) bytes.push_back(p[3]);
        }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also ends up here, as writing to it fails.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writeTexture(const std::filesystem::path& root, const std::string& relativePath, const Image& image,
                  TgaFormat format) {
    // Checked before anything touches the disk; fittedToSide also relies on it, because it halves
    // the sides.
    if (!isPowerOfTwo(image.width) || !isPowerOfTwo(image.height))
        throw std::invalid_argument(relativePath + ": texture sides must be powers of two, not " +
                                    std::to_string(image.width) + " x " + std::to_string(image.height));
    const std::filesystem::path path = root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    writeTga(path, fittedToSide(image, textureSideLimit(relativePath)), format);
}
