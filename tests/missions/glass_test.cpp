// The glass task: the car pushes a glass of the loaded level along a table
// (collision fixture), over the edge it topples and falls, lands with 133
// points and one second later breaks for good with 117 more.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "collision/collision.h"
#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

constexpr float tableTop = 20.0f;
constexpr float tableEdge = 22.0f;  // +x side
constexpr double glassX = 20.3, glassZ = -80.0;

// A table top at y 20 spanning x -30.3 .. 22 and z -107.3 .. -60.6, wound so
// that it faces up.
Mesh tableMesh() {
    const float x0 = -30.3f, x1 = tableEdge, z0 = -107.3f, z1 = -60.6f, y = tableTop;
    const float corners[] = {x0, y, z0, x0, y, z1, x1, y, z1, x1, y, z0};
    const int16_t order[] = {0, 1, 2, 0, 2, 3};
    Mesh mesh;
    mesh.positionCount = 12;
    mesh.positions = std::shared_ptr<float[]>(new float[12]);
    std::copy(corners, corners + 12, mesh.positions.get());
    mesh.indexCount = 6;
    mesh.indices = std::shared_ptr<int16_t[]>(new int16_t[6]);
    std::copy(order, order + 6, mesh.indices.get());
    return mesh;
}

// A level with one glass standing on the table; its model is 3 wide and
// stands 0.2 .. 4 above its origin.
void writeGlassLevel(const ScratchFolder& data) {
    data.write("levels/Level.txt",
               "#TransparentObject\nglas.obj\n" + std::string(names::glass) + "\n1\n0\n20.3\n20\n-80\n");
    std::string obj;
    for (float y : {0.2f, 4.0f})
        for (float z : {-1.5f, 1.5f})
            for (float x : {-1.5f, 1.5f})
                obj += "v " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
    obj += "f 1 2 4\nf 1 4 3\nf 5 6 8\nf 5 8 7\n";
    data.write("models/glas.obj", obj);
}

class GlassTask : public testing::Test {
protected:
    GlassTask() {
        writeGlassLevel(data);
        testing::internal::CaptureStdout();
        game = std::make_unique<MissionGame>(60.0, data.path().string());
        testing::internal::GetCapturedStdout();
        game->collision(0) = buildCollisionMesh(tableMesh());
    }

    // The car on the table facing +x, its front-left wheel at (x, glassZ).
    void placeBehindGlass(double frontLeftX, int speed = 0) {
        placeFrontAxle(*game, frontLeftX, glassZ + 4.3256 / 2, 90.0f, tableTop - 10.0f, speed);
    }

    SceneObject& glass() { return *objectNamed(names::glass); }

    ScratchFolder data;
    std::unique_ptr<MissionGame> game;
};

TEST_F(GlassTask, TheLevelsGlassHasAPushBox) {
    const CollisionSet& set = collisionSet();
    ASSERT_EQ(set.pushBoxes.size(), 1u);
    EXPECT_TRUE(set.pushBoxes[0].active);
    EXPECT_FLOAT_EQ(set.pushBoxes[0].min[0], 18.8f);
    EXPECT_FLOAT_EQ(set.pushBoxes[0].min[1], 20.2f);
    EXPECT_FLOAT_EQ(set.pushBoxes[0].max[2], -78.5f);
}

TEST_F(GlassTask, APushMovesTheGlassAlongTheHeadingAndBouncesTheCar) {
    placeBehindGlass(19.0, 300);
    const float pushedFromX = game->car().x;
    game->frame();
    EXPECT_NEAR(glass().position[0], glassX + 1.5, 1e-5);  // the level stores floats
    EXPECT_NEAR(glass().position[2], glassZ, 1e-9);
    EXPECT_NEAR(collisionSet().pushBoxes[0].min[0], 18.8f + 1.5f, 1e-5);
    EXPECT_TRUE(collisionSet().pushBoxes[0].active);
    EXPECT_TRUE(objectAnimations().empty()) << "still on the table";
    EXPECT_LT(game->car().speed, 0);
    EXPECT_TRUE(soundPlayed(SoundId::GlassHit));
    const auto& at = soundBank().sourcePositions[static_cast<int>(SoundId::GlassHit)];
    EXPECT_FLOAT_EQ(at[0], pushedFromX) << "world units, not divided by 5";
    EXPECT_FLOAT_EQ(at[1], tableTop - 10.0f);
}

TEST_F(GlassTask, PushedOffTheTableItFallsLandsAndBreaks) {
    placeBehindGlass(18.0);
    // Gentle taps of W: each push moves the glass by less than half its width.
    for (double t = game->now(); objectAnimations().empty() && t < 30.0; t += 1.0) {
        game->hold('W', t, t + 0.25);
        game->runUntil(t + 1.0);
    }
    ASSERT_EQ(objectAnimations().size(), 1u);
    const ObjectAnimation& fall = objectAnimations()[0];
    EXPECT_TRUE(fall.falling);
    EXPECT_FLOAT_EQ(fall.targetTiltZ, -90.0f) << "its +x side went over the edge";
    EXPECT_FLOAT_EQ(fall.targetTiltX, 0.0f);
    EXPECT_FLOAT_EQ(fall.dropLimit, -tableTop - 110.0f);
    EXPECT_FALSE(collisionSet().pushBoxes[0].active);
    EXPECT_GT(glass().position[0], tableEdge);
    EXPECT_EQ(hud().score, 0);

    ASSERT_TRUE(game->runUntil([] { return objectAnimations()[0].landed; }, game->now() + 10.0));
    EXPECT_EQ(hud().score, 133);
    EXPECT_FALSE(objectAnimations()[0].falling);
    EXPECT_TRUE(soundPlayed(SoundId::GlassBreak));
    EXPECT_EQ(soundBank().sourcePositions[static_cast<int>(SoundId::GlassBreak)], (std::array<float, 3>{0, -10, 0}));
    EXPECT_LE(glass().position[1], -110.0);
    EXPECT_GT(glass().position[1], -110.0 - 2.0 / fall.frameFactor - 1e-6);
    // Turned to its side in steps of 6.5 / F; the last small step is not turned.
    EXPECT_LE(glass().rotationZ, -90.0 + 6.5 / fall.frameFactor + 1e-4);
    EXPECT_GT(glass().rotationZ, -90.0);
    EXPECT_FALSE(missionProgress().flags[GlassBroken]);

    const double landedAt = game->now();
    ASSERT_TRUE(game->runUntil([] { return missionProgress().flags[GlassBroken]; }, landedAt + 3.0));
    EXPECT_GT(game->now(), landedAt + 1.0);
    EXPECT_LT(game->now(), landedAt + 1.0 + 0.05);
    EXPECT_EQ(hud().score, 133 + 117);
    EXPECT_EQ(hud().rewards[6], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.1);

    // Another glass landing breaks with its sound and points, but no second reward.
    const double rewardedAt = hud().announceTime;
    ObjectAnimation second;
    second.falling = true;
    second.frameFactor = 1.0;
    objectAnimations().push_back(second);
    game->runUntil(game->now() + 2.0);
    EXPECT_EQ(hud().score, 133 + 117 + 133);
    EXPECT_DOUBLE_EQ(hud().announceTime, rewardedAt);
}

TEST_F(GlassTask, APushThatCarriesItWhollyPastTheEdgeLosesIt) {
    placeBehindGlass(19.0, 1000);  // 5 units in one push
    game->frame();
    EXPECT_FALSE(collisionSet().pushBoxes[0].active);
    EXPECT_TRUE(objectAnimations().empty());
    game->runUntil(game->now() + 5.0);
    EXPECT_EQ(hud().score, 0);
    EXPECT_FALSE(missionProgress().flags[GlassBroken]);
}

}  // namespace
