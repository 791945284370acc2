// Intro video: the title film, played full-screen before the game window opens.
#pragma once

// Blocks until the film has ended or could not be played.
void playIntroVideo();
