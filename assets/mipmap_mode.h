// Mipmap mode: how the level's textures are minified, one of the settings the
// texture table's filter policy reads. Depends on nothing.
#pragma once

enum class MipmapMode : int { Off = 0, Nearest = 1, Linear = 2 };
