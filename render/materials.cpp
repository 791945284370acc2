// Material sets: glMaterialfv on the front faces. Depends on the platform
// layer and OpenGL.
#include "render/materials.h"

#include <GL/gl.h>

#include "render/render_local.h"

Material fadeMaterial(float alpha) {
    Material fade = CarMaterial;
    // OpenGL lighting takes a vertex's alpha from the diffuse material alone, so this one
    // component sets how translucent a copy is. Trail step 1 passes 1 / (5 + 1), about 0.17.
    fade.diffuse[3] = alpha;
    fade.setsEmission = false;
    return fade;
}

void applyMaterial(const Material& material) {
    // A component that is not set keeps its last value in OpenGL, so the order of calls matters.
    if (material.setsAmbient) glMaterialfv(GL_FRONT, GL_AMBIENT, material.ambient.data());
    if (material.setsDiffuse) glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse.data());
    if (material.setsSpecular) glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular.data());
    if (material.setsShininess) glMaterialf(GL_FRONT, GL_SHININESS, material.shininess);
    if (material.setsEmission) glMaterialfv(GL_FRONT, GL_EMISSION, material.emission.data());
}

void setFadeMaterial(float alpha) { applyMaterial(fadeMaterial(alpha)); }
