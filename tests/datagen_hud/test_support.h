// Helpers of the HUD data tests: where the fixture wrote the generated data,
// and decoding a generated picture with stb_image.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <stb/stb_image.h>

inline std::filesystem::path generatedData() { return HUD_TEST_DATA; }

struct Decoded {
    int width = 0;
    int height = 0;
    int channels = 0;           // as stored in the file
    std::vector<uint8_t> rgba;  // always four bytes per pixel, top row first

    bool ok() const { return width > 0; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // A pixel at window-fraction coordinates (origin bottom left, as the HUD places quads).
    const uint8_t* atWindow(float u, float v) const {
        const int x = std::min(width - 1, static_cast<int>(u * width));
        const int y = std::min(height - 1, static_cast<int>((1 - v) * height));
        return at(x, y);
    }
};

inline Decoded decode(const std::filesystem::path& path) {
    Decoded d;
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    if (!data) return d;
    d.width = w;
    d.height = h;
    d.channels = n;
    d.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return d;
}

inline Decoded decodeGenerated(const std::string& relative) { return decode(generatedData() / relative); }

inline float luminance(const uint8_t* p) { return (0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]) / 255.0f; }
