// Intro video. There is no film player in the game yet: every run reports that
// the film could not be played and goes straight on to the game window.
#include "core/intro_video.h"

#include <iostream>

void playIntroVideo() {
    std::cout << "init video..." << std::endl;
    std::cout << "Couldn't load video." << std::endl;
}
