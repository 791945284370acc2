// The lamp: LIGHT0's fixed position, direction and light parameters. The
// position is a world point to the shadow code and is re-sent every pass.
// Depends on nothing.
#pragma once

#include <array>

inline constexpr std::array<float, 4> lampPosition{-33.7f, 50.0f, -54.5f, 1.0f};
inline constexpr std::array<float, 3> lampSpotDirection{34.5f, -15.5f, -93.3f};
inline constexpr std::array<float, 4> lampDiffuse{0.4f, 0.35f, 0.32f, 1.0f};
inline constexpr std::array<float, 4> lampSpecular{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr std::array<float, 4> lampAmbient{0.4f, 0.35f, 0.32f, 1.0f};
inline constexpr float lampConstantAttenuation = 0.5f;
inline constexpr float lampSpotExponent = 1.0f;
// The marker drawn at the light, unlit.
inline constexpr std::array<float, 3> lampMarkerColour{1.0f, 1.0f, 0.5f};
