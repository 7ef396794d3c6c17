// Colour module tables: HSV table holds the scaled HSV of every cell; free buffers frees each
// buffer that is set.
#include "colormodule/cm_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/colormath.h"

TEST(ColourModuleTables, HSVTableHoldsTheScaledHSVOfEveryCell) {
  MP_CM_InitRGBToHSVTable();
  auto entry = [](int r, int g, int b) { return &MP_CM_RGBToHSVTable[((r * 128 + g) * 128 + b) * 3]; };
  // Pure green: hue 1/3, full saturation and value.
  const uint16_t* green = entry(0, 127, 0);
  EXPECT_EQ(green[0], uint16_t((1.0f / 3.0f) * 65535.0f));
  EXPECT_EQ(green[1], 65535);
  EXPECT_EQ(green[2], 65535);
  const uint16_t* black = entry(0, 0, 0);
  EXPECT_EQ(black[0], 0);
  EXPECT_EQ(black[1], 0);
  EXPECT_EQ(black[2], 0);
  for (int r = 0; r < 128; r += 9)
    for (int g = 0; g < 128; g += 7)
      for (int b = 0; b < 128; b += 5) {
        float h, s, v;
        MP_RGBtoHSV(r / 127.0f, g / 127.0f, b / 127.0f, &h, &s, &v);
        const uint16_t* e = entry(r, g, b);
        ASSERT_EQ(e[0], uint16_t(h * 65535.0f)) << r << " " << g << " " << b;
        ASSERT_EQ(e[1], uint16_t(s * 65535.0f));
        ASSERT_EQ(e[2], uint16_t(v * 65535.0f));
      }
}

TEST(ColourModuleTables, FreeBuffersFreesEachBufferThatIsSet) {
  MP_CM_Buffers[0] = std::malloc(8);
  MP_CM_Buffers[1] = nullptr;
  MP_CM_Buffers[2] = std::malloc(8);
  MP_CM_BufferSize = 8;
  MP_CM_FreeBuffers();
  for (void* p : MP_CM_Buffers) EXPECT_EQ(p, nullptr);
  EXPECT_EQ(MP_CM_BufferSize, 0u);
  MP_CM_FreeBuffers();
}
