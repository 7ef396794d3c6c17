// Shared row workers of the masked detail operators.
#include "framework/row_workers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/parameters.h"
#include "mp_params.h"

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
