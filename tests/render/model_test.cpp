// Car and paw: the body tilt with its clamp, the paw's animated angles and the
// fading of its trail.
#include <gtest/gtest.h>

#include "gameplay/body_tilt.h"
#include "render/materials.h"
#include "render/paw_model.h"

namespace {

// Checks the pure calculations behind the car's tilt and the paw's pose and trail, plus the flags
// that say which components a material sets. The functions get all their input as arguments, so no
// window, clock or game state is needed. The trail's alpha is also followed one step further, into
// the material made from it.
TEST(BodyTilt, FollowsTheFrontAndRearWheelHeights) {
    struct Case {
        const char* name;
        float front, rear;
        float tilt;
    };
    // Only front minus rear counts, so equal heights give 0 at any level. A difference of 5 gives
    // atan(5 / 7.7232), about 32.92 degrees; the limit of 46 holds in both directions.
    const Case cases[] = {
        {"level", 0, 0, 0},
        {"level up high", 12.5f, 12.5f, 0},
        {"front one unit higher lifts the front", 1, 0, 7.3776f},  // -atan(1 / -7.7232)
        {"rear one unit higher lowers the front", 0, 1, -7.3776f},
        {"five units", 5, 0, 32.9190f},
        {"ten units are clamped", 10, 0, 46},  // would be about 52.3
        {"ten units the other way", 0, 10, -46},
        {"far beyond the clamp", 100, -100, 46},
    };
    for (const Case& c : cases) EXPECT_NEAR(computeBodyTilt(c.front, c.rear), c.tilt, 1e-3) << c.name;
}

TEST(PawAngles, StepZeroFromTheRaisedPaw) {
    const PawAngles a = pawAngles(40, 0);
    EXPECT_DOUBLE_EQ(a.segment1, 50);
    EXPECT_DOUBLE_EQ(a.segment2, 0);
    EXPECT_NEAR(a.segment3, -3.3333, 1e-4);
    EXPECT_DOUBLE_EQ(a.toe, 15);
    EXPECT_DOUBLE_EQ(a.claw, 75);
}

TEST(PawAngles, EachTrailStepAddsTwoDegreesToEveryAngle) {
    // The list includes 0 and a negative angle to show that the offset per step doesn't depend on
    // the paw's position.
    for (double angle : {40.0, 17.5, 0.0, -2.5}) {
        const PawAngles first = pawAngles(angle, 0);
        for (int step = 1; step < pawTrailSteps; ++step) {
            const PawAngles later = pawAngles(angle, step);
            EXPECT_DOUBLE_EQ(later.segment1 - first.segment1, 2.0 * step);
            EXPECT_DOUBLE_EQ(later.segment2 - first.segment2, 2.0 * step);
            EXPECT_DOUBLE_EQ(later.segment3 - first.segment3, 2.0 * step);
            EXPECT_DOUBLE_EQ(later.toe - first.toe, 2.0 * step);
            EXPECT_DOUBLE_EQ(later.claw - first.claw, 2.0 * step);
        }
    }
    // From here to the raised paw at 40 the joints turn by different amounts: 40 for the first two
    // segments, about 26.67 for the third, 60 for toe and claw.
    const PawAngles bottom = pawAngles(0, 0);
    EXPECT_DOUBLE_EQ(bottom.segment1, 10);
    EXPECT_DOUBLE_EQ(bottom.segment2, -40);
    EXPECT_DOUBLE_EQ(bottom.segment3, -30);
    EXPECT_DOUBLE_EQ(bottom.toe, -45);
    EXPECT_DOUBLE_EQ(bottom.claw, 15);
}

// The expected values follow 1 / (5 * step + 1), so step 2 gives 1 / 11.
TEST(PawTrail, LaterCopiesFadeOut) {
    EXPECT_FLOAT_EQ(pawTrailAlpha(1), 1.0f / 6);
    EXPECT_FLOAT_EQ(pawTrailAlpha(2), 1.0f / 11);
    EXPECT_FLOAT_EQ(pawTrailAlpha(3), 1.0f / 16);
    const Material fade = fadeMaterial(pawTrailAlpha(2));
    // The alpha lands in the fourth diffuse component, while the colour keeps its own value.
    EXPECT_FLOAT_EQ(fade.diffuse[3], 1.0f / 11);
    EXPECT_FLOAT_EQ(fade.diffuse[0], 0.99f);
    EXPECT_TRUE(fade.setsAmbient && fade.setsDiffuse && fade.setsSpecular && fade.setsShininess);
    EXPECT_FALSE(fade.setsEmission);  // the emission stays as it was
}

TEST(Materials, OverridesSetOnlyTheirComponents) {
    EXPECT_FALSE(TransparentMaterial.setsAmbient);
    EXPECT_FALSE(TransparentMaterial.setsSpecular);
    EXPECT_FLOAT_EQ(TransparentMaterial.diffuse[3], 0.6f);
    EXPECT_FALSE(GlowMaterial.setsAmbient);
    EXPECT_TRUE(GlowMaterial.setsSpecular);
    EXPECT_FLOAT_EQ(SceneMaterial.shininess, 80);
}

}  // namespace
