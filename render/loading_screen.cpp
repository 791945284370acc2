// The loading picture, shown once right after the window opens and kept until
// the first whole game frame replaces it; its texture goes once the first
// frame has been covered. Depends on the window settings (passed in), the
// draw state, asset texture loading, the platform layer (swap) and OpenGL.
#include <GL/gl.h>

#include <iostream>

#include "assets/assets.h"
#include "contract/screen_files.h"
#include "platform/platform.h"
#include "render/draw_state.h"
#include "render/render_local.h"
#include "render/renderer.h"

namespace {

GLuint loadingTexture = 0;

// The picture on the projection matrix as it stands (the unit square).
void loadingPicture(const WindowSettings& w) {
    // A window wider than 4:3 shows the picture narrowed to 4:3 near the centre.
    const float a = static_cast<float>(w.height * 4) / static_cast<float>(w.width * 3);
    // clang-format off
    glPushMatrix();
        glScalef(a, 1, 1);
        glTranslatef((1 - a) * 0.5f, 0, 0);
        glBindTexture(GL_TEXTURE_2D, loadingTexture);
        glBegin(GL_POLYGON);
            glTexCoord2f(1, 0); glVertex3f(1, 0, 0.2f);
            glTexCoord2f(1, 1); glVertex3f(1, 1, 0.2f);
            glTexCoord2f(0, 1); glVertex3f(0, 1, 0.2f);
            glTexCoord2f(0, 0); glVertex3f(0, 0, 0.2f);
        glEnd();
    glPopMatrix();
    // clang-format on
}

}  // namespace

void drawLoadingScreen(const WindowSettings& window) {
    if (!platform::hasGraphics()) {
        // Decoded all the same, so the console reads as in a window.
        if (!loadTextureFile(names::loadingPicture)) std::cout << "Error reading texture." << std::endl;
        return;
    }
    glGenTextures(1, &loadingTexture);
    glBindTexture(GL_TEXTURE_2D, loadingTexture);
    if (!loadTextureFile(names::loadingPicture)) std::cout << "Error reading texture." << std::endl;

    glClearColor(0, 0, 0, 0);
    // The matrix mode stays on the projection for the rest of this routine.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glEnable(GL_TEXTURE_2D);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    loadingPicture(window);
    platform::swapBuffers();
}

void coverWithLoadingPicture(const WindowSettings& window) {
    GLfloat clearColour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);

    // The picture as it is, in front of everything.
    DrawState picture;
    picture.texturing = true;
    picture.depthTest = false;
    picture.colour = std::array<float, 3>{1.0f, 1.0f, 1.0f};
    setDrawState(picture);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    loadingPicture(window);
    glMatrixMode(GL_MODELVIEW);
    // Not drawn again: its texture, megabytes with its mip levels, goes.
    glDeleteTextures(1, &loadingTexture);
    loadingTexture = 0;
}
