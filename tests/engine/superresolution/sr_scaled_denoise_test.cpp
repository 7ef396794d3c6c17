// The scaled copies of the enlargement, denoised by the HD denoiser after a
// real engine start-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/taskpool.h"
#include "lifecycle/engine_lifecycle.h"
#include "superresolution/sr_memory.h"
#include "superresolution/sr_scaled.h"
#include "superresolution/sr_settings.h"

namespace {

// Sum of squared differences between horizontal neighbours: noise raises it.
double Roughness(const std::vector<uint16_t>& img, int w, int h) {
  double s = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 1; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        const double d = double(img[(y * w + x) * 3 + c]) - img[(y * w + x - 1) * 3 + c];
        s += d * d;
      }
  return s;
}

}  // namespace

TEST(SRScaledDenoise, TheHDDenoiserSmoothsTheScaledCopy) {
  const int logging = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  MP_UI_InitEngine("", 4, 800, 600);

  // A mid-grey image with deterministic noise, halved to 32 x 32.
  constexpr int W = 64, H = 64;
  std::vector<uint16_t> src(size_t(W) * H * 3);
  uint32_t state = 12345;
  for (auto& v : src) {
    state = state * 214013u + 2531011u;
    v = uint16_t(30000 + int((state >> 16) & 0xFFF) - 2048);
  }
  std::vector<uint16_t> plain(32 * 32 * 3), denoised(32 * 32 * 3);
  MP_SR_ResetSettings();
  g_SR.SRpdn = 0.0f;
  MP_SR_MT_CreateScaledImage(32, 32, 32, W, H, 0, 0, W, H, src.data(), plain.data());
  g_SR.SRpdn = 0.5f;
  MP_SR_MT_CreateScaledImage(32, 32, 32, W, H, 0, 0, W, H, src.data(), denoised.data());
  EXPECT_LT(Roughness(denoised, 32, 32), 0.8 * Roughness(plain, 32, 32));

  MP_SR_ResetSettings();
  MP_SR_FreeMemory();
  MP_UI_ReleaseEngine();
  MP_UI_SetLogging(logging);
}
