// Shared row workers of the masked detail operators.
#include "framework/row_workers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/parameters.h"
#include "framework/local_adjust.h"
#include "framework/splines.h"
#include "mp_params.h"
#include "mp_types.h"

namespace {

struct SmoothGuard {
  int saved = MP_UI_GetPrecalcSmooth();
  ~SmoothGuard() { MP_UI_SetPrecalcSmooth(saved); }
};

void RunLuminance(MP_LuminancePlaneJob& job, MP_Params* p, uint32_t rows, int bands) {
  TaskFuncParams t{};
  t.pJob = &job;
  t.pUserC = reinterpret_cast<uintptr_t>(p);
  MP_DispatchBands(&MP_MT_PrecalcLuminancePlaneWorker, t, rows, bands);
}

}  // namespace

TEST(RowWorkers, LuminancePlane) {
  SmoothGuard guard;
  auto p = std::make_unique<MP_Params>();
  p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
  std::vector<uint16_t> src = {65535, 65535, 65535, 65535, 0, 0, 0, 0, 0, 1000, 2000, 3000};
  std::vector<uint16_t> weights = {32767, 0, 0, 32767, 0, 0, 10000, 10000, 10000, 0, 32767, 0};
  std::vector<uint16_t> plane(4, 1);
  MP_LuminancePlaneJob job{2, src.data(), plane.data(), weights.data()};
  MP_UI_SetPrecalcSmooth(0);  // switch off: the weights buffer is ignored
  RunLuminance(job, p.get(), 2, 2);
  EXPECT_EQ(plane[0], 65527);  // 4898 + 9617 + 1867 = 16382
  EXPECT_EQ(plane[3], (1000u * 4898 + 2000u * 9617 + 3000u * 1867) >> 14);
  MP_UI_SetPrecalcSmooth(0x100);
  RunLuminance(job, p.get(), 2, 1);
  EXPECT_EQ(plane[0], (65535u * 32767u) >> 15);
  EXPECT_EQ(plane[2], 0);
  EXPECT_EQ(plane[3], (2000u * 32767u) >> 15);
  job.weights = nullptr;  // no buffer: the fixed weights even with the switch on
  RunLuminance(job, p.get(), 2, 1);
  EXPECT_EQ(plane[0], 65527);
}

namespace {

void RunCurveMask(MP_CurveMaskBlendJob& job, MP_Params* p, int bands) {
  TaskFuncParams t{};
  t.pJob = &job;
  t.pUserC = reinterpret_cast<uintptr_t>(p);
  MP_DispatchBands(&MP_MT_CurveMaskBlendWorker, t, uint32_t(job.height), bands);
}

uint16_t FloatRoundTrip(uint16_t v) { return uint16_t(float(v) * MP_U16_TO_FLOAT * 65535.0f); }

}  // namespace

TEST(RowWorkers, CurveMaskBlend) {
  const int w = 20, h = 10;
  std::vector<uint16_t> img(size_t(w) * h * 3);
  for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t(i * 331 % 65536);
  const auto orig = img;
  std::vector<uint16_t> lum(size_t(w) * h, 30000), proc(size_t(w) * h, 40000);
  for (float& v : MP_CurveTable) v = 1.0f;
  auto p = std::make_unique<MP_Params>();
  MP_CurveMaskBlendJob job{w, h, img.data(), lum.data(), proc.data(), 0, 4};

  // Strength 0: every pixel written back from its float value.
  RunCurveMask(job, p.get(), 3);
  for (size_t i = 0; i < img.size(); ++i) ASSERT_EQ(img[i], FloatRoundTrip(orig[i])) << i;

  // Full strength, curve 1, P = 40000: the grey ((16383 * 40000) >> 14).
  img = orig;
  job.strength = 16384;
  RunCurveMask(job, p.get(), 4);
  for (uint16_t v : img) ASSERT_EQ(v, 39997);

  // A strength above the 14-bit range is taken as full strength.
  img = orig;
  job.strength = 50000;
  RunCurveMask(job, p.get(), 2);
  for (uint16_t v : img) ASSERT_EQ(v, 39997);
  job.strength = 16384;

  // One positive area in row 4: pixels outside it keep their values.
  img = orig;
  float* area = p->p[4];
  area[0] = 1.0f;            // positive
  area[1] = area[2] = 0.2f;  // radii
  area[3] = 1.0f;            // hard edge
  area[4] = 0.5f;            // ellipse
  area[5] = 1.0f;            // intensity
  area[6] = area[7] = 0.5f;  // centre
  ASSERT_EQ(MP_PrepareGeometry(w, h, 4, p.get()), 0);
  ASSERT_GT(p->geometry_needed, 0);
  RunCurveMask(job, p.get(), 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float o = MP_calcGeometryMethodOpacity(x, y, w, h, 4, p.get());
      const size_t i = (size_t(y) * w + x) * 3;
      if (o <= 0.0f) {
        ASSERT_EQ(img[i], FloatRoundTrip(orig[i])) << x << "," << y;
      } else if (o >= 1.0f) {
        ASSERT_EQ(img[i], 39997) << x << "," << y;
      }
    }
  EXPECT_EQ(img[(size_t(h / 2) * w + w / 2) * 3], 39997);  // the centre is inside
  EXPECT_EQ(img[0], FloatRoundTrip(orig[0]));              // the corner is not
}
