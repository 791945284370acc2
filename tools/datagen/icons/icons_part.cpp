// The "icons" part of the data generator: the game's icon, the red toy beetle
// on a rounded tile, at the sizes desktops look for (16 to 256 pixels, PNG).
// They go to icons/hicolor/NxN/apps/ below the data folder, laid out as the
// icon theme wants them, so that installing is a plain copy of that folder;
// the game also sets them on its window from there. Depends on the generator
// frame and the HUD's artwork.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <stb/stb_image_write.h>

#include "tools/datagen/data_part.h"
#include "tools/datagen/hud/artwork.h"
#include "tools/datagen/icons/icons.h"

namespace {

// Drawn once large and scaled down: the small sizes get smooth edges from the
// filter instead of from ramps a pixel or two wide.
constexpr int masterSize = 1024;

Image drawMaster() {
    const float s = masterSize;
    Image image = makeImage(masterSize, masterSize);
    const Rect tile{s * 0.03f, s * 0.03f, s * 0.97f, s * 0.97f};
    const float radius = s * 0.2f;
    fillRoundedRect(image, tile, radius, verticalGradient(rgb(255, 214, 102), rgb(240, 150, 60), tile.y0, tile.y1));
    // The floor the car stands on, a darker band in the tile's lower part.
    Image floor = makeImage(masterSize, masterSize);
    fillRoundedRect(floor, tile, radius, verticalGradient(rgb(176, 112, 62), rgb(132, 80, 44), s * 0.7f, tile.y1));
    for (int y = 0; y < static_cast<int>(s * 0.7f); ++y)
        for (int x = 0; x < masterSize; ++x) setPixel(floor, x, y, rgb(0, 0, 0, 0));
    drawImage(image, floor, 0, 0);
    strokeRoundedRect(image, tile, radius, s * 0.02f, rgb(120, 70, 30));

    // The car fills most of the tile, so that it still reads at 16 pixels.
    const float length = s * 0.8f;
    const Point ground{s * 0.5f, s * 0.76f};
    drawCarShadow(image, ground, length * 0.75f);  // kept inside the tile
    drawToyCar(image, ground, length, 0.0f, rgb(205, 38, 32));
    return image;
}

void writePng(const std::filesystem::path& path, const Image& image) {
    std::filesystem::create_directories(path.parent_path());
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw std::runtime_error("cannot write " + path.string());
}

void generateIcons(const std::filesystem::path& root) {
    const Image master = drawMaster();
    for (int size : icons::sizes) writePng(root / icons::iconPath(size), resized(master, size, size));
}

[[maybe_unused]] const int registered = registerDataPart({"icons", generateIcons});

}  // namespace
