// Motion-JPEG video in an AVI (RIFF) container, the format every common player
// decodes: one video stream of JPEG frames, a 'movi' list of '00dc' chunks and
// an 'idx1' index marking every frame as a key frame. Depends on the image
// toolkit (for the frames) and stb_image_write (JPEG encoding).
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
};

// Encodes an image (its alpha is ignored) as a baseline JPEG file in memory.
std::vector<uint8_t> encodeJpeg(const Image& image, int quality);

// The complete AVI file.
std::vector<uint8_t> buildAvi(const MjpegVideo& video);

void writeAvi(const std::filesystem::path& path, const MjpegVideo& video);
