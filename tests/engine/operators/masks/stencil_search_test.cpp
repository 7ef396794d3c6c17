// Stencil quality, best-match search and detail view.
#include "operators/masks/stencil_search.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/colorwheel.h"
#include "core/cpu_features.h"
#include "image/resample.h"
#include "core/taskpool.h"
#include "engine/operators/op_fixture.h"
#include "mp_types.h"

using namespace optest;

namespace {

TEST(StencilQuality, LevelsOfTheTableAndOthersUnchanged) {
  struct Row {
    int level, samples;
    float outer, density;
  };
  const Row rows[] = {{0, 3, 1.0f, 0.2f}, {-4, 3, 1.0f, 0.2f}, {100, 3, 1.0f, 0.2f}, {1, 5, 1.0f, 0.25f},
                      {2, 7, 1.0f, 0.3f}, {3, 9, 1.1f, 0.35f}, {4, 11, 1.2f, 0.4f},  {99, 2, 1.0f, 0.1f}};
  for (const Row& r : rows) {
    MP_SetStencilQuality(r.level);
    EXPECT_EQ(MP_StencilQualitySettings.samples, r.samples) << r.level;
    EXPECT_EQ(MP_StencilQualitySettings.inner, 0.75f);
    EXPECT_EQ(MP_StencilQualitySettings.outer, r.outer);
    EXPECT_EQ(MP_StencilQualitySettings.density, r.density);
  }
  MP_SetStencilQuality(5);
  EXPECT_EQ(MP_StencilQualitySettings.samples, 2);
  MP_SetStencilQuality(1);
}

// Noise with a patch copied from (12..27, 40..55) to (60..75, 8..23).
Image WithDuplicate(int w, int h) {
  Image im(size_t(w) * h * 3);
  std::mt19937 rng(5);
  for (auto& v : im) v = uint16_t(rng() & 0xFFFF);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      for (int c = 0; c < 3; ++c)
        im[(size_t(8 + y) * w + 60 + x) * 3 + c] = im[(size_t(40 + y) * w + 12 + x) * 3 + c];
  return im;
}

TEST(StencilFindBestMatch, FindsADuplicatedPatchOutsideTheCorrectedDiscs) {
  MP_CalcDirectionTable();
  MP_SetStencilQuality(1);
  const int w = 96, h = 64;
  const Image pic = WithDuplicate(w, h);
  // The target is the centre of the copied patch; radius 6 pixels of 64.
  const float tx[1] = {68.0f / w}, ty[1] = {16.0f / h}, r[1] = {6.0f / 64.0f};
  for (int threads : {1, 5}) {
    MP_SetEngineThreadCount(threads);
    float sx = 0, sy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, tx, ty, r, w, h, pic.data(), &sx, &sy), MP_SUCCESS);
    EXPECT_EQ(int(sx * w + 0.5f), 20) << threads;
    EXPECT_EQ(int(sy * h + 0.5f), 48) << threads;
  }
  // With count 0 the target's own disc is not blocked: it matches itself,
  // met before the duplicate in the one band.
  MP_SetEngineThreadCount(1);
  float sx = 0, sy = 0;
  ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 0, 0, tx, ty, r, w, h, pic.data(), &sx, &sy), MP_SUCCESS);
  EXPECT_EQ(int(sx * w + 0.5f), 68);
  EXPECT_EQ(int(sy * h + 0.5f), 16);
}

TEST(StencilFindBestMatch, RefusesWhatItCannotSearch) {
  MP_SetEngineThreadCount(3);
  const int w = 20, h = 12;
  const Image pic = Textured(w, h);
  float tx = 0.5f, ty = 0.5f, r = 0.6f, sx = 7, sy = 7;
  // Too small for a disc of radius 7: no candidate.
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, w, h, pic.data(), &sx, &sy), -3);
  EXPECT_LT(sx, 0.0f);
  EXPECT_LT(sy, 0.0f);
  sx = sy = 7;
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, w, h, nullptr, &sx, &sy), MP_ZEROPOINTER);
  EXPECT_EQ(sx, 7.0f);
  float out = 1.01f;
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &out, &ty, &r, w, h, pic.data(), &sx, &sy), -3);
  EXPECT_EQ(sx, -1.0f);
  // A target at x = 1 is accepted (the last column).
  float one = 1.0f, small = 0.1f;
  EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 0, 0, &one, &ty, &small, w, h, pic.data(), &sx, &sy), MP_SUCCESS);
}

TEST(StencilFindBestMatch, ReducedSearchStaysNearTheDuplicate) {
  MP_CalcDirectionTable();
  MP_SetEngineThreadCount(4);
  const int w = 96, h = 64;
  // A smooth picture halves well: the same bright cone at the source and the
  // target.
  Image pic = Textured(w, h, 3, 200);
  for (int y = -8; y <= 8; ++y)
    for (int x = -8; x <= 8; ++x) {
      const float d = sqrtf(float(x * x + y * y));
      const uint16_t v = uint16_t(60000.0f * std::max(0.0f, 1.0f - d / 8.0f));
      for (int c = 0; c < 3; ++c) {
        const uint16_t u = c == 0 ? v : uint16_t(v / 4);
        pic[(size_t(48 + y) * w + 20 + x) * 3 + c] = u;
        pic[(size_t(16 + y) * w + 68 + x) * 3 + c] = u;
      }
    }
  const float tx = 68.0f / w, ty = 16.0f / h, r = 6.0f / 64.0f;
  float sx = 0, sy = 0;
  ASSERT_EQ(MP_StencilFindBestMatch(0.5f, 1, 0, &tx, &ty, &r, w, h, pic.data(), &sx, &sy), MP_SUCCESS);
  EXPECT_NEAR(sx * w, 20.0f, 3.0f);
  EXPECT_NEAR(sy * h, 48.0f, 3.0f);
}

// The search straight from its definition: every candidate's complete sum
// and sample count (sum -1 where no candidate may lie), row by row.
struct Sums {
  int w = 0, h = 0;
  int64_t initial = 0;
  std::vector<int64_t> sum;
  std::vector<int> samples;
};

Sums ReferenceSums(const Image& pic, int w, int h, int count, int index, const float* tx, const float* ty,
                   const float* r, float pixel) {
  const MP_StencilQuality q = MP_StencilQualitySettings;
  std::vector<uint8_t> mask(size_t(w) * h, 0);
  for (int i = 0; i < count; ++i) MP_StencilMarkCircle(tx[i], ty[i], r[i] + r[index] + pixel, w, h, mask.data());
  const float R = r[index] * float(std::min(w, h));
  const int Ri = int(R), K = q.samples;
  const float nf = std::max(q.density * 6.2831855f * R, 1.0f);
  const int n = int(nf);
  std::vector<int> dx, dy;
  for (int j = 0; j < n; ++j) {
    const float a = float(j) / nf * 6.2831855f;
    for (int k = 0; k < K; ++k) {
      const float d = (float(K - 1 - k) * q.outer * R + float(k) * q.inner * R) / float(K - 1);
      dx.push_back(int(d * sinf(a)));
      dy.push_back(int(d * cosf(a)));
    }
  }
  const int cx = std::min(int(float(w) * tx[index]), w - 1), cy = std::min(int(float(h) * ty[index]), h - 1);
  auto in = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h; };
  std::vector<uint32_t> dir(size_t(w) * h);
  for (size_t i = 0; i < dir.size(); ++i) {
    const uint16_t* p = &pic[i * 3];
    dir[i] = MP_DirectionTable[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
  }
  auto diff = [&](int x1, int y1, int x2, int y2) {
    const size_t i = size_t(y1) * w + x1, j = size_t(y2) * w + x2;
    int v = 0;
    for (int c = 0; c < 3; ++c)
      v += std::abs(int(pic[i * 3 + c]) - int(pic[j * 3 + c])) +
           256 * std::abs(int(dir[i] >> (8 * c) & 255) - int(dir[j] >> (8 * c) & 255));
    return v;
  };
  Sums out;
  out.w = w, out.h = h;
  out.initial = int64_t(double(K) * double(nf) * 3.0 * 65535.0);
  out.sum.assign(size_t(w) * h, -1);
  out.samples.assign(size_t(w) * h, 0);
  for (int y = Ri; y + Ri < h; ++y)
    for (int x = Ri; x + Ri < w; ++x) {
      if (mask[size_t(y) * w + x]) continue;
      int64_t sum = 0;
      int samples = 0;
      for (int j = 0; j < n; ++j) {
        const int* ox = &dx[size_t(j) * K];
        const int* oy = &dy[size_t(j) * K];
        if (!in(cx + ox[0], cy + oy[0]) || !in(x + ox[0], y + oy[0])) continue;
        for (int k = 0; k < K; ++k) sum += diff(x + ox[k], y + oy[k], cx + ox[k], cy + oy[k]);
        samples += K;
      }
      out.sum[size_t(y) * w + x] = sum, out.samples[size_t(y) * w + x] = samples;
    }
  return out;
}

// The smallest sum per band (ties to the earlier), then the band of the
// smallest mean error (ties to the lower band).
bool ReferenceChoice(const Sums& s, int bands, float* sx, float* sy) {
  int chosen = -1;
  float chosenError = 0, chosenX = 0, chosenY = 0;
  for (int band = 0; band < bands; ++band) {
    int64_t best = s.initial;
    int bx = -1, by = -1, bs = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = band; x < s.w; x += bands) {
        const int64_t v = s.sum[size_t(y) * s.w + x];
        if (v >= 0 && v < best) best = v, bx = x, by = y, bs = s.samples[size_t(y) * s.w + x];
      }
    if (bx < 0) continue;
    const float me = bs > 0 ? float(double(best) / 65535.0 / 3.0 / double(bs)) : 0.0f;
    if (chosen < 0 || me < chosenError)
      chosen = band, chosenError = me, chosenX = float(bx) / float(s.w), chosenY = float(by) / float(s.h);
  }
  if (chosen < 0) return false;
  *sx = chosenX, *sy = chosenY;
  return true;
}

bool ReferenceSearch(const Image& pic, int w, int h, int count, int index, const float* tx, const float* ty,
                     const float* r, int bands, float* sx, float* sy) {
  return ReferenceChoice(ReferenceSums(pic, w, h, count, index, tx, ty, r, 1.0f / float(std::min(w, h))), bands,
                         sx, sy);
}

TEST(StencilFindBestMatch, EqualsTheSearchByDefinition) {
  MP_CalcDirectionTable();
  const int w = 70, h = 52;
  Image pic = Textured(w, h, 11, 9000);
  std::mt19937 rng(3);
  for (auto& v : pic) v = uint16_t(std::clamp(int(v) + int(rng() % 20000) - 10000, 0, 65535));
  struct Case {
    int level, count, index;
    float tx[2], ty[2], r[2];
  } cases[] = {
      {1, 1, 0, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.08f, 0.0f}},
      {0, 2, 1, {0.3f, 0.05f}, {0.6f, 0.1f}, {0.05f, 0.1f}},  // target at the border: partial rays
      {3, 2, 0, {0.9f, 0.4f}, {0.2f, 0.5f}, {0.1f, 0.06f}},   // outer samples beyond the radius
      {4, 0, 0, {1.0f, 0.0f}, {1.0f, 0.0f}, {0.12f, 0.0f}},   // the corner; no exclusion
      {2, 1, 0, {0.25f, 0.0f}, {0.75f, 0.0f}, {0.15f, 0.0f}},
  };
  for (const Case& c : cases) {
    MP_SetStencilQuality(c.level);
    for (int threads : {1, 3, 8}) {
      MP_SetEngineThreadCount(threads);
      float rx = -5, ry = -5, ex = -5, ey = -5;
      const bool found = ReferenceSearch(pic, w, h, c.count, c.index, c.tx, c.ty, c.r, threads, &rx, &ry);
      const int rc = MP_StencilFindBestMatch(1.0f, c.count, c.index, c.tx, c.ty, c.r, w, h, pic.data(), &ex, &ey);
      ASSERT_EQ(rc, found ? MP_SUCCESS : -3) << c.level << " " << threads;
      if (found) {
        EXPECT_EQ(ex, rx) << c.level << " " << threads;
        EXPECT_EQ(ey, ry) << c.level << " " << threads;
      }
    }
  }
  MP_SetStencilQuality(1);
}

// A photograph of the test data as RGB48; empty when it cannot be read.
struct Photo {
  int w = 0, h = 0;
  Image px;
};
Photo LoadPhoto(const char* name) {
  Photo p;
  // Appended, not added: GCC 12 misreads the moved temporary of a + chain
  // as an out-of-bounds copy.
  std::string path = VEXO_STENCIL_PHOTO_DIR;
  path.append("/").append(name);
  FreeImage_Initialise(FALSE);
  const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
  FIBITMAP* raw = fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, path.c_str(), 0);
  FIBITMAP* bmp = raw ? FreeImage_ConvertTo24Bits(raw) : nullptr;
  if (raw) FreeImage_Unload(raw);
  if (!bmp) return p;
  p.w = int(FreeImage_GetWidth(bmp)), p.h = int(FreeImage_GetHeight(bmp));
  p.px.resize(size_t(p.w) * p.h * 3);
  for (int y = 0; y < p.h; ++y) {
    const BYTE* row = FreeImage_GetScanLine(bmp, p.h - 1 - y);
    for (int x = 0; x < p.w; ++x) {
      uint16_t* o = &p.px[(size_t(y) * p.w + x) * 3];
      o[0] = uint16_t(row[3 * x + FI_RGBA_RED] * 257);
      o[1] = uint16_t(row[3 * x + FI_RGBA_GREEN] * 257);
      o[2] = uint16_t(row[3 * x + FI_RGBA_BLUE] * 257);
    }
  }
  FreeImage_Unload(bmp);
  return p;
}

// Generated pictures: noise, an exactly repeated tile (many equal sums, so
// the earliest candidate and the lower band must win), a flat colour (every
// sum 0) and stripes (equal along each row).
Photo Generated(const char* kind, int w, int h) {
  Photo p{w, h, Image(size_t(w) * h * 3)};
  std::mt19937 rng(11);
  std::vector<uint16_t> tile(12 * 12 * 3);
  for (auto& v : tile) v = uint16_t(rng() & 0xFFFF);
  const std::string k = kind;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        uint16_t& v = p.px[(size_t(y) * w + x) * 3 + c];
        if (k == "noise") v = uint16_t(rng() & 0xFFFF);
        else if (k == "tiles") v = tile[(size_t(y % 12) * 12 + x % 12) * 3 + c];
        else if (k == "flat") v = uint16_t(20000 + 9000 * c);
        else v = uint16_t((y % 7) * 9000 + c * 3000);
      }
  return p;
}

// The fast search chooses what the exhaustive search by definition chooses,
// on every kind of picture, at the borders and the radius extremes, at
// every quality level, for one band and many, at each processor level.
TEST(StencilFindBestMatch, FastSearchChoosesWhatTheExhaustiveSearchChooses) {
  MP_CalcDirectionTable();
  struct Pic {
    const char* name;
    Photo p;
  };
  const Pic pics[] = {{"noise", Generated("noise", 150, 110)},
                      {"tiles", Generated("tiles", 160, 120)},
                      {"flat", Generated("flat", 90, 70)},
                      {"stripes", Generated("stripes", 120, 80)},
                      {"grace_hopper.jpg", LoadPhoto("grace_hopper.jpg")},
                      {"camera.png", LoadPhoto("camera.png")}};
  struct Case {
    int level, count, index;
    float scale;
    float tx[3], ty[3], r[3];
  };
  const Case cases[] = {
      {1, 1, 0, 1.0f, {0.5f}, {0.5f}, {0.05f}},                                        // the painter's settings
      {1, 3, 2, 1.0f, {0.3f, 0.7f, 0.55f}, {0.3f, 0.6f, 0.4f}, {0.1f, 0.08f, 0.04f}},  // two other discs blocked
      {0, 1, 0, 1.0f, {0.02f}, {0.97f}, {0.05f}},                                      // target at the border
      {4, 1, 0, 1.0f, {1.0f}, {0.0f}, {0.06f}},   // the corner; rays past the radius
      {3, 0, 0, 1.0f, {0.4f}, {0.6f}, {0.07f}},   // no disc blocked: itself
      {2, 1, 0, 1.0f, {0.6f}, {0.3f}, {0.004f}},  // below two pixels
      {1, 1, 0, 1.0f, {0.5f}, {0.5f}, {0.4f}},    // few candidates
      {99, 1, 0, 1.0f, {0.45f}, {0.55f}, {0.03f}},
      {1, 1, 0, 0.5f, {0.5f}, {0.45f}, {0.05f}},  // the reduced picture
  };
  const MP_CpuLevel levels[] = {MP_CpuLevel::Portable, MP_CpuLevel::Sse2, MP_CpuLevel::Avx2};
  for (const Pic& pic : pics) {
    ASSERT_GT(pic.p.w, 0) << pic.name << " is missing from the test data";
    const bool photo = pic.p.w > 400;
    for (const Case& c : cases) {
      if (photo && (c.level == 3 || c.level == 99 || c.r[c.index] > 0.2f)) continue;  // kept short on photos
      SCOPED_TRACE(testing::Message() << pic.name << " level " << c.level << " target " << c.tx[c.index] << ","
                                      << c.ty[c.index] << " r " << c.r[c.index] << " scale " << c.scale);
      MP_SetStencilQuality(c.level);
      const int w = pic.p.w, h = pic.p.h;
      int sw = w, sh = h;
      Image reduced;
      const Image* searched = &pic.p.px;
      if (c.scale < 1.0f) {
        float ws = float(w), hs = float(h);
        const float budget = (c.scale * 0.9f + 0.1f) * float(w) * float(h);
        while (ws * hs > budget) ws *= 0.99f, hs *= 0.99f;
        sw = int(ws), sh = int(hs);
        reduced.resize(size_t(sw) * sh * 3);
        MP_SetEngineThreadCount(4);
        MP_MT_zoomPictureRect(float(sw), float(sh), float(sw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                              pic.p.px.data(), reduced.data());
        searched = &reduced;
      }
      const Sums sums =
          ReferenceSums(*searched, sw, sh, c.count, c.index, c.tx, c.ty, c.r, 1.0f / float(std::min(w, h)));
      for (int threads : {1, 7, 64}) {
        float rx = -5, ry = -5;
        const bool found = ReferenceChoice(sums, threads, &rx, &ry);
        MP_SetEngineThreadCount(threads);
        for (MP_CpuLevel level : levels) {
          if (threads != 7 && level != MP_CpuLevel::Avx2) continue;
          MP_CPU_SetCap(level);
          float ex = -5, ey = -5;
          const int rc =
              MP_StencilFindBestMatch(c.scale, c.count, c.index, c.tx, c.ty, c.r, w, h, pic.p.px.data(), &ex, &ey);
          ASSERT_EQ(rc, found ? MP_SUCCESS : -3) << threads << " threads";
          if (found) {
            EXPECT_EQ(ex * float(sw), rx * float(sw)) << threads << " threads, " << MP_CPU_LevelName(level);
            EXPECT_EQ(ey * float(sh), ry * float(sh)) << threads << " threads, " << MP_CPU_LevelName(level);
          }
        }
      }
    }
  }
  MP_CPU_ResetCap();
  MP_SetStencilQuality(1);
}

TEST(StencilMarkCircle, MarksTheDiscInsideThePicture) {
  std::vector<uint8_t> m(10 * 10, 0);
  EXPECT_EQ(MP_StencilMarkCircle(0.0f, 0.0f, 0.3f, 10, 10, m.data()), MP_SUCCESS);
  int marked = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(m[size_t(y * 10 + x)], (x * x < 9 - y * y) ? 1 : 0) << x << "," << y;
      marked += m[size_t(y * 10 + x)];
    }
  EXPECT_EQ(marked, 9);
  EXPECT_EQ(MP_StencilMarkCircle(0.5f, 0.5f, 0.3f, 10, 10, nullptr), MP_ZEROPOINTER);
}

TEST(StencilDetailMap, FlatPictureBecomesTheCurveFloorAndSeparateEqualsInPlace) {
  MP_SetEngineThreadCount(3);
  const int w = 17, h = 11;
  const Image src = Textured(w, h, 2);
  Image sep(src.size(), 0), inplace = src;
  MP_CalcStencilDetailMap(0.5f, w, h, src.data(), sep.data());
  MP_CalcStencilDetailMap(0.5f, w, h, inplace.data(), inplace.data());
  EXPECT_EQ(sep, inplace);
  EXPECT_NE(sep, src);
  MP_SetEngineThreadCount(1);
  Image one(src.size(), 0);
  MP_CalcStencilDetailMap(0.5f, w, h, src.data(), one.data());
  EXPECT_EQ(one, sep);
  // Strength 1: exponent 0.6, the channels become the curve value alone.
  MP_CalcStencilDetailMap(1.0f, w, h, src.data(), one.data());
  EXPECT_FLOAT_EQ(MP_StencilDetailCurve[65535], 65535.0f);
  EXPECT_EQ(MP_StencilDetailCurve[0], 0.0f);
  Image untouched(src.size(), 9);
  MP_CalcStencilDetailMap(1.0f, w, h, nullptr, untouched.data());
  EXPECT_EQ(untouched, Image(src.size(), 9));
}

}  // namespace
