// Helpers shared by the asset tests: a temporary working folder the test runs
// in, console capture, fixture files and a small TGA writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace assets_test {

// Creates a fresh folder, makes it the working directory and restores the old
// one (removing the folder) when it goes out of scope.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path previous;
    std::filesystem::path dir;
};

// Everything written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : old(std::cout.rdbuf(buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(old); }
    std::string text() const { return buffer.str(); }
    std::vector<std::string> lines() const;

private:
    std::ostringstream buffer;
    std::streambuf* old;
};

void writeFile(const std::filesystem::path& path, const std::string& content);
void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& content);

// A TGA image described top row first, as one looks at it.
struct TgaLayout {
    int width = 0;
    int height = 0;
    int channels = 3;  // 1 grey, 3 BGR, 4 BGRA in the file
    bool rle = false;
    bool topRowFirst = false;     // the file's row order (descriptor bit 5)
    std::vector<uint8_t> pixels;  // top row first, channels per pixel, R G B (A) or grey
};
std::vector<uint8_t> encodeTga(const TgaLayout& layout);

// A width x height image whose every pixel differs: channel values derived from
// x, y and the channel number.
std::vector<uint8_t> patternPixels(int width, int height, int channels);

}  // namespace assets_test
