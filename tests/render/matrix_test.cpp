// Shadow matrices against hand-worked products: the elementary matrices, the
// product and its order, point transforms and the view chain as a matrix.
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/camera.h"
#include "gameplay/game_state.h"
#include "render/matrix.h"

namespace {

void expectMatrix(const Matrix4& actual, const std::array<float, 16>& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected[i], tolerance) << "element " << i;
}

void expectPoint(const Vec4& actual, const Vec4& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST(Matrix, ElementaryMatricesAreRowMajorWithTranslationInThreeSevenEleven) {
    expectMatrix(translation(1, 2, 3), {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1});
    expectMatrix(uniformScale(2), {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    expectMatrix(rotationX(90), {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1});
    expectMatrix(rotationY(90), {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1});
    const float c = std::cos(30.0f * 3.14159265f / 180.0f), s = 0.5f;
    expectMatrix(rotationX(30), {1, 0, 0, 0, 0, c, -s, 0, 0, s, c, 0, 0, 0, 0, 1});
    expectMatrix(rotationY(30), {c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1});
}

TEST(Matrix, ProductMatchesHandWorkedValues) {
    struct Case {
        const char* name;
        Matrix4 a, b;
        std::array<float, 16> product;
    };
    Matrix4 general;
    general.m = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Matrix4 other;
    other.m = {2, 0, 1, 0, 0, 1, 0, 3, 1, 0, 0, 0, 0, 2, 0, 1};
    const Case cases[] = {
        {"translate then scale",
         translation(1, 2, 3),
         uniformScale(2),
         {2, 0, 0, 1, 0, 2, 0, 2, 0, 0, 2, 3, 0, 0, 0, 1}},
        {"scale then translate",
         uniformScale(2),
         translation(1, 2, 3),
         {2, 0, 0, 2, 0, 2, 0, 4, 0, 0, 2, 6, 0, 0, 0, 1}},
        // Row i of `general` times the columns of `other`, worked by hand.
        {"general", general, other, {5, 10, 1, 10, 17, 22, 5, 26, 29, 34, 9, 42, 41, 46, 13, 58}},
        {"identity", identityMatrix(), general, general.m},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectMatrix(multiply(c.a, c.b), c.product);
    }
}

TEST(Matrix, AccumulatePutsTheNewFactorInFront) {
    // M <- B * M: the factor added first acts first on a point.
    Matrix4 m = identityMatrix();
    accumulate(m, translation(1, 0, 0));
    accumulate(m, uniformScale(2));
    expectPoint(transformPoint(m, {0, 0, 0, 1}), {2, 0, 0, 1});
    expectMatrix(m, multiply(uniformScale(2), translation(1, 0, 0)).m);
}

TEST(Matrix, CopyGivesAnEqualMatrix) {
    Matrix4 to;
    copyMatrix(to, translation(4, 5, 6));
    expectMatrix(to, translation(4, 5, 6).m);
}

TEST(Matrix, PointTransformUsesAllFourComponents) {
    struct Case {
        Matrix4 m;
        Vec4 p, expected;
    };
    const Case cases[] = {
        {translation(1, 2, 3), {1, 1, 1, 1}, {2, 3, 4, 1}},
        {translation(1, 2, 3), {1, 1, 1, 0}, {1, 1, 1, 0}},  // a direction is not moved
        {rotationX(90), {0, 1, 0, 1}, {0, 0, 1, 1}},
        {rotationY(90), {1, 0, 0, 1}, {0, 0, -1, 1}},  // OpenGL's sense: +x turns to -z
        {multiply(rotationX(90), rotationY(90)), {1, 0, 0, 1}, {0, 1, 0, 1}},
        {uniformScale(0.5f), {2, 4, 6, 1}, {1, 2, 3, 1}},
    };
    for (const Case& c : cases) expectPoint(transformPoint(c.m, c.p), c.expected);
}

TEST(Matrix, ChainIsMultipliedInTheOrderItIsIssued) {
    ViewChain chain;
    chain.add({ViewStep::Translate, 1, 0, 0});
    chain.add({ViewStep::Scale, 2, 2, 2});
    // glTranslate then glScale: the scale acts first on points.
    expectPoint(transformPoint(chainMatrix(chain), {1, 0, 0, 1}), {3, 0, 0, 1});
}

TEST(Matrix, CarModelOriginSitsThirteenUnitsBeforeTheEyeAtPitchZero) {
    CameraState camera;
    camera.pitch = 0;
    const Matrix4 e = chainMatrix(carModelChain(camera, 0.0f));
    expectPoint(transformPoint(e, {0, 0, 0, 1}), {-2.4354f, -3.5f, -13.0f, 1});
    // The model is scaled by 0.8 inside the rig.
    expectPoint(transformPoint(e, {0, 0, -10, 1}), {-2.4354f, -3.5f, -21.0f, 1});
}

TEST(Matrix, CarModelChainAtDefaultPitchMatchesHandWorkedPoint) {
    const CameraState camera;  // pitch 15
    const Matrix4 e = chainMatrix(carModelChain(camera, 0.0f));
    const float s = std::sin(15.0f * 3.14159265f / 180.0f), c = std::cos(15.0f * 3.14159265f / 180.0f);
    expectPoint(transformPoint(e, {0, 0, 0, 1}), {-2.4354f, -3.5f - 15 * s, -28 + 15 * c, 1});
}

TEST(Matrix, WorldPlacementBringsTheCarsGroundPointToTheModelOrigin) {
    CarState car;
    car.x = 12;
    car.y = 3;
    car.z = -40;
    car.heading = 90;
    const Matrix4 w = chainMatrix(worldPlacement(car));
    // The reference point lies 10 below the model's origin in the world.
    expectPoint(transformPoint(w, {12, 13, -40, 1}), {0, 0, 0, 1});
    // Heading 90 faces +x: a point ahead of the car lies towards -z.
    expectPoint(transformPoint(w, {17, 13, -40, 1}), {0, 0, -5, 1});
}

TEST(Matrix, ColumnMajorIsTheTranspose) {
    const std::array<float, 16> c = columnMajor(translation(1, 2, 3));
    EXPECT_EQ(c[12], 1);
    EXPECT_EQ(c[13], 2);
    EXPECT_EQ(c[14], 3);
    EXPECT_EQ(c[3], 0);
    EXPECT_EQ(c[15], 1);
}

}  // namespace
