// The world description: every object of the room once, as drawn shapes with
// their materials and the collision solids the same shapes stand for. The
// generator derives the level file, the OBJ models with their textures and the
// seven collision meshes from this one list, so what the player sees and what
// the car drives on come from the same numbers.
//
// Depends on model.h (drawn shapes), collision_builder.h (solids).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/world/collision_builder.h"
#include "tools/datagen/world/geometry.h"
#include "tools/datagen/world/model.h"

enum class LevelGroup { Opaque, Transparent, Glowing, Pointer };

// A second texture of an object (the lamp-lit darkening, the switched-on
// television, the notebook's letters), made from the object's own texture or
// painted afresh on the same layout.
struct AlternativeTexture {
    std::string file;  // relative to models/
    std::function<Image(const Image& ownTexture)> make;
};

struct WorldObject {
    std::string modelFile;    // relative to models/
    std::string textureFile;  // relative to models/; the name the game looks the object up by
    LevelGroup group = LevelGroup::Opaque;
    std::string pointerName;  // pointer objects only
    Vec3 position;
    double rotationY = 0;
    double scale = 1;
    Model model;                // in the object's own frame
    std::vector<Solid> solids;  // in room coordinates
    std::vector<AlternativeTexture> alternatives;
};

struct World {
    std::vector<WorldObject> objects;
    std::vector<Solid> extraSolids;  // collision that belongs to no drawn object (the bedrock)

    WorldObject& add(WorldObject object);
    std::vector<Solid> allSolids() const;
    const WorldObject* find(const std::string& textureFile) const;
};

// How a shape takes part in the collision.
enum class Collide {
    None,      // drawn only
    Block,     // a solid: its top is a surface, its footprint is cut from what it stands on
    Overhang,  // as Block, and its underside faces down (the car may pass below it)
    Surface,   // a surface that cuts nothing (a rug lying on the floor)
};

// Adds shapes to one object: the drawn patches in the object's frame and,
// through the object's placement, the matching solids in room coordinates.
class ObjectBuilder {
public:
    explicit ObjectBuilder(WorldObject& object);

    int material(const Material& m) { return object.model.use(m); }
    Model& model() { return object.model; }
    const Transform& placementTransform() const { return place; }

    // A box (in the frame `local`, which may turn about y and scale).
    void box(Vec3 min, Vec3 max, const shapes::BoxPaint& paint, Collide collide, const Transform& local = {});
    // A prism over a convex outline (x, z in the object's frame) whose top and
    // bottom are planes: a ramp, a wedge, a piece of track. Where another
    // object draws the top (a track's road, laid `coverLift` above the plane),
    // the slab draws none and its sides rise to meet that surface's edge.
    void slab(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom, int topMaterial,
              int sideMaterial, int bottomMaterial, Collide collide, bool withBottom = true);
    void coveredSlab(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom,
                     int sideMaterial, int bottomMaterial, Collide collide, bool withBottom, double coverLift);
    // A vertical cylinder; its solid is a 12-sided prism.
    void cylinder(Vec3 baseCentre, double radius, double height, int segments, int side, int top, int bottom,
                  Collide collide);
    // A collision solid only, for shapes drawn some other way.
    void solid(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom, Collide collide);

private:
    void drawSlab(const std::vector<Vec2>& outline, const HeightPlane& top, const HeightPlane& bottom, int topMaterial,
                  int sideMaterial, int bottomMaterial, bool withBottom, bool withTop, double sideLift);

    WorldObject& object;
    Transform place;
};

// The rectangle x0..x1, z0..z1 as an outline, counter-clockwise seen from above.
std::vector<Vec2> rectangle(double x0, double x1, double z0, double z1);

// The room: every object, built in the world part's description files.
World describeWorld();
