#include "operators/selective/sp_texture.h"

#include <cmath>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/taskpool.h"
#include "framework/index_guard.h"
#include "image/samplers.h"

float MP_SPTextureCurve[4][65536];

namespace {

constexpr float kInv = 1.5259022e-5f;

// Supersampling patterns: radius and the sample count of rows -2..2.
struct Pattern {
  int radius;
  int rowSamples[5];
  int count;
};
constexpr Pattern kPatterns[5] = {
    {0, {0, 0, 1, 0, 0}, 1},  {1, {0, 1, 3, 1, 0}, 5},  {1, {0, 3, 3, 3, 0}, 9},
    {2, {1, 3, 5, 3, 1}, 13}, {2, {3, 5, 5, 5, 3}, 21},
};

// Phong control as a fraction 0..1; values below 1 count as 1.
inline float PhongFraction(float phong) { return MP_MaxF((phong - 1.0f) / 255.0f, 0.0f); }

inline float StretchFactor(float v) {
  return v >= 0.0f ? (2.0f * v + 1.0f) * (2.0f * v + 1.0f) : 0.9f * (v + 1.0f) + 0.1f;
}

inline int WrapIndex(int i, int n) {
  i %= n;
  return i < 0 ? i + n : i;
}

// The texture of a running slot, when it holds 8-bit RGB pixels.
bool Texture(const MP_SPEffectsParams* p, int slot, const uint8_t** pixels, int* tw, int* th) {
  const int t = p->textureSlot[slot];
  *pixels = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(t));
  *tw = MP_UI_GetTextureWidth(t);
  *th = MP_UI_GetTextureHeight(t);
  return *pixels && *tw > 0 && *th > 0 && MP_UI_GetTextureBytesPerPixel(t) == 3;
}

}  // namespace

void MP_CalcSPPhongTable(const MP_SPEffectsParams* p, int slot) {
  if (!p || slot < 0 || slot >= MP_SP_TEXTURE_SLOTS) return;
  const float ratio = float(p->width) * float(p->height) / (float(p->maskWidth) * float(p->maskHeight) + 1.0f);
  const float ph = powf(PhongFraction(p->texturePhong[slot]), 1.5f);
  const float e0 = (ph * 255.0f + 1.0f) * ratio * 0.2f + 1.0f;
  const float eR = (1.0f - p->textureTintR[slot]) * 1.99f + 0.005f;
  const float eG = (1.0f - p->textureTintG[slot]) * 1.99f + 0.005f;
  const float eB = (1.0f - p->textureTintB[slot]) * 1.99f + 0.005f;
  const float e[3] = {MP_ClampF(eR - (MP_Fabs(1.0f - eG) + MP_Fabs(1.0f - eB)) * 0.5f, 0.0f, 4.0f),
                      MP_ClampF(eG - (MP_Fabs(1.0f - eR) + MP_Fabs(1.0f - eB)) * 0.5f, 0.0f, 4.0f),
                      MP_ClampF(eB - (MP_Fabs(1.0f - eR) + MP_Fabs(1.0f - eG)) * 0.5f, 0.0f, 4.0f)};
  MP_BandPlan plan;
  plan.total = 65536;
  plan.bands = MP_UI_GetIdealThreadCount();
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t end, uint32_t) {
    for (uint32_t i = f; i < end; ++i) {
      const float t = float(i) * kInv;
      MP_SPTextureCurve[0][i] = powf(t, e0) + 0.5f;
      for (int c = 0; c < 3; ++c) MP_SPTextureCurve[1 + c][i] = powf(t, e[c]);
    }
  });
}

uint8_t* MP_CalcSPTextureUVMap(const MP_SPEffectsParams* p, int slot) {
  if (!p || slot < 0 || slot >= MP_SP_TEXTURE_SLOTS) return nullptr;
  const uint8_t* tex;
  int tw, th;
  const bool ok = Texture(p, slot, &tex, &tw, &th);
  if (tw < 1 || th < 1) return nullptr;
  auto* map = static_cast<uint8_t*>(MP_GetScratchBuffer(uint64_t(tw) * uint64_t(th) * 3));
  if (!map || !ok) return map;
  const int T = MP_UI_GetIdealThreadCount();
  MP_BandPlan plan;
  plan.total = uint32_t(th);
  plan.bands = T;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) {
    for (size_t i = size_t(f) * tw; i < size_t(e) * tw; ++i) {
      const uint8_t* t = tex + 3 * i;
      map[3 * i + 1] = uint8_t((t[0] + t[1] + t[2]) / 3);
    }
  });
  const int Rg = tw < 500 ? 3 : 4, S = Rg == 3 ? 4 : 5;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) {
    // Wrapped column offsets of the window for every column of the texture.
    std::vector<int> cols;
    try {
      cols.resize(size_t(tw) * (2 * Rg + 1));
    } catch (...) {
      return;
    }
    for (int x = 0; x < tw; ++x)
      for (int d = -Rg; d <= Rg; ++d) cols[size_t(x) * (2 * Rg + 1) + (d + Rg)] = 3 * WrapIndex(x + d, tw) + 1;
    for (int y = int(f); y < int(e); ++y) {
      const uint8_t* rowp[9];
      for (int d = -Rg; d <= Rg; ++d) rowp[d + Rg] = map + size_t(WrapIndex(y + d, th)) * tw * 3;
      for (int x = 0; x < tw; ++x) {
        const int* c = &cols[size_t(x) * (2 * Rg + 1)];
        int gx = 0, gy = 0;
        for (int r = 0; r <= 2 * Rg; ++r) {
          const uint8_t* row = rowp[r];
          int left = 0, right = 0, all = 0;
          for (int d = 0; d < Rg; ++d) left += row[c[d]], right += row[c[2 * Rg - d]];
          all = left + right + row[c[Rg]];
          gx += right - left;
          if (r < Rg) gy -= all;
          else if (r > Rg) gy += all;
        }
        uint8_t* out = map + (size_t(y) * tw + x) * 3;
        out[0] = uint8_t(MP_ClampI(gx >> S, -127, 127) + 128);
        out[2] = uint8_t(MP_ClampI(gy >> S, -127, 127) + 128);
      }
    }
  });
  return map;
}

void MP_CalcSPTextureMask(const MP_SPEffectsParams* p, int slot, int x0, int y0, int x1, int y1, int width,
                          int height, const int32_t* columns, const int32_t* rows, const uint16_t* work,
                          const uint8_t* relief) {
  if (!p || slot < 0 || slot >= MP_SP_TEXTURE_SLOTS || !relief || !work || !columns || !rows) return;
  const uint16_t* mask = p->textureMask[slot];
  uint16_t* dst = p->destination;
  const uint8_t* tex;
  int tw, th;
  if (!mask || !dst || !Texture(p, slot, &tex, &tw, &th) || width < 1 || height < 1 ||
      uint32_t(width) != p->width || uint32_t(height) != p->height)
    return;
  x0 = MP_MaxI(x0, 0), y0 = MP_MaxI(y0, 0), x1 = MP_MinI(x1, width), y1 = MP_MinI(y1, height);
  if (x1 <= x0 || y1 <= y0) return;
  const int mw = int(p->maskWidth);

  const int s = int(MP_ClampF(p->textureStrength[slot], 0.0f, 1.0f) * 16384.0f);
  const Pattern& pat = kPatterns[MP_ClampI(int(MP_MinF(float(p->textureQuality[slot]), 4.0f)), 0, 4)];
  const float spacing = (1.0f - 1.0f / float(2 * pat.radius + 1)) * 0.5f / float(MP_MaxI(pat.radius, 1));
  const float ic = 1.0f / (float(pat.count) * 65535.0f);
  const float m = float(MP_MaxI(width, height));
  const float scale = p->textureScale[slot];
  const float sc = powf(MP_MaxF(scale, 0.0f), 1.1f);
  const float scx = float(tw) / m * sc * StretchFactor(p->textureStretchX[slot]);
  const float scy = float(th) / m * sc * StretchFactor(p->textureStretchY[slot]);
  const float kx = float(tw) * kInv * p->textureDisplacementX[slot] * (scale * 0.25f + 1.0f);
  const float ky = float(th) * kInv * p->textureDisplacementY[slot] * (scale * 0.25f + 1.0f);
  const float relief0 = p->textureRelief[slot];
  const float sh = MP_MaxF(sqrtf(PhongFraction(p->texturePhong[slot])), sqrtf(MP_MaxF(relief0 * 0.5f, 0.0f)));
  const float pr = relief0 * 0.015259022f;
  const float B = 2.0f * powf(MP_MaxF(0.5f * p->textureBrightness[slot], 0.0f), 1.5f);
  const float contrast = p->textureContrast[slot];
  const float c = contrast >= 0.0f ? contrast * 2.0f : contrast * 0.75f;
  const float ph2 = p->texturePhong[slot] * (1.0f / 2048.0f);
  const float mix = p->textureColourMix[slot];
  const float ou0 = float(tw) * p->textureOffsetX[slot], ov0 = float(th) * p->textureOffsetY[slot];
  const float halfW = float(width) * 0.5f, halfH = float(height) * 0.5f;
  const size_t plane = size_t(width) * size_t(height);
  const float* shading = MP_SPTextureCurve[0];
  const float* tint[3] = {MP_SPTextureCurve[1], MP_SPTextureCurve[2], MP_SPTextureCurve[3]};
  auto idx16 = [](float v) { return MP_TruncToRange(v * 65535.0f, 0, 65535); };

  const int T = MP_UI_GetIdealThreadCount();
  MP_BandPlan plan;
  plan.total = uint32_t(T);
  plan.bands = T;
  plan.rule = MP_BandRule::Integer;
  MP_ParallelPlan(plan, [&](uint32_t f, uint32_t e, uint32_t) {
    for (uint32_t k = f; k < e; ++k)
      for (int y = y0; y < y1; ++y) {
        const uint16_t* mrow = mask + size_t(rows[y]) * mw;
        for (int x = x0 + int(k); x < x1; x += T) {
          const int mk = mrow[columns[x]];
          if (mk == 0) continue;
          const float fw = float((mk * s) >> 14) * (1.0f / 65535.0f);
          const size_t i = size_t(y) * width + x;
          uint16_t* X = dst + 3 * i;
          const float c0[3] = {float(X[0]) * kInv, float(X[1]) * kInv, float(X[2]) * kInv};
          const float lum = float(work[i]);
          const float gxI = float(int(work[plane + 2 * i]) - 32768);
          const float gyI = float(int(work[plane + 2 * i + 1]) - 32768);
          const float ou = lum * kx + ou0, ov = lum * ky + ov0;
          uint32_t acc[5] = {0, 0, 0, 0, 0};
          for (int dy = -pat.radius; dy <= pat.radius; ++dy) {
            const int n = pat.rowSamples[dy + 2];
            const float v = (float(y) + float(dy) * spacing - halfH) * scy - ov;
            for (int dx = -(n - 1) / 2; dx <= (n - 1) / 2; ++dx) {
              const float u = (float(x) + float(dx) * spacing - halfW) * scx - ou;
              MP_SampleRGB24BilinearWrapFmod(u, v, tw, th, tex, relief, acc);
            }
          }
          const float tc[3] = {float(acc[0]) * ic, float(acc[1]) * ic, float(acc[2]) * ic};
          const float tgx = float(acc[3]) * ic, tgy = float(acc[4]) * ic;
          const float K = (lum * kInv * 1.5f + ph2 + MP_MaxF(MP_MaxF(c0[0], c0[1]), c0[2])) * B;
          float Tc[3];
          for (int ch = 0; ch < 3; ++ch) {
            const float cc = MP_ClampF(tc[ch] + (tc[ch] - 0.5f) * c, 0.0f, 1.0f);
            Tc[ch] = tint[ch][idx16(cc)] * K;
          }
          float sum0 = c0[0] + c0[1] + c0[2];
          if (!(sum0 > 0.0f)) sum0 = 0.001f;
          const float q = (Tc[0] + Tc[1] + Tc[2]) / sum0;
          const float nx = gxI * pr + (1.0f - 2.0f * tgx), ny = gyI * pr + (1.0f - 2.0f * tgy);
          const int index = MP_TruncToRange(65535.0f / (nx * nx + ny * ny + 1.0f), 0, 65535);
          const float S = (sh * shading[index] + (1.0f - sh)) * fw;
          for (int ch = 0; ch < 3; ++ch) {
            const float term = (1.0f - mix) * q * c0[ch] + mix * Tc[ch];
            const float v = MP_MinF((1.0f - fw) * c0[ch] + S * term, 1.0f);
            X[ch] = uint16_t(MP_TruncToRange(v * 65535.0f, 0, 65535));
          }
        }
      }
  });
}
