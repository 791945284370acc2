// Mip chain: the reduced levels of a decoded texture image, built on the CPU
// once per file so that a texture named by several objects, or uploaded again,
// costs only the upload. Each level is the 2 x 2 box average of the one above
// (a 2 x 1 average once one side has reached 1), rounded the way GLU rounds,
// so the levels equal those gluBuild2DMipmaps made.
#pragma once

#include <vector>

#include "assets/texture_image.h"

namespace assets {

// The next level: sides halved (never below 1), every texel the rounded mean
// of the texels it covers. The image must have power-of-two sides; a 1 x 1
// image is its own next level.
TextureImage halveImage(const TextureImage& image);

// Level 0 (the image itself, moved in) down to 1 x 1.
std::vector<TextureImage> buildMipChain(TextureImage image);

}  // namespace assets
