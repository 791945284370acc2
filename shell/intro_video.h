// Intro video: the title film, played full-screen before the game window opens.
// Depends on nothing of the game; libmpv plays the file.
#pragma once

// Blocks until the film has ended or could not be played.
void playIntroVideo();

// How one attempt to play a film went (the game only asks whether it was shown
// and did not break).
struct FilmPlayback {
    bool shown = false;                  // the film reached the screen
    bool reachedEnd = false;             // it played to its last frame
    bool lengthKnownWhenOpened = false;  // the player could tell the length at once
    bool lengthKnown = false;            // ... or did by the end (some files tell it late)
    double length = 0.0;                 // seconds, when known
    bool soundPlayed = false;            // its soundtrack went to an audio output
    bool broke = false;                  // the player stopped it before its end (a broken file)
    bool gaveUp = false;                 // we stopped waiting before the player finished
};

// Plays the film at `path` full-screen and waits for it as playIntroVideo does.
FilmPlayback playFilm(const char* path);

// When we stop waiting for a film, in seconds since it was asked for: while it
// opens, a fixed limit; once open, its length plus a margin when the length is
// known, else as long as its playing position keeps moving.
struct FilmWatch {
    bool opened = false;
    double openedAt = 0.0;
    bool lengthKnown = false;
    double length = 0.0;
    double lastProgressAt = 0.0;  // when the playing position last moved
};
inline constexpr double filmOpeningTimeout = 10.0;
inline constexpr double filmEndMargin = 5.0;
inline constexpr double filmStallTimeout = 10.0;
double filmDeadline(const FilmWatch& watch);
