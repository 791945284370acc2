// Material sets shared by every drawing routine: each names only the
// components it sets, applied to the front faces in the order ambient,
// diffuse, specular, shininess, emission. Depends on nothing.
#pragma once

#include <array>

struct Material {
    bool setsAmbient = false, setsDiffuse = false, setsSpecular = false, setsShininess = false, setsEmission = false;
    std::array<float, 4> ambient{}, diffuse{}, specular{};
    float shininess = 0;
    std::array<float, 4> emission{};
};

inline constexpr Material CarMaterial{true,
                                      true,
                                      true,
                                      true,
                                      true,
                                      {1.0f, 0.8f, 0.55f, 1.0f},
                                      {0.99f, 0.816f, 0.584f, 1.0f},
                                      {1.0f, 1.0f, 1.0f, 1.0f},
                                      0.0f,
                                      {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Material SceneMaterial{true,
                                        true,
                                        true,
                                        true,
                                        true,
                                        {1.0f, 0.8f, 0.55f, 1.0f},
                                        {0.5f, 0.405f, 0.29f, 1.0f},
                                        {0.6f, 0.6f, 0.6f, 1.0f},
                                        80.0f,
                                        {0.0f, 0.0f, 0.0f, 1.0f}};
// Overrides: only the components they name change.
inline constexpr Material TransparentMaterial{
    false, true, false, false, true, {}, {0.0f, 0.0f, 0.0f, 0.6f}, {}, 0.0f, {0.0f, 0.0f, 0.0f, 1.0f}};
inline constexpr Material GlowMaterial{false,
                                       true,
                                       true,
                                       false,
                                       true,
                                       {},
                                       {1.0f, 1.0f, 1.0f, 0.9f},
                                       {1.0f, 1.0f, 1.0f, 1.0f},
                                       0.0f,
                                       {1.0f, 1.0f, 1.0f, 1.0f}};

// The fade material of the paw's trail: the car material with the given
// diffuse alpha; the emission is left as it was.
Material fadeMaterial(float alpha);

void applyMaterial(const Material& material);
