// Reading the generated files directly (independently of the game's readers):
// OBJ line counts and face indices, TGA headers. Depends on nothing else.
#pragma once

#include <string>
#include <vector>

struct ObjCounts {
    bool opened = false;
    int v = 0, vn = 0, vt = 0;
    int faces = 0;
    int nonTriangles = 0;        // face lines without exactly three corners
    int badCorners = 0;          // corners whose numbers are out of range or not "k" / "k/k/k"
    std::vector<int> triangles;  // 0-based position numbers, three per face
    std::vector<float> positions;
};
ObjCounts readObj(const std::string& path);

struct TgaHeader {
    bool opened = false;
    int width = 0, height = 0, bitsPerPixel = 0, imageType = 0;
};
TgaHeader readTgaHeader(const std::string& path);
