// The game's pictures are made for a 4:3 window; these fit them to a window
// of any shape. The 3-D view keeps all of the 4:3 view and widens (or
// heightens) it to fill the window, so nothing in the 4:3 view is ever cut
// off and nothing is stretched. The 2-D pieces keep their 4:3 proportions and
// stay anchored where they belong: a corner piece in its corner, a
// full-window picture in the middle. At 4:3 both are exactly what the
// pictures were made for. Pure arithmetic.
#pragma once

// Half the width and half the height of the 3-D view at the near plane.
struct FrustumExtent {
    float halfWidth = 1.0f;
    float halfHeight = 0.75f;
};

// `aspect` is height / width. The horizontal extent of a 4:3 view is ±1 and
// the vertical ±0.75: a window narrower than that shows more above and below
// (±aspect), a wider one more to the sides (±0.75 / aspect).
FrustumExtent frameFrustumExtent(float aspect);

// How much a 2-D piece laid out in the unit square for a 4:3 window is
// narrowed (x) or lowered (y) to keep its proportions in this window: 1, 1 at
// 4:3; (4:3 / window's shape), 1 in a wider window; 1, (window's shape / 4:3)
// in a narrower one.
struct HudScale {
    float x = 1.0f;
    float y = 1.0f;
};

HudScale hudScale(int width, int height);

// Where a piece is pinned while it is scaled: 0 left or bottom, 1 right or
// top, 0.5 the middle.
struct HudAnchor {
    float x = 0.0f;
    float y = 0.0f;
};

// The point (x, y) of the unit square, as the piece anchored at `anchor`
// draws it in this window.
struct HudPoint {
    float x = 0.0f;
    float y = 0.0f;
};

HudPoint placeOnHud(const HudScale& scale, const HudAnchor& anchor, float x, float y);
