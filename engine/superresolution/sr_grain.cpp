#include "superresolution/sr_grain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "superresolution/sr_images.h"
#include "superresolution/sr_timing.h"

namespace {

float g_response[131072];  // index + 65536

constexpr float kNoiseScale = 6.103888e-5f;  // 1 / 16383
constexpr float kCx[6] = {1.121f, 1.037f, 1.072f, 1.116f, 1.098f, 1.014f};
constexpr float kRy[6] = {1.076f, 1.134f, 1.089f, 1.052f, 1.045f, 1.063f};

struct GrainJob {
  uint16_t* image;
  int64_t width;
  float intensity;
  uint32_t frame;
  const uint16_t* mask;
  uint16_t* maskOut;
  int64_t height;
  const int32_t* columns;  // 18 per column: (3 i0, 3 i1, fraction) per texture
  const uint16_t* textures[6];
  int64_t side;
};

inline float ClampF(float v, float lo, float hi) { return MP_ClampF(v, lo, hi); }

inline float MidtoneWeight(float m01, float scale, float floor) {
  const float t = (0.5f - m01) * 2.0f;
  return (1.0f - t * t) * scale + floor;
}

// The ending both masked-grain bodies share.
inline void ApplyMaskedGrain(uint16_t* px, float g, float I, float lo) {
  const int index = int(65535.0f * g);
  const float m = float(int(px[0]) + int(px[1]) + int(px[2])) * 0.33333f / 65535.0f;
  const float factor = 1.0f + I * MP_SR_GrainResponse(index) / (m + 0.001f);
  const float weight = MidtoneWeight(m, 0.99f, 0.01f);
  for (int c = 0; c < 3; ++c) {
    const float cv = float(px[c]);
    const float v = (1.0f - weight) * cv + weight * factor * cv;  // NaN for an infinite intensity on black
    px[c] = uint16_t(v > lo ? (v < 65535.0f ? v : 65535.0f) : lo);
  }
}

template <int Space>
void GrainRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const float I = j.intensity;
  for (int64_t y = y0; y < y1; ++y) {
    const uint32_t s = MP_SR_GrainRowTerm(j.frame, uint32_t(y));
    uint16_t* row = j.image + y * j.width * 3;
    for (int64_t x = 0; x < j.width; ++x) {
      uint16_t* px = row + x * 3;
      const float N = float(MP_SR_GrainHash(uint32_t(x), uint32_t(y), s)) * kNoiseScale;
      const float R = px[0], G = px[1], B = px[2];
      if constexpr (Space == 0) {
        const float m = (R + G + B) * 0.33333f;
        const float factor = 1.0f + N / (m + 0.001f) * I * 65535.0f;
        const float weight = MidtoneWeight(m / 65535.0f, 0.75f, 0.25f);
        for (int c = 0; c < 3; ++c) {
          const float cv = float(px[c]);
          const float shifted = ClampF(cv * factor, 0.0f, 65535.0f);
          px[c] = uint16_t((1.0f - weight) * cv + weight * shifted);
        }
      } else {
        float h, sat, v, r, g, b;
        if constexpr (Space == 1) {
          MP_RGBtoHSV(R / 65535.0f, G / 65535.0f, B / 65535.0f, &h, &sat, &v);
          const float weight = MidtoneWeight(v, 0.75f, 0.25f);
          MP_HSVtoRGB(h, sat, ClampF(v + N * weight * I, 0.0f, 1.0f), &r, &g, &b);
        } else {
          MP_RGBtoHSL(R / 65535.0f, G / 65535.0f, B / 65535.0f, &h, &sat, &v);
          const float weight = MidtoneWeight(v, 0.75f, 0.25f);
          MP_HSLtoRGB(h, sat, ClampF(v + N * weight * v * I, 0.0f, 1.0f), &r, &g, &b);
        }
        px[0] = uint16_t(65535.0f * r);
        px[1] = uint16_t(65535.0f * g);
        px[2] = uint16_t(65535.0f * b);
      }
    }
  }
}

inline int64_t Sum3(const uint16_t* px) { return int64_t(px[0]) + px[1] + px[2]; }

void MaskRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const int64_t W = j.width, H = j.height;
  const float norm = 196605.0f * 196605.0f;
  for (int64_t y = y0; y < y1; ++y) {
    const uint16_t* cur = j.image + y * W * 3;
    const uint16_t* up = j.image + (y > 0 ? y - 1 : 0) * W * 3;
    const uint16_t* dn = j.image + (y < H - 1 ? y + 1 : y) * W * 3;
    uint16_t* out = j.maskOut + y * W;
    for (int64_t x = 0; x < W; ++x) {
      const int64_t xl = x > 0 ? x - 1 : 0, xr = x < W - 1 ? x + 1 : x;
      const int64_t c = Sum3(cur + x * 3);
      const int64_t cr = c - Sum3(cur + xr * 3), cl = c - Sum3(cur + xl * 3);
      const int64_t ul = c - Sum3(up + xl * 3), um = c - Sum3(up + x * 3), ur = c - Sum3(up + xr * 3);
      const int64_t dl = c - Sum3(dn + xl * 3), dm = c - Sum3(dn + x * 3), dr = c - Sum3(dn + xr * 3);
      const int64_t num = cr * ur + cl * ul + ul * ul + um * um + ur * ur + dl * ul + dm * um + dr * ur;
      const float E = float(num) / norm;
      uint16_t value = 0;
      if (E >= 0.0f) {
        const float q = sqrtf(E) * 0.125f;
        if (q <= 1.0f) {
          const float v = ClampF(sqrtf(4.0f * q * (1.0f - q)) * (1.0f - E) / 1.6f, 0.0f, 1.0f);
          value = uint16_t(65535.0f * v);
        }
      }
      out[x] = value;
    }
  }
}

void NoiseRows(const GrainJob& j, int64_t y0, int64_t y1) {
  for (int64_t y = y0; y < y1; ++y) {
    const uint32_t s = MP_SR_GrainRowTerm(j.frame, uint32_t(y));
    uint16_t* row = j.image + y * j.width * 3;
    const uint16_t* mask = j.mask + y * j.width;
    for (int64_t x = 0; x < j.width; ++x) {
      const float N = float(MP_SR_MaskedGrainHash(uint32_t(x), uint32_t(y), s)) * kNoiseScale;
      const float g = ClampF(N * float(mask[x]) / 65535.0f, -1.0f, 1.0f);
      ApplyMaskedGrain(row + x * 3, g, j.intensity, 0.0f);
    }
  }
}

void TextureRows(const GrainJob& j, int64_t y0, int64_t y1) {
  const int64_t N = j.side;
  for (int64_t y = y0; y < y1; ++y) {
    const uint32_t s = MP_SR_GrainRowTerm(j.frame, uint32_t(y));
    // Row samples of the six textures.
    const uint16_t* r0[6];
    const uint16_t* r1[6];
    int32_t fy[6];
    for (int k = 0; k < 6; ++k) {
      const float pos = MP_SR_GrainTextureWrap(float(y) * kRy[k], N);
      const int64_t i0 = int64_t(pos) % N;
      const int64_t i1 = i0 + 1 == N ? 0 : i0 + 1;
      fy[k] = int32_t(16384.0f * (pos - float(int64_t(pos))));
      r0[k] = j.textures[k] + i0 * N * 3 + 1;  // green channel
      r1[k] = j.textures[k] + i1 * N * 3 + 1;
    }
    uint16_t* row = j.image + y * j.width * 3;
    const uint16_t* mask = j.mask + y * j.width;
    for (int64_t x = 0; x < j.width; ++x) {
      uint16_t* px = row + x * 3;
      const int32_t* col = j.columns + x * 18;
      float t[6];
      for (int k = 0; k < 6; ++k) {
        const int32_t a = col[k * 3], b = col[k * 3 + 1], fx = col[k * 3 + 2];
        const int64_t wa = 16384 - fy[k], wb = fy[k];
        const int64_t left = (int64_t(r0[k][a]) * wa + int64_t(r1[k][a]) * wb) >> 14;
        const int64_t right = (int64_t(r0[k][b]) * wa + int64_t(r1[k][b]) * wb) >> 14;
        const int64_t G = (left * (16384 - fx) + right * fx) >> 14;
        t[k] = 2.0f * float(G) / 65535.0f - 1.0f;
      }
      const float R = px[0], Gc = px[1], B = px[2];
      const float w[6] = {
          std::max(R / 65535.0f, 0.001f),  std::max((R + Gc) / 2.0f / 65535.0f, 0.001f),
          std::max(Gc / 65535.0f, 0.001f), std::max((Gc + B) / 2.0f / 65535.0f, 0.001f),
          std::max(B / 65535.0f, 0.001f),  std::max((B + R) / 2.0f / 65535.0f, 0.001f),
      };
      const float mix = (w[0] * t[0] + w[1] * t[1] + w[2] * t[2] + w[3] * t[3] + w[4] * t[4] + w[5] * t[5]) /
                        (w[0] + w[2] + w[4]);
      const float N2 = float(MP_SR_MaskedGrainHash(uint32_t(x), uint32_t(y), s)) * kNoiseScale;
      const float g = ClampF((mix * 7.3f * 0.75f + N2 * 0.25f) * float(mask[x]) / 65535.0f, -1.0f, 1.0f);
      ApplyMaskedGrain(px, g, j.intensity, 1.0f);
    }
  }
}

const GrainJob& JobOf(const TaskFuncParams& p) { return *static_cast<const GrainJob*>(p.pJob); }

}  // namespace

uint32_t MP_SR_GrainRowTerm(uint32_t f, uint32_t y) {
  return (f % 2133u + 27771u) * (y + 171u) + (f % 3751u + 243457u) * (y + 377u) + (f % 1377u + 1799u) * (y + 73u);
}

int32_t MP_SR_GrainHash(uint32_t x, uint32_t y, uint32_t s) {
  const uint32_t a = 19u * y + 740u + x * (y + 31u), b = 53u * y + 5584u + x * (y + 97u);
  const uint32_t c = 41u * y + 1830u + x * (y + 37u), d = 7u * y + 236u + x * (y + 17u);
  const uint32_t e = 13u * y + 246u + x * (y + 11u), k = 23u * y + 894u + x * (y + 29u);
  const uint32_t g = 31u * y + 2220u + x * (y + 53u), h = 67u * y + 2008u + x * (y + 23u);
  uint32_t n =
      k * a * 30847u + s * 335297441u + (d * e * 51379u - s * 12727479u) * (b * c * 334879u + s * 1006415123u);
  n = n * (g * h * 292967u - s * 596422217u);
  return int32_t((n >> 16) & 0x7FFFu) - 16384;
}

int32_t MP_SR_MaskedGrainHash(uint32_t x, uint32_t y, uint32_t s) {
  const uint32_t p = 17u * y + 1120u + x * (y + 37u), q = 29u * y + 640u + x * (y + 13u);
  const uint32_t r = 41u * y + 2734u + x * (y + 61u), t = 19u * y + 1872u + x * (y + 89u);
  const uint32_t u = 67u * y + 4452u + x * (y + 59u), v = 67u * y + 1894u + x * (y + 23u);
  const uint32_t w = 43u * y + 2508u + x * (y + 47u), z = 53u * y + 1990u + x * (y + 31u);
  uint32_t n =
      (p * q * 89333u + s * 1031752139u) * (r * t * 77837u - s * 63237203u) + u * v * 108539u - s * 57433795u;
  n = n * (w * z * 198691u - s * 203638959u);
  return int32_t((n >> 16) & 0x7FFFu) - 16384;
}

float MP_SR_GrainTextureWrap(float pos, int64_t side) {
  // Below 2^24 every subtraction of the integer side is exact, so the
  // remainder is what subtracting the side until the position is below it
  // gives, in one step instead of pos / side.
  const float N = float(side);
  return pos < N ? pos : fmodf(pos, N);
}

float MP_SR_GrainResponse(int index) {
  if (index < -65536) index = -65536;
  if (index > 65535) index = 65535;
  return g_response[index + 65536];
}

void MP_SR_MT_AddGrainRGBWorker(TaskFuncParams p) { GrainRows<0>(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_AddGrainHSVWorker(TaskFuncParams p) { GrainRows<1>(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_AddGrainHSLWorker(TaskFuncParams p) { GrainRows<2>(JobOf(p), p.iFirstRow, p.iEndRow); }

void MP_SR_MT_GrainResponseTableWorker(TaskFuncParams p) {
  for (uint32_t i = p.iFirstRow; i < p.iEndRow; ++i) {
    const float v = 0.23f * logf(1.0f + 5.0f * float(i) / 65535.0f);
    g_response[65536 + i] = v;
    g_response[65536 - 1 - int(i)] = -v;
  }
}

void MP_SR_MT_GrainMaskWorker(TaskFuncParams p) { MaskRows(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_MaskedGrainNoiseWorker(TaskFuncParams p) { NoiseRows(JobOf(p), p.iFirstRow, p.iEndRow); }
void MP_SR_MT_MaskedGrainTextureWorker(TaskFuncParams p) { TextureRows(JobOf(p), p.iFirstRow, p.iEndRow); }

void MP_SR_MT_AddGrain(uint16_t* image, float intensity, int space, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0 || MP_UI_GetCancelRequest() != 0) return;
  const double start = MP_GetTicks();
  constexpr MP_TaskFunc kBodies[3] = {&MP_SR_MT_AddGrainRGBWorker, &MP_SR_MT_AddGrainHSVWorker,
                                      &MP_SR_MT_AddGrainHSLWorker};
  if (space >= 0 && space <= 2) {
    GrainJob job{};
    job.image = image;
    job.width = width;
    job.height = height;
    job.intensity = intensity;
    job.frame = uint32_t(MP_UI_GetVideoFrameNr());
    TaskFuncParams tp{};
    tp.pJob = &job;
    MP_DispatchBands(kBodies[space], tp, uint32_t(height), 2 * MP_UI_GetIdealThreadCount());
  }
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_Grain, ms);
  MP_Log("%11.4f ms Add Grain\r\n", ms);
}

int MP_SR_GrainTextureSide() {
  const int N = MP_UI_GetTextureWidth(SR_GRAIN_TEXTURE_FIRST_SLOT);
  if (N <= 0) return 0;
  for (int k = 0; k < SR_GRAIN_TEXTURE_COUNT; ++k) {
    const int slot = SR_GRAIN_TEXTURE_FIRST_SLOT + k;
    if (MP_UI_GetTexturePixels(slot) == nullptr || MP_UI_GetTextureWidth(slot) != N ||
        MP_UI_GetTextureHeight(slot) != N || MP_UI_GetTextureBytesPerPixel(slot) != 6)
      return 0;
  }
  return N;
}

void MP_SR_MT_AddMaskedGrain(uint16_t* image, float intensity, int mode, int width, int height) {
  if (image == nullptr || width <= 0 || height <= 0 || MP_UI_GetCancelRequest() != 0) return;
  // Texture mode reads the six grain textures as squares of one side: a
  // missing or malformed one (an empty slot reports width -1) must not reach
  // the modulo by the side.
  const int side = mode == 1 ? MP_SR_GrainTextureSide() : 0;
  if (mode == 1 && side == 0) {
    MP_Log("Add Masked Grain: grain textures %d..%d missing or malformed\r\n", SR_GRAIN_TEXTURE_FIRST_SLOT,
           SR_GRAIN_TEXTURE_FIRST_SLOT + SR_GRAIN_TEXTURE_COUNT - 1);
    return;
  }
  int32_t* columns = static_cast<int32_t*>(MP_AllocLarge(uint64_t(width) * 18u, sizeof(int32_t)));
  if (columns == nullptr || MP_SR_AllocMaskedGrainBuffer(width, height) == 0) {
    MP_FreeLarge(columns);
    return;
  }
  const double start = MP_GetTicks();
  const int E = MP_UI_GetIdealThreadCount();
  TaskFuncParams tp{};
  MP_DispatchBands(&MP_SR_MT_GrainResponseTableWorker, tp, 65536, E < 16 ? E : 16);

  GrainJob job{};
  job.image = image;
  job.width = width;
  job.height = height;
  job.intensity = intensity;
  job.frame = uint32_t(MP_UI_GetVideoFrameNr());
  job.maskOut = MP_SR_GetMaskedGrainBuffer();
  job.mask = job.maskOut;
  tp.pJob = &job;
  MP_DispatchBands(&MP_SR_MT_GrainMaskWorker, tp, uint32_t(height), E);
  if (mode == 1) {
    const int64_t N = side;
    for (int k = 0; k < 6; ++k)
      job.textures[k] = static_cast<const uint16_t*>(MP_UI_GetTexturePixels(SR_GRAIN_TEXTURE_FIRST_SLOT + k));
    job.side = N;
    for (int64_t x = 0; x < width; ++x) {
      const int64_t xm = x % N;
      for (int k = 0; k < 6; ++k) {
        const float pos = MP_SR_GrainTextureWrap(float(xm) * kCx[k], N);
        const int64_t i0 = int64_t(pos) % N;
        const int64_t i1 = i0 + 1 == N ? 0 : i0 + 1;
        int32_t* c = columns + x * 18 + k * 3;
        c[0] = int32_t(3 * i0);
        c[1] = int32_t(3 * i1);
        c[2] = int32_t(16384.0f * (pos - float(int64_t(pos))));
      }
    }
    job.columns = columns;
    MP_DispatchBands(&MP_SR_MT_MaskedGrainTextureWorker, tp, uint32_t(height), E);
  } else if (mode == 0) {
    MP_DispatchBands(&MP_SR_MT_MaskedGrainNoiseWorker, tp, uint32_t(height), E);
  }
  MP_FreeLarge(columns);
  const double ms = MP_GetElapsedMs(start);
  MP_SR_AddTime(SR_T_MaskedGrain, ms);
  MP_Log("%11.4f ms Add Masked Grain\r\n", ms);
}
