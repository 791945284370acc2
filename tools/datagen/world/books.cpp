// Books as boxes with cloth covers, printed spines and page edges.
// Depends on books.h and painters.h.
#include "tools/datagen/world/books.h"

#include "tools/datagen/world/painters.h"

const std::vector<BookLook>& bookLooks() {
    static const std::vector<BookLook> looks = {
        {"Fairy Tales", rgb(150, 40, 50), rgb(240, 205, 120)},   {"Dinosaurs", rgb(60, 120, 70), rgb(245, 240, 220)},
        {"The Night Sky", rgb(30, 45, 100), rgb(250, 225, 130)}, {"Sea Animals", rgb(40, 130, 160), rgb(250, 250, 240)},
        {"Trains", rgb(200, 120, 40), rgb(40, 30, 30)},          {"Poems", rgb(120, 70, 140), rgb(245, 235, 210)},
        {"Castles", rgb(110, 90, 70), rgb(240, 220, 170)},       {"Birds", rgb(220, 190, 60), rgb(60, 40, 30)},
        {"Atlas", rgb(50, 90, 60), rgb(230, 200, 110)},          {"Knights", rgb(170, 60, 40), rgb(250, 240, 210)},
        {"Insects", rgb(90, 140, 40), rgb(20, 30, 20)},          {"Robots", rgb(120, 130, 150), rgb(30, 30, 40)},
    };
    return looks;
}

BookPaint bookPaint(ObjectBuilder& b, const BookLook& look, double thickness, double height, double depth,
                    bool printedCover) {
    const uint32_t seed = static_cast<uint32_t>(look.title.size() * 131 + look.cloth.r * 977);
    BookPaint p;
    // A spine's title runs up the picture, its letters' tops to the left.
    p.spine = b.material(
        paint::lettered(paint::picture("spine " + look.title, paint::bookSpine(look.cloth, look.ink, look.title, seed),
                                       thickness / height),
                        {0, 1}, {-1, 0}));
    p.cover = printedCover
                  ? b.material(paint::lettered(paint::picture(
                        "cover " + look.title,
                        paint::bookCover(look.cloth, look.ink, look.title, "Roomdrive Books", seed), depth / height)))
                  : b.material(paint::material("cloth " + look.title,
                                               paint::fabric(look.cloth, scaled(look.cloth, 0.85f), seed, 40), 20));
    p.pages = b.material(paint::material("pages", paint::pageEdges(7), 6));
    return p;
}

void standingBook(ObjectBuilder& b, const Transform& frame, const BookPaint& p, double thickness, double height,
                  double depth, Collide collide) {
    shapes::BoxPaint faces;
    faces.top = p.pages;
    faces.bottom = p.pages;
    faces.left = p.pages;
    faces.right = p.spine;
    faces.front = p.cover;
    faces.back = p.cover;
    b.box({-depth, 0, 0}, {0, height, thickness}, faces, collide, frame);
}

void lyingBook(ObjectBuilder& b, const Transform& frame, const BookPaint& p, double thickness, double height,
               double depth, Collide collide) {
    // The standing book laid on its front cover, turned about the spine's foot:
    // the title that ran up the spine then runs left to right with its letters
    // upright, as on a book lying in a stack. (Laid on its back cover instead,
    // the title would stand on its head.)
    standingBook(b, frame * translation({0, 0, height}) * rotationX(-90), p, thickness, height, depth, collide);
}
