#include "superresolution/sr_bigpattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/buffers.h"
#include "core/colormath.h"
#include "superresolution/sr_builder.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_settings.h"
#include "superresolution/sr_slots.h"

namespace {

struct PatternJob {
  int r;
  int64_t sw, sh;
  const uint16_t* source;
  const uint16_t* highBytes;
  const uint16_t* minMap;
  const uint16_t* maxMap;
  const uint16_t* devMap;
  uint32_t* sum;
  uint16_t* weight;
  const uint16_t* result;
  int64_t W, H;
};

// Deviation of n values around their integer mean, as the maps and blocks use it.
inline uint16_t Deviation(float sq, int64_t n) { return uint16_t(sqrtf(sq / float(n)) * 65535.0f); }

void FillMaps(const uint16_t* src, int64_t sw, int64_t sh, int r, uint16_t* hb, uint16_t* mn, uint16_t* mx,
              uint16_t* dev) {
  for (int64_t i = 0; i < sw * sh * 3; ++i) hb[i] = uint16_t(src[i] >> 8);
  const int64_t n = 4 * int64_t(r) * r;
  for (int ch = 0; ch < 3; ++ch)
    for (int64_t y = r; y < sh - r; ++y)
      for (int64_t x = r; x < sw - r; ++x) {
        int lo = 65535, hi = 0;
        int64_t s = 0;
        for (int64_t by = y - r; by < y + r; ++by)
          for (int64_t bx = x - r; bx < x + r; ++bx) {
            const int v = src[(by * sw + bx) * 3 + ch];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            s += v;
          }
        const int64_t mean = s / n;
        float sq = 0.0f;
        for (int64_t by = y - r; by < y + r; ++by)
          for (int64_t bx = x - r; bx < x + r; ++bx) {
            const float d = float(mean - int64_t(src[(by * sw + bx) * 3 + ch])) / 65535.0f;
            sq += d * d;
          }
        const int64_t i = (y * sw + x) * 3 + ch;
        mn[i] = uint16_t(lo);
        mx[i] = uint16_t(hi);
        dev[i] = Deviation(sq, n);
      }
}

}  // namespace

int MP_SR_BigPatternStep(int mode, int r, int previous) {
  switch (mode) {
    case 1: return 1;
    case 2: return std::max(1, r / 2);
    case 3: return r;
    case 4: return 2 * r;
    default: return previous;
  }
}

void MP_SR_BigPatternWorker(TaskFuncParams p) {
  const PatternJob& j = *static_cast<const PatternJob*>(p.pJob);
  const int r = j.r;
  const int64_t n4 = 4 * int64_t(r) * r;
  const int64_t L = int64_t(g_SR.SRbppw != 0 ? 2 : 1) * g_SR.SRbpvh * n4;
  const int64_t Lmin = int64_t(g_SR.SRbpvl) * n4;
  const int step = std::max(1, g_SR.SRibpgs);
  const int bm = g_SR.SRbpbm;
  const int64_t first = p.iFirstRow, end = p.iEndRow;
  const int64_t W = j.W, H = j.H, sw = j.sw, sh = j.sh;
  std::vector<int> pattern(static_cast<size_t>(n4)), pw(static_cast<size_t>(n4));
  for (int ch = 0; ch < 3; ++ch) {
    for (int64_t y = r; y < H - r; y += step) {
      if (y + r - 1 < first || y - r >= end) continue;
      if (MP_UI_GetCancelRequest() != 0) return;
      for (int64_t x = r; x < W - r; x += step) {
        // The block of the result: values, contrast weights and statistics.
        int lo = 65535, hi = 0;
        int64_t bsum = 0;
        size_t i = 0;
        for (int64_t dy = -r; dy < r; ++dy)
          for (int64_t dx = -r; dx < r; ++dx, ++i) {
            const int64_t px = x + dx, py = y + dy;
            const int v = j.result[(py * W + px) * 3 + ch];
            pattern[i] = v >> 8;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            bsum += v;
            int w = 1;
            if (g_SR.SRbppw != 0) {
              int nlo = 65535, nhi = 0;
              for (int64_t ny = std::max<int64_t>(0, py - 1); ny <= std::min(H - 1, py + 1); ++ny)
                for (int64_t nx = std::max<int64_t>(0, px - 1); nx <= std::min(W - 1, px + 1); ++nx) {
                  const int u = j.result[(ny * W + nx) * 3 + ch];
                  nlo = std::min(nlo, u);
                  nhi = std::max(nhi, u);
                }
              w = std::max(0, (nhi - nlo) >> 12) + 1;
            }
            pw[i] = w;
          }
        if (hi - lo <= 8191) continue;
        const int64_t mean = bsum / n4;
        float sq = 0.0f;
        for (int64_t dy = -r; dy < r; ++dy)
          for (int64_t dx = -r; dx < r; ++dx) {
            const float d = float(mean - int64_t(j.result[((y + dy) * W + x + dx) * 3 + ch])) / 65535.0f;
            sq += d * d;
          }
        const int dev = Deviation(sq, n4);

        // Brute-force search over the source, pruned by the maps.
        int64_t best = L;
        int64_t bx = -1, by = -1;
        for (int64_t sy = r; sy < sh - r; ++sy)
          for (int64_t sx = r; sx < sw - r; ++sx) {
            const int64_t m = (sy * sw + sx) * 3 + ch;
            const int D = j.devMap[m];
            if (std::abs(lo - int(j.minMap[m])) >= 4095 || std::abs(hi - int(j.maxMap[m])) >= 4095) continue;
            if (!(D < dev && dev < (D * 1100) / 1000)) continue;
            int64_t acc = 0;
            bool complete = true;
            size_t k = 0;
            for (int64_t dy = -r; dy < r && complete; ++dy) {
              const uint16_t* hb = j.highBytes + ((sy + dy) * sw + sx - r) * 3 + ch;
              for (int64_t dx = 0; dx < 2 * r; ++dx, ++k) {
                const int64_t d = int64_t(hb[dx * 3]) - pattern[k];
                acc += pw[k] * d * d;
              }
              if (acc >= best) complete = false;
            }
            if (complete && acc < best && acc >= Lmin) {
              best = acc;
              bx = sx;
              by = sy;
            }
          }
        if (bx < 0) continue;

        int64_t m1 = 1, m2 = 1;
        if (bm & 8) {
          int64_t ssum = 0;
          for (int64_t dy = -r; dy < r; ++dy)
            for (int64_t dx = -r; dx < r; ++dx) ssum += j.source[((by + dy) * sw + bx + dx) * 3 + ch];
          m1 = ((bsum / n4) >> 8) + 1;
          m2 = ((ssum / n4) >> 8) + 1;
        }
        i = 0;
        for (int64_t dy = -r; dy < r; ++dy)
          for (int64_t dx = -r; dx < r; ++dx, ++i) {
            const int64_t py = y + dy;
            if (py < first || py >= end) continue;
            float base = 1.0f;
            int n = 0;
            if (bm & 1) {
              base = float(r - std::max(std::abs(int(dx)), std::abs(int(dy))) + 1) / float(r);
              ++n;
            }
            if (bm & 2) {
              base = float(std::max<int64_t>(1, ((L - best) * r) / L)) * base / float(r);
              ++n;
            }
            if (bm & 4) {
              base = float(std::max(1, (pw[i] * r) / 16)) * base / float(r);
              ++n;
            }
            const int w = n >= 2 ? int(powf(base, 1.0f / float(n)) * float(r)) : int(base * float(r));
            int64_t value = j.source[((by + dy) * sw + bx + dx) * 3 + ch];
            if (bm & 8) value = std::clamp<int64_t>(m1 * value / m2, 0, 65535);
            const int64_t idx = (py * W + x + dx) * 3 + ch;
            // The 16-bit weight sum must not wrap: a contribution that would
            // carry it past 65535 is left out.
            if (int(j.weight[idx]) + w > 65535) continue;
            j.sum[idx] += uint32_t(w * value);
            j.weight[idx] = uint16_t(j.weight[idx] + w);
          }
      }
    }
  }
}

void MP_SR_CalcBigPatternMatching(int r, const uint16_t* source, int sw, int sh, uint32_t* sum, uint16_t* weight) {
  const double start = MP_GetTicks();
  g_SR.SRibpgs = MP_SR_BigPatternStep(g_SR.SRbpgs, r, g_SR.SRibpgs);
  uint32_t W = 0, H = 0;
  const uint16_t* result = MP_SR_GetResultImage(&W, &H);
  if (r >= 1 && source != nullptr && sw > 2 * r && sh > 2 * r && result != nullptr) {
    const uint64_t values = uint64_t(sw) * uint64_t(sh) * 3u;
    uint16_t* maps[4];
    bool ok = true;
    for (auto& m : maps) {
      m = MP_AllocLargeArray<uint16_t>(values);
      ok = ok && m != nullptr;
    }
    if (ok) {
      FillMaps(source, sw, sh, r, maps[0], maps[1], maps[2], maps[3]);
      if (sum != nullptr && weight != nullptr) {
        PatternJob job{r, sw, sh, source, maps[0], maps[1], maps[2], maps[3], sum, weight, result, W, H};
        const int E = MP_UI_GetIdealThreadCount();
        // Packs of E bands each, all started at once, empty bands too.
        MP_BandPlan plan;
        plan.total = H;
        plan.bands = E;
        plan.passes = std::max(1, int(float(H) / float(4 * E * r)));
        plan.startEmpty = true;
        plan.waitEachPass = false;
        TaskFuncParams tp{};
        tp.pJob = &job;
        MP_DispatchPlan(&MP_SR_BigPatternWorker, tp, plan);
      }
    }
    for (auto& m : maps) MP_FreeLarge(m);
  }
  MP_Log("%11.4f ms MP_SR_CalcBigPatternMatching - SRbps:%d, SRbpgs:%d \r\n", MP_GetElapsedMs(start), r,
         g_SR.SRibpgs);
}

void MP_SR_ApplyBigPatterns() {
  uint32_t W = 0, H = 0;
  uint16_t* result = MP_SR_GetResultImage(&W, &H);
  const uint32_t sizes = uint32_t(g_SR.SRbps) & 0x7FFFFFFFu;
  const int c = __builtin_popcount(sizes);
  if (result == nullptr || c == 0 || W == 0 || H == 0) return;
  const uint64_t values = uint64_t(W) * H * 3;
  uint32_t* sum = MP_AllocLargeArray<uint32_t>(values);
  uint16_t* weight = MP_AllocLargeArray<uint16_t>(values);
  if (sum == nullptr || weight == nullptr) {
    MP_FreeLarge(sum);
    MP_FreeLarge(weight);
    return;
  }
  // Start weight of the result itself, held to the 16 bits of the sums.
  const int64_t base = std::min<int64_t>(65535, int64_t(std::max(1, g_SR.SRbpbw)) * c);
  for (uint64_t i = 0; i < values; ++i) {
    weight[i] = uint16_t(base);
    sum[i] = uint32_t((g_SR.SRbpbw > 0 ? int64_t(result[i]) : 32767) * base);
  }
  auto run = [&](const uint16_t* src, int sw, int sh) {
    for (int k = 0; k <= 30; ++k)
      if (sizes & (1u << k)) MP_SR_CalcBigPatternMatching(k + 1, src, sw, sh, sum, weight);
  };
  if (g_SR.SRbpty & 1) run(g_SR.renderSource, g_SR.renderSourceWidth, g_SR.renderSourceHeight);
  if (g_SR.SRbpty & 2)
    for (int k = 0; k < SR_MATERIAL_COUNT; ++k) {
      const int slot = SR_MATERIAL_FIRST_SLOT + k;
      const auto* px = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot));
      if ((g_SR.materials & (1 << k)) && px && MP_UI_GetTextureWidth(slot) > 0 &&
          MP_UI_GetTextureHeight(slot) > 0 && MP_UI_GetTextureBytesPerPixel(slot) == 6)
        run(px, MP_UI_GetTextureWidth(slot), MP_UI_GetTextureHeight(slot));
    }
  if (g_SR.SRbpty & 4)
    for (int t = 0; t < MP_SR_TRAIN_SLOTS; ++t) {
      const MP_SR_TrainSlot& s = MP_SR_TrainSlots[t];
      if (s.pixels && s.width > 0 && s.height > 0) run(s.pixels, int(s.width), int(s.height));
    }
  // Each pixel keeps its hue and saturation with the value of the pattern average.
  for (uint64_t p = 0; p < values; p += 3) {
    float hr, sr, vr, hp, sp, vp, rgb[3];
    MP_RGBtoHSV(float(result[p]) / 65535.0f, float(result[p + 1]) / 65535.0f, float(result[p + 2]) / 65535.0f, &hr,
                &sr, &vr);
    MP_RGBtoHSV(float(sum[p]) / float(weight[p]) / 65535.0f, float(sum[p + 1]) / float(weight[p + 1]) / 65535.0f,
                float(sum[p + 2]) / float(weight[p + 2]) / 65535.0f, &hp, &sp, &vp);
    MP_HSVtoRGB(hr, sr, vp, &rgb[0], &rgb[1], &rgb[2]);
    for (int ch = 0; ch < 3; ++ch) {
      const uint64_t i = p + uint64_t(ch);
      result[i] = weight[i] > base ? uint16_t(65535.0f * rgb[ch]) : uint16_t(sum[i] / weight[i]);
    }
  }
  MP_FreeLarge(sum);
  MP_FreeLarge(weight);
}
