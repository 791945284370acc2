// Image toolkit, texture sizes: the largest side each generated texture is
// stored at, in one table, and the reduction that brings a painted picture
// down to it.
//
// The parts paint their pictures at whatever size draws them well; a texture
// larger than it ever shows on screen at 1024 x 768 only costs memory, since
// mipmapped drawing takes a smaller level of it anyway. Each limit is the
// largest footprint the texture has over the places a player reaches (see
// bench/textures/), with a margin. The reduction is the same 2 x 2 box mean
// the game uses for its mip levels, so a reduced texture's levels are exactly
// the lower levels of the full one. Depends on image.h.
#pragma once

#include <map>
#include <string>

#include "tools/datagen/common/image.h"

// The largest side of the texture at this path below the data folder (as
// "models/obj_textures/crate.tga"); 0 where the painted size stands.
int textureSideLimit(const std::string& relativePath);

// Every path the table limits, with its limit.
const std::map<std::string, int>& textureSideLimits();

// The image halved (2 x 2 box means, rounded as the game's mip levels are)
// until no side exceeds `limit`; unchanged when none does or limit is 0.
// Sides must be powers of two.
Image fittedToSide(const Image& image, int limit);
