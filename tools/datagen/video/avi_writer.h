// Motion-JPEG video in an AVI (RIFF) container, the format every common player
// decodes: one video stream of JPEG frames, a 'movi' list of '00dc' chunks and
// an 'idx1' index marking every frame as a key frame; optionally a second
// stream of 16-bit PCM sound ('01wb' chunks, one beside each frame). Depends on
// the image toolkit (for the frames) and stb_image_write (JPEG encoding).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/datagen/common/image.h"

struct MjpegVideo {
    int width = 0;
    int height = 0;
    int framesPerSecond = 25;
    std::vector<std::vector<uint8_t>> frames;  // JPEG files, one per frame
    // Mono 16-bit sound at soundRate samples per second; empty for a silent film.
    std::vector<int16_t> sound;
    int soundRate = 22050;
    // Written as a capture still in progress would be: no index and no frame
    // counts in the headers, so a player cannot tell the film's length when
    // it opens it.
    bool lengthless = false;
};

// Encodes an image (its alpha is ignored) as a baseline JPEG file in memory.
std::vector<uint8_t> encodeJpeg(const Image& image, int quality);

// The complete AVI file.
std::vector<uint8_t> buildAvi(const MjpegVideo& video);

void writeAvi(const std::filesystem::path& path, const MjpegVideo& video);
