// Triangle grid: a uniform x/z grid over one collision mesh that lists, per
// cell, the triangles whose x/z rectangle reaches into that cell.
//
// It only narrows down which triangles a ground query looks at; the query
// still applies the exact per-triangle rectangle test to every candidate. Each
// cell lists its triangles once and in ascending index order, so a query over
// one cell meets the same triangles in the same order as a full scan that
// skips the non-overlapping ones, and "first triangle wins" ties come out
// identical. Depends on nothing but the standard library.
#pragma once

#include <cstdint>
#include <vector>

// A triangle's x/z rectangle: minX, maxX, minZ, maxZ of its three vertices.
// All four are NaN for a triangle that names a vertex the mesh does not have,
// which makes every strict comparison against it fail.
struct TriangleBounds {
    double minX = 0.0;
    double maxX = 0.0;
    double minZ = 0.0;
    double maxZ = 0.0;
};

struct TriangleGrid {
    int columns = 0;  // 0: no grid, queries scan every triangle
    int rows = 0;
    double originX = 0.0;
    double originZ = 0.0;
    double cellsPerUnitX = 0.0;
    double cellsPerUnitZ = 0.0;
    std::vector<int32_t> cellStart;      // columns * rows + 1 offsets into cellTriangles
    std::vector<int32_t> cellTriangles;  // per cell, ascending triangle indices
};

// Builds the grid for the given rectangles. Rectangles with a NaN bound are
// left out (no point can pass their test); infinite bounds reach the border
// cells. An empty list gives a grid of one empty cell.
TriangleGrid buildTriangleGrid(const std::vector<TriangleBounds>& bounds);

// The cell whose list holds every triangle whose rectangle strictly contains
// (x, z). Points off the grid, and NaN, fall into a border cell.
int triangleGridCell(const TriangleGrid& grid, double x, double z);
