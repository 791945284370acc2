// Writing models as OBJ text in the subset the game reads: "v", "vn", "vt"
// and triangle "f" lines. Depends on model.h (BuiltModel) and geometry.h.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/datagen/world/geometry.h"
#include "tools/datagen/world/model.h"

// A textured model: vertex slot k gets the k-th "v", "vn" and "vt" line, and
// every face corner names the same number three times ("k/k/k"). The game's
// reader numbers slots by texture coordinate and fetches the normal by vertex
// number, so keeping the three lists parallel is what makes both agree.
void writeTexturedObj(const std::filesystem::path& file, const BuiltModel& model, const std::string& comment);

// An untextured triangle mesh (collision meshes, the shadow caster): "v" and "f" lines only.
void writePlainObj(const std::filesystem::path& file, const std::vector<Vec3>& vertices,
                   const std::vector<int>& triangles, const std::string& comment);
