// Mip levels: sizes in checked arithmetic, since the sides here are not only
// those the decoder lets through.
#include "assets/mip_levels.h"

namespace assets {

std::vector<MipLevelSize> mipLevelSizes(int width, int height, int channels) {
    if (width < 1 || height < 1 || channels < 1 || channels > 4) return {};
    std::vector<MipLevelSize> levels;
    std::size_t total = 0;
    for (;;) {
        std::size_t bytes = 0;
        if (__builtin_mul_overflow(static_cast<std::size_t>(width), static_cast<std::size_t>(height), &bytes) ||
            __builtin_mul_overflow(bytes, static_cast<std::size_t>(channels), &bytes) ||
            __builtin_add_overflow(total, bytes, &total))
            return {};
        levels.push_back({width, height, bytes});
        if (width == 1 && height == 1) return levels;
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
    }
}

}  // namespace assets
