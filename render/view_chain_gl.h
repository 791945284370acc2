// The view chain of gameplay/view_chain.h issued as OpenGL matrix calls.
// Depends on gameplay/view_chain.h and OpenGL.
#pragma once

#include "gameplay/view_chain.h"

// Steps [from, to) of the chain, first to last, on the current matrix.
void issueViewSteps(const ViewChain& chain, int from, int to);
void issueViewChain(const ViewChain& chain);
