// OBJ output with fixed number formatting, so two runs give the same bytes.
// Depends on obj_writer.h.
#include "tools/datagen/world/obj_writer.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

// Turns finished models into OBJ text. Both writers open their target through one helper, which
// creates the parent folders and throws when the file cannot be opened, and print coordinates
// through one fixed-decimal formatter. Vertex lines go out first and faces last, with the model's
// zero-based indices raised to OBJ's one-based numbering.
std::ofstream openForWriting(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps each "\n" a single byte on platforms that would otherwise translate line
    // ends.
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

// Rounds to a fixed number of decimals and never writes "-0".
std::string number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    bool zero = true;
    for (char c : s)
        if (c >= '1' && c <= '9') zero = false;
    // At four decimals -0.00001 prints as "-0.0000"; no digit from 1 to 9 is found, so the sign is
    // dropped.
    if (zero && !s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

}  // namespace

void writeTexturedObj(const std::filesystem::path& file, const BuiltModel& model, const std::string& comment) {
    std::ofstream out = openForWriting(file);
    out << "# " << comment << "\n";
    for (const ModelVertex& v : model.vertices)
        out << "v " << number(v.position.x, 4) << ' ' << number(v.position.y, 4) << ' ' << number(v.position.z, 4)
            << '\n';
    for (const ModelVertex& v : model.vertices)
        out << "vn " << number(v.normal.x, 4) << ' ' << number(v.normal.y, 4) << ' ' << number(v.normal.z, 4) << '\n';
    for (const ModelVertex& v : model.vertices) out << "vt " << number(v.u, 5) << ' ' << number(v.v, 5) << '\n';
    // Comparing i + 2 with the size skips an incomplete last triple and copes with an empty list,
    // where size() - 2 would wrap round.
    for (size_t i = 0; i + 2 < model.triangles.size(); i += 3) {
        out << 'f';
        for (int k = 0; k < 3; ++k) {
            const int n = model.triangles[i + k] + 1;
            out << ' ' << n << '/' << n << '/' << n;
        }
        out << '\n';
    }
}

void writePlainObj(const std::filesystem::path& file, const std::vector<Vec3>& vertices,
                   const std::vector<int>& triangles, const std::string& comment) {
    // Checked before opening, because opening would already have emptied an existing file.
    if (vertices.size() > 32767) throw std::runtime_error("more than 32767 vertices in " + file.string());
    std::ofstream out = openForWriting(file);
    out << "# " << comment << "\n";
    for (const Vec3& v : vertices)
        out << "v " << number(v.x, 4) << ' ' << number(v.y, 4) << ' ' << number(v.z, 4) << '\n';
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        out << "f " << triangles[i] + 1 << ' ' << triangles[i + 1] + 1 << ' ' << triangles[i + 2] + 1 << '\n';
}
