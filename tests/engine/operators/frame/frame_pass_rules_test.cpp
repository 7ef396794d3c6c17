// Pass rule by a driver's own row divisor and a band count other than the
// thread count (the non-local-means and camera-shake drivers use them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "core/taskpool.h"
#include "operators/frame/driver_frame.h"

namespace {

std::mutex g_mutex;
std::vector<std::pair<uint32_t, uint32_t>> g_bands;

void Record(TaskFuncParams p) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_bands.emplace_back(p.iFirstRow, p.iEndRow);
}

std::vector<std::pair<uint32_t, uint32_t>> Dispatch(const MP_FramePolicy& policy, int height) {
  static MP_Params params;
  std::memset(&params, 0, sizeof(params));
  MP_FrameRun run;
  run.policy = policy;
  run.args = MP_FrameArgs{8, height, nullptr, nullptr, 6, 6, &params, -1, -1};
  g_bands.clear();
  MP_FrameDispatch(run, &Record, nullptr);
  auto b = g_bands;
  std::sort(b.begin(), b.end());
  return b;
}

TEST(FramePassRules, RowsPerPassAndBandCount) {
  MP_SetEngineThreadCount(2);
  MP_FramePolicy p;
  p.passRule = MP_PassRule::RowsPerPass;
  p.passValue = 30;  // trunc(100 / 30) = 3 passes
  p.progress = MP_ProgressCadence::Never;
  p.bands = 5;
  const auto b = Dispatch(p, 100);
  ASSERT_EQ(b.size(), 15u);  // 5 bands in each of 3 passes
  EXPECT_EQ(b.front().first, 0u);
  EXPECT_EQ(b.back().second, 100u);
  for (size_t i = 1; i < b.size(); ++i) EXPECT_EQ(b[i].first, b[i - 1].second);
  // A divisor above the height gives one pass; maxBands still caps the bands.
  p.passValue = 500;
  p.maxBands = 3;
  EXPECT_EQ(Dispatch(p, 100).size(), 3u);
}

}  // namespace
