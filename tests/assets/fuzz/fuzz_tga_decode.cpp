// Fuzz target: decoding an image file from memory as texture loading does it
// (header limits, stb_image, row flip, power-of-two resampling). The decoded
// image must have power-of-two sides within the cap and exactly its pixels.
#include <stb/stb_image.h>

#include <cstdint>

#include "assets/texture_image.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    constexpr int maxSize = 1024;
    // Images that pass the size limits but are big take most of a second each
    // to fill; leave them out so the run explores headers and packets instead.
    // Bigger ones still run: they are refused before decoding.
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) &&
        static_cast<int64_t>(width) * height > (int64_t{1} << 18) &&
        static_cast<int64_t>(width) * height <= assets::maxDecodedPixels)
        return 0;
    const std::optional<assets::TextureImage> image = assets::decodeTextureImage(data, size, maxSize);
    if (!image) return 0;
    const auto powerOfTwo = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    FUZZ_CHECK(powerOfTwo(image->width) && image->width <= maxSize);
    FUZZ_CHECK(powerOfTwo(image->height) && image->height <= maxSize);
    FUZZ_CHECK(image->channels >= 1 && image->channels <= 4);
    FUZZ_CHECK(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height * image->channels);
    unsigned sum = 0;
    for (uint8_t p : image->pixels) sum += p;
    FUZZ_CHECK(sum <= 255u * image->pixels.size());
    return 0;
}
