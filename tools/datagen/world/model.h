// A drawn model of the world part: triangles grouped into patches, each patch
// painted with one material, and the texture those materials are packed into.
//
// A patch carries, for every vertex, its position and its place on the
// surface in room units (s, t). Turning (s, t) into texture coordinates is
// left to the end: a model either packs its materials into square tiles of
// one texture (an atlas: one texture per level object) or repeats its single
// material across large surfaces (floors, walls). The game lights level
// objects with one normal for all faces, so the atlas bakes a per-face
// brightness into the tiles instead: tops are brightest, sides and undersides
// darker, which keeps the furniture readable as solid shapes.
//
// Depends on geometry.h and the image toolkit (image.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/common/image.h"
#include "tools/datagen/world/geometry.h"

// Paints one material tile of the given pixel size.
using Painter = std::function<Image(int width, int height)>;

// Writing in a picture: the directions, in the picture's own terms (s to the
// right, t up), in which its lines run and its letters stand.
struct Writing {
    bool present = false;
    Vec2 runs{1, 0};
    Vec2 up{0, 1};
};

struct Material {
    std::string id;  // unique within one model
    Painter paint;
    double worldSize = 0;  // room units the tile covers; 0: every patch fills the whole tile
    double aspect = 1;     // width / height of the picture a fill tile is painted at
    bool shaded = true;    // bake the face brightness into the tile
    int span = 1;          // the tile is span x span atlas cells (more texels for detailed pictures)
    Writing writing;       // text in the picture, whose reading direction is checked where it is laid
};

struct PatchVertex {
    Vec3 position;
    double s = 0, t = 0;  // room units along the patch's two surface directions
};

// One surface piece painted with one material: a quad, a cylinder's side, a lid.
struct Patch {
    int material = 0;
    double shade = 1.0;               // baked brightness (quantised when the atlas is built)
    double sExtent = 1, tExtent = 1;  // the patch's size along s and t
    std::vector<PatchVertex> vertices;
    std::vector<int> triangles;  // three indices per triangle, wound counter-clockwise seen from outside
};

struct Model {
    std::string name;  // for messages only
    int textureSize = 512;
    bool tiled = false;          // one material repeated with texture wrap, no atlas
    bool roomProjection = true;  // tiled: lay the repeat in room coordinates (else along each patch's s, t)
    std::vector<Material> materials;
    std::vector<Patch> patches;

    // Index of the material, added on first use (materials are matched by id).
    int use(const Material& material);
};

// Where writing would read wrongly as laid on a patch: mirror-written (seen
// from outside, the letters are reversed), or upside down (on an upright face,
// a line running sideways whose letters hang downwards). Building a model
// refuses either.
enum class WritingFault { None, Mirrored, UpsideDown };
WritingFault writingFault(const Model& model, const Patch& patch);

// The finished model: one vertex slot per triangle corner, ready for the OBJ writer.
struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    double u = 0, v = 0;
};

struct BuiltModel {
    std::vector<ModelVertex> vertices;
    std::vector<int> triangles;
    Image texture;
};

// Brightness of a face by its outward normal: tops 1, sides about 0.8, undersides 0.6.
double faceShade(Vec3 normal);

// Packs the materials, paints the texture and computes every texture coordinate.
BuiltModel buildModel(const Model& model);

// Shape helpers that append patches to a model, in the model's own units.
// Every helper winds its triangles counter-clockwise seen from outside.
namespace shapes {

// Material slots of a box: top, bottom and the four sides (+z front, -z back, +x right, -x left).
struct BoxPaint {
    int top = 0, bottom = 0, front = 0, back = 0, right = 0, left = 0;
    bool withTop = true, withBottom = true;
};
BoxPaint sameOnAllFaces(int material);
BoxPaint topAndSides(int top, int sides, int bottom);

// An axis-aligned box in the frame `to`.
void box(Model& model, const Transform& to, Vec3 min, Vec3 max, const BoxPaint& paint);

// A prism over a convex outline in the x-z plane (counter-clockwise seen from
// above), from height y0 to y1.
void prism(Model& model, const Transform& to, const std::vector<Vec2>& outline, double y0, double y1, int top,
           int sides, int bottom, bool withBottom = true);

// A surface of revolution about the y axis through the profile points
// (radius, height), from the first point to the last; `segments` around.
// Caps close the ends whose radius is not zero when asked for.
void lathe(Model& model, const Transform& to, const std::vector<Vec2>& profile, int segments, int material,
           bool capStart = false, bool capEnd = false, int capMaterial = -1);

// A cylinder along y from y0 to y1.
void cylinder(Model& model, const Transform& to, double radius, double y0, double y1, int segments, int side, int top,
              int bottom, bool withBottom = true);

// An ellipsoid with the given radii, centred at the origin of `to`.
void ellipsoid(Model& model, const Transform& to, Vec3 radii, int rings, int segments, int material);

// A tube of circular cross-section along a polyline.
void tube(Model& model, const Transform& to, const std::vector<Vec3>& path, double radius, int segments, int material);

// One flat quad (corners counter-clockwise seen from its front) with its own
// surface frame: s along a→b, t along a→d.
void quad(Model& model, const Transform& to, Vec3 a, Vec3 b, Vec3 c, Vec3 d, int material, bool twoSided = false);

// A closed solid between rings: every ring is a closed loop of the same point
// count; the ends are closed with fans round their centres.
void loft(Model& model, const Transform& to, const std::vector<std::vector<Vec3>>& rings, int material, bool capEnds);

}  // namespace shapes
