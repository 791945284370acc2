// Small helpers shared by the description files: a new level object, the
// tasks' texture naming, and the phone-number notes. Depends on world.h and
// the names the game looks objects up by (contract/object_names.h).
#pragma once

#include <string>

#include "contract/object_names.h"
#include "tools/datagen/world/world.h"

// A level object whose model lives in models/<folder>/<name>.obj and whose
// texture is models/obj_textures/<texture>.tga.
WorldObject makeObject(const std::string& folder, const std::string& name, const std::string& texture, Vec3 position,
                       double rotationY = 0, int textureSize = 512, LevelGroup group = LevelGroup::Opaque);

// "obj_textures/<name>_CompleteMap.tga", the tasks' naming, for an object the
// game does not look up; the names it does look up are contract/object_names.h's.
std::string completeMap(const std::string& name);

// A phone-number note: k = 1..3; `copy` is the delivered copy pinned up by
// the telephone (standing, facing +z before its turn), otherwise the note
// lying where the car picks it up.
WorldObject phoneNote(int k, bool copy, Vec3 position, double rotationY);
