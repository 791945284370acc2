// Cost of one frame of car probes: clearContacts, six ground-height probes
// (four wheels and two side points around a moving reference point) and four
// contact queries, the way the car motion calls them.
//
// Runs on a generated room floor of 20,000 triangles in one region, with and
// without the triangle grid, and optionally on the game's own collision
// meshes: pass the data folder (the one holding models/collision/) as
// --data=FOLDER or in ROOMDRIVE_DATA_DIR. Depends on collision (and, through
// its loader, on assets).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "collision/collision.h"

namespace {

// --- The generated floor -------------------------------------------------------

// A 101 x 100 cell floor grid (two triangles a cell) over x -180..20,
// z -100..100 (all in region 0) with gentle bumps around height 10, and 25
// boxes of 3 x 3 cells whose footprint is cut out of the floor and replaced by
// an up-facing top (a wall for the car) and four vertical sides:
// 2 * 101 * 100 - 25 * 18 + 25 * 10 = 20,000 triangles.
constexpr int cellsX = 101, cellsZ = 100, boxCount = 25, boxCells = 3;
constexpr float originX = -180.0f, originZ = -100.0f;
constexpr float cellSizeX = 200.0f / cellsX, cellSizeZ = 200.0f / cellsZ;

float floorY(float x, float z) { return 10.0f + 0.3f * std::sin(x * 0.2f) * std::cos(z * 0.15f); }

Mesh generatedFloor() {
    std::vector<float> positions;
    std::vector<int16_t> indices;
    auto vertex = [&](float x, float y, float z) {
        positions.insert(positions.end(), {x, y, z});
        return int16_t(positions.size() / 3 - 1);
    };
    auto triangle = [&](int16_t a, int16_t b, int16_t c) { indices.insert(indices.end(), {a, b, c}); };

    for (int j = 0; j <= cellsZ; ++j) {
        for (int i = 0; i <= cellsX; ++i) {
            const float x = originX + i * cellSizeX, z = originZ + j * cellSizeZ;
            vertex(x, floorY(x, z), z);
        }
    }
    auto gridVertex = [](int i, int j) { return int16_t(j * (cellsX + 1) + i); };

    // Boxes on a 5 x 5 pattern, each 3 x 3 cells, well apart.
    std::vector<bool> cutOut(size_t(cellsX * cellsZ), false);
    std::vector<std::pair<int, int>> boxes;
    for (int b = 0; b < boxCount; ++b) {
        const int i0 = 6 + (b % 5) * 19, j0 = 6 + (b / 5) * 19;
        boxes.push_back({i0, j0});
        for (int j = j0; j < j0 + boxCells; ++j) {
            for (int i = i0; i < i0 + boxCells; ++i) {
                cutOut[size_t(j * cellsX + i)] = true;
            }
        }
    }
    for (int j = 0; j < cellsZ; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            if (cutOut[size_t(j * cellsX + i)]) {
                continue;
            }
            // Wound so that the normal points to +y.
            triangle(gridVertex(i, j), gridVertex(i, j + 1), gridVertex(i + 1, j));
            triangle(gridVertex(i + 1, j), gridVertex(i, j + 1), gridVertex(i + 1, j + 1));
        }
    }
    for (size_t b = 0; b < boxes.size(); ++b) {
        const auto [i0, j0] = boxes[b];
        const float x0 = originX + i0 * cellSizeX, x1 = x0 + boxCells * cellSizeX;
        const float z0 = originZ + j0 * cellSizeZ, z1 = z0 + boxCells * cellSizeZ;
        const float top = 15.0f + float(b % 4) * 5.0f;
        const int16_t t00 = vertex(x0, top, z0), t01 = vertex(x0, top, z1);
        const int16_t t10 = vertex(x1, top, z0), t11 = vertex(x1, top, z1);
        triangle(t00, t01, t10);
        triangle(t10, t01, t11);
        const int16_t b00 = vertex(x0, 10, z0), b01 = vertex(x0, 10, z1);
        const int16_t b10 = vertex(x1, 10, z0), b11 = vertex(x1, 10, z1);
        for (auto [p, q, tp, tq] : {std::array{b00, b10, t00, t10}, std::array{b10, b11, t10, t11},
                                    std::array{b11, b01, t11, t01}, std::array{b01, b00, t01, t00}}) {
            triangle(p, q, tq);
            triangle(p, tq, tp);
        }
    }

    Mesh mesh;
    mesh.positionCount = int32_t(positions.size());
    mesh.positions = std::shared_ptr<float[]>(new float[positions.size()]);
    std::copy(positions.begin(), positions.end(), mesh.positions.get());
    mesh.indexCount = int32_t(indices.size());
    mesh.indices = std::shared_ptr<int16_t[]>(new int16_t[indices.size()]);
    std::copy(indices.begin(), indices.end(), mesh.indices.get());
    return mesh;
}

// --- The car's probes --------------------------------------------------------------

struct PathPoint {
    double x, z, heading;
};

// A smooth closed loop (a Lissajous figure) through the given rectangle,
// about half a unit per frame, the heading following the direction of travel.
std::vector<PathPoint> carPath(double x0, double x1, double z0, double z1, int frames) {
    std::vector<PathPoint> path;
    const double pi = 3.141592653589793;
    for (int k = 0; k < frames; ++k) {
        const double t = 2 * pi * k / frames;
        const double x = (x0 + x1) / 2 + (x1 - x0) * 0.45 * std::sin(3 * t);
        const double z = (z0 + z1) / 2 + (z1 - z0) * 0.45 * std::sin(2 * t + 0.5);
        const double dx = 3 * std::cos(3 * t) * (x1 - x0), dz = 2 * std::cos(2 * t + 0.5) * (z1 - z0);
        // Heading 0 faces -z and grows towards +x.
        path.push_back({x, z, std::atan2(dx, -dz) * 180 / pi});
    }
    return path;
}

struct Car {
    std::array<float, 4> wheelHeights{};  // FL, FR, RL, RR
};

// One frame of probes as the car motion makes them (speed above zero: the
// front wheels are tested for contact, then both sides).
int probeFrame(CollisionSet& set, Car& car, const PathPoint& p) {
    const double theta = p.heading * 3.141592653589793 / 180;
    const double s = std::sin(theta), c = std::cos(theta);
    const double flx = 7.7232 * s, flz = -7.7232 * c;
    const double frx = 7.7232 * s + 4.3256 * c, frz = 4.3256 * s - 7.7232 * c;
    const double rrx = 4.3256 * c, rrz = 4.3256 * s;
    const double wheelX[4] = {flx, frx, 0, rrx}, wheelZ[4] = {flz, frz, 0, rrz};
    const double stepUp = 0.5, dropTolerance = 0.5;

    clearContacts(set);
    int contacts = 0;
    double heights[4];
    for (int w = 0; w < 4; ++w) {
        const double x = p.x + wheelX[w], z = p.z + wheelZ[w];
        heights[w] = groundHeight(set, -10, true, x, car.wheelHeights[w], z, stepUp, dropTolerance);
        if (w < 2 && contactAt(set, x, car.wheelHeights[w], z)) {
            ++contacts;
            clearContacts(set);
        }
    }
    const double sideY = std::max(car.wheelHeights[0], car.wheelHeights[2]) + 1.0;
    const double sides[2][2] = {{p.x + flx / 2, p.z + flz / 2}, {p.x + (rrx + frx) / 2, p.z + (rrz + frz) / 2}};
    for (const auto& side : sides) {
        groundHeight(set, -10, true, side[0], sideY, side[1], stepUp, dropTolerance);
        if (contactAt(set, side[0], sideY, side[1])) {
            ++contacts;
            clearContacts(set);
        }
    }
    // As in the game, a contact frame keeps the wheel heights; otherwise the
    // wheels take the ground heights at once (no lift, no fall rate), and a
    // car that has fallen far is put back at wheel height 0. The path does
    // not bounce off walls: it runs on through the boxes.
    if (contacts == 0) {
        for (int w = 0; w < 4; ++w) {
            car.wheelHeights[w] = float(heights[w]);
        }
    }
    if (car.wheelHeights[2] < -60) {
        car.wheelHeights = {};
    }
    return contacts;
}

void runFrames(benchmark::State& state, CollisionSet& set, const std::vector<PathPoint>& path) {
    Car car;
    size_t frame = 0;
    int64_t contacts = 0;
    for (auto _ : state) {
        contacts += probeFrame(set, car, path[frame]);
        frame = frame + 1 == path.size() ? 0 : frame + 1;
    }
    state.counters["contacts/frame"] =
        benchmark::Counter(double(contacts) / double(std::max<int64_t>(state.iterations(), 1)));
}

CollisionSet& generatedSet(bool withGrid) {
    static CollisionSet indexed, scanned;
    static bool built = false;
    if (!built) {
        indexed.meshes[0] = buildCollisionMesh(generatedFloor());
        scanned = indexed;
        scanned.meshes[0].grid = TriangleGrid{};
        built = true;
    }
    return withGrid ? indexed : scanned;
}

void BM_ProbeFrame_GeneratedFloor(benchmark::State& state) {
    const bool withGrid = state.range(0) != 0;
    CollisionSet& set = generatedSet(withGrid);
    static const std::vector<PathPoint> path = carPath(-175, 15, -95, 95, 4096);
    state.counters["triangles"] = set.meshes[0].triangleCount;
    runFrames(state, set, path);
    state.SetLabel(withGrid ? "triangle grid" : "full scan");
}
BENCHMARK(BM_ProbeFrame_GeneratedFloor)->Arg(1)->Arg(0);

// --- The game's meshes ---------------------------------------------------------

void registerGameMeshBenchmarks(const std::string& dataFolder) {
    static CollisionSet indexed, scanned;
    loadCollisionSet(indexed, dataFolder);
    int triangles = 0;
    for (const CollisionMesh& mesh : indexed.meshes) {
        triangles += mesh.triangleCount;
    }
    if (triangles == 0) {
        std::cerr << "no collision triangles under " << dataFolder << "/models/collision\n";
        return;
    }
    scanned = indexed;
    for (CollisionMesh& mesh : scanned.meshes) {
        mesh.grid = TriangleGrid{};
    }
    // Loops over the whole floor plan, crossing every region.
    static const std::vector<PathPoint> path = carPath(-60, 240, -540, 20, 8192);
    for (bool withGrid : {true, false}) {
        CollisionSet* set = withGrid ? &indexed : &scanned;
        benchmark::RegisterBenchmark(withGrid ? "BM_ProbeFrame_GameMeshes/grid" : "BM_ProbeFrame_GameMeshes/scan",
                                     [set, triangles](benchmark::State& state) {
                                         state.counters["triangles"] = triangles;
                                         runFrames(state, *set, path);
                                     });
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string dataFolder;
    if (const char* fromEnvironment = std::getenv("ROOMDRIVE_DATA_DIR")) {
        dataFolder = fromEnvironment;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--data=", 7) == 0) {
            dataFolder = argv[i] + 7;
        } else {
            std::cerr << "unknown argument " << argv[i] << " (use --data=FOLDER)\n";
            return 1;
        }
    }
    if (!dataFolder.empty()) {
        registerGameMeshBenchmarks(dataFolder);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
