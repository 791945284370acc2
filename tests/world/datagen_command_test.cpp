// The generator's command line: an option or a misspelt part name is refused
// before anything is written, with the usage and the parts' names; a folder
// named like an option is never filled with the game's data.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/world/world_data.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

// Runs the generator in `folder` with `arguments` (shell words).
Outcome runIn(const std::string& folder, const std::string& arguments) {
    const std::string log = folder + "/../datagen_command.log";
    const std::string command =
        "cd \"" + folder + "\" && \"" + DATAGEN_EXE + "\" " + arguments + " > \"" + log + "\" 2>&1";
    Outcome run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

TEST(DatagenCommand, RefusesOptionsAndUnknownPartsWithoutWriting) {
    struct Case {
        const char* what;
        const char* arguments;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"help", "--help", 0, "usage: datagen DATA_FOLDER [PART...]"},
        {"short help", "-h", 0, "parts: hud icons sounds vehicles video world"},
        {"another option", "-v out", 2, "usage: datagen"},
        {"no folder", "", 2, "usage: datagen"},
        {"a misspelt part", "out wrld", 2, "datagen: no part named wrld"},
        {"one good part, one misspelt", "out hud wrld", 2, "no part named wrld"},
    };
    for (const Case& c : cases) {
        const std::string folder = scratchFolder("command");
        const Outcome run = runIn(folder, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.what << ": " << run.output;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.what << ": something was written";
    }
}

}  // namespace
