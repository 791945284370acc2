// Test support for the missions: see mission_game.h.
#include "tests/missions/mission_game.h"

#include <AL/al.h>
#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "collision/collision.h"
#include "contract/sound_files.h"
#include "gameplay/car_motion.h"
#include "gameplay/game_state.h"

namespace {

// One second of 8-bit mono silence at 8 kHz (a played source is playing or
// stopped afterwards, one never played stays initial).
std::string silentWave() {
    // One 8-bit mono sample takes one byte, so samples also serves as the byte count of the data
    // chunk and rate as the byte rate. Changing the sample format means changing both uses.
    constexpr uint32_t rate = 8000, samples = rate;
    std::string bytes;
    // WAV numbers are little-endian. Shifting out the lowest byte first gives that order on any
    // host: 8000 (0x1F40) is written as 40 1F 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xff));
        bytes.push_back(static_cast<char>(v >> 8));
    };
    bytes += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36, plus 8000 samples, so 8036.
    u32(36 + samples);
    bytes += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    bytes += "data";
    u32(samples);
    // 8-bit PCM is unsigned, so silence is the midpoint 128; zeros would be full negative
    // amplitude.
    bytes.append(samples, static_cast<char>(128));
    return bytes;
}

const ScratchFolder& soundFolder() {
    // Written once per test program and removed when it ends.
    static const std::unique_ptr<ScratchFolder> folder = [] {
        auto made = std::make_unique<ScratchFolder>();
        const std::string wave = silentWave();
        // Their content does not matter to the missions, only that every
        // source has a buffer long enough to be seen playing.
        for (const char* file : names::soundFiles) made->write(file, wave);
        return made;
    }();
    return *folder;
}

// loadSoundBank takes no folder, so the relative file names are resolved through the working
// directory. That directory belongs to the whole process and is put back before a relative
// dataFolder or other path is used.
void loadBankFrom(const std::filesystem::path& folder) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    loadSoundBank();
    std::filesystem::current_path(previous);
}

ALint sourceState(SoundId id) {
    // Preset, so that a query OpenAL rejects reads as a source that was never played.
    ALint state = AL_INITIAL;
    alGetSourcei(soundBank().sources[static_cast<int>(id)], AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roomdrive-missions-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, hence the writable pattern; it returns null
    // on failure.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of a destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ScratchFolder::write(const std::string& relativePath, const std::string& text) const {
    // The path must be relative: joining an absolute one would discard root.
    const std::filesystem::path file = root / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

MissionGame::MissionGame(double framesPerSecond, const std::string& dataFolder) : GameHarness(framesPerSecond) {
    // Dropping any earlier bank and loading afresh puts every source back in its initial state, so
    // soundPlayed reports on this game alone.
    shutdownSoundBank();
    loadBankFrom(soundFolder().path());
    start(dataFolder);
    car().fallingMode = false;
}

// Runs before the base destructor, so the bank is closed while the harness still exists.
MissionGame::~MissionGame() { shutdownSoundBank(); }

SceneObject missionObjectNamed(const std::string& name, int textures, std::array<double, 3> position) {
    SceneObject object(name, 1.0, 0.0, position, false);
    // Counts from 1 because the object's own texture is the first entry: textures = 3 adds 101 and
    // 102, and 1 adds nothing.
    for (int i = 1; i < textures; ++i) object.addTexture(100 + i);
    return object;
}

void useObjects(std::vector<SceneObject> objects) {
    // The list goes in first, because the mission objects are kept as indices into it. Pointers
    // obtained earlier from objectNamed are stale afterwards.
    gameObjects() = std::move(objects);
    findMissionObjects(gameObjects());
    buildPushBoxes(names::glass, gameObjects());
}

SceneObject* objectNamed(const std::string& name) {
    SceneObject* found = nullptr;
    for (SceneObject& object : gameObjects())
        if (object.name == name) found = &object;
    return found;
}

// Needs the mission table, so a fixture member initialised from this must be declared after its
// MissionGame. An unknown name throws rather than yielding an index that would place the car in
// the wrong cube.
int targetIndex(const std::string& name) {
    const MissionTable& table = missionTable();
    for (int i = 0; i < missionTargetCount; ++i)
        if (table.targets[i].name == name) return i;
    throw std::invalid_argument("no mission target named " + name);
}

void placeFrontAxle(GameHarness& game, double x, double z, float heading, float wheel, int speed) {
    CarState& car = game.car();
    // The probe offsets are relative to the car's position and depend on the heading. Subtracting
    // their midpoint puts the axle, not the car's origin, on the point: with front offsets 2 and 6
    // in x the midpoint is 4, so x = 133 gives car.x = 129.
    const ProbeOffsets o = probeOffsets(heading);
    const double midX = o.frontLeft.x + (o.frontRight.x - o.frontLeft.x) * 0.5;
    const double midZ = o.frontLeft.z + (o.frontRight.z - o.frontLeft.z) * 0.5;
    car.heading = heading;
    car.x = static_cast<float>(x - midX);
    car.z = static_cast<float>(z - midZ);
    car.y = wheel;
    car.wheelHeights = {wheel, wheel, wheel, wheel};
    // Histories at the same height: the move is not taken for a ramp.
    car.frontHistory = {wheel, wheel};
    car.rearHistory = {wheel, wheel};
    car.liftFront = car.liftRear = 0.0;
    car.liftCountFront = car.liftCountRear = 0;
    car.speed = speed;
}

void placeInTarget(GameHarness& game, int target, float heading, int speed) {
    const MissionTarget& t = missionTable().targets[target];
    // The target's x, y and z name the low corner of its cube, so half the size leads to the
    // centre. Dividing by 2.0 keeps the fraction: size 15 gives 7.5.
    const double half = t.size / 2.0;
    placeFrontAxle(game, t.x + half, t.z + half, heading, static_cast<float>(t.y + half), speed);
}

// Run a frame here before returning to a cube, so that the return counts as a new entry.
void placeOutside(GameHarness& game) { placeFrontAxle(game, 400.0, 300.0, 0.0f, 0.0f); }

// One millisecond is shorter than a frame at 60 per second (about 16.7 ms), so the key is up again
// before the following frame.
void holdForNextFrame(GameHarness& game, int key) { game.hold(key, game.now(), game.now() + 0.001); }

void fixFrameFactor(GameHarness& game, double frameFactor) {
    FrameTiming& timing = game.state().timing;
    timing.calibrating = false;
    timing.calibrationCount = 0;
    timing.targetFrameRate = game.backend.frameRate();
    timing.frameFactor = frameFactor;
}

bool soundPlayed(SoundId id) {
    // Without a device there are no sources to ask, so the answer is false whatever the missions
    // tried to play.
    if (!soundBank().deviceOpen) return false;
    const ALint state = sourceState(id);
    return state == AL_PLAYING || state == AL_PAUSED || state == AL_STOPPED;
}

// Read from the bank's own record, not from OpenAL.
float soundGain(SoundId id) { return soundBank().sourceGains[static_cast<int>(id)]; }

float soundPitch(SoundId id) { return soundBank().sourcePitches[static_cast<int>(id)]; }
