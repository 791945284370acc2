// The view chain as OpenGL calls: each step becomes glTranslatef, glRotatef or
// glScalef, in the chain's order. Depends on gameplay/camera.h and OpenGL.
#include "render/view_chain_gl.h"

#include <GL/gl.h>

void issueViewSteps(const ViewChain& chain, int from, int to) {
    for (int i = from; i < to; ++i) {
        const ViewStep& step = chain.steps[i];
        switch (step.kind) {
        case ViewStep::Translate: glTranslatef(step.x, step.y, step.z); break;
        case ViewStep::RotateX: glRotatef(step.x, 1, 0, 0); break;
        case ViewStep::RotateY: glRotatef(step.x, 0, 1, 0); break;
        case ViewStep::Scale: glScalef(step.x, step.y, step.z); break;
        }
    }
}

void issueViewChain(const ViewChain& chain) { issueViewSteps(chain, 0, chain.count); }
