// Intro video: the title film, played full-screen by libmpv before the game's
// own window exists. libmpv decodes the file, opens its own window and tells
// when the film has ended; we only wait for it, with a deadline so that a
// player that stops reporting can never keep the game from starting.
//
// The film has no controls: keyboard and mouse input of the player window is
// switched off, and there is no sound to play. Everything mpv created (its
// window, threads and handle) is gone when this function returns.
#include "core/intro_video.h"

#include <mpv/client.h>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace {

const char* const videoPath = "video/fullVideo_r.AVI";

// How long the player may take to open the film, and how long past the
// film's own length we wait for its end before giving up.
constexpr double openingTimeout = 10.0;
constexpr double endMargin = 5.0;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

mpv_handle* createPlayer() {
    mpv_handle* mpv = mpv_create();
    if (!mpv) return nullptr;
    const char* options[][2] = {
        {"fullscreen", "yes"},
        {"audio", "no"},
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
    for (const auto& option : options) mpv_set_option_string(mpv, option[0], option[1]);
    if (mpv_initialize(mpv) < 0) {
        mpv_terminate_destroy(mpv);
        return nullptr;
    }
    return mpv;
}

// Plays the film to its end; false when it could not be shown at all.
bool playFilm(mpv_handle* mpv) {
    mpv_observe_property(mpv, 0, "vo-configured", MPV_FORMAT_FLAG);
    const char* command[] = {"loadfile", videoPath, nullptr};
    if (mpv_command(mpv, command) < 0) return false;

    const Clock::time_point start = Clock::now();
    double deadline = openingTimeout;
    bool shown = false;
    while (secondsSince(start) < deadline) {
        const mpv_event* event = mpv_wait_event(mpv, 0.1);
        switch (event->event_id) {
        case MPV_EVENT_FILE_LOADED: {
            double duration = 0.0;
            mpv_get_property(mpv, "duration", MPV_FORMAT_DOUBLE, &duration);
            deadline = secondsSince(start) + duration + endMargin;
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* property = static_cast<const mpv_event_property*>(event->data);
            if (property->format == MPV_FORMAT_FLAG && *static_cast<const int*>(property->data)) shown = true;
            break;
        }
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            return shown && end->reason == MPV_END_FILE_REASON_EOF;
        }
        case MPV_EVENT_SHUTDOWN: return shown;
        default: break;
        }
    }
    // The player stopped reporting: go on with the game all the same.
    return shown;
}

}  // namespace

void playIntroVideo() {
    std::cout << "init video..." << std::endl;
    bool played = false;
    std::error_code error;
    if (std::filesystem::is_regular_file(videoPath, error)) {
        if (mpv_handle* mpv = createPlayer()) {
            played = playFilm(mpv);
            mpv_terminate_destroy(mpv);
        }
    }
    if (!played) std::cout << "Couldn't load video." << std::endl;
}
