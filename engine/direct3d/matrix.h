// KMatrix and the small functions that fill it for the Direct3D back end: 16 floats, row-major, a point is the
// row vector on the left (translation in elements 12 to 14), so A × B applies A first.
#pragma once

struct KMatrix {
  float m[16];
};

void MatrixIdentity(KMatrix& matrix);
KMatrix* MatrixIdentity(KMatrix* matrix);  // the same, returning the matrix
void MatrixTranslate(KMatrix& matrix, float x, float y, float z);
void MatrixScale(KMatrix& matrix, float sx, float sy, float sz);
// Counter-clockwise in a y-up space for a positive angle.
void MatrixRotateZ(KMatrix& matrix, float degrees);
// Left-handed orthographic projection centred on the origin: x and y to -1..1, z from near..far to 0..1.
void MatrixOrthoProjection(KMatrix& matrix, float width, float height, float zNear, float zFar);
void MatrixOrtho(KMatrix& matrix, float width, float height, float zNear, float zFar);
// The row-major product a × b.
KMatrix MatrixMultiply(const KMatrix& a, const KMatrix& b);
// Degrees to radians with the single-precision constants the turns use.
float DegreesToRadians(float degrees);
