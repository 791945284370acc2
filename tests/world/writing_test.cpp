// Writing on the generated world's surfaces reads the right way round: the
// model builder's check on fixture shapes (a label on a box, the same box
// mirrored, a spine laid the wrong way and the right way), and every text
// surface of the described world passing it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/datagen/world/books.h"
#include "tools/datagen/world/describe.h"
#include "tools/datagen/world/model.h"
#include "tools/datagen/world/painters.h"
#include "tools/datagen/world/world.h"

namespace {

Painter blank() {
    return [](int w, int h) { return makeImage(w, h, rgb(200, 200, 200)); };
}

// The faults of every patch painted with material `m`.
std::vector<WritingFault> faultsOf(const Model& model, int m) {
    std::vector<WritingFault> faults;
    for (const Patch& p : model.patches)
        if (p.material == m) faults.push_back(writingFault(model, p));
    return faults;
}

struct LabelCase {
    const char* name;
    Transform frame;
    Vec2 runs, up;
    WritingFault expected;
};

class LabelOnABox : public testing::TestWithParam<LabelCase> {};

// A label on every side face of a box: the same verdict on all four.
TEST_P(LabelOnABox, ReadsAsExpected) {
    Model model;
    const int plain = model.use(paint::picture("plain", blank(), 1));
    const int label = model.use(paint::lettered(paint::picture("label", blank(), 1), GetParam().runs, GetParam().up));
    shapes::BoxPaint paint = shapes::sameOnAllFaces(label);
    paint.top = paint.bottom = plain;
    shapes::box(model, GetParam().frame, {0, 0, 0}, {4, 2, 3}, paint);
    const std::vector<WritingFault> faults = faultsOf(model, label);
    ASSERT_EQ(faults.size(), 4u);
    for (WritingFault f : faults) EXPECT_EQ(static_cast<int>(f), static_cast<int>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Writing, LabelOnABox,
    testing::Values(LabelCase{"upright", {}, {1, 0}, {0, 1}, WritingFault::None},
                    LabelCase{"turned_about_y", rotationY(130), {1, 0}, {0, 1}, WritingFault::None},
                    LabelCase{"mirrored_box", scaling(-1, 1, 1), {1, 0}, {0, 1}, WritingFault::Mirrored},
                    LabelCase{"painted_mirrored", {}, {-1, 0}, {0, 1}, WritingFault::Mirrored},
                    LabelCase{"box_on_its_head", rotationX(180), {1, 0}, {0, 1}, WritingFault::UpsideDown},
                    LabelCase{"running_up", {}, {0, 1}, {-1, 0}, WritingFault::None},
                    LabelCase{"running_down", {}, {0, -1}, {1, 0}, WritingFault::None}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// A book's spine: its title runs up the picture. Standing, it runs up the
// spine; lying in a stack, it must run sideways with its letters upright.
TEST(Writing, SpinesOfStandingAndLyingBooks) {
    WorldObject o;
    ObjectBuilder b(o);
    const BookPaint p = bookPaint(b, bookLooks()[0], 3, 20, 14);
    standingBook(b, translation({0, 0, 0}), p, 3, 20, 14, Collide::None);
    lyingBook(b, translation({30, 0, 0}), p, 3, 20, 14, Collide::None);
    for (WritingFault f : faultsOf(o.model, p.spine)) EXPECT_EQ(static_cast<int>(f), 0);
    for (WritingFault f : faultsOf(o.model, p.cover)) EXPECT_EQ(static_cast<int>(f), 0);

    // Laid on its back cover the title stands on its head.
    WorldObject wrong;
    ObjectBuilder w(wrong);
    const BookPaint q = bookPaint(w, bookLooks()[0], 3, 20, 14);
    standingBook(w, translation({0, 3, 0}) * rotationX(90), q, 3, 20, 14, Collide::None);
    EXPECT_EQ(static_cast<int>(faultsOf(wrong.model, q.spine).at(0)), static_cast<int>(WritingFault::UpsideDown));
    EXPECT_THROW(buildModel(wrong.model), std::runtime_error);
}

// Every text surface of the room (spines, covers, posters, labels, the
// notebook's screen, the radio's scale, the notes, the keycaps) reads right.
TEST(Writing, EveryLetteredSurfaceOfTheWorldReadsRight) {
    const World world = describeWorld();
    int lettered = 0;
    for (const WorldObject& o : world.objects)
        for (const Patch& p : o.model.patches) {
            if (!o.model.materials[p.material].writing.present) continue;
            ++lettered;
            EXPECT_EQ(static_cast<int>(writingFault(o.model, p)), 0)
                << o.modelFile << ": " << o.model.materials[p.material].id;
        }
    EXPECT_GT(lettered, 100) << "the books, posters and labels should all be marked as lettered";
}

}  // namespace
