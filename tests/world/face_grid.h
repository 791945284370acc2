// Faces sorted into a grid of cubes by their bounding boxes, to find the pairs
// of faces near each other without testing every pair. Depends on
// level_faces.h.
#pragma once

#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "tests/world/level_faces.h"

namespace levelfaces {

// Lists each face index under the grid cells its bounding box covers, then reports index pairs
// that share a list. The constructor fills the lists, and forEachNearPair works out the same cells
// again to look them up, so both must use range and key alike. The face vector is held by
// reference and must outlive the grid unchanged.
class FaceGrid {
public:
    FaceGrid(const std::vector<Face>& faces, double cell) : faces(faces), cell(cell) {
        for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
            int lo[3], hi[3];
            range(faces[i], lo, hi);
            for (int x = lo[0]; x <= hi[0]; ++x)
                for (int y = lo[1]; y <= hi[1]; ++y)
                    for (int z = lo[2]; z <= hi[2]; ++z) cells[key(x, y, z)].push_back(i);
        }
    }

    // Calls `visit` once for every pair i < j of faces sharing a cell.
    void forEachNearPair(const std::function<void(int, int)>& visit) const {
        // seenWith[j] holds the last i that j was paired with, so two faces sharing several cells
        // are visited once. As i only grows, no reset is needed between passes.
        std::vector<int> seenWith(faces.size(), -1);
        for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
            int lo[3], hi[3];
            range(faces[i], lo, hi);
            for (int x = lo[0]; x <= hi[0]; ++x)
                for (int y = lo[1]; y <= hi[1]; ++y)
                    for (int z = lo[2]; z <= hi[2]; ++z) {
                        const auto found = cells.find(key(x, y, z));
                        if (found == cells.end()) continue;
                        for (int j : found->second)
                            if (j > i && seenWith[j] != i) {
                                seenWith[j] = i;
                                visit(i, j);
                            }
                    }
        }
    }

private:
    void range(const Face& f, int lo[3], int hi[3]) const {
        for (int a = 0; a < 3; ++a) {
            double mn = 1e300, mx = -1e300;
            for (const V3& c : f.corners) {
                const double v = a == 0 ? c.x : a == 1 ? c.y : c.z;
                mn = std::min(mn, v);
                mx = std::max(mx, v);
            }
            // Floor keeps cells even across zero: with cell 2, a span from -0.5 to 3 gives -1 to
            // 1, where a plain cast would start at 0.
            lo[a] = static_cast<int>(std::floor(mn / cell));
            hi[a] = static_cast<int>(std::floor(mx / cell));
        }
    }
    static long long key(int x, int y, int z) {
        // Each index keeps its low 20 bits, so -1 becomes 0xfffff and negative cells get keys too.
        return (static_cast<long long>(x & 0xfffff) << 40) | (static_cast<long long>(y & 0xfffff) << 20) |
               static_cast<long long>(z & 0xfffff);
    }

    const std::vector<Face>& faces;
    double cell;
    std::unordered_map<long long, std::vector<int>> cells;
};

}  // namespace levelfaces
