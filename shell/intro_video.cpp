// Intro video: the title film, played full-screen by libmpv before the game's
// own window exists. libmpv decodes the file, opens its own window, plays the
// film's soundtrack (if it has one) on the default audio output and tells when
// the film has ended; we only wait for it, with a deadline so that a player
// that stops reporting can never keep the game from starting.
//
// The film has no controls: keyboard and mouse input of the player window is
// switched off. Everything mpv created (its window, threads and handle) is
// gone when playFilm returns.
//
// libmpv is opened only when there is a film to play: it brings some two
// hundred libraries of its own (decoders, filters, speech, image formats),
// whose loading and relocation a start without the film would otherwise pay
// for, in time and in resident memory, for nothing. Depends on libmpv (opened
// at run time), the film's name and exit_signals (a signal cuts the film
// short, so that the game can end through its shutdown).
#include "shell/intro_video.h"

#include <dlfcn.h>
#include <mpv/client.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "contract/screen_files.h"
#include "shell/exit_signals.h"

namespace {

const char* const videoPath = names::introFilm;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The client calls this file makes, taken from the library once it is open.
struct Mpv {
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_set_option_string) setOptionString = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_get_property) getProperty = nullptr;
};

template <typename Function>
bool take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Opens libmpv on the first film and keeps it for the process's life (its
// libraries leave threads and handlers behind that must not be unmapped).
// Null when it cannot be opened or lacks a call, as for a film that fails.
const Mpv* openMpv() {
    static const Mpv* const opened = []() -> const Mpv* {
        void* library = dlopen(ROOMDRIVE_MPV_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static Mpv mpv;
        const bool complete =
            take(library, "mpv_create", mpv.create) && take(library, "mpv_set_option_string", mpv.setOptionString) &&
            take(library, "mpv_initialize", mpv.initialize) &&
            take(library, "mpv_terminate_destroy", mpv.terminateDestroy) &&
            take(library, "mpv_observe_property", mpv.observeProperty) && take(library, "mpv_command", mpv.command) &&
            take(library, "mpv_wait_event", mpv.waitEvent) && take(library, "mpv_get_property", mpv.getProperty);
        return complete ? &mpv : nullptr;
    }();
    return opened;
}

mpv_handle* createPlayer(const Mpv& api) {
    mpv_handle* mpv = api.create();
    if (!mpv) return nullptr;
    const char* options[][2] = {
        {"fullscreen", "yes"},
        {"hwdec", "no"},
        {"vo", "gpu,x11"},
        {"gpu-context", "x11egl,x11"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"input-cursor", "no"},
        {"cursor-autohide", "always"},
        {"osc", "no"},
        {"osd-level", "0"},
        {"terminal", "no"},
        {"idle", "no"},
        {"keep-open", "no"},
        {"force-window", "no"},
        {"config", "no"},
    };
    for (const auto& option : options) api.setOptionString(mpv, option[0], option[1]);
    if (api.initialize(mpv) < 0) {
        api.terminateDestroy(mpv);
        return nullptr;
    }
    return mpv;
}

// Property reply ids, so that the change events need no name comparisons.
enum Watched : uint64_t { VideoOutput = 1, Duration, Position, AudioOutput };

void noteChange(const mpv_event_property& property, uint64_t id, double now, FilmWatch& watch, FilmPlayback& result) {
    switch (id) {
    case VideoOutput:
        if (property.format == MPV_FORMAT_FLAG && *static_cast<const int*>(property.data)) result.shown = true;
        break;
    case Duration:
        // A length the player cannot tell arrives as "no value" or as 0.
        watch.lengthKnown = property.format == MPV_FORMAT_DOUBLE && *static_cast<const double*>(property.data) > 0;
        watch.length = watch.lengthKnown ? *static_cast<const double*>(property.data) : 0.0;
        break;
    case Position: watch.lastProgressAt = now; break;
    case AudioOutput:
        if (property.format == MPV_FORMAT_STRING && **static_cast<const char* const*>(property.data))
            result.soundPlayed = true;
        break;
    default: break;
    }
}

}  // namespace

double filmDeadline(const FilmWatch& watch) {
    if (!watch.opened) return filmOpeningTimeout;
    // A film of unknown length may run as long as it likes while it plays;
    // only a player that stops moving is given up on.
    if (!watch.lengthKnown) return watch.lastProgressAt + filmStallTimeout;
    return watch.openedAt + watch.length + filmEndMargin;
}

FilmPlayback playFilm(const char* path) {
    FilmPlayback result;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return result;
    const Mpv* api = openMpv();
    if (!api) return result;
    mpv_handle* mpv = createPlayer(*api);
    if (!mpv) return result;
    api->observeProperty(mpv, VideoOutput, "vo-configured", MPV_FORMAT_FLAG);
    api->observeProperty(mpv, Duration, "duration", MPV_FORMAT_DOUBLE);
    api->observeProperty(mpv, Position, "time-pos", MPV_FORMAT_DOUBLE);
    api->observeProperty(mpv, AudioOutput, "current-ao", MPV_FORMAT_STRING);
    const char* command[] = {"loadfile", path, nullptr};
    const Clock::time_point start = Clock::now();
    FilmWatch watch;
    bool finished = api->command(mpv, command) < 0;
    while (!finished && exitSignal() == 0) {
        const double now = secondsSince(start);
        if (now >= filmDeadline(watch)) {
            // The player stopped reporting: go on with the game all the same.
            result.gaveUp = true;
            break;
        }
        const mpv_event* event = api->waitEvent(mpv, 0.1);
        switch (event->event_id) {
        case MPV_EVENT_FILE_LOADED:
            watch.opened = true;
            watch.openedAt = watch.lastProgressAt = secondsSince(start);
            // Asked here rather than waiting for its change event, which may come later.
            watch.length = 0.0;
            watch.lengthKnown =
                api->getProperty(mpv, "duration", MPV_FORMAT_DOUBLE, &watch.length) >= 0 && watch.length > 0;
            if (!watch.lengthKnown) watch.length = 0.0;
            result.lengthKnownWhenOpened = watch.lengthKnown;
            break;
        case MPV_EVENT_PROPERTY_CHANGE:
            noteChange(*static_cast<const mpv_event_property*>(event->data), event->reply_userdata, secondsSince(start),
                       watch, result);
            break;
        case MPV_EVENT_END_FILE:
            result.reachedEnd = static_cast<const mpv_event_end_file*>(event->data)->reason == MPV_END_FILE_REASON_EOF;
            result.broke = !result.reachedEnd;
            finished = true;
            break;
        case MPV_EVENT_SHUTDOWN: finished = true; break;
        default: break;
        }
    }
    result.lengthKnown = watch.lengthKnown;
    result.length = watch.length;
    api->terminateDestroy(mpv);
    return result;
}

void playIntroVideo() {
    std::cout << "init video..." << std::endl;
    const FilmPlayback playback = playFilm(videoPath);
    if (!playback.shown || playback.broke) std::cout << "Couldn't load video." << std::endl;
}
