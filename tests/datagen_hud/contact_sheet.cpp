// hud_contact_sheet DATA_FOLDER OUT.png: one PNG for reviewing the generated
// head-up-display pictures. The top shows them put together as the HUD draws
// them on a 1024 × 768 window (quads, tint and blending as in the game); below
// comes every picture on its own, at its on-screen proportions over a
// checkerboard, tinted like in the game, with its file name and texture size.
// Reads the TGA files back with stb_image, so it also shows what a decoder
// makes of them. Depends on the image toolkit and the HUD artwork.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "tests/datagen_hud/hud_file_table.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/hud/artwork.h"

namespace {

// Renders simulated game windows and single pictures into one PNG. Textures come in through
// Library::get and loadPicture as RGBA bytes, top row first. gameView copies a shared backdrop and
// lays quads over it with drawQuad, which samples the texture for each window pixel, so a later
// quad covers an earlier one. main places the single pictures first and only then allocates the
// sheet, because its height follows from that layout.
const Color hudTint{1.0f, 1.0f, 0.5f, 1.0f};

// A picture that cannot be read becomes a 2 x 2 magenta block and a line on stderr, so the rest of
// the sheet still gets made and the gap is easy to spot. The exit code does not change.
Image loadPicture(const std::filesystem::path& path) {
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, which is why the copy
    // below can count on width * height * 4 bytes; n receives the file's own channel count and
    // goes unused.
    unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    if (!data) {
        std::cerr << "cannot read " << path << "\n";
        return makeImage(2, 2, rgb(255, 0, 255));
    }
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return image;
}

// Bilinear texture read with texture coordinates as OpenGL sees a loaded TGA:
// t = 0 is the picture's bottom row; s repeats.
Color sample(const Image& tex, float s, float t) {
    s -= std::floor(s);
    // Texel centres lie at half positions, hence the -0.5. With a width of 64, s = 0 gives x =
    // -0.5, so columns -1 and 0 are mixed half and half.
    const float x = s * tex.width - 0.5f, y = (1 - t) * tex.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // The remainder is taken twice because % keeps the sign in C++: column -1 of 64 gives -1, then
    // 63, the far edge, as texture repeat needs. Rows are passed on as they are and can be one
    // outside the picture, such as -1 at t = 1.
    auto at = [&](int px, int py) { return pixelAt(tex, (px % tex.width + tex.width) % tex.width, py); };
    const Color top = mix(at(x0, y0), at(x0 + 1, y0), fx);
    const Color bottom = mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return mix(top, bottom, fy);
}

struct Quad {
    float x0, y0, x1, y1;      // window fractions, y up
    // Values outside 0 to 1 repeat the texture, because sample wraps s. They have no effect
    // together with quarterTurn.
    float s0 = 0, s1 = 1;      // texture s across the quad
    bool quarterTurn = false;  // the record gauge's centre mark: s runs up, t runs left
};

// Draws a textured quad the way the HUD does: texture times colour, blended
// with the texture's alpha.
void drawQuad(Image& screen, const Image& tex, Quad q, Color color) {
    const float w = screen.width, h = screen.height;
    const int px0 = std::max(0, static_cast<int>(q.x0 * w)),
              px1 = std::min(screen.width, static_cast<int>(std::ceil(q.x1 * w)));
    // Window fractions count upwards but image rows count downwards, so the quad's top edge y1
    // gives the first row. On 768 rows, y 0.015 to 0.065 becomes rows 718 up to, but not
    // including, 757.
    const int py0 = std::max(0, static_cast<int>((1 - q.y1) * h)),
              py1 = std::min(screen.height, static_cast<int>(std::ceil((1 - q.y0) * h)));
    for (int py = py0; py < py1; ++py)
        for (int px = px0; px < px1; ++px) {
            const float u = ((px + 0.5f) / w - q.x0) / (q.x1 - q.x0);
            const float v = ((1 - (py + 0.5f) / h) - q.y0) / (q.y1 - q.y0);
            // The pixel box above is rounded outwards; this keeps only pixels whose centre lies in
            // the quad, so neighbouring menu rows do not blend twice along their shared edge.
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            Color c = q.quarterTurn ? sample(tex, v, 1 - u) : sample(tex, q.s0 + (q.s1 - q.s0) * u, v);
            c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
            // The colour is handed over opaque and its alpha separately, so that transparency
            // counts once.
            blendPixel(screen, px, py, withAlpha(c, 1.0f), c.a);
        }
}

// A stand-in for the 3-D view behind the HUD: the room, darker and busier
// than the pictures' own backgrounds, so readability problems show.
Image sceneStandIn() {
    Image scene = makeImage(1024, 768, rgb(0, 0, 0));
    drawRoomBackdrop(scene, 768 * 0.55f);
    fillPolygon(scene, {{120, 768}, {300, 430}, {700, 430}, {900, 768}}, rgb(120, 60, 40, 0.6f));
    fillRect(scene, {600, 150, 980, 420}, rgb(60, 70, 90, 0.85f));
    drawToyCar(scene, {512, 700}, 330, 0, rgb(245, 245, 240));
    fill(scene, rgb(0, 0, 0, 0.25f));
    return scene;
}

// Each get reads and decodes the file again, as nothing is cached; fetch a picture once before a
// loop that reuses it, as drawMenu does with the mark.
struct Library {
    std::filesystem::path root;
    Image get(const std::string& relative) const { return loadPicture(root / relative); }
};

const std::string menu = "models/obj_textures/menu/";

// The rows in earned count from 1, like the file names. Row 1 spans y 0.85 to 0.9 and each further
// row lies 0.05 lower, down to 0.45 for row 9. Only x is multiplied by m, the window's height over
// its width. Marks come last so that they lie over the labels.
void drawMenu(Image& screen, const Library& lib, const std::vector<int>& earned) {
    const float m = 768.0f / 1024.0f;
    drawQuad(screen, lib.get(menu + "0B.tga"), {0.165f * m, 0.9f, 0.849f * m, 0.95f}, hudTint);
    for (int r = 1; r <= 9; ++r) {
        const float dy = 0.05f * (r - 1);
        drawQuad(screen, lib.get(menu + std::to_string(r) + "A.tga"), {0.055f * m, 0.85f - dy, 0.165f * m, 0.9f - dy},
                 hudTint);
        drawQuad(screen, lib.get(menu + std::to_string(r) + "B.tga"), {0.165f * m, 0.85f - dy, 0.849f * m, 0.9f - dy},
                 hudTint);
    }
    const Image mark = lib.get(menu + "checker.tga");
    for (int r : earned) {
        // Subtracting 0.0009 from the downward offset lifts the mark by about 0.7 pixels on a
        // 768-pixel window.
        const float dy = 0.05f * (r - 1) - 0.0009f;
        drawQuad(screen, mark, {(0.055f + 0.056f) * m, 0.85f - dy, (0.11f + 0.056f) * m, 0.9f - dy}, hudTint);
    }
}

// Shows exactly four digits with leading zeros; anything above the thousands is dropped. The pen
// moves by each digit's own width, so 1350 starts its digits at x 0.02, 0.045, 0.075 and 0.105.
// The zero's file is called null.
void drawScore(Image& screen, const Library& lib, int score) {
    float x = 0.02f;
    for (int divisor : {1000, 100, 10, 1}) {
        const int d = score / divisor % 10;
        const float width = d == 1 ? 0.025f : 0.03f;
        drawQuad(screen, lib.get(menu + (d == 0 ? std::string("null") : std::to_string(d)) + ".tga"),
                 {x, 0.015f, x + width, 0.065f}, hudTint);
        x += width;
    }
}

// Takes variants 0 to 8, in the same order as the titles in main. The monitor and score go on
// first, so full-window pictures are drawn over them and any overlap shows up.
Image gameView(const Library& lib, const Image& scene, int variant) {
    Image screen = scene;
    // The strip is read from s 0.3 to 1.3, so its seam falls inside the quad, 70 % of the way
    // across, and a bad join would be visible. Variants above 5 start again at strip A.
    drawQuad(screen, lib.get(menu + "ekg_" + std::string(1, static_cast<char>('A' + variant % 6)) + ".tga"),
             {0.874f, 0, 1, 0.1f, 0.3f, 1.3f}, hudTint);
    drawScore(screen, lib, variant == 0 ? 1350 : 4280);
    if (variant == 0) {
        drawQuad(screen, lib.get(menu + "hud_H.tga"), {0.025f, 0.08f, 0.07f, 0.13f}, hudTint);
        drawQuad(screen, lib.get(menu + "tel_Nr2.tga"), {0.025f, 0.15f, 0.11f, 0.2f}, hudTint);
        drawMenu(screen, lib, {1, 3, 4, 8});
        drawQuad(screen, lib.get(menu + "cursor.tga"), {0.49f, 0.71f, 0.51f, 0.73f}, hudTint);
    } else if (variant == 1) {
        drawQuad(screen, lib.get(menu + "Help_Screen.tga"), {0.01f, 0.1f, 0.99f, 0.99f}, hudTint);
    } else if (variant == 2 || variant == 3) {
        drawQuad(screen, lib.get("models/obj_textures/missions/LP.tga"), {0, 0, 1, 1}, hudTint);
        // The gauge value shifts the needle sideways in window fractions: -0.23 moves its centre
        // from x 0.5 to 0.27. The needle itself is the zero digit's picture.
        const float g = variant == 2 ? 0.0f : -0.23f;
        drawQuad(screen, lib.get(menu + "null.tga"), {g + 0.49f, 0.8833f, g + 0.51f, 0.9583f}, hudTint);
        Quad mark{0.47f, 0.8963f, 0.53f, 0.9383f};
        mark.quarterTurn = true;
        drawQuad(screen, lib.get(menu + "minus.tga"), mark, hudTint);
    } else if (variant == 4) {
        drawQuad(screen, lib.get("models/obj_textures/missions/RADIO.tga"), {0, 0, 1, 1}, hudTint);
    } else {
        // Variants 5 to 8 map to end_01 to end_04. They get plain white as their colour, so they
        // keep their own blue.
        drawQuad(screen, lib.get(menu + "end_0" + std::to_string(variant - 4) + ".tga"), {0, 0, 1, 1}, {1, 1, 1, 1});
    }
    return screen;
}

// Cells are counted from the rectangle's own corner, so every tile starts with the same shade. It
// overwrites what is there and must therefore run before the picture is drawn.
void checkerboard(Image& image, Rect r) {
    const int cell = 8;
    for (int y = static_cast<int>(r.y0); y < static_cast<int>(r.y1); ++y)
        for (int x = static_cast<int>(r.x0); x < static_cast<int>(r.x1); ++x)
            setPixel(image, x, y,
                     ((x - static_cast<int>(r.x0)) / cell + (y - static_cast<int>(r.y0)) / cell) % 2
                         ? rgb(95, 95, 100)
                         : rgb(140, 140, 146));
}

TextStyle captionStyle(float size) {
    TextStyle style;
    style.face = FontFace::Sans;
    style.size = size;
    style.color = rgb(235, 235, 235);
    return style;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hud_contact_sheet DATA_FOLDER OUT.png\n";
        return 2;
    }
    const Library lib{argv[1]};
    const int sheetWidth = 2100;
    std::vector<std::pair<Image, std::string>> previews;
    const Image scene = sceneStandIn();
    const char* titles[] = {"menu, score, monitor, carried items",
                            "help screen (F1)",
                            "record close-up, gauge 0",
                            "record close-up, gauge -0.23",
                            "radio close-up",
                            "end 1",
                            "end 2",
                            "end 3",
                            "end 4 (time-out)"};
    for (int v = 0; v < 9; ++v) previews.push_back({resized(gameView(lib, scene, v), 512, 384), titles[v]});
    const Image loading = lib.get(loadingFile().path);
    previews.push_back({resized(loading, 512, 384), "loading picture"});

    // Lay the single pictures out in rows, each at its on-screen size times a
    // factor that keeps small ones readable and big ones small.
    struct Tile {
        Image image;
        std::string caption;
        bool tinted;
        int x = 0, y = 0;
    };
    std::vector<Tile> tiles;
    for (const HudFile& file : hudFiles()) {
        const float sw = file.quadWidth * 1024 * (file.menu ? 0.75f : 1.0f), sh = file.quadHeight * 768;
        // Heights are tested first: the help screen, about 684 pixels high, shrinks to 0.36
        // although it is also wide. A score digit 31 pixels wide doubles, and a menu text 525
        // pixels wide stays as it is.
        const float factor = sh > 300 ? 0.36f : (sw < 200 ? 2.0f : 1.0f);
        Image picture = lib.get(file.path);
        // The caption takes its size from the picture before resizing, so it reports the texture
        // and not the tile.
        const std::string caption = std::filesystem::path(file.path).filename().string() + "  " +
                                    std::to_string(picture.width) + "x" + std::to_string(picture.height);
        tiles.push_back(
            {resized(picture, std::max(1, static_cast<int>(sw * factor)), std::max(1, static_cast<int>(sh * factor))),
             caption, file.tinted});
    }
    const int gap = 18, captionHeight = 22;
    // Rounds up to whole rows of four: ten previews need three rows.
    const int previewRows = static_cast<int>((previews.size() + 3) / 4);
    const int tilesTop = gap + 40 + previewRows * (384 + captionHeight + gap) + 50;
    int x = gap, y = tilesTop, rowHeight = 0;
    for (Tile& tile : tiles) {
        // Narrow tiles still reserve 150 pixels, to leave room for the caption, which is usually
        // wider than a small picture.
        const int w = std::max(tile.image.width, 150);
        // Starts a new row when the tile and its right margin would pass the sheet's edge. The
        // step down uses the tallest tile of the finished row, so rowHeight may be reset only
        // after y has moved.
        if (x + w + gap > sheetWidth) x = gap, y += rowHeight + captionHeight + gap, rowHeight = 0;
        tile.x = x, tile.y = y;
        x += w + gap;
        rowHeight = std::max(rowHeight, tile.image.height);
    }
    const int sheetHeight = y + rowHeight + captionHeight + gap;

    Image sheet = makeImage(sheetWidth, sheetHeight, rgb(38, 38, 44));
    drawText(sheet, "In the game (1024 x 768, HUD tint and blending as drawn)", gap, gap + 24, captionStyle(26));
    for (size_t i = 0; i < previews.size(); ++i) {
        const int px = gap + static_cast<int>(i % 4) * (512 + gap);
        const int py = gap + 40 + static_cast<int>(i / 4) * (384 + captionHeight + gap);
        drawImage(sheet, previews[i].first, px, py);
        drawText(sheet, previews[i].second, px, py + 384 + 17, captionStyle(16));
    }
    drawText(
        sheet,
        "Every picture at its on-screen proportions (small ones x2, full-window ones x0.36), tinted as in the game",
        gap, tilesTop - 16, captionStyle(26));
    for (const Tile& tile : tiles) {
        checkerboard(sheet,
                     {static_cast<float>(tile.x), static_cast<float>(tile.y),
                      static_cast<float>(tile.x + tile.image.width), static_cast<float>(tile.y + tile.image.height)});
        Image shown = tile.image;
        // Same effect as multiplying by hudTint: red, green and alpha stay, and blue is halved,
        // 255 becoming 127. It works on a copy because the tiles are const here.
        if (tile.tinted)
            for (size_t i = 0; i < shown.pixels.size(); i += 4)
                shown.pixels[i + 2] = static_cast<uint8_t>(shown.pixels[i + 2] / 2);
        drawImage(sheet, shown, tile.x, tile.y);
        drawText(sheet, tile.caption, tile.x, tile.y + tile.image.height + 16, captionStyle(14));
    }
    if (!stbi_write_png(argv[2], sheet.width, sheet.height, 4, sheet.pixels.data(), sheet.width * 4)) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    std::cout << "wrote " << argv[2] << " (" << sheet.width << " x " << sheet.height << ")\n";
    return 0;
}
