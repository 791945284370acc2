// Camera: a chase camera that is a fixed chain of transforms around the car,
// adjusted by pitch, yaw swing and zoom; and a close-up camera for the radio
// and the record player whose seven values glide towards their targets.
// The chain itself is in gameplay/view_chain.h.
#pragma once

#include "gameplay/view_chain.h"

// Per frame, inside moveStep.
void updateChaseCamera(float frameFactor);
void updateCloseUpCamera();
