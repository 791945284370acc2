// Helpers shared by the asset tests (see the header).
#include "assets_test_support.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace assets_test {

// The old directory is saved in the initialiser, before anything can change it, because the
// destructor needs it to find its way back.
TempWorkDir::TempWorkDir() : previous(std::filesystem::current_path()) {
    // mkdtemp replaces the six X characters in place, so the path is built as a string it can
    // write to; afterwards the same string holds the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "roomdrive_assets_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    std::filesystem::current_path(dir);
}

TempWorkDir::~TempWorkDir() {
    // The process leaves the folder before it is deleted. The removal takes an error code, so a
    // failed delete is dropped and does not throw out of the destructor.
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::vector<std::string> CoutCapture::lines() const {
    std::vector<std::string> result;
    std::istringstream in(buffer.str());
    // A final newline adds no empty entry: "a\n\nb\n" gives "a", "" and "b".
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    // A bare file name has no parent folder to create, so that step is left out for it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& content) {
    writeFile(path, std::string(content.begin(), content.end()));
}

std::vector<uint8_t> patternPixels(int width, int height, int channels) {
    std::vector<uint8_t> pixels;
    // Pushes row by row with the channels of a pixel side by side, the order TgaLayout::pixels
    // uses. The cast keeps the sum modulo 256: x 1, y 2, c 1 gives 40 + 14 + 60 + 3 = 117.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) pixels.push_back(static_cast<uint8_t>(x * 40 + y * 7 + c * 60 + 3));
    return pixels;
}

namespace {

// Low byte first, as TGA stores its numbers: 300 becomes 0x2c, 0x01.
void put16(std::vector<uint8_t>& out, int value) {
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

// One pixel as the file stores it: grey, or blue-green-red(-alpha).
std::vector<uint8_t> filePixel(const TgaLayout& layout, int x, int y) {
    const uint8_t* p = &layout.pixels[(static_cast<std::size_t>(y) * layout.width + x) * layout.channels];
    if (layout.channels == 1) return {p[0]};
    if (layout.channels == 3) return {p[2], p[1], p[0]};
    return {p[2], p[1], p[0], p[3]};
}

}  // namespace

std::vector<uint8_t> encodeTga(const TgaLayout& layout) {
    std::vector<uint8_t> out;
    out.push_back(0);  // no image id
    out.push_back(0);  // no colour map
    const bool grey = layout.channels == 1;
    // Image type 2 is true colour and 3 is grey; adding 8 selects the run-length form, so 10 or
    // 11.
    out.push_back(static_cast<uint8_t>((grey ? 3 : 2) + (layout.rle ? 8 : 0)));
    for (int i = 0; i < 5; ++i) out.push_back(0);  // colour map layout
    put16(out, 0);
    put16(out, 0);
    put16(out, layout.width);
    put16(out, layout.height);
    out.push_back(static_cast<uint8_t>(layout.channels * 8));
    out.push_back(static_cast<uint8_t>((layout.channels == 4 ? 8 : 0) | (layout.topRowFirst ? 0x20 : 0)));

    // Rows in file order, then packed raw or run-length.
    std::vector<std::vector<uint8_t>> sequence;
    for (int r = 0; r < layout.height; ++r) {
        // Bottom-up files start with the last row: with height 3, r 0 takes y 2.
        const int y = layout.topRowFirst ? r : layout.height - 1 - r;
        for (int x = 0; x < layout.width; ++x) sequence.push_back(filePixel(layout, x, y));
    }
    if (!layout.rle) {
        for (const auto& pixel : sequence) out.insert(out.end(), pixel.begin(), pixel.end());
        return out;
    }
    std::size_t i = 0;
    while (i < sequence.size()) {
        std::size_t run = 1;
        while (i + run < sequence.size() && run < 128 && sequence[i + run] == sequence[i]) ++run;
        if (run > 1) {
            // The top bit marks a run and the low seven bits hold its length less one: five equal
            // pixels give 0x84 and one pixel.
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            out.insert(out.end(), sequence[i].begin(), sequence[i].end());
            i += run;
            continue;
        }
        std::size_t raw = 1;
        // A raw packet stops before a pixel that equals its successor, leaving it to start the
        // next run. A B C C gives raw header 0x01 with A and B, then run header 0x81 with C.
        while (i + raw < sequence.size() && raw < 128 &&
               !(i + raw + 1 < sequence.size() && sequence[i + raw] == sequence[i + raw + 1]))
            ++raw;
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (std::size_t k = 0; k < raw; ++k) out.insert(out.end(), sequence[i + k].begin(), sequence[i + k].end());
        i += raw;
    }
    return out;
}

}  // namespace assets_test
