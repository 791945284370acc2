// Plain readers for the generated OBJ and TGA files. Depends on world_files.h.
#include "tests/world/world_files.h"

#include <fstream>
#include <sstream>

// A file that cannot be opened gives the default counts with opened false, so a caller can tell it
// from an empty file. Face lines are only collected in the first pass, because their numbers are
// checked against the final v, vt and vn totals.
ObjCounts readObj(const std::string& path) {
    ObjCounts c;
    std::ifstream in(path);
    if (!in) return c;
    c.opened = true;
    std::vector<std::string> faceLines;
    std::string line;
    while (std::getline(in, line)) {
        // Each prefix includes its space, so "v " does not match "vn" or "vt" lines.
        if (line.rfind("v ", 0) == 0) {
            ++c.v;
            std::istringstream s(line.substr(2));
            float x, y, z;
            s >> x >> y >> z;
            c.positions.insert(c.positions.end(), {x, y, z});
        } else if (line.rfind("vn ", 0) == 0) {
            ++c.vn;
        } else if (line.rfind("vt ", 0) == 0) {
            ++c.vt;
        } else if (line.rfind("f ", 0) == 0) {
            faceLines.push_back(line.substr(2));
        }
    }
    for (const std::string& f : faceLines) {
        ++c.faces;
        std::istringstream s(f);
        std::string token;
        std::vector<int> corners;
        while (s >> token) {
            int a = 0, b = 0, d = 0;
            char s1 = 0, s2 = 0;
            std::istringstream t(token);
            bool ok;
            if (token.find('/') == std::string::npos) {
                ok = static_cast<bool>(t >> a);
                // A lone number stands for all three, so the comparisons below treat "7" like
                // "7/7/7".
                b = d = a;
            } else {
                // All three numbers are needed: "7//7" fails at the second number and counts as a
                // bad corner.
                ok = static_cast<bool>(t >> a >> s1 >> b >> s2 >> d) && s1 == '/' && s2 == '/';
            }
            // Textured files keep three parallel lists: the same number three times.
            if (!ok || a < 1 || a > c.v || (c.vt > 0 && (a != b || a != d || b > c.vt || d > c.vn))) ++c.badCorners;
            // Bad corners are kept too, so the corner count stays true; a number of 0 becomes -1
            // here. Check badCorners before indexing with triangles.
            corners.push_back(a - 1);
        }
        if (corners.size() != 3)
            ++c.nonTriangles;
        else
            c.triangles.insert(c.triangles.end(), corners.begin(), corners.end());
    }
    return c;
}

TgaHeader readTgaHeader(const std::string& path) {
    TgaHeader h;
    std::ifstream in(path, std::ios::binary);
    unsigned char b[18];
    // A file shorter than the 18-byte header counts as not opened.
    if (!in.read(reinterpret_cast<char*>(b), 18)) return h;
    h.opened = true;
    h.imageType = b[2];
    // Low byte first: bytes 0 and 2 give 512.
    h.width = b[12] | (b[13] << 8);
    h.height = b[14] | (b[15] << 8);
    h.bitsPerPixel = b[16];
    return h;
}
