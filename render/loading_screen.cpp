// The loading picture, shown once right after the window opens and kept on
// screen until the first game frame replaces it. Depends on the game state
// (window size), asset texture loading, the platform layer (swap) and OpenGL.
#include <GL/gl.h>

#include <iostream>

#include "assets/assets.h"
#include "gameplay/game_state.h"
#include "platform/platform.h"
#include "render/renderer.h"

void drawLoadingScreen() {
    if (!platform::hasGraphics()) {
        // Decoded all the same, so the console reads as in a window.
        if (!loadTextureFile("models/obj_textures/menu/loading.tga")) std::cout << "Error reading texture." << std::endl;
        return;
    }
    const WindowSettings& w = gameState().window;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!loadTextureFile("models/obj_textures/menu/loading.tga")) std::cout << "Error reading texture." << std::endl;

    glClearColor(0, 0, 0, 0);
    // The matrix mode stays on the projection for the rest of this routine.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glEnable(GL_TEXTURE_2D);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // A window wider than 4:3 shows the picture narrowed to 4:3 near the centre.
    const float a = static_cast<float>(w.height * 4) / static_cast<float>(w.width * 3);
    glPushMatrix();
        glScalef(a, 1, 1);
        glTranslatef((1 - a) * 0.5f, 0, 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_POLYGON);
            glTexCoord2f(1, 0); glVertex3f(1, 0, 0.2f);
            glTexCoord2f(1, 1); glVertex3f(1, 1, 0.2f);
            glTexCoord2f(0, 1); glVertex3f(0, 1, 0.2f);
            glTexCoord2f(0, 0); glVertex3f(0, 0, 0.2f);
        glEnd();
    glPopMatrix();
    platform::swapBuffers();
    // The picture stays on screen until the first game frame; its texture,
    // megabytes with its mip levels, is not drawn again.
    glDeleteTextures(1, &texture);
}
