// Shadow matrices: 4 x 4 float matrices in row-major order with the
// translation in elements 3, 7 and 11, built from the same view chain that the
// drawing code issues as OpenGL calls. Depends on gameplay/camera.h (ViewChain).
#pragma once

#include <array>

#include "gameplay/view_chain.h"

struct Matrix4 {
    std::array<float, 16> m{};  // row r, column c at m[4 * r + c]
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

Matrix4 identityMatrix();
void copyMatrix(Matrix4& to, const Matrix4& from);
Matrix4 rotationX(float degrees);
Matrix4 rotationY(float degrees);
Matrix4 translation(float x, float y, float z);
Matrix4 uniformScale(float s);
// a · b
Matrix4 multiply(const Matrix4& a, const Matrix4& b);
// M <- B · M: the factor added first acts first on points.
void accumulate(Matrix4& m, const Matrix4& b);
// M · p with all four components.
Vec4 transformPoint(const Matrix4& m, const Vec4& p);

// The product of a chain's steps in the order OpenGL applies them when they
// are issued from first to last (the last step acts first on points).
Matrix4 chainMatrix(const ViewChain& chain);
// The same matrix in OpenGL's column-major order, for glMultMatrixf.
std::array<float, 16> columnMajor(const Matrix4& matrix);
