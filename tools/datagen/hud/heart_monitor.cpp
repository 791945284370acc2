// The heart-monitor strips ekg_A … ekg_F. The HUD scrolls them sideways with
// texture repeat, so each strip is one period of a periodic trace: the beats
// sit between flat stretches of baseline at both ends and the grid is
// mirror-symmetric, so the two edge columns are equal and the seam is
// invisible. The stages grow faster and redder; the last one is the flatline
// of the time-out. Depends on hud_style.h.
#include <cmath>
#include <vector>

#include "tools/datagen/hud/hud_pictures.h"
#include "tools/datagen/hud/hud_style.h"

namespace {

struct MonitorStage {
    const char* file;
    int beats;        // beats per strip (0: flatline)
    float width;      // width of one beat's waves, relative to the calm beat
    float amplitude;  // height of the beat, relative to the calm beat
    float unrest;     // 0: regular; larger: alternating heights and uneven spacing
    Color trace;
};

const MonitorStage stages[] = {
    {names::heartMonitorStrips[0], 2, 1.00f, 1.00f, 0.00f, rgb(70, 235, 95)},
    {names::heartMonitorStrips[1], 3, 0.85f, 1.00f, 0.00f, rgb(165, 235, 60)},
    {names::heartMonitorStrips[2], 3, 0.80f, 1.08f, 0.05f, rgb(245, 215, 50)},
    {names::heartMonitorStrips[3], 4, 0.70f, 1.14f, 0.10f, rgb(255, 140, 40)},
    {names::heartMonitorStrips[4], 5, 0.58f, 1.10f, 0.15f, rgb(255, 55, 40)},
    {names::heartMonitorStrips[5], 0, 1.00f, 0.00f, 0.00f, rgb(225, 45, 40)},
};

constexpr int canvasWidth = 256;   // one period of the trace
constexpr int canvasHeight = 154;  // the quad's 0.126 × 0.1 window share at twice the screen size

float gaussian(float x, float centre, float sigma) {
    const float d = (x - centre) / sigma;
    return std::exp(-0.5f * d * d);
}

// Height of one P-QRS-T complex above the baseline at offset x from its R peak.
float beatShape(float x, float width, float height) {
    return height * (0.07f * gaussian(x, -22 * width, 4 * width) - 0.05f * gaussian(x, -5 * width, 1.5f * width) +
                     0.48f * gaussian(x, 0, 1.6f * width) - 0.14f * gaussian(x, 5 * width, 1.8f * width) +
                     0.11f * gaussian(x, 22 * width, 6 * width));
}

float traceHeight(const MonitorStage& stage, float x) {
    float y = 0;
    for (int i = 0; i < stage.beats; ++i) {
        // Uneven beats alternate strong and weak, the weak ones coming early;
        // only inner beats are weak, so the strip's ends stay flat.
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        const float spacing = static_cast<float>(canvasWidth) / stage.beats;
        // The complex reaches further after its peak than before it; shifting
        // it left by 3 widths centres it in its slot, leaving flat ends.
        const float early = i % 2 == 1 ? stage.unrest * 10.0f : 0.0f;
        const float centre = (i + 0.5f) * spacing - 3 * stage.width - early;
        const float amplitude = stage.amplitude * (1.0f + sign * stage.unrest);
        for (int wrap = -1; wrap <= 1; ++wrap)
            y += beatShape(x - centre - wrap * canvasWidth, stage.width, amplitude * canvasHeight);
    }
    return y;
}

Image monitorStrip(const MonitorStage& stage) {
    Image image = makeImage(canvasWidth, canvasHeight, rgb(6, 24, 14, 0.74f));
    const Color grid = rgb(90, 200, 120, 0.13f);
    const Color gridMajor = rgb(90, 200, 120, 0.26f);
    const float w = canvasWidth, h = canvasHeight;
    // Grid lines on the pixel borders 0, 16, … 256: the ones at both ends are
    // halves of the same line once the strip repeats.
    for (int x = 0; x <= canvasWidth; x += 16)
        drawLine(image, {static_cast<float>(x), -2}, {static_cast<float>(x), h + 2}, 1.0f,
                 x % 64 == 0 ? gridMajor : grid);
    for (float y = h * 0.5f - 64; y < h; y += 16)
        if (y > 0) drawLine(image, {-2, y}, {w + 2, y}, 1.0f, grid);
    fillRect(image, {0, 0, w, 3}, rgb(150, 170, 160, 0.55f));
    fillRect(image, {0, h - 3, w, h}, rgb(150, 170, 160, 0.55f));

    const float baseline = h * 0.66f;
    std::vector<Point> trace;
    for (float x = -6; x <= w + 6; x += 0.5f) trace.push_back({x, baseline - traceHeight(stage, x)});
    drawPolyline(image, trace, 10.0f, withAlpha(stage.trace, 0.16f));
    drawPolyline(image, trace, 5.5f, withAlpha(stage.trace, 0.35f));
    drawPolyline(image, trace, 3.0f, stage.trace);
    drawPolyline(image, trace, 1.0f, mix(stage.trace, rgb(255, 255, 255), 0.55f));
    return image;
}

}  // namespace

void writeHeartMonitor(const std::filesystem::path& root) {
    for (const MonitorStage& stage : stages)
        hudstyle::saveTexture(root, stage.file, monitorStrip(stage), 128, 64, TgaFormat::Rgba32, true);
}
