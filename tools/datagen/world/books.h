// Books: the room is full of them (on shelves, in stacks that are ramps and
// stairs, standing as fences, lying open). A book is a box whose faces are
// its cover, its spine and the edges of its pages. Depends on world.h and
// painters.h.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/world/world.h"

struct BookLook {
    std::string title;
    Color cloth;
    Color ink;
};

// A shelf's worth of invented children's book titles and colours.
const std::vector<BookLook>& bookLooks();

// The materials of one look in a model (spine, cover, pages), added on first use.
struct BookPaint {
    int spine, cover, pages;
};
// Books on a shelf show only their spines and page edges: `printedCover`
// false gives them plain cloth covers and saves the atlas a tile.
BookPaint bookPaint(ObjectBuilder& b, const BookLook& look, double thickness, double height, double depth,
                    bool printedCover = true);

// A book standing upright with its spine towards +x of `frame` (so it reads
// from +x), its foot on y = 0 at the origin's corner: x from -depth to 0,
// y from 0 to height, z from 0 to thickness.
void standingBook(ObjectBuilder& b, const Transform& frame, const BookPaint& paint, double thickness, double height,
                  double depth, Collide collide);

// A book lying flat, spine towards +x: x -depth..0, y 0..thickness, z 0..height.
void lyingBook(ObjectBuilder& b, const Transform& frame, const BookPaint& paint, double thickness, double height,
               double depth, Collide collide);
