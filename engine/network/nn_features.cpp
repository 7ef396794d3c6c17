#include "network/nn_features.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "framework/dispatcher.h"
#include "framework/kernel_shape.h"
#include "image/box_blur.h"
#include "image/resample.h"
#include "mp_params.h"
#include "network/nn_model.h"
#include "network/nn_scratch.h"

namespace {

constexpr float kK = 1.0f / 65535.0f;

size_t Px(int width, int height) { return size_t(uint32_t(width)) * size_t(uint32_t(height)); }

int Clamp(int v, int hi) { return MP_ClampI(v, 0, hi); }

// One band per engine thread, each band a plain row range.
template <class Body>
void Rows(int height, Body&& body) {
  if (height <= 0) return;
  MP_ParallelBands(uint32_t(height), MP_UI_GetIdealThreadCount(),
                   [&](uint32_t first, uint32_t end, uint32_t) { body(int(first), int(end)); });
}

float Lum(const uint16_t* p) { return float(int(p[0]) + int(p[1]) + int(p[2])) / 3.0f * kK; }

// Every plane pointer of the set in one list.
template <class F>
void ForEachPlane(MP_NNFeaturePlanes& s, F&& f) {
  for (auto*& p : s.blurplane) f(p);
  f(s.enhanceplane);
  f(s.localcontrastplane);
  f(s.sharpenplane);
  f(s.denoiseplane);
  f(s.noiseplane);
  for (auto*& p : s.textureplane) f(p);
  for (auto*& p : s.gradientplane) f(p);
  for (auto*& p : s.differenceplane) f(p);
  for (auto*& p : s.reducedplane) f(p);
}

void SetCurveRow(float* row) {
  for (int k = 0; k < 6; ++k) {
    row[2 * k] = 0.2f * float(k);
    row[2 * k + 1] = 1.0f;
  }
}

// Runs the registered operator in place on `plane`; a missing operator
// leaves the copy of the source.
void RunOperator(const char* name, int width, int height, uint16_t* plane, MP_Params* p) {
  if (MP_OperatorDriver d = MP_GetOperatorDriver(name)) d(width, height, plane, plane, 6, 6, p);
}

}  // namespace

void MP_NN_MT_LocalDeviation(const uint16_t* src, uint16_t* dst, int width, int height, float scale) {
  Rows(height, [&](int first, int end) {
    for (int y = first; y < end; ++y)
      for (int x = 0; x < width; ++x) {
        const float l0 = Lum(src + (size_t(y) * width + x) * 3);
        float v = 0.0f;
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i) {
            const int yy = Clamp(y + j, height - 1), xx = Clamp(x + i, width - 1);
            const float d = Lum(src + (size_t(yy) * width + xx) * 3) - l0;
            v += d * d;
          }
        const float s = std::sqrt(v / 9.0f);
        dst[size_t(y) * width + x] = uint16_t(int32_t(std::sqrt(std::sqrt((1.0f - s) * (2.0f * s))) * scale));
      }
  });
}

void MP_NN_MT_TextureModulate(int slot, uint16_t* dst, const uint16_t* dev, int width, int height) {
  const auto* tex = static_cast<const uint8_t*>(MP_UI_GetTexturePixels(slot));
  const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
  const int bpp = MP_UI_GetTextureBytesPerPixel(slot);
  const bool have = tex && tw > 0 && th > 0 && bpp >= 2;
  Rows(height, [&](int first, int end) {
    for (int y = first; y < end; ++y)
      for (int x = 0; x < width; ++x) {
        const int t = have ? tex[(size_t(x % tw) + size_t(y % th) * tw) * bpp + 1] : 128;
        const int32_t g = dev[size_t(y) * width + x];
        const int32_t v = (t - 128) * g + 524160;
        // floor of v / 16 for negative v too
        dst[size_t(y) * width + x] = uint16_t(v >> 4);
      }
  });
}

void MP_NN_MT_GradientPair(const uint16_t* src, uint16_t* dst, int width, int height, int r, float scale) {
  Rows(height, [&](int first, int end) {
    float inv = 0.0f;
    for (int i = -r; i <= r; ++i)
      if (i != 0) inv += 1.0f / float(std::abs(i));
    const float N = float(2 * r + 1) * inv;
    const float k = (1.0f / N) * scale / 3.0f;
    auto S = [&](int xx, int yy) {
      const uint16_t* p = src + (size_t(Clamp(yy, height - 1)) * width + Clamp(xx, width - 1)) * 3;
      return float(int(p[0]) + int(p[1]) + int(p[2]));
    };
    for (int y = first; y < end; ++y)
      for (int x = 0; x < width; ++x) {
        const float s0 = S(x, y);
        float gx = 0.0f, gy = 0.0f;
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const float d = S(x + dx, y + dy) - s0;
            if (dx != 0) gx += d / float(dx);
            if (dy != 0) gy += d / float(dy);
          }
        uint16_t* o = dst + (size_t(y) * width + x) * 3;
        o[0] = uint16_t(int32_t(MP_ClampF(k * gx, -65535.0f, 65535.0f) * 0.5f + 32767.5f));
        o[2] = uint16_t(int32_t(MP_ClampF(k * gy, -65535.0f, 65535.0f) * 0.5f + 32767.5f));
      }
  });
}

void MP_NN_MT_LocalDifference(const uint16_t* src, uint16_t* dst, int width, int height, int r) {
  Rows(height, [&](int first, int end) {
    const float r2 = float(r * r);
    float N = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) N += float(dx * dx + dy * dy) / r2;
    const float invN = 1.0f / N;
    for (int y = first; y < end; ++y)
      for (int x = 0; x < width; ++x) {
        const uint16_t* c = src + (size_t(y) * width + x) * 3;
        float D[3] = {0.0f, 0.0f, 0.0f};
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            const float w = float(dx * dx + dy * dy) / r2;
            const uint16_t* n = src + (size_t(Clamp(y + dy, height - 1)) * width + Clamp(x + dx, width - 1)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
              const float d = float(int(c[ch]) - int(n[ch]));
              D[ch] += w * (d * d);
            }
          }
        uint16_t* o = dst + (size_t(y) * width + x) * 3;
        for (int ch = 0; ch < 3; ++ch) o[ch] = uint16_t(int32_t(std::sqrt(D[ch] * invN)));
      }
  });
}

void MP_NN_FreeFeaturePlanes() {
  ForEachPlane(g_NN.planes, [](uint16_t*& p) {
    MP_FreeLarge(p);
    p = nullptr;
  });
}

int MP_NN_ComputeFeatures(const uint16_t* src, int width, int height) {
  MP_NN_FreeFeaturePlanes();
  MP_NNFeaturePlanes& P = g_NN.planes;
  const uint64_t mask = g_NN.convolutionblur;
  auto bit = [&](int b) { return ((mask >> b) & 1u) != 0; };
  const size_t n = Px(width, height);
  const uint64_t rgbBytes = uint64_t(n) * 6, greyBytes = uint64_t(n) * 2;
  bool ok = true;
  auto alloc = [&](uint16_t*& p, uint64_t bytes) {
    // Planes start as zeros so that a skipped step leaves defined values.
    p = static_cast<uint16_t*>(MP_MallocLarge(bytes ? bytes : 1));
    if (p) std::memset(p, 0, bytes);
    else ok = false;
  };
  for (int k = 0; k < 4; ++k)
    if (bit(k)) alloc(P.blurplane[k], rgbBytes);
  uint16_t** ops[4] = {&P.enhanceplane, &P.localcontrastplane, &P.sharpenplane, &P.denoiseplane};
  for (int k = 0; k < 4; ++k)
    if (bit(4 + k)) alloc(*ops[k], rgbBytes);
  if (bit(8)) alloc(P.noiseplane, rgbBytes);
  for (int k = 0; k < 4; ++k)
    if (bit(12 + k)) {
      alloc(P.textureplane[2 * k], greyBytes);
      alloc(P.textureplane[2 * k + 1], greyBytes);
    }
  for (int k = 0; k < 4; ++k) {
    if (bit(20 + k)) alloc(P.gradientplane[k], rgbBytes);
    if (bit(32 + k)) alloc(P.differenceplane[k], rgbBytes);
    if (bit(40 + k)) alloc(P.reducedplane[k], rgbBytes);
  }
  if (!ok) {
    MP_NN_FreeFeaturePlanes();
    return 0;
  }
  auto* params = static_cast<MP_Params*>(std::calloc(1, sizeof(MP_Params)));
  if (!params) {
    MP_NN_FreeFeaturePlanes();
    return 0;
  }
  MP_SetBlockEngineSettings(params);
  params->lummin = 0.1f;
  params->lummax = 0.9f;
  params->previewscalingfactor = 1.0f;

  const int L = width > height ? width : height;
  for (int k = 0; k < 4; ++k) {
    if (!bit(k)) continue;
    static constexpr int f[4] = {5, 20, 80, 320};
    const int kernel = L * f[k] / 1000 > 2 ? L * f[k] / 1000 : 2;
    auto* work = static_cast<uint16_t*>(MP_NN_GetScratchBuffer(rgbBytes));
    if (work) MP_MT_BlurRGB48KernelSizeEx(kernel, 2, width, height, src, P.blurplane[k], 6, 6, work);
  }
  static const char* const kOps[4] = {"MP_calcPixelEnhance", "MP_calcPixelLocalContrast", "MP_calcPixelHDSharpen",
                                      "MP_calcPixelDeNoiseHD"};
  for (int k = 0; k < 4; ++k) {
    if (!bit(4 + k)) continue;
    uint16_t* plane = *ops[k];
    std::memcpy(plane, src, rgbBytes);
    float(*p)[MP_MAX_PARAMETERSETS] = params->p;
    auto loopMul = [&](const char* name) {
      params->cpu_loopstep_mulitplier =
          MP_UI_GetCPULoopStepMultiplier() * MP_GetLoopstepFactor(name) * 500.0f * 0.035f;
    };
    switch (k) {
      case 0:
        loopMul(kOps[0]);
        MP_CalcKernelGeometry(int(params->previewscalingfactor * 50.0f), params);
        p[0][0] = 0.1f;
        p[1][0] = 0.6f;
        p[2][0] = 0.1f;
        SetCurveRow(p[3]);
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        std::memset(p[5], 0, sizeof(p[5]));
        break;
      case 1:
        loopMul(kOps[1]);
        MP_CalcKernelGeometry(int(params->previewscalingfactor * 250.0f), params);
        p[0][0] = 0.5f;
        p[1][0] = 1.0f;
        SetCurveRow(p[2]);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        std::memset(p[4], 0, sizeof(p[4]));
        break;
      case 2:
        p[0][0] = 1.0f;
        p[1][0] = 0.223f;
        SetCurveRow(p[2]);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        std::memset(p[4], 0, sizeof(p[4]));
        break;
      default:
        p[0][0] = 0.5f;
        p[1][0] = 0.001f;
        SetCurveRow(p[2]);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        std::memset(p[4], 0, sizeof(p[4]));
        break;
    }
    RunOperator(kOps[k], width, height, plane, params);
  }
  std::free(params);

  if (bit(8)) {
    MP_SetRandomSeed(0x12345678);
    for (size_t i = 0; i < n * 3; ++i) {
      const int32_t r = MP_GetRandom() & 0x7FFF;
      P.noiseplane[i] = uint16_t((90 * int32_t(src[i]) + 4 * (5 * r + 81920)) / 100);
    }
    MP_SetRandomSeed(int(g_NN.seed));
  }

  int result = 0;
  if (auto* grey = static_cast<uint16_t*>(MP_NN_GetScratchBuffer(greyBytes))) {
    result = 1;
    bool any = false;
    for (int k = 0; k < 4; ++k) any = any || bit(12 + k);
    if (any) {
      MP_NN_MT_LocalDeviation(src, grey, width, height, 4095.0f);
      for (int k = 0; k < 4; ++k) {
        if (!bit(12 + k)) continue;
        MP_NN_MT_TextureModulate(870 + 2 * k, P.textureplane[2 * k], grey, width, height);
        MP_NN_MT_TextureModulate(871 + 2 * k, P.textureplane[2 * k + 1], grey, width, height);
      }
    }
  }

  if (bit(20)) MP_NN_MT_GradientPair(src, P.gradientplane[0], width, height, 1, 4.5f);
  for (int j = 0; j < 3; ++j) {
    if (!bit(21 + j)) continue;
    static constexpr int f[3] = {6, 18, 54};
    static constexpr int lo[3] = {2, 3, 4};
    const int K = L * f[j] / 1000 > lo[j] ? L * f[j] / 1000 : lo[j];
    auto* work = static_cast<uint16_t*>(MP_NN_GetScratchBuffer(rgbBytes));
    if (!work) continue;
    std::memcpy(work, src, rgbBytes);
    MP_MT_BlurRGB48KernelSize(K, 2, width, height, work, work, 6, 6);
    MP_NN_MT_GradientPair(work, P.gradientplane[1 + j], width, height, 1, float(K));
  }
  static constexpr int kRadius[4] = {1, 3, 5, 7};
  for (int k = 0; k < 4; ++k)
    if (bit(32 + k)) MP_NN_MT_LocalDifference(src, P.differenceplane[k], width, height, kRadius[k]);
  for (int k = 0; k < 4; ++k) {
    if (!bit(40 + k)) continue;
    const int w = width >> (k + 1), h = height >> (k + 1);
    if (w <= 0 || h <= 0) continue;
    MP_zoomPictureRect(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f, float(width),
                       float(height), src, P.reducedplane[k]);
  }
  return result;
}
