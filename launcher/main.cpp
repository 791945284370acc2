// `roomdrive`: the launcher of the installed game. The game itself reads its
// data from its working folder and takes no options; this small program finds
// the data folder, checks it before any window opens, changes to it and
// replaces itself with the chosen build, which then runs exactly as when
// started by hand in that folder.
//
// Everything is found from the launcher's own place (/proc/self/exe), never
// from a path fixed at build time, so an install under any prefix and a
// package unpacked into a scratch folder work alike; in a build tree the
// builds and the data folder sit beside it.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#ifndef ROOMDRIVE_VERSION
#error "build with ROOMDRIVE_VERSION defined"
#endif
// From the launcher's folder to the installed data folder and builds.
#ifndef ROOMDRIVE_DATA_FROM_LAUNCHER
#error "build with ROOMDRIVE_DATA_FROM_LAUNCHER defined"
#endif
#ifndef ROOMDRIVE_BUILDS_FROM_LAUNCHER
#error "build with ROOMDRIVE_BUILDS_FROM_LAUNCHER defined"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* usageText =
    "usage: roomdrive [--fullscreen | --no-vbo] [--data-dir DIR]\n"
    "       roomdrive --help | --version\n"
    "Starts Roomdrive, the toy car driving game, in a window of 1024 x 768.\n"
    "  --fullscreen      fullscreen at the desktop's size\n"
    "  --no-vbo          windowed, drawing without vertex buffer objects\n"
    "  --data-dir DIR    the game's data folder; otherwise ROOMDRIVE_DATA_DIR,\n"
    "                    then the installed data folder, then data/ beside roomdrive\n"
    "  --help            this text\n"
    "  --version         the game's version\n";

// What a folder must hold to be the game's data: the level names every model,
// and the game reads the sounds and the film from beside it.
constexpr const char* dataFiles[] = {"levels/Level.txt"};
constexpr const char* dataFolders[] = {"models", "sound", "video"};

struct Place {
    fs::path folder;
    std::string how;     // how it came to be tried, for the message when none holds the data
    bool named = false;  // the player named it: passing it over is said
};

struct Choice {
    const char* build = "game";
    std::string dataDir;  // from --data-dir, empty when not given
    bool dataDirGiven = false;
};

bool holdsGameData(const fs::path& folder) {
    std::error_code error;
    for (const char* file : dataFiles)
        if (!fs::is_regular_file(folder / file, error)) return false;
    for (const char* sub : dataFolders)
        if (!fs::is_directory(folder / sub, error)) return false;
    return true;
}

fs::path launcherFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path();
}

fs::path absoluteOf(const fs::path& path) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? path : result;
}

// Returns 0 to go on, otherwise the exit status plus one (help and version
// end with 0, a wrong option with 2).
int readOptions(int argc, char** argv, Choice& choice) {
    bool fullscreen = false, noVbo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usageText;
            return 1;
        }
        if (arg == "--version") {
            std::cout << "roomdrive " << ROOMDRIVE_VERSION << '\n';
            return 1;
        }
        if (arg == "--fullscreen") {
            fullscreen = true;
        } else if (arg == "--no-vbo") {
            noVbo = true;
        } else if (arg == "--data-dir" && i + 1 < argc) {
            choice.dataDir = argv[++i];
            choice.dataDirGiven = true;
        } else if (arg.rfind("--data-dir=", 0) == 0) {
            choice.dataDir = arg.substr(std::strlen("--data-dir="));
            choice.dataDirGiven = true;
        } else {
            if (arg == "--data-dir")
                std::cerr << "roomdrive: --data-dir needs a folder\n";
            else
                std::cerr << "roomdrive: unknown option " << arg << '\n';
            std::cerr << usageText;
            return 3;
        }
    }
    // The fullscreen build draws without buffer objects anyway.
    choice.build = fullscreen ? "game_fullscreen" : noVbo ? "game_novbo" : "game";
    return 0;
}

std::vector<Place> placesToTry(const Choice& choice, const fs::path& own) {
    std::vector<Place> places;
    if (choice.dataDirGiven) places.push_back({choice.dataDir, "--data-dir", true});
    if (const char* env = std::getenv("ROOMDRIVE_DATA_DIR"); env && *env)
        places.push_back({env, "ROOMDRIVE_DATA_DIR", true});
    if (!own.empty()) {
        places.push_back({own / ROOMDRIVE_DATA_FROM_LAUNCHER, "the installed data folder"});
        places.push_back({own / "data", "beside roomdrive"});
    }
    for (Place& place : places) place.folder = absoluteOf(place.folder);
    return places;
}

fs::path findBuild(const fs::path& own, const char* name) {
    std::error_code error;
    for (const fs::path& candidate : {own / ROOMDRIVE_BUILDS_FROM_LAUNCHER / name, own / name}) {
        const fs::path path = absoluteOf(candidate);
        if (fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Choice choice;
    if (const int end = readOptions(argc, argv, choice)) return end - 1;

    const fs::path own = launcherFolder();
    const std::vector<Place> places = placesToTry(choice, own);
    const Place* found = nullptr;
    for (const Place& place : places) {
        if (holdsGameData(place.folder)) {
            found = &place;
            break;
        }
    }
    if (!found) {
        std::cerr << "roomdrive: the game's data was not found (a folder holding levels/Level.txt, models/, sound/ and "
                     "video/). Looked in:\n";
        for (const Place& place : places) std::cerr << "  " << place.folder.string() << " (" << place.how << ")\n";
        std::cerr << "Name the data folder with --data-dir DIR or the environment variable ROOMDRIVE_DATA_DIR.\n";
        return 1;
    }
    for (const Place* place = places.data(); place != found; ++place)
        if (place->named)
            std::cerr << "roomdrive: " << place->folder.string() << " (" << place->how << ") holds no game data; using "
                      << found->folder.string() << '\n';

    const fs::path build = findBuild(own, choice.build);
    if (build.empty()) {
        std::cerr << "roomdrive: the game (" << choice.build << ") was not found in "
                  << absoluteOf(own / ROOMDRIVE_BUILDS_FROM_LAUNCHER).string() << " nor in " << own.string() << '\n';
        return 1;
    }
    if (chdir(found->folder.c_str()) != 0) {
        std::cerr << "roomdrive: cannot change to " << found->folder.string() << ": " << std::strerror(errno) << '\n';
        return 1;
    }
    // The game takes no arguments; its own name keeps it findable as such.
    char* const gameArgv[] = {const_cast<char*>(choice.build), nullptr};
    execv(build.c_str(), gameArgv);
    std::cerr << "roomdrive: cannot start " << build.string() << ": " << std::strerror(errno) << '\n';
    return 1;
}
