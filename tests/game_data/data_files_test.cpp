// Every picture and model the build generated goes through the game's own
// readers: each TGA loads as a texture, each OBJ reads without a complaint.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "assets/assets.h"
#include "contract/screen_files.h"

namespace {

namespace fs = std::filesystem;

// Gathers the generated files below the models folder and hands each one to the game's loaders.
// The extension is compared exactly, including its case, and a missing folder gives an empty list.
// The tests therefore check the number of files first, since a loop over nothing would pass.
std::vector<fs::path> filesEndingIn(const std::string& ending) {
    std::vector<fs::path> found;
    const fs::path models = fs::path(ROOMDRIVE_DATA_DIR) / "models";
    if (!fs::exists(models)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(models))
        if (entry.is_regular_file() && entry.path().extension() == ending) found.push_back(entry.path());
    return found;
}

TEST(GameData, EveryPictureLoadsThroughTheGamesTextureLoader) {
    const std::vector<fs::path> pictures = filesEndingIn(".tga");
    ASSERT_GE(pictures.size(), 58u) << "the HUD set and the loading picture at least";
    for (const fs::path& picture : pictures) EXPECT_TRUE(loadTextureFile(picture.string())) << picture;
}

TEST(GameData, EveryModelReadsWithoutAComplaint) {
    const std::vector<fs::path> models = filesEndingIn(".obj");
    ASSERT_FALSE(models.empty());
    for (const fs::path& model : models) {
        // Complaints are recognised by what loadMesh prints to standard output. The capture is
        // opened and closed for each model, so a message is charged to the model that caused it.
        testing::internal::CaptureStdout();
        const Mesh mesh = loadMesh(model.string());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, "") << model;
        EXPECT_GT(mesh.indexCount, 0) << model;
    }
}

TEST(GameData, TheHudSetIsComplete) {
    // These names are relative to the data folder itself, not to models. A missing file and a
    // folder of the same name both fail the check.
    for (const char* file : names::hudSet)
        EXPECT_TRUE(fs::is_regular_file(fs::path(ROOMDRIVE_DATA_DIR) / file)) << file;
    EXPECT_TRUE(fs::is_regular_file(fs::path(ROOMDRIVE_DATA_DIR) / names::loadingPicture));
}

}  // namespace
