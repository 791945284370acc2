// Shared object helpers and the phone-number notes. Depends on objects.h,
// painters.h, the image toolkit and the shared phone numbers.
#include "tools/datagen/world/objects.h"

#include <algorithm>

#include "tools/datagen/common/draw.h"
#include "tools/datagen/common/phone_numbers.h"
#include "tools/datagen/common/text.h"
#include "tools/datagen/world/painters.h"

// Turns folder and texture names into the paths of a level object, and builds the phone-number
// notes on top of that. A texture name that already starts with "obj_textures/" is kept as it is,
// so a completeMap result can be passed straight in; any other name gets the folder and ".tga"
// added. phoneNote starts from makeObject, then adds a thin box whose one visible face carries the
// painter returned by notePicture.
WorldObject makeObject(const std::string& folder, const std::string& name, const std::string& texture, Vec3 position,
                       double rotationY, int textureSize, LevelGroup group) {
    WorldObject o;
    o.modelFile = folder + "/" + name + ".obj";
    o.textureFile = texture.rfind("obj_textures/", 0) == 0 ? texture : "obj_textures/" + texture + ".tga";
    o.position = position;
    o.rotationY = rotationY;
    o.group = group;
    o.model.name = name;
    o.model.textureSize = textureSize;
    return o;
}

std::string completeMap(const std::string& name) { return "obj_textures/" + name + "_CompleteMap.tga"; }

namespace {

// Captures k and copy by value, because the returned painter runs later, when this call has ended.
Painter notePicture(int k, bool copy) {
    return [k, copy](int w, int h) {
        const Color paper = copy ? rgb(250, 244, 228) : rgb(255, 236, 120);
        Image img = paint::paper(paper, 70 + k, false)(w, h);
        // A shadowed top strip where the sticky edge is, and a few rules.
        fillRect(img, {0, 0, float(w), h * 0.16f}, scaled(paper, 0.93f));
        for (int i = 0; i < 3; ++i)
            fillRect(img, {w * 0.08f, h * (0.74f + 0.08f * i), w * 0.92f, h * (0.74f + 0.08f * i) + 1.2f},
                     rgb(200, 190, 150));
        TextStyle label;
        label.face = FontFace::SansBold;
        label.size = h * 0.13f;
        label.color = rgb(170, 60, 50);
        drawText(img, copy ? "Called!" : "Call:", w * 0.08f, h * 0.12f, label);
        TextStyle number;
        number.face = FontFace::SansBold;
        number.size = h * 0.34f;
        number.slant = 0.12f;
        number.color = rgb(25, 45, 120);
        number.align = Align::Centre;
        // Shrinks a number that is too wide but never enlarges one: text 1.2 w wide gives fit
        // 0.75, so the size falls from 0.34 h to 0.255 h. The floor of 1 avoids dividing by zero.
        const float fit = w * 0.9f / std::max(1.0f, textWidth(phoneNumbers[k - 1], number));
        if (fit < 1) number.size *= fit;
        drawText(img, phoneNumbers[k - 1], w * 0.5f, h * 0.55f, number);
        // Which note of the three it is, ringed in the corner.
        TextStyle small = label;
        small.align = Align::Centre;
        small.color = rgb(25, 45, 120);
        strokeCircle(img, {w * 0.88f, h * 0.09f}, h * 0.075f, 2, rgb(25, 45, 120));
        drawText(img, std::to_string(k), w * 0.88f, h * 0.135f, small);
        if (copy) fillRect(img, {w * 0.38f, 0, w * 0.62f, h * 0.1f}, rgb(230, 230, 220, 0.9f));
        return img;
    };
}

}  // namespace

// k indexes the name and number tables as k - 1, so it must stay within 1..3.
WorldObject phoneNote(int k, bool copy, Vec3 position, double rotationY) {
    const std::string name = copy ? names::deliveredNumbers[k - 1] : names::phoneNotes[k - 1];
    WorldObject o = makeObject("notes", copy ? "note_pinned" : "note_lying", name, position, rotationY, 256);
    ObjectBuilder b(o);
    // The 7:5 aspect matches the 7 by 5 face of both boxes below; change them together or the
    // writing is stretched.
    const int face = b.material(paint::lettered(paint::picture("note", notePicture(k, copy), 7.0 / 5.0, false)));
    const int edge = b.material(paint::material("edge", paint::solid(rgb(240, 230, 170), 3), 5, false));
    if (copy) {
        // Standing in the x-y plane, the picture towards +z.
        shapes::BoxPaint p{edge, edge, face, edge, edge, edge};
        b.box({-3.5, 0, 0}, {3.5, 5, 0.08}, p, Collide::None);
    } else {
        shapes::BoxPaint p{face, edge, edge, edge, edge, edge};
        b.box({-3.5, 0, -2.5}, {3.5, 0.08, 2.5}, p, Collide::None);
    }
    return o;
}
