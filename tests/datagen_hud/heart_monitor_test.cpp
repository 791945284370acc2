// The heart-monitor strips: they tile under texture repeat, beat faster stage
// by stage, turn from green to red, and end in a flatline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "contract/screen_files.h"
#include "tests/datagen_hud/test_support.h"

namespace {

// Checks the strips by finding the trace in the decoded pixels instead of comparing them with
// stored images. traceTop reduces a strip to one row number per column, and the baseline, beat,
// gap and flatline checks all work on that list. Row 0 is the top, so a smaller number means a
// higher trace.
Decoded strip(int stage) { return decodeGenerated(names::heartMonitorStrips[stage]); }

// The bright, fully opaque core of the trace (the grid and the glow are dimmer
// or translucent).
bool isTrace(const uint8_t* p) { return p[3] >= 240 && std::max(p[0], p[1]) >= 170; }

// Per column, the highest row the trace reaches (-1: none).
std::vector<int> traceTop(const Decoded& d) {
    std::vector<int> top(d.width, -1);
    for (int x = 0; x < d.width; ++x)
        for (int y = 0; y < d.height; ++y)
            if (isTrace(d.at(x, y))) {
                top[x] = y;
                break;
            }
    return top;
}

// Takes the most frequent row as the resting level, which works as long as the trace rests there
// in more columns than it spends on any other row. On a tie the smaller row wins, since the map is
// sorted. The list must not be empty.
int baselineRow(const std::vector<int>& top) {
    std::map<int, int> counts;
    for (int y : top) ++counts[y];
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

// Beats: runs of columns (around the seam too) where the trace rises well
// above its baseline.
int countBeats(const Decoded& d) {
    const std::vector<int> top = traceTop(d);
    const int base = baselineRow(top);
    std::vector<bool> high(top.size());
    // A beat must rise more than a quarter of the height: in a strip 64 high with its baseline at
    // row 40, only rows above 24 count. Columns without a trace hold -1 and would pass as very
    // high without the first test.
    for (size_t x = 0; x < top.size(); ++x) high[x] = top[x] >= 0 && top[x] < base - d.height / 4;
    int beats = 0;
    // Counts the columns where a run begins. Column 0 looks back at the last column, so a beat
    // over columns 126, 127, 0 and 1 counts once. The size is added before subtracting 1 to keep
    // the unsigned index from wrapping below zero.
    for (size_t x = 0; x < high.size(); ++x)
        if (high[x] && !high[(x + high.size() - 1) % high.size()]) ++beats;
    return beats;
}

struct StageCase {
    int stage;
    int beats;
};

class MonitorStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(MonitorStage, EdgeColumnsMatchSoTheStripTiles) {
    const Decoded d = strip(GetParam().stage);
    ASSERT_TRUE(d.ok());
    for (int y = 0; y < d.height; ++y)
        for (int c = 0; c < 4; ++c)
            EXPECT_LE(std::abs(d.at(0, y)[c] - d.at(d.width - 1, y)[c]), 3) << "row " << y << " channel " << c;
}

TEST_P(MonitorStage, TraceRunsAcrossTheWholeStrip) {
    const Decoded d = strip(GetParam().stage);
    ASSERT_TRUE(d.ok());
    const std::vector<int> top = traceTop(d);
    EXPECT_EQ(std::count(top.begin(), top.end(), -1), 0);
}

TEST_P(MonitorStage, BeatsPerStrip) {
    const Decoded d = strip(GetParam().stage);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(countBeats(d), GetParam().beats);
}

INSTANTIATE_TEST_SUITE_P(Stages, MonitorStage,
                         ::testing::Values(StageCase{0, 2}, StageCase{1, 3}, StageCase{2, 3}, StageCase{3, 4},
                                           StageCase{4, 5}, StageCase{5, 0}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             return "stage" + std::to_string(info.param.stage);
                         });

float redness(const Decoded& d) {
    double r = 0, g = 0;
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x)
            if (isTrace(d.at(x, y))) r += d.at(x, y)[0], g += d.at(x, y)[1];
    // Red's share of red plus green: sums of 200 and 50 give 0.8. Without any trace pixel this is
    // 0 / 0, and the resulting NaN fails every comparison in the test below.
    return static_cast<float>(r / (r + g));
}

TEST(HeartMonitor, TurnsFromGreenToRed) {
    float previous = 0;
    // Stage 5, the flatline, is left out of the ordering. Each share must be strictly larger than
    // the one before, so two equally coloured stages fail.
    for (int stage = 0; stage <= 4; ++stage) {
        const float red = redness(strip(stage));
        EXPECT_GT(red, previous) << "stage " << stage;
        previous = red;
    }
    EXPECT_LT(redness(strip(0)), 0.4f);
    EXPECT_GT(redness(strip(4)), 0.7f);
}

TEST(HeartMonitor, TimeOutIsAFlatline) {
    const Decoded d = strip(5);
    ASSERT_TRUE(d.ok());
    const std::vector<int> top = traceTop(d);
    const auto [low, high] = std::minmax_element(top.begin(), top.end());
    // Two rows of play are allowed. A gap in the trace fails as well, since its -1 lies far from
    // the other rows.
    EXPECT_LE(*high - *low, 2);
}

}  // namespace
