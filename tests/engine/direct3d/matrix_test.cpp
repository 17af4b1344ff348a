// The matrix helpers: the elements each one writes, and products applying their left side first.
#include <gtest/gtest.h>

#include "engine/direct3d/matrix.h"

namespace {

// Tests the matrix helpers on the elements they write and MatrixMultiply on its order and exact
// arithmetic.
TEST(Matrix, FillsTheElementsOfEachHelper) {
  KMatrix m;
  MatrixTranslate(m, 3, 4, 5);
  EXPECT_EQ(m.m[12], 3);
  EXPECT_EQ(m.m[13], 4);
  EXPECT_EQ(m.m[14], 5);
  // The diagonal sums to 4, so translation keeps the identity's ones.
  EXPECT_EQ(m.m[0] + m.m[5] + m.m[10] + m.m[15], 4);

  MatrixScale(m, 2, 3, 0);
  EXPECT_EQ(m.m[0], 2);
  EXPECT_EQ(m.m[5], 3);
  EXPECT_EQ(m.m[10], 0);
  EXPECT_EQ(m.m[15], 1);

  // The angle is in degrees: 90 puts 1 and -1 in the off-diagonal.
  MatrixRotateZ(m, 90);
  EXPECT_NEAR(m.m[0], 0, 1e-6);
  EXPECT_NEAR(m.m[5], 0, 1e-6);
  EXPECT_FLOAT_EQ(m.m[1], 1);
  EXPECT_FLOAT_EQ(m.m[4], -1);

  // For width 800, height 600, near -100 and far 100: 2/800, 2/600, 1/200, and 100/200 for the
  // depth offset.
  MatrixOrtho(m, 800, 600, -100, 100);
  EXPECT_FLOAT_EQ(m.m[0], 0.0025f);
  EXPECT_FLOAT_EQ(m.m[5], 0.0033333334f);
  EXPECT_FLOAT_EQ(m.m[10], 0.005f);
  EXPECT_FLOAT_EQ(m.m[14], 0.5f);
  EXPECT_FLOAT_EQ(m.m[15], 1);
  EXPECT_EQ(m.m[12] + m.m[13] + m.m[1] + m.m[4], 0);

  KMatrix i;
  EXPECT_EQ(MatrixIdentity(&i), &i);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(i.m[k], k % 5 == 0 ? 1 : 0) << k;
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst) {
  KMatrix scale, move;
  MatrixScale(scale, 2, 2, 1);
  MatrixTranslate(move, 10, 0, 0);
  const KMatrix scaleThenMove = MatrixMultiply(scale, move), moveThenScale = MatrixMultiply(move, scale);
  // The point (1, 0, 0, 1) as a row vector: only the x of the result differs.
  EXPECT_FLOAT_EQ(1 * scaleThenMove.m[0] + scaleThenMove.m[12], 12);
  EXPECT_FLOAT_EQ(1 * moveThenScale.m[0] + moveThenScale.m[12], 22);
}

TEST(Matrix, ProductIsTheRowByColumnSumInOrderToTheBit) {
  KMatrix a, b;
  for (int i = 0; i < 16; ++i) {
    a.m[i] = 0.1f * float(i * 7 % 11) - 0.37f;
    b.m[i] = 1.0f / float(i + 3) + float(i % 4) * 123.456f;
  }
  const KMatrix product = MatrixMultiply(a, b);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[4 * r + k] * b.m[4 * k + c];
      // Exact equality: the product must sum k from 0 to 3 in this order.
      EXPECT_EQ(product.m[4 * r + c], sum) << r << "," << c;
    }
}

}  // namespace
