// The crop, geometry, texture-slot and super-resolution compare views.

#include <QRect>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "image/display.h"
#include "mp_types.h"
#include "views/framed_views.h"

namespace {
uint32_t Grey(uint32_t v) { return 0xFF000000u | v * 0x010101u; }
}  // namespace

TEST(CropView, GreysOutsideTheFrameAndAnswersQueries) {
  // A 200 x 100 image in a 400 x 100 view covers x 100..300.
  std::vector<uint16_t> white(200 * 100 * 3, 65535);
  std::vector<uint32_t> out(400 * 100, 0);
  float l = 0, t = 0, r = 0, b = 0;
  ASSERT_EQ(MP_MT_RenderCropView(400, 100, out.data(), 200, 100, white.data(), 0, 0, 1, 1, &l, &t, &r, &b), 1);
  EXPECT_EQ(out[150], 0u);  // a query draws nothing
  EXPECT_FLOAT_EQ(l, 0.25f);
  EXPECT_FLOAT_EQ(r, 0.75f);
  ASSERT_EQ(MP_MT_RenderCropView(400, 100, out.data(), 200, 100, white.data(), 0, 0, 1, 1, nullptr, nullptr,
                                 nullptr, nullptr),
            1);
  const uint32_t grey = Grey((((255 * 4) >> 2) + 32) >> 1);  // 143
  auto at = [&](int x, int y) { return out[size_t(y) * 400 + size_t(x)]; };
  EXPECT_EQ(at(100, 50), grey);
  EXPECT_EQ(at(299, 50), grey);
  EXPECT_EQ(at(150, 0), grey);
  EXPECT_EQ(at(150, 99), grey);
  EXPECT_EQ(at(101, 50), Grey(255));
  EXPECT_EQ(at(298, 50), Grey(255));
  // A frame of left = right = 0.5 on a 201-pixel-wide image shows one column.
  std::vector<uint16_t> wide(201 * 100 * 3, 65535);
  std::vector<uint32_t> view(201 * 100, 0);
  MP_MT_RenderCropView(201, 100, view.data(), 201, 100, wide.data(), 0.5f, 0, 0.5f, 1, nullptr, nullptr, nullptr,
                       nullptr);
  EXPECT_EQ(view[size_t(50) * 201 + 100], Grey(255));
  EXPECT_EQ(view[size_t(50) * 201 + 99], grey);
  EXPECT_EQ(view[size_t(50) * 201 + 101], grey);
  l = 5;
  EXPECT_EQ(
      MP_MT_RenderCropView(400, 100, out.data(), 200, 100, nullptr, 0, 0, 1, 1, &l, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(l, -1.0f);
}

TEST(GeometryView, DimsThePictureAndRefusesDuringACalculation) {
  std::vector<uint16_t> white(64 * 64 * 3, 65535);
  std::vector<uint32_t> out(64 * 64, 0);
  std::vector<float> row(256, 0.0f);  // no active area
  ASSERT_EQ(MP_MT_RenderGeometryView(64, 64, out.data(), 64, 64, white.data(), row.data(), 256, 0.5f), 1);
  EXPECT_EQ(out[size_t(10) * 64 + 10], Grey((128u * 65535u) >> 17));  // 63
  ASSERT_EQ(MP_MT_RenderGeometryView(64, 64, out.data(), 64, 64, white.data(), nullptr, 0, 0.5f), 1);
  EXPECT_EQ(out[size_t(10) * 64 + 10], Grey(255));
  MP_UI_SetCalculationRunning(1);
  out[0] = 7;
  EXPECT_EQ(MP_MT_RenderGeometryView(64, 64, out.data(), 64, 64, white.data(), nullptr, 0, 0.5f), 0);
  EXPECT_EQ(out[0], 7u);
  MP_UI_SetCalculationRunning(0);
}

TEST(GeometryView, OverlayRectangleIsTheFittedImageInclusive) {
  struct SCase {
    int vw, vh, iw, ih, l, t, r, b;
  };
  const SCase cases[] = {{400, 300, 4000, 3000, 0, 0, 399, 299},    // same shape: the whole view
                         {400, 400, 4000, 2000, 0, 100, 399, 299},  // letterboxed
                         {400, 400, 2000, 4000, 100, 0, 299, 399}};
  for (const SCase& c : cases) {
    int l = -1, t = -1, r = -1, b = -1;
    ASSERT_EQ(MP_UI_RenderGeometryOverlay(c.vw, c.vh, c.iw, c.ih, &l, &t, &r, &b), 1);
    EXPECT_EQ(QRect(QPoint(l, t), QPoint(r, b)), QRect(QPoint(c.l, c.t), QPoint(c.r, c.b))) << c.iw << "x" << c.ih;
  }
  int l = 5;
  EXPECT_EQ(MP_UI_RenderGeometryOverlay(0, 100, 10, 10, &l, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(l, 5);
}

TEST(TextureSlotView, DrawsByKind) {
  const int slot = 1359;
  std::vector<uint32_t> out(32 * 32, 0);
  EXPECT_EQ(MP_MT_RenderTextureSlot(32, 32, out.data(), 1360), 0);
  MP_UI_ReleaseTexture(slot);
  EXPECT_EQ(MP_MT_RenderTextureSlot(32, 32, out.data(), slot), 0);
  struct Case {
    int kind, bytes;
    uint8_t r, g, b;
    uint32_t shown;
  };
  const Case cases[] = {{2, 3, 0, 0, 0, Grey(63)},
                        {4, 3, 10, 20, 30, 0xFF0A141Eu},
                        {3, 3, 100, 50, 0, Grey(75)},
                        {1, 3, 255, 1, 255, 0xFFFF01FFu},
                        {0, 3, 0, 200, 0, Grey(200)}};
  for (const Case& c : cases) {
    ASSERT_EQ(MP_UI_AllocTexture(slot, 4, 4, c.bytes, c.kind), MP_SUCCESS);
    auto* p = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
    for (int i = 0; i < 16; ++i) {
      p[i * 3] = c.r;
      p[i * 3 + 1] = c.g;
      p[i * 3 + 2] = c.b;
    }
    ASSERT_EQ(MP_MT_RenderTextureSlot(32, 32, out.data(), slot), 1);
    EXPECT_EQ(out[size_t(5) * 32 + 5], c.shown) << c.kind;
    MP_UI_ReleaseTexture(slot);
  }
  // Kind 1: magenta shows the checkerboard.
  ASSERT_EQ(MP_UI_AllocTexture(slot, 4, 4, 3, 1), MP_SUCCESS);
  auto* p = static_cast<uint8_t*>(MP_UI_GetTexturePixels(slot));
  for (int i = 0; i < 16; ++i) {
    p[i * 3] = 255;
    p[i * 3 + 1] = 0;
    p[i * 3 + 2] = 255;
  }
  MP_MT_RenderTextureSlot(32, 32, out.data(), slot);
  EXPECT_EQ(out[size_t(2) * 32 + 2], Grey(47));
  EXPECT_EQ(out[size_t(2) * 32 + 10], Grey(79));
  MP_UI_ReleaseTexture(slot);
}

TEST(SRCompareView, SplitsAndPlacesSideBySide) {
  // Image 1 dark, image 2 bright; each a horizontal ramp in red.
  std::vector<uint16_t> a(100 * 10 * 3), b(200 * 20 * 3);
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 10; ++y) a[(size_t(y) * 100 + size_t(x)) * 3] = uint16_t(x << 8);
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 20; ++y) {
      b[(size_t(y) * 200 + size_t(x)) * 3] = uint16_t((x / 2) << 8);
      b[(size_t(y) * 200 + size_t(x)) * 3 + 2] = 0xFF00;
    }
  std::vector<uint32_t> out(100 * 10, 0);
  MP_SRCompareRequest q{a.data(), 100, 10,   b.data(), 200,  20,    out.data(), 100,
                        10,       50,  0.0f, 0.25f,    1.0f, 0.75f, 2,          0};
  ASSERT_EQ(MP_MT_RenderSRCompare(&q), MP_SUCCESS);
  // Left half: image 2 from fx 0.25; right half: image 1 from fx 0.25 again.
  EXPECT_EQ(out[0], 0xFF000000u | (25u << 16) | 0xFFu);
  EXPECT_EQ(out[50], 0xFF000000u | (25u << 16));
  EXPECT_EQ(out[99], 0xFF000000u | (49u << 16));
  // Mode 0 at the split column shows image 1 from there on at p = x.
  q.iMode = 0;
  MP_MT_RenderSRCompare(&q);
  EXPECT_EQ(out[60], 0xFF000000u | (uint32_t(100.0f * (0.25f + 60.0f * (0.5f / 100.0f))) << 16));
  EXPECT_EQ(out[10], 0xFF000000u | (30u << 16) | 0xFFu);
  // Beyond the images: transparent black in mode 3, the edge in mode 1.
  q.fLeft = -0.5f;
  q.fRight = 0.5f;
  q.iMode = 3;
  MP_MT_RenderSRCompare(&q);
  EXPECT_EQ(out[0], 0u);
  q.iMode = 1;
  MP_MT_RenderSRCompare(&q);
  EXPECT_EQ(out[0], 0xFF000000u);
  q.pImage2 = nullptr;
  EXPECT_EQ(MP_MT_RenderSRCompare(&q), MP_ZEROPOINTER);
}
