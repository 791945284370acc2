// Procedural materials. Patterns that repeat across large surfaces (floors,
// walls, carpets) use noise that wraps at the tile's edges, so the repeat
// shows no seam. Depends on painters.h and the image toolkit (draw, text).
#include "tools/datagen/world/painters.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/text.h"

namespace paint {
namespace {

// Builds procedural painters and wraps them as materials. Each factory captures its parameters by
// value and returns a closure that paints only when called with a pixel size, so patterns are
// mostly expressed in fractions of the tile. Most closures hand a per-pixel colour function to
// pixels and draw their variation from hashNoise, directly or through tileNoise, keyed by position
// and seed. Book covers, spines and the race track run another painter at once for their ground
// and draw over it. The darkening step works on a finished image instead.
template <typename PixelColour>
Image pixels(int w, int h, PixelColour colourAt) {
    Image image = makeImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) setPixel(image, x, y, colourAt(x, y));
    return image;
}

// Value noise that repeats every `px` by `py` cells.
float wrappedNoise(float x, float y, int px, int py, uint32_t seed) {
    // Floor, not a plain cast, finds the cell: a cast would round negative coordinates towards
    // zero and leave the fractions below outside 0..1.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    auto cellValue = [&](int cx, int cy) {
        // The double modulo also brings negative cells into range: with px = 4, cell 4 becomes 0
        // and cell -1 becomes 3. The last cell therefore blends back into the first, which closes
        // the seam. Both periods must be above zero.
        cx = ((cx % px) + px) % px;
        cy = ((cy % py) + py) % py;
        return hashNoise(cx, cy, seed);
    };
    float tx = x - fx, ty = y - fy;
    // Smoothstep flattens the blend at both ends of a cell, so the lattice does not show as
    // creases: 0.25 becomes about 0.156, while 0.5 stays 0.5.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float top = cellValue(ix, iy) + (cellValue(ix + 1, iy) - cellValue(ix, iy)) * tx;
    const float bottom = cellValue(ix, iy + 1) + (cellValue(ix + 1, iy + 1) - cellValue(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Fractal sum of wrapped noise over the unit square [0,1)², `base` cells across.
float tileNoise(float u, float v, int baseX, int baseY, int octaves, uint32_t seed) {
    float sum = 0, amplitude = 0.5f, norm = 0;
    int cx = baseX, cy = baseY;
    for (int o = 0; o < octaves; ++o) {
        // The period passed on equals the number of cells across the tile, and both double
        // together, so each octave closes on itself at the edge. The seed offset keeps the octaves
        // from repeating one another's lattice values.
        sum += amplitude * wrappedNoise(u * cx, v * cy, cx, cy, seed + 101u * o);
        norm += amplitude;
        amplitude *= 0.5f;
        cx *= 2;
        cy *= 2;
    }
    // Dividing by the summed weights keeps the result in the range of a single octave; three
    // octaves weigh 0.5 + 0.25 + 0.125 = 0.875. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

// Shifts the three colour channels by the same amount and leaves alpha alone. The clamp lets
// callers add sheen and noise to very light or dark colours without leaving 0..1.
Color addColour(Color c, float d) {
    return {std::clamp(c.r + d, 0.0f, 1.0f), std::clamp(c.g + d, 0.0f, 1.0f), std::clamp(c.b + d, 0.0f, 1.0f), c.a};
}

}  // namespace

// Swapping u and v turns the whole grain, since everything after it except the per-pixel speckle
// uses the swapped pair.
Painter wood(Color light, Color dark, uint32_t seed, float grainScale, bool vertical) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            if (vertical) std::swap(u, v);
            // Long streaks along u, bent by a slow wobble: grain and growth rings.
            const float wobble = tileNoise(u, v, 2, 3, 2, seed) * 1.6f;
            // The sine makes 9 * grainScale cycles across v, so opposite edges meet only when that
            // product is a whole number. The wobble shifts the phase, which bends the rings.
            const float rings = 0.5f + 0.5f * std::sin((v * 18.0f * grainScale + wobble * 3.0f) * 3.14159f);
            // One cell along u against 40 across v stretches the noise into long fibres.
            const float streak = tileNoise(u, v, 1, 40, 3, seed + 7);
            // Cubing narrows the dark rings: a halfway value of 0.5 drops to 0.125, leaving mostly
            // light wood between thin lines.
            float t = 0.55f * std::pow(rings, 3.0f) + 0.45f * streak;
            t += (hashNoise(x, y, seed + 3) - 0.5f) * 0.08f;
            return mix(light, dark, std::clamp(t, 0.0f, 1.0f));
        });
    };
}

Painter floorboards(Color light, Color dark, uint32_t seed, int planksAcross) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            // v stays below 1, so row runs from 0 to planksAcross - 1. planksAcross must be
            // positive.
            const int row = static_cast<int>(v * planksAcross);
            // Each row's boards end at different places, like a real floor.
            const float shift = hashNoise(row, 1, seed) * 0.9f;
            // Keeping only the fraction makes a board run on across the tile's left and right
            // edges. With u = 0.7 and a shift of 0.5, along is 0.2, which falls in board 0 of the
            // row's two.
            float along = u + shift;
            along -= std::floor(along);
            const int board = static_cast<int>(along * 2);
            const float within = v * planksAcross - row;
            const float tone = hashNoise(row, board, seed + 11) * 0.5f;
            const float grain = tileNoise(u, v, 2, 64 * planksAcross / 4, 3, seed + 5);
            // The board's tone also shifts the ring phase, so neighbouring boards do not show the
            // same figure.
            const float rings = 0.5f + 0.5f * std::sin((within * 9.0f + grain * 4.0f + tone * 10.0f) * 3.14159f);
            Color c = mix(light, dark, std::clamp(tone * 0.6f + grain * 0.35f + rings * rings * 0.25f, 0.0f, 1.0f));
            // Joints: dark lines between rows and at board ends.
            const float edgeV = std::min(within, 1.0f - within) * h / planksAcross;
            // Both joint distances are converted to pixels, so joints keep their thickness at any
            // texture size. In a 512-pixel tile with 4 planks, a plank is 128 pixels high, and
            // within = 0.005 lies 0.64 pixels from the edge: a dark joint.
            const float endU = std::min(along * 2 - board, 1.0f - (along * 2 - board)) * w / 2;
            if (edgeV < 1.2f || endU < 1.0f)
                c = scaled(c, 0.55f);
            else if (edgeV < 2.5f)
                c = scaled(c, 0.85f);
            return c;
        });
    };
}

// Mottle scales both the soft clouds and the finer per-pixel speckle, so 0 gives the flat base
// colour.
Painter solid(Color base, uint32_t seed, float mottle) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float n = tileNoise(static_cast<float>(x) / w, static_cast<float>(y) / h, 4, 4, 3, seed);
            return addColour(base, (n - 0.5f) * 2 * mottle + (hashNoise(x, y, seed) - 0.5f) * mottle * 0.5f);
        });
    };
}

Painter plastic(Color base, uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            const float n = tileNoise(static_cast<float>(x) / w, v, 6, 6, 2, seed);
            // A soft sheen across the upper part, as from a window.
            const float sheen = std::exp(-std::pow((v - 0.25f) * 4.0f, 2.0f)) * 0.18f;
            return addColour(base, sheen + (n - 0.5f) * 0.03f);
        });
    };
}

Painter metal(Color base, uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            const float brushed = tileNoise(u, v, 2, 90, 3, seed);
            // Half a sine wave is zero at both the top and bottom edges, so the sheen adds no step
            // where tiles meet vertically.
            const float sheen = 0.12f * std::sin(v * 3.14159f);
            return addColour(base, (brushed - 0.5f) * 0.16f + sheen);
        });
    };
}

Painter fabric(Color warp, Color weft, uint32_t seed, float threads) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w * threads, v = static_cast<float>(y) / h * threads;
            const float a = 0.5f + 0.5f * std::sin(u * 2 * 3.14159f);
            const float b = 0.5f + 0.5f * std::sin(v * 2 * 3.14159f);
            // Cells alternate like a chessboard between warp on top and weft on top. An even whole
            // number of threads keeps that alternation going across the tile's edge; an odd one
            // would put two like cells side by side.
            const bool over = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
            Color c = over ? mix(warp, weft, 0.25f * b) : mix(weft, warp, 0.25f * a);
            const float n = tileNoise(static_cast<float>(x) / w, static_cast<float>(y) / h, 8, 8, 3, seed);
            // The thread on top is shaded by its own sine, from 0.88 to full brightness, which
            // makes it look rounded.
            return addColour(scaled(c, 0.88f + 0.12f * (over ? a : b)), (n - 0.5f) * 0.08f);
        });
    };
}

Painter carpet(Color base, uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            // Fine noise gives the tufts and the three-cell noise below gives broad, faint
            // patches; both wrap, so the carpet can repeat.
            const float tufts = tileNoise(u, v, 64, 64, 2, seed);
            const float cloud = tileNoise(u, v, 3, 3, 3, seed + 9);
            return addColour(base, (tufts - 0.5f) * 0.16f + (cloud - 0.5f) * 0.08f);
        });
    };
}

Painter wallpaper(Color ground, Color stripe, Color motif, uint32_t seed) {
    return [=](int w, int h) {
        Image image = pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w;
            // Four whole bands fit the tile, so the stripes continue across its edge. In a
            // 512-pixel tile a band is 128 pixels, its stripe about 20, and each solid border line
            // about 2.
            const float band = std::fmod(u * 4.0f, 1.0f);
            Color c = (band > 0.42f && band < 0.58f) ? mix(ground, stripe, 0.7f) : ground;
            if (std::abs(band - 0.42f) < 0.008f || std::abs(band - 0.58f) < 0.008f) c = stripe;
            const float n = tileNoise(u, static_cast<float>(y) / h, 6, 6, 2, seed);
            return addColour(c, (n - 0.5f) * 0.04f);
        });
        // Little stars between the stripes, twice per band, offset in alternate rows.
        const float cell = w / 4.0f;
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) {
                // Centres at 0.2 or 0.8 of a band with a radius of 0.09 keep each star clear of
                // the stripe at 0.42 to 0.58 and of the tile's sides, where it would be cut.
                const float cx = col * cell + ((row % 2) ? cell * 0.2f : cell * 0.8f) - cell * 0.0f;
                const float cy = (row + 0.5f) * h / 4.0f;
                std::vector<Point> star;
                for (int k = 0; k < 10; ++k) {
                    const float r = (k % 2 ? 0.4f : 1.0f) * cell * 0.09f;
                    // Ten corners alternate between the outer and inner radius, 36 degrees apart.
                    // Starting at minus 90 degrees points the first tip up, as y grows downwards.
                    const float a = k * 3.14159f / 5 - 3.14159f / 2;
                    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
                }
                fillPolygon(image, star, motif);
            }
        return image;
    };
}

Painter paper(Color tint, uint32_t seed, bool ruled) {
    return [=](int w, int h) {
        Image image = pixels(w, h, [&](int x, int y) {
            const float n = tileNoise(static_cast<float>(x) / w, static_cast<float>(y) / h, 16, 16, 3, seed);
            return addColour(tint, (n - 0.5f) * 0.05f + (hashNoise(x, y, seed) - 0.5f) * 0.03f);
        });
        if (ruled) {
            const float step = h / 12.0f;
            // Starts at 1 and stops before 12, leaving the sheet's top and bottom edges without a
            // rule.
            for (int i = 1; i < 12; ++i)
                fillRect(image, {0, i * step - 0.6f, float(w), i * step + 0.6f}, rgb(150, 175, 215));
            fillRect(image, {w * 0.12f - 0.6f, 0, w * 0.12f + 0.6f, float(h)}, rgb(220, 120, 120));
        }
        return image;
    };
}

Painter pageEdges(uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            // Sixty whole cycles down the height stand for the sheets, so the lines also meet when
            // the tile repeats vertically.
            const float line = 0.5f + 0.5f * std::sin(v * 3.14159f * 2 * 60);
            // Integer division gives six neighbouring pixels the same value, drawing the noise out
            // into short dashes along the sheets.
            const float n = hashNoise(x / 6, y, seed);
            return addColour(rgb(238, 232, 212), -0.08f * line * line - 0.05f * n);
        });
    };
}

Painter bookCover(Color cloth, Color ink, const std::string& title, const std::string& author, uint32_t seed) {
    return [=](int w, int h) {
        Image image = fabric(cloth, scaled(cloth, 0.85f), seed, 70)(w, h);
        const float m = std::min(w, h) * 0.07f;
        strokeRoundedRect(image, {m, m, w - m, h - m}, m * 0.6f, std::max(1.5f, m * 0.18f), ink);
        strokeRoundedRect(image, {m * 1.6f, m * 1.6f, w - m * 1.6f, h - m * 1.6f}, m * 0.4f, std::max(1.0f, m * 0.08f),
                          ink);
        TextStyle style;
        style.face = FontFace::SerifBold;
        style.color = ink;
        style.align = Align::Centre;
        // The size follows the title's length but is capped by the height. At 400 by 600, 12
        // characters give 57, while 4 would give 171 and are held to 78. The minimum of 4 also
        // covers an empty title.
        style.size = std::min(h * 0.13f, w * 0.9f / std::max<size_t>(4, title.size()) * 1.9f);
        std::vector<std::string> lines = wrapText(title, w * 0.76f, style);
        float baseline = h * 0.36f;
        for (const std::string& line : lines) {
            drawText(image, line, w * 0.5f, baseline, style);
            baseline += style.size * 1.05f;
        }
        // A small emblem and the author near the foot.
        fillCircle(image, {w * 0.5f, h * 0.66f}, std::min(w, h) * 0.07f, withAlpha(ink, 0.85f));
        strokeCircle(image, {w * 0.5f, h * 0.66f}, std::min(w, h) * 0.1f, std::max(1.0f, m * 0.1f), ink);
        // Copying the title's style carries over its ink and centring; only the face and size
        // change.
        TextStyle small = style;
        small.face = FontFace::Serif;
        small.size = h * 0.06f;
        drawText(image, author, w * 0.5f, h * 0.84f, small);
        return image;
    };
}

Painter bookSpine(Color cloth, Color ink, const std::string& title, uint32_t seed) {
    return [=](int w, int h) {
        // Painted lying down (title along x) and turned upright: a spine reads bottom to top.
        const int lw = h, lh = w;
        Image lying = fabric(cloth, scaled(cloth, 0.85f), seed, 50)(lw, lh);
        for (float f : {0.08f, 0.12f, 0.88f, 0.92f}) fillRect(lying, {lw * f - 1.2f, 0, lw * f + 1.2f, float(lh)}, ink);
        TextStyle style;
        style.face = FontFace::SansBold;
        style.color = ink;
        style.align = Align::Centre;
        style.size = std::min(lh * 0.55f, lw * 0.7f / std::max<size_t>(3, title.size()) * 1.8f);
        // Text is placed by its baseline, so half a capital's height is added to centre the
        // letters across the spine.
        drawText(lying, title, lw * 0.5f, lh * 0.5f + capHeight(style) * 0.5f, style);
        Image upright = makeImage(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) setPixel(upright, x, y, pixelAt(lying, h - 1 - y, x));
        return upright;
    };
}

Painter raceTrack(uint32_t seed) {
    return [=](int w, int h) {
        Image image = plastic(rgb(255, 120, 20), seed)(w, h);
        // Rails along both edges and a dashed centre line, running along x.
        fillRect(image, {0, 0, float(w), h * 0.07f}, rgb(235, 95, 10));
        fillRect(image, {0, h * 0.93f, float(w), float(h)}, rgb(235, 95, 10));
        // Dashes and ridges sit at whole fractions of the width, so track pieces join end to end
        // along x with an even rhythm.
        for (int i = 0; i < 4; ++i)
            fillRoundedRect(image, {w * (i * 0.25f + 0.04f), h * 0.485f, w * (i * 0.25f + 0.17f), h * 0.515f}, 2,
                            rgb(255, 240, 200));
        for (int i = 0; i < 8; ++i) {
            // Small grip ridges moulded into the plastic.
            const float x0 = w * i / 8.0f;
            fillRect(image, {x0, h * 0.12f, x0 + 2.0f, h * 0.2f}, rgb(225, 100, 15));
            fillRect(image, {x0, h * 0.8f, x0 + 2.0f, h * 0.88f}, rgb(225, 100, 15));
        }
        return image;
    };
}

Painter rubber(uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w;
            // Twenty-four whole bars, half raised and half plain, so the tread closes when wrapped
            // round a wheel.
            const float tread = std::fmod(u * 24.0f, 1.0f) < 0.5f ? 0.0f : 0.05f;
            return addColour(rgb(38, 38, 40), tread + (hashNoise(x, y, seed) - 0.5f) * 0.05f);
        });
    };
}

Painter chrome(uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float v = static_cast<float>(y) / h;
            // The band stays within 0.2 and 0.9, so the noise rarely meets the clamp. It is
            // brightest near v = 0.14, darkest near 0.6, and brightens again towards the bottom.
            const float band = 0.55f + 0.35f * std::sin(v * 3.14159f * 2.2f + 0.6f);
            return addColour(mix(rgb(120, 125, 135), rgb(245, 248, 255), band), (hashNoise(x, y, seed) - 0.5f) * 0.03f);
        });
    };
}

Painter glass(Color tint, float alpha, uint32_t seed) {
    return [=](int w, int h) {
        return pixels(w, h, [&](int x, int y) {
            const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
            // The highlight leans: its centre moves from u = 0.3 at the top to 0.2 at the bottom.
            const float streak = std::exp(-std::pow((u - 0.3f + v * 0.1f) * 12.0f, 2.0f));
            const float n = hashNoise(x, y, seed) * 0.02f;
            Color c = mix(tint, rgb(255, 255, 255), streak * 0.7f + n);
            // Replaces whatever alpha the tint had. The highlight is also more opaque: with alpha
            // 0.3 it peaks at 0.65.
            c.a = std::clamp(alpha + streak * 0.35f, 0.0f, 1.0f);
            return c;
        });
    };
}

// For patterns measured in room units: a positive worldSize sets how much surface one tile covers,
// while aspect keeps its default of 1.
Material material(const std::string& id, Painter painter, double worldSize, bool shaded) {
    Material m;
    m.id = id;
    m.paint = std::move(painter);
    m.worldSize = worldSize;
    m.shaded = shaded;
    return m;
}

// A worldSize of 0 makes each patch show the whole picture, so aspect should match the shape of
// the face it is laid on.
Material picture(const std::string& id, Painter painter, double aspect, bool shaded) {
    Material m;
    m.id = id;
    m.paint = std::move(painter);
    m.worldSize = 0;
    m.aspect = aspect;
    m.shaded = shaded;
    return m;
}

// Only records the reading directions, for the check on mirrored or upside-down writing; the
// letters themselves come from the painter.
Material lettered(Material material, Vec2 runs, Vec2 up) {
    material.writing = {true, runs, up};
    return material;
}

Image darkened(const Image& texture) {
    Image dark = texture;
    // Dusk: less light overall, the warm channels lose most.
    for (size_t i = 0; i < dark.pixels.size(); i += 4) {
        dark.pixels[i] = static_cast<uint8_t>(dark.pixels[i] * 0.38f);
        dark.pixels[i + 1] = static_cast<uint8_t>(dark.pixels[i + 1] * 0.42f);
        dark.pixels[i + 2] = static_cast<uint8_t>(std::min(255.0f, dark.pixels[i + 2] * 0.55f + 8));
    }
    return dark;
}

}  // namespace paint
