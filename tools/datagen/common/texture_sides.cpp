// Image toolkit, texture sizes. Depends on image.h.
#include "tools/datagen/common/texture_sides.h"

#include <algorithm>

namespace {

// One level down: every texel the rounded mean of the 2 x 2 (or, once a side
// is 1, the 2 x 1) texels it covers, as the game's mip levels are built.
Image halved(const Image& image) {
    const int w = std::max(1, image.width / 2), h = std::max(1, image.height / 2);
    Image out;
    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * h * 4);
    const bool box = image.width > 1 && image.height > 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k) {
                auto at = [&](int xx, int yy) {
                    return static_cast<int>(image.pixels[(static_cast<size_t>(yy) * image.width + xx) * 4 + k]);
                };
                int value;
                if (box) {
                    value = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) +
                             2) >>
                            2;
                } else if (image.width > 1) {
                    value = (at(2 * x, y) + at(2 * x + 1, y)) >> 1;  // truncated, as GLU does for a single row
                } else {
                    value = (at(x, 2 * y) + at(x, 2 * y + 1)) >> 1;
                }
                out.pixels[(static_cast<size_t>(y) * w + x) * 4 + k] = static_cast<uint8_t>(value);
            }
    return out;
}

}  // namespace

// Largest side per texture; a texture not named keeps its painted size (the
// full-screen pictures, the HUD's, and those measured to need all of it).
const std::map<std::string, int>& textureSideLimits() {
    // Measured by halving each texture at a time and comparing the frames of
    // bench/textures/texture_views.sh (four placements with the lamp narrow
    // and open, the start of every route, the two close-ups): a texture is
    // halved when no view then has more than 0.1 % of its pixels changed by
    // over 8/255 (nor, with all the table's reductions together, more than
    // that), and quartered when halving twice changes almost nothing.
    // Alternative maps follow the texture they replace. The room's floor,
    // walls and furniture the car drives along, the notebook, the car's body
    // and the task fixtures keep theirs. See docs/texture-sizes.md.
    static const std::map<std::string, int> limits = {
        // 512 painted.
        {"models/obj_textures/poster_stars.tga", 128},
        {"models/obj_textures/TV_1_off_CompleteMap.tga", 128},
        {"models/obj_textures/alternativeMaps/TV_1_on_CompleteMap.tga", 128},
        {"models/obj_textures/lp_1_CompleteMap.tga", 128},
        {"models/obj_textures/table_2_CompleteMap.tga", 256},
        {"models/obj_textures/alternativeMaps/table_2_Dark01Map.tga", 256},
        {"models/obj_textures/book_open_1_CompleteMap.tga", 256},
        {"models/obj_textures/alternativeMaps/book_open_1_Dark01Map.tga", 256},
        {"models/obj_textures/desk.tga", 256},
        {"models/obj_textures/poster_alphabet.tga", 256},
        {"models/obj_textures/rug.tga", 256},
        {"models/obj_textures/room_podium.tga", 256},
        {"models/obj_textures/room_pit.tga", 256},
        // 256 painted.
        {"models/beetle_textures/rad_Lh_map.tga", 128},
        {"models/beetle_textures/rad_Lv_map.tga", 128},
        {"models/beetle_textures/rad_Rh_map.tga", 128},
        {"models/beetle_textures/rad_Rv_map.tga", 128},
        {"models/obj_textures/letter_block_0.tga", 128},
        {"models/obj_textures/letter_block_1.tga", 128},
        {"models/obj_textures/letter_block_2.tga", 128},
        {"models/obj_textures/standing_lamp.tga", 128},
        {"models/obj_textures/tel_nr_3a_CompleteMap.tga", 128},
        {"models/obj_textures/key_4_CompleteMap.tga", 128},
        {"models/obj_textures/track_jump_body.tga", 128},
        {"models/obj_textures/track_climb_body.tga", 128},
        {"models/obj_textures/ramp_deep.tga", 128},
        {"models/obj_textures/ramp_crate.tga", 128},
        {"models/obj_textures/key_1_CompleteMap.tga", 128},
        {"models/obj_textures/key_2_CompleteMap.tga", 128},
        {"models/obj_textures/key_3_CompleteMap.tga", 128},
        {"models/obj_textures/letter_block_3.tga", 128},
        {"models/obj_textures/letter_block_4.tga", 128},
        {"models/obj_textures/ball.tga", 128},
        {"models/obj_textures/ramp_letter_e.tga", 128},
        {"models/obj_textures/ramp_pit.tga", 128},
        {"models/obj_textures/ramp_podium_back.tga", 128},
        {"models/obj_textures/ramp_radio.tga", 128},
        {"models/obj_textures/ramp_shoebox.tga", 128},
        {"models/obj_textures/room_floor_sides.tga", 128},
        {"models/obj_textures/room_podium_sides.tga", 128},
        {"models/obj_textures/tel_nr_2a_CompleteMap.tga", 128},
        {"models/obj_textures/track_climb.tga", 128},
        {"models/obj_textures/tv_world_heart.tga", 128},
        {"models/obj_textures/ramp_letter_l.tga", 128},
        {"models/obj_textures/ramp_podium_front.tga", 128},
        {"models/obj_textures/room_pit_sides.tga", 128},
        {"models/obj_textures/room_skirting.tga", 128},
    };
    return limits;
}

int textureSideLimit(const std::string& relativePath) {
    const auto found = textureSideLimits().find(relativePath);
    return found == textureSideLimits().end() ? 0 : found->second;
}

Image fittedToSide(const Image& image, int limit) {
    if (limit <= 0) return image;
    Image out = image;
    while (std::max(out.width, out.height) > limit && (out.width > 1 || out.height > 1)) out = halved(out);
    return out;
}
