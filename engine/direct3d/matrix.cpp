// The matrix helpers of the Direct3D back end; none allocates, each writes all 16 elements.
#include "engine/direct3d/matrix.h"

#include <cmath>
#include <cstring>

void MatrixIdentity(KMatrix& matrix) {
  // A constant copied in: every picture drawn builds a translation from it.
  static constexpr KMatrix identity = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
  matrix = identity;
}

KMatrix* MatrixIdentity(KMatrix* matrix) {
  MatrixIdentity(*matrix);
  return matrix;
}

void MatrixTranslate(KMatrix& matrix, float x, float y, float z) {
  MatrixIdentity(matrix);
  matrix.m[12] = x;
  matrix.m[13] = y;
  matrix.m[14] = z;
}

void MatrixScale(KMatrix& matrix, float sx, float sy, float sz) {
  MatrixIdentity(matrix);
  matrix.m[0] = sx;
  matrix.m[5] = sy;
  matrix.m[10] = sz;
}

float DegreesToRadians(float degrees) { return degrees * 6.2831855f * 0.0027777778f; }

void MatrixRotateZ(KMatrix& matrix, float degrees) {
  const float a = DegreesToRadians(degrees);
  MatrixIdentity(matrix);
  matrix.m[0] = std::cos(a);
  matrix.m[1] = std::sin(a);
  matrix.m[4] = -std::sin(a);
  matrix.m[5] = std::cos(a);
}

void MatrixOrthoProjection(KMatrix& matrix, float width, float height, float zNear, float zFar) {
  // cppcheck-suppress ctuuninitvar ; the loop writes every element, it reads none
  for (float& e : matrix.m) e = 0;
  const float f = 1.0f / (zFar - zNear);
  matrix.m[0] = 2.0f / width;
  matrix.m[5] = 2.0f / height;
  matrix.m[10] = f;
  matrix.m[14] = -(zNear * f);
  matrix.m[15] = 1.0f;
}

void MatrixOrtho(KMatrix& matrix, float width, float height, float zNear, float zFar) {
  KMatrix temporary;
  MatrixOrthoProjection(temporary, width, height, zNear, zFar);
  matrix = temporary;
}

// Four columns at a time, once per picture drawn; each element is still summed as 0 + a0 b0 + a1 b1 + a2 b2 +
// a3 b3, in that order, so the product is the same to the bit.
KMatrix MatrixMultiply(const KMatrix& a, const KMatrix& b) {
  typedef float Row __attribute__((vector_size(16)));
  Row rowsOfB[4];
  std::memcpy(rowsOfB, b.m, sizeof rowsOfB);
  KMatrix out;
  for (int r = 0; r < 4; ++r) {
    Row sum = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) sum += a.m[4 * r + k] * rowsOfB[k];
    std::memcpy(&out.m[4 * r], &sum, sizeof sum);
  }
  return out;
}
