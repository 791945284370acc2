// Procedural materials of the room: wood, floors, fabric, paper, plastic,
// metal, book covers and the like, each a Painter for one texture tile.
// Every painter is deterministic: the same arguments paint the same pixels.
//
// Depends on model.h (Painter, Material) and the image toolkit.
#pragma once

#include <cstdint>
#include <string>

#include "tools/datagen/common/image.h"
#include "tools/datagen/world/model.h"

namespace paint {

// Wood with grain running along x (or along y when `vertical`).
Painter wood(Color light, Color dark, uint32_t seed, float grainScale = 1.0f, bool vertical = false);
// Floorboards: rows of planks of slightly different tone, with joints.
Painter floorboards(Color light, Color dark, uint32_t seed, int planksAcross = 4);
// A flat coat of paint or dyed plastic with a faint mottle.
Painter solid(Color base, uint32_t seed, float mottle = 0.04f);
// Shiny plastic: the colour with a soft highlight across the top.
Painter plastic(Color base, uint32_t seed);
// Brushed metal.
Painter metal(Color base, uint32_t seed);
// Woven fabric.
Painter fabric(Color warp, Color weft, uint32_t seed, float threadsPerTile = 48);
// Short-pile carpet.
Painter carpet(Color base, uint32_t seed);
// Wallpaper with stripes and small motifs.
Painter wallpaper(Color ground, Color stripe, Color motif, uint32_t seed);
// Paper, optionally ruled.
Painter paper(Color tint, uint32_t seed, bool ruled = false);
// The edges of a book's pages: thin lines along x.
Painter pageEdges(uint32_t seed);
// A book cover: coloured cloth, a border and the title.
Painter bookCover(Color cloth, Color ink, const std::string& title, const std::string& author, uint32_t seed);
// A spine: cloth with bands and the title running up it.
Painter bookSpine(Color cloth, Color ink, const std::string& title, uint32_t seed);
// Toy racing track: orange plastic with lane markings along x.
Painter raceTrack(uint32_t seed);
// A rubber tyre tread, a chrome rim and the like are painted with these two.
Painter rubber(uint32_t seed);
Painter chrome(uint32_t seed);
// Clear glass: pale, mostly transparent, with a streak of reflection.
Painter glass(Color tint, float alpha, uint32_t seed);

// Convenience: a material from a painter.
Material material(const std::string& id, Painter painter, double worldSize = 20, bool shaded = true);
// A picture that fills each face it is used on (worldSize 0) at the given proportions.
Material picture(const std::string& id, Painter painter, double aspect, bool shaded = true);
// The same material, marked as carrying writing that runs along `runs` with
// its letters standing along `up` (picture terms: s right, t up), so that the
// model builder can check it reads the right way round where it is laid.
Material lettered(Material material, Vec2 runs = {1, 0}, Vec2 up = {0, 1});

// Darkens a finished texture as if the room's lamp had gone out.
Image darkened(const Image& texture);

}  // namespace paint
