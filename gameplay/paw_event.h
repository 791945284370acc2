// The cat's paw: every 125 seconds it swipes down at the car, twice unless the
// first strike hits. Backing away makes it slide aside and miss, and each miss
// takes 30 seconds off the game clock.
#pragma once

void pawStep();    // once per frame, after the car's position is committed
void togglePaw();  // the C key: call the paw now (for 30 s) or send it away
