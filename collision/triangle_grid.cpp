// Triangle grid: builds the per-cell triangle lists of one collision mesh and
// maps a point to its cell. Depends on collision/triangle_grid.h only.
//
// Correctness rests on one property: the point-to-cell mapping is monotone in
// x and in z (a subtraction, a multiplication by a non-negative factor and a
// clamp, each monotone under IEEE rounding). A triangle is listed in every
// cell from the cell of its minX to the cell of its maxX (and likewise in z),
// so any point with minX < x < maxX and minZ < z < maxZ lands in a cell that
// lists the triangle, whatever the rounding.
#include "collision/triangle_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A grid never grows past this many cells per axis, nor past this many list
// entries per listed triangle (huge triangles spanning many cells would
// otherwise blow up the lists); coarser cells are chosen instead.
constexpr int maxCellsPerAxis = 2048;
constexpr int64_t maxEntriesPerTriangle = 16;

int cellAlong(double value, double origin, double cellsPerUnit, int count) {
    const double t = (value - origin) * cellsPerUnit;
    if (!(t >= 0.0)) {
        return 0;  // below the grid, or NaN
    }
    if (t >= count) {
        return count - 1;
    }
    return static_cast<int>(t);
}

bool listable(const TriangleBounds& b) {
    return !std::isnan(b.minX) && !std::isnan(b.maxX) && !std::isnan(b.minZ) && !std::isnan(b.maxZ);
}

struct CellSpan {
    int column0, column1, row0, row1;
};

CellSpan spanOf(const TriangleGrid& grid, const TriangleBounds& b) {
    return {cellAlong(b.minX, grid.originX, grid.cellsPerUnitX, grid.columns),
            cellAlong(b.maxX, grid.originX, grid.cellsPerUnitX, grid.columns),
            cellAlong(b.minZ, grid.originZ, grid.cellsPerUnitZ, grid.rows),
            cellAlong(b.maxZ, grid.originZ, grid.cellsPerUnitZ, grid.rows)};
}

void setResolution(TriangleGrid& grid, int columns, int rows, double width, double depth) {
    grid.columns = columns;
    grid.rows = rows;
    grid.cellsPerUnitX = width > 0.0 ? columns / width : 0.0;
    grid.cellsPerUnitZ = depth > 0.0 ? rows / depth : 0.0;
}

int64_t entryCount(const TriangleGrid& grid, const std::vector<TriangleBounds>& bounds) {
    int64_t entries = 0;
    for (const TriangleBounds& b : bounds) {
        if (listable(b)) {
            const CellSpan s = spanOf(grid, b);
            entries += int64_t(s.column1 - s.column0 + 1) * (s.row1 - s.row0 + 1);
        }
    }
    return entries;
}

}  // namespace

TriangleGrid buildTriangleGrid(const std::vector<TriangleBounds>& bounds) {
    // The grid spans the finite bounds of the listable triangles.
    double loX = INFINITY, hiX = -INFINITY, loZ = INFINITY, hiZ = -INFINITY;
    int64_t listed = 0;
    for (const TriangleBounds& b : bounds) {
        if (!listable(b)) {
            continue;
        }
        ++listed;
        for (double x : {b.minX, b.maxX}) {
            if (std::isfinite(x)) {
                loX = std::min(loX, x);
                hiX = std::max(hiX, x);
            }
        }
        for (double z : {b.minZ, b.maxZ}) {
            if (std::isfinite(z)) {
                loZ = std::min(loZ, z);
                hiZ = std::max(hiZ, z);
            }
        }
    }
    if (loX > hiX) {
        loX = hiX = 0.0;
    }
    if (loZ > hiZ) {
        loZ = hiZ = 0.0;
    }
    const double width = hiX - loX;
    const double depth = hiZ - loZ;

    // About one cell per triangle, shaped like the mesh's footprint.
    const double target = double(std::max<int64_t>(listed, 1));
    int columns = 1, rows = 1;
    if (width > 0.0 && depth > 0.0) {
        columns = int(std::lround(std::sqrt(target * width / depth)));
        rows = int(std::lround(std::sqrt(target * depth / width)));
    } else if (width > 0.0) {
        columns = int(std::lround(target));
    } else if (depth > 0.0) {
        rows = int(std::lround(target));
    }
    columns = std::clamp(columns, 1, maxCellsPerAxis);
    rows = std::clamp(rows, 1, maxCellsPerAxis);

    TriangleGrid grid;
    grid.originX = loX;
    grid.originZ = loZ;
    setResolution(grid, columns, rows, width, depth);
    while ((grid.columns > 1 || grid.rows > 1) &&
           entryCount(grid, bounds) > maxEntriesPerTriangle * listed + grid.columns * grid.rows) {
        setResolution(grid, std::max(1, grid.columns / 2), std::max(1, grid.rows / 2), width, depth);
    }

    // Counting pass, then a filling pass in ascending triangle order, so every
    // cell's list comes out sorted and free of repeats.
    const int cellCount = grid.columns * grid.rows;
    grid.cellStart.assign(size_t(cellCount) + 1, 0);
    for (const TriangleBounds& b : bounds) {
        if (!listable(b)) {
            continue;
        }
        const CellSpan s = spanOf(grid, b);
        for (int row = s.row0; row <= s.row1; ++row) {
            for (int column = s.column0; column <= s.column1; ++column) {
                ++grid.cellStart[size_t(row) * grid.columns + column + 1];
            }
        }
    }
    for (int cell = 0; cell < cellCount; ++cell) {
        grid.cellStart[cell + 1] += grid.cellStart[cell];
    }
    grid.cellTriangles.resize(size_t(grid.cellStart[cellCount]));
    std::vector<int32_t> cursor(grid.cellStart.begin(), grid.cellStart.end() - 1);
    for (size_t t = 0; t < bounds.size(); ++t) {
        if (!listable(bounds[t])) {
            continue;
        }
        const CellSpan s = spanOf(grid, bounds[t]);
        for (int row = s.row0; row <= s.row1; ++row) {
            for (int column = s.column0; column <= s.column1; ++column) {
                grid.cellTriangles[size_t(cursor[size_t(row) * grid.columns + column]++)] = int32_t(t);
            }
        }
    }
    return grid;
}

int triangleGridCell(const TriangleGrid& grid, double x, double z) {
    const int column = cellAlong(x, grid.originX, grid.cellsPerUnitX, grid.columns);
    const int row = cellAlong(z, grid.originZ, grid.cellsPerUnitZ, grid.rows);
    return row * grid.columns + column;
}
