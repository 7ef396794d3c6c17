// The signed map resampler in bands gives, row for row, what one thread
// gives, on every path (copy, box average, bilinear), at the preview sizes
// a series makes and with a crop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/taskpool.h"
#include "exposure/signed_map.h"

namespace {

std::vector<int16_t> Resample(int threads, int sw, int sh, int dw, int dh, float x0, float y0, float x1, float y1,
                              const std::vector<int16_t>& src) {
  const int saved = MP_UI_GetIdealThreadCount();
  MP_SetEngineThreadCount(threads);
  std::vector<int16_t> out(size_t(dw) * size_t(dh), 0x5555);
  MP_TransformSigned16Map(float(dw), float(dh), float(dw), float(sw), float(sh), x0, y0, x1, y1, src.data(),
                          out.data());
  MP_SetEngineThreadCount(saved);
  return out;
}

}  // namespace

TEST(SignedMap, BandsGiveWhatOneThreadGivesOnEveryPath) {
  const int sw = 301, sh = 203;
  std::vector<int16_t> src(size_t(sw) * size_t(sh));
  uint32_t r = 12345u;
  for (int16_t& v : src) {
    r = r * 1664525u + 1013904223u;
    v = int16_t(r >> 16);
  }
  struct SCase {
    const char* path;
    int dw, dh;
    float x0, y0, x1, y1;
  };
  const SCase cases[] = {
      {"copy", 120, 80, 40, 30, 160, 110},
      {"box", 37, 25, 0, 0, float(sw), float(sh)},
      {"box of a crop", 50, 33, 10.5f, 7.25f, 290, 190},
      {"bilinear down", 200, 150, 0, 0, float(sw), float(sh)},
      {"bilinear up", 640, 433, 0, 0, float(sw), float(sh)},
  };
  for (const SCase& c : cases) {
    const std::vector<int16_t> one = Resample(1, sw, sh, c.dw, c.dh, c.x0, c.y0, c.x1, c.y1, src);
    EXPECT_EQ(Resample(6, sw, sh, c.dw, c.dh, c.x0, c.y0, c.x1, c.y1, src), one) << c.path;
    size_t untouched = 0;
    for (int16_t v : one) untouched += v == 0x5555;
    EXPECT_LT(untouched, one.size() / 100) << c.path;
  }
}
