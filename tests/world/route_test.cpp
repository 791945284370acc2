// Route proofs: every route of the world's route table, driven on the real
// frame loop (headless, on the virtual clock) with the generated world, at 30
// and at 60 frames per second, must reach its task. Each route starts where
// the one before it ended, so the table also proves the tasks are connected.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "collision/collision.h"
#include "missions/missions.h"
#include "tests/support/game_harness.h"
#include "tests/world/route_driver.h"
#include "tests/world/world_data.h"
#include "tools/datagen/world/routes.h"

namespace {

struct RouteCase {
    size_t route;
    double framesPerSecond;
};

std::string caseName(const testing::TestParamInfo<RouteCase>& info) {
    std::string name = routes::table[info.param.route].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_at_" + std::to_string(static_cast<int>(info.param.framesPerSecond)) + "fps";
}

std::vector<RouteCase> allCases() {
    std::vector<RouteCase> cases;
    for (size_t r = 0; r < routes::table.size(); ++r)
        for (double fps : {30.0, 60.0}) cases.push_back({r, fps});
    return cases;
}

class RouteProof : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteProof, ReachesItsTask) {
    const std::string& folder = worldDataFolder();
    ASSERT_FALSE(folder.empty()) << "the generator failed";
    const routes::Route& route = routes::table[GetParam().route];
    GameHarness game(GetParam().framesPerSecond);
    startInWorld(game, folder);

    const RouteOutcome outcome = driveRoute(game, GetParam().route);
    EXPECT_TRUE(outcome.done) << outcome.report;
    // The next route starts where this one ended (within a car's length or so).
    const size_t next = GetParam().route + 1;
    if (outcome.done && next < routes::table.size() && !routes::table[next].start.reset) {
        const routes::Placement& s = routes::table[next].start;
        EXPECT_LT(std::hypot(outcome.x - s.x, outcome.z - s.z), 12.0)
            << route.name << " ends at (" << outcome.x << ", " << outcome.z << ") heading " << outcome.heading
            << ", the next route starts at (" << s.x << ", " << s.z << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(World, RouteProof, testing::ValuesIn(allCases()), caseName);

}  // namespace
