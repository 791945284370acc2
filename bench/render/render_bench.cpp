// Per-frame CPU cost of the renderer's own computations: the shadow-volume
// quads of a caster of growing size (rebuilt every frame) and the frustum test
// over a level of growing size (run in each of the three passes when culling
// is on). Neither may allocate: both write into storage sized beforehand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "render/frustum.h"
#include "render/shadow_volume.h"

namespace {

// A closed sphere-like caster: a grid of latitude and longitude bands.
struct SphereCaster {
    std::vector<float> positions;
    std::vector<int16_t> indices;

    explicit SphereCaster(int bands) {
        for (int i = 0; i <= bands; ++i)
            for (int j = 0; j <= bands; ++j) {
                const double theta = 3.141592653589793 * i / bands, phi = 2 * 3.141592653589793 * j / bands;
                positions.push_back(static_cast<float>(3 * std::sin(theta) * std::cos(phi)));
                positions.push_back(static_cast<float>(3 * std::cos(theta)));
                positions.push_back(static_cast<float>(5 * std::sin(theta) * std::sin(phi)));
            }
        for (int i = 0; i < bands; ++i)
            for (int j = 0; j < bands; ++j) {
                const int a = i * (bands + 1) + j, b = a + bands + 1;
                for (int k : {a, b, a + 1, a + 1, b, b + 1}) indices.push_back(static_cast<int16_t>(k));
            }
    }

    ShadowCaster caster() const {
        ShadowCaster c;
        c.positions = positions.data();
        c.indices = indices.data();
        c.indexCount = static_cast<int32_t>(indices.size());
        c.vertexCount = static_cast<int32_t>(positions.size() / 3);
        return c;
    }
};

void shadowQuadsOfCaster(benchmark::State& state) {
    const SphereCaster sphere(static_cast<int>(state.range(0)));
    const ShadowCaster caster = sphere.caster();
    std::vector<ShadowQuad> out(static_cast<size_t>(caster.indexCount));
    int quads = 0;
    for (auto _ : state) {
        quads = shadowQuads(caster, {-33.7f, 40.0f, -39.5f}, shadowExtrusion, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["triangles"] = caster.indexCount / 3.0;
    state.counters["quads"] = quads;
}
BENCHMARK(shadowQuadsOfCaster)->Arg(8)->Arg(16)->Arg(32)->Arg(64);

void frustumMarking(benchmark::State& state) {
    std::vector<SceneObject> objects(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < objects.size(); ++i) {
        objects[i].position = {static_cast<double>(i % 40) * 10 - 200, 0, -static_cast<double>(i / 40) * 10};
        objects[i].mesh.extent = 3;
    }
    // The game's frame projection (column-major) with the eye 20 units back.
    const std::array<float, 16> projection = {1.5f, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1.005f, -1, 0, 0, -3.0075f, 0};
    const std::array<float, 16> modelview = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -20, 1};
    ObjectsInView inView;
    for (auto _ : state) {
        markObjectsInView(frustumPlanes(multiplyColumnMajor(projection, modelview)), objects, inView);
        benchmark::DoNotOptimize(inView.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(frustumMarking)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
