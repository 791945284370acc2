// Shadow matrices: row-major 4 x 4 operations and the view chain as a matrix.
// Depends on the view chain and the game's one pi (gameplay/); no OpenGL.
#include "render/matrix.h"

#include <cmath>

#include "gameplay/game_records.h"

namespace {

float radians(float degrees) { return static_cast<float>(degrees * tuning::pi / 180.0); }

// Rotation steps carry their angle in x; translation and scale use x, y and z.
Matrix4 stepMatrix(const ViewStep& step) {
    switch (step.kind) {
    case ViewStep::Translate: return translation(step.x, step.y, step.z);
    case ViewStep::RotateX: return rotationX(step.x);
    case ViewStep::RotateY: return rotationY(step.x);
    // Leaves the switch for the diagonal matrix built below it.
    case ViewStep::Scale: break;
    }
    Matrix4 s = identityMatrix();
    s.m[0] = step.x;
    s.m[5] = step.y;
    s.m[10] = step.z;
    return s;
}

}  // namespace

Matrix4 identityMatrix() {
    Matrix4 r;
    // The other elements are already zero from Matrix4's initializer.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

void copyMatrix(Matrix4& to, const Matrix4& from) { to = from; }

// Turns the way glRotatef does: 90 degrees takes (0, 1, 0) to (0, 0, 1).
Matrix4 rotationX(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    Matrix4 r = identityMatrix();
    r.m[5] = c;
    r.m[6] = -s;
    r.m[9] = s;
    r.m[10] = c;
    return r;
}

Matrix4 rotationY(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    Matrix4 r = identityMatrix();
    r.m[0] = c;
    // The sine signs are mirrored compared with rotationX, so that 90 degrees takes (0, 0, 1) to
    // (1, 0, 0).
    r.m[2] = s;
    r.m[8] = -s;
    r.m[10] = c;
    return r;
}

Matrix4 translation(float x, float y, float z) {
    Matrix4 r = identityMatrix();
    // transformPoint multiplies this column by w, so points with w = 1 move and directions with w
    // = 0 do not.
    r.m[3] = x;
    r.m[7] = y;
    r.m[11] = z;
    return r;
}

Matrix4 uniformScale(float s) {
    Matrix4 r = identityMatrix();
    r.m[0] = r.m[5] = r.m[10] = s;
    return r;
}

Matrix4 multiply(const Matrix4& a, const Matrix4& b) {
    // The product is built apart from both operands, which lets accumulate assign it back to the
    // matrix it passed in.
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[4 * row + k] * b.m[4 * k + col];
            r.m[4 * row + col] = sum;
        }
    return r;
}

void accumulate(Matrix4& m, const Matrix4& b) { m = multiply(b, m); }

Vec4 transformPoint(const Matrix4& m, const Vec4& p) {
    const auto& a = m.m;
    return {a[0] * p.x + a[1] * p.y + a[2] * p.z + a[3] * p.w, a[4] * p.x + a[5] * p.y + a[6] * p.z + a[7] * p.w,
            a[8] * p.x + a[9] * p.y + a[10] * p.z + a[11] * p.w, a[12] * p.x + a[13] * p.y + a[14] * p.z + a[15] * p.w};
}

Matrix4 chainMatrix(const ViewChain& chain) {
    // The last step issued is the first to act on a point, so it is added first.
    Matrix4 result = identityMatrix();
    // For the steps T, R the result goes from R to T · R, so a point is rotated before it is
    // moved. An empty chain gives the identity.
    for (int i = chain.count - 1; i >= 0; --i) accumulate(result, stepMatrix(chain.steps[i]));
    return result;
}

std::array<float, 16> columnMajor(const Matrix4& matrix) {
    std::array<float, 16> out{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) out[4 * col + row] = matrix.m[4 * row + col];
    return out;
}
