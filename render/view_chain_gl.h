// The view chain of gameplay/camera.h issued as OpenGL matrix calls. Depends on
// gameplay/camera.h and OpenGL.
#pragma once

#include "gameplay/camera.h"

// Steps [from, to) of the chain, first to last, on the current matrix.
void issueViewSteps(const ViewChain& chain, int from, int to);
void issueViewChain(const ViewChain& chain);
