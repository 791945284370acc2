// Region table: which of the seven collision meshes answers a probe at a given
// floor-plan position. Depends on collision/collision.h only.
#include "collision/collision.h"

int collisionRegionFor(double x, double z) {
    // The table, row by row; every comparison is strict where the table says so.
    if (x < 24) {
        return z > -108 ? 0 : 1;
    }
    if (-260.6 < z && z < -170) {
        if (24 < x && x < 111) {
            return 2;
        }
        if (x > 111) {
            return 3;
        }
    }
    if (z > -170) {
        if (x > 165) {
            return 4;
        }
        if (24 < x && x < 165) {
            return 5;
        }
    }
    if (z < -260.6) {
        return 6;
    }

    // Points the table leaves open lie on a region boundary. A probe there
    // still needs an answer, so it takes the region on the smaller-x side of
    // a boundary at fixed x, or the larger-z side of a boundary at fixed z:
    //   x == 24 (z >= -260.6)        -> the x < 24 meshes (0 or 1 by z);
    //   z == -260.6 or -170, x > 24  -> the band above that z;
    //   x == 111 in the middle band  -> 2;  x == 165 above z -170 -> 5.
    // NaN coordinates end up in one of these too, never out of range.
    if (x == 24) {
        return z > -108 ? 0 : 1;
    }
    if (-260.6 <= z && z < -170) {
        return x > 111 ? 3 : 2;
    }
    if (z >= -170) {
        return x > 165 ? 4 : 5;
    }
    return 2;
}
