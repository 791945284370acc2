// The close-up pictures and the menu pieces where the HUD's geometry matters:
// the record gauge's scale under the needle's path, see-through middles, and
// clear corners for the score, the carried item and the heart monitor (the
// close-up is drawn over them). The reward mark fills the box of its row label.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "tests/datagen_hud/test_support.h"

namespace {

const std::string missions = "models/obj_textures/missions/";
const std::string menu = "models/obj_textures/menu/";

bool greenish(const uint8_t* p) { return p[3] > 200 && p[1] > 120 && p[1] > p[0] * 1.3f; }
bool reddish(const uint8_t* p) { return p[3] > 200 && p[0] > 150 && p[0] > p[1] * 1.8f; }

TEST(RecordCloseUp, GaugeIsGreenInTheMiddleAndRedAtTheEnds) {
    const Decoded d = decodeGenerated(missions + "LP.tga");
    ASSERT_TRUE(d.ok());
    // The needle's centre runs over x 0.1 … 0.9; the right speed is within
    // ±0.02 of the middle (y between the needle's 0.8833 … 0.9583).
    struct Probe {
        float x;
        bool green, red;
    };
    const Probe probes[] = {{0.49f, true, false}, {0.505f, true, false}, {0.11f, false, true},
                            {0.89f, false, true}, {0.6f, false, false},  {0.4f, false, false}};
    for (const Probe& p : probes) {
        const uint8_t* px = d.atWindow(p.x, 0.91f);
        EXPECT_EQ(greenish(px), p.green) << "x " << p.x;
        EXPECT_EQ(reddish(px), p.red) << "x " << p.x;
    }
}

struct Area {
    float x0, y0, x1, y1;
    const char* what;
};

// Regions of the window that a close-up must leave clear.
const Area clearAreas[] = {
    {0.3f, 0.3f, 0.7f, 0.7f, "the middle, where the 3-D close-up shows"},
    {0.02f, 0.015f, 0.14f, 0.065f, "the score"},
    {0.025f, 0.08f, 0.11f, 0.2f, "the carried letter or note"},
    {0.874f, 0.0f, 1.0f, 0.1f, "the heart monitor"},
};

class CloseUp : public ::testing::TestWithParam<std::string> {};

TEST_P(CloseUp, LeavesTheHudAndTheMiddleClear) {
    const Decoded d = decodeGenerated(missions + GetParam());
    ASSERT_TRUE(d.ok());
    for (const Area& a : clearAreas) {
        int opaque = 0;
        for (float v = a.y0; v < a.y1; v += 0.005f)
            for (float u = a.x0; u < a.x1; u += 0.005f)
                if (d.atWindow(u, v)[3] > 20) ++opaque;
        EXPECT_EQ(opaque, 0) << a.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CloseUp, ::testing::Values("RADIO.tga", "LP.tga"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

// The mark is drawn on x 0.111 … 0.166 of a row whose label spans 0.055 …
// 0.165: over the label's right half, where the label draws an empty box.
TEST(MenuMark, FillsTheLabelsEmptyBox) {
    const Decoded label = decodeGenerated(menu + "1A.tga");
    const Decoded mark = decodeGenerated(menu + "checker.tga");
    ASSERT_TRUE(label.ok());
    ASSERT_TRUE(mark.ok());
    // Opaque light pixels (the box's rim) of the label's right half, and the
    // mark's opaque extent, both as fractions of the mark's quad.
    auto extent = [](const Decoded& d, int fromX, int toX, auto keep) {
        float x0 = 1, x1 = 0, y0 = 1, y1 = 0;
        for (int y = 0; y < d.height; ++y)
            for (int x = fromX; x < toX; ++x)
                if (keep(d.at(x, y))) {
                    const float u = (x + 0.5f - fromX) / (toX - fromX), v = (y + 0.5f) / d.height;
                    x0 = std::min(x0, u), x1 = std::max(x1, u), y0 = std::min(y0, v), y1 = std::max(y1, v);
                }
        return std::array<float, 4>{x0, y0, x1, y1};
    };
    const auto box =
        extent(label, label.width / 2, label.width, [](const uint8_t* p) { return p[3] > 200 && luminance(p) > 0.7f; });
    const auto filled = extent(mark, 0, mark.width, [](const uint8_t* p) { return p[3] > 200; });
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(box[i], filled[i], 0.12f) << "edge " << i;
    // The mark is the green of success, the open box is not.
    int green = 0;
    for (int y = 0; y < mark.height; ++y)
        for (int x = 0; x < mark.width; ++x) green += greenish(mark.at(x, y));
    EXPECT_GT(green, mark.width * mark.height / 8);
}

}  // namespace
