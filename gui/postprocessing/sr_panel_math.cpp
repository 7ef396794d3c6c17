#include "postprocessing/sr_panel_math.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>
#include "core/settings_file.h"

namespace SRPanel {

float ZoomFromPosition(float p) { return float(0.01 + 199.99 * double(p)); }

float PositionForZoom(float z) { return std::clamp((z - 0.01f) / 199.99f, 0.0f, 1.0f); }

int CheckedValue(const bool* checked, const int* values, int count, int none) {
  int v = none;
  for (int i = 0; i < count; ++i)
    if (checked[i]) v = values[i];
  return v;
}

float CheckedValue(const bool* checked, const float* values, int count, float none) {
  float v = none;
  for (int i = 0; i < count; ++i)
    if (checked[i]) v = values[i];
  return v;
}

unsigned BitSet(const bool* checked, const unsigned* values, int count) {
  unsigned v = 0;
  for (int i = 0; i < count; ++i)
    if (checked[i]) v += values[i];
  return v;
}

int SmoothingFromPosition(float r) { return 512 + int(1536.0f * r); }
int PrecisionFromPosition(float r) { return 65536 - int(64512.0f * r); }
int ContoursFromPosition(float r) { return 10 + int(30.0f * std::pow(r, 1.55f)); }
int SoftnessFromPosition(float r) { return int(float(int(127.0f * std::pow(r, 2.65f) + 1.0f))); }
float ZoomGetter(float r) { return float(0.01 + 199.99 * double(r)); }

// Kinds: 0 none, 1 dpi, 2 edge per cent, 3 width, 4 height, 5 area (edge per cent).
const SPreset kPositionPresets[kZoomPresetIds] = {
    {100, 0},     {100, 0},     {72, 1},  {96, 1},      {144, 1},     {300, 1},     {600, 1},
    {1200, 1},    {100, 0},     {200, 2}, {300, 2},     {400, 2},     {500, 2},     {600, 2},
    {700, 2},     {800, 2},     {900, 2}, {1000, 2},    {1500, 2},    {2000, 2},    {100, 0},
    {141.42f, 5}, {173.21f, 5}, {200, 5}, {223.61f, 5}, {316.23f, 5}, {447.21f, 5}, {707.11f, 5},
    {100, 0},     {720, 3},     {720, 4}, {1080, 4},    {2048, 3},    {3840, 3},    {4096, 3},
    {7680, 3},    {15360, 3},   {100, 0}, {320, 3},     {640, 3},     {1280, 3},    {1000, 3},
};

const SPreset kApplyPresets[kZoomPresetIds] = {
    {0, 0},       {0, 0},       {72, 1},   {96, 1},      {144, 1},     {300, 1},     {600, 1},
    {1200, 1},    {0, 0},       {200, 2},  {300, 2},     {400, 2},     {500, 2},     {600, 2},
    {700, 2},     {800, 2},     {900, 2},  {1000, 2},    {1500, 2},    {2000, 2},    {0, 0},
    {141.42f, 5}, {173.21f, 5}, {200, 5},  {223.61f, 5}, {316.23f, 5}, {447.21f, 5}, {707.11f, 5},
    {0, 0},       {720, 3},     {1280, 3}, {1920, 3},    {2560, 3},    {3840, 3},    {7680, 3},
    {11520, 3},   {0, 0},       {0, 0},    {320, 3},     {640, 3},     {1280, 3},    {0, 0},
};

float PresetZoomPosition(int id, int sourceDpi, int width, int height) {
  if (id < 0 || id >= kZoomPresetIds) return 0.0f;
  const SPreset& p = kPositionPresets[id];
  float f = 0.0f;
  switch (p.iKind) {
    case eKIND_DPI:
      if (sourceDpi <= 0) return 0.0f;
      f = float(int(p.fValue)) / float(sourceDpi);
      break;
    case eKIND_EDGE:
    case eKIND_AREA: f = p.fValue / 100.0f; break;
    case eKIND_WIDTH:
      if (width <= 0) return 0.0f;
      f = p.fValue / float(width);
      break;
    case eKIND_HEIGHT:
      if (height <= 0) return 0.0f;
      f = p.fValue / float(height);
      break;
    default: return 0.0f;
  }
  return (f * 100.0f - 1.0f) / 100.0f / 199.99f;
}

namespace {
bool TooLarge(double tw, double th) { return tw * th >= kMaxPixels || tw > kMaxSide || th > kMaxSide; }
}  // namespace

void FitZoomTarget(float zoom, int W, int H, bool grow, double* tw, double* th) {
  double w = double(zoom) * double(W), h = double(zoom) * double(H);
  while (TooLarge(w, h)) {
    w *= 0.9999999;
    h *= 0.9999999;
  }
  if (grow) {
    while (w < kMinSide || h < kMinSide) {
      w *= 1.0000001;
      h *= 1.0000001;
    }
  }
  *tw = w;
  *th = h;
}

namespace {
// One typed side `a` over an image side A, the other side b over B.
bool FitTyped(double a, int A, int B, double shrink, double* outA, double* outB) {
  double b = a * double(B) / double(A);
  bool ran = false;
  while (a > 200.0 * A || b > 200.0 * B || TooLarge(a, b)) {
    a *= shrink;
    b *= shrink;
    ran = true;
  }
  while (a < double(A) / 100.0 || b < double(B) / 100.0 || a < kMinSide || b < kMinSide) {
    a *= 1.00001;
    b *= 1.00001;
    ran = true;
  }
  *outA = a;
  *outB = b;
  return ran;
}
}  // namespace

bool FitTypedWidth(int typed, int W, int H, double* tw, double* th) {
  return FitTyped(double(typed), std::max(1, W), std::max(1, H), 0.999999, tw, th);
}

bool FitTypedHeight(int typed, int W, int H, double* tw, double* th) {
  return FitTyped(double(typed), std::max(1, H), std::max(1, W), 0.99999, th, tw);
}

QString ZoomGrooveGradient(int W, int H) {
  float p = 0.0f;
  while (p < 1.0f) {
    const double a = 201.0 * double(p) * double(W), b = 201.0 * double(p) * double(H);
    if (a * b >= kMaxPixels || a >= kMaxSide || b >= kMaxSide) break;
    p += 0.001f;
  }
  p += 0.03f;
  if (p >= 0.99f) return QStringLiteral("stop: 0 #4f7f4f, stop:1 #4f7f4f");
  return QString::asprintf("stop: 0 #4f7f4f, stop:%f #4f7f4f, stop:%f #9f4f4f, stop:1 #9f4f4f",
                           double(p - 0.00001f), double(p + 0.00001f));
}

float PrintLength(int pixels, int dpi, int unit) {
  const float inches = float(pixels) / float(std::max(1, dpi));
  switch (unit) {
    case eUNIT_CM: return inches * 2.54f;
    case eUNIT_MM: return inches * 2.54f * 10.0f;
    case eUNIT_PICA: return inches * 6.0f;
    default: return inches;
  }
}

float ZoomForPrintLength(double value, int unit, int sourceSide, int dpi) {
  const float v = float(value);
  float inches = v;
  if (unit == eUNIT_CM) inches = v / 2.54f;
  else if (unit == eUNIT_MM) inches = v / 2.54f / 10.0f;
  else if (unit == eUNIT_PICA) inches = v / 6.0f;
  const float sourceInches = float(std::max(1, sourceSide)) / float(std::max(1, dpi));
  return inches / sourceInches;
}

int DestDpi(int dpi, int target, int side) {
  return int(float(dpi) * float(target) / float(std::max(1, side)) + 0.5f);
}

float EffortFigure(const SEffortInput& in) {
  if (!in.bSeries) return 1.0f;
  const float W = float(in.iWidth), H = float(in.iHeight);
  const float P = std::max(1.0f, W * H);
  const bool mono = in.iMode == 1;
  float E = 1.0f;
  if (in.fZoom > 1.0f) {
    float t = std::pow(P, 0.95f) / P;
    static const float kClass[] = {512.001f, 256.001f, 128.001f, 64.001f, 32.001f,
                                   16.001f,  8.001f,   4.001f,   2.001f,  1.001f};
    for (int i = 0; i < 10; ++i) {
      if (in.fZoom >= kClass[i]) {
        t *= std::pow(std::pow(4.0f, float(10 - i)), 0.65f);
        break;
      }
    }
    t *= std::pow(1.8f, float(std::max(0, in.iSubPixel)));
    t *= std::pow(1.4f, float(std::max(0, in.iAlias)));
    if (in.iPatchMask == 0xFC00) t *= 4.0f;
    E = float(std::max(1, in.iPatchType + 1)) * t;
    E *= 1.0f + 0.1f * float(in.iReflections);
    E *= 1.0f + 0.3f * in.fContour;
    E *= 0.8f + 0.4f * in.fPrecision;
    E *= 1.0f - 0.33f * in.fSmoothing;
    const float s = mono ? std::pow(in.fPatchStepping, 0.333f) : in.fPatchStepping;
    E *= 1.0f + float(in.iPatchMetric - 1) / 12.0f;
    E *= 0.75f + 0.25f * s;
    const unsigned m = in.uMaterials;
    int M = 0;
    for (int b = 0; b < 32; ++b) M += int((m >> b) & 1u);
    E *= 1.0f + 0.18f * float(M) * 1280.0f * 256.0f / P;
    E *= 1.0f + 0.18f * float(in.iTrainPixels) / P;
    if (in.iDeepSearch != 0 || mono) E *= 1.13f;
    if (in.iMultiExponent > 0) E *= 1.0f + std::pow(2.0f, float(in.iMultiExponent)) * 0.6f * 0.0625f;
    if (in.iAllowPerReflection == 1) E *= 1.02f;
    if (in.iGaussPyramid == 1) E *= 1.18f;
    else if (in.iGaussPyramid == 2) E *= 1.24f;
    int g = in.iGammaAlias;
    if (mono && (g == 1 || g == 2 || g == 4)) g *= 2;
    const float gm = float(g - 1);
    if (in.iGammaAliasPatchStep == 1) E *= 1.0f + 0.5f * gm;
    else if (in.iGammaAliasPatchStep == 2) E *= 1.0f + 0.25f * gm;
    else if (in.iGammaAliasPatchStep == 99) E *= 1.0f + 0.5f * std::pow(gm, 0.75f);
    static const float kAlias[] = {1.58f, 3.14f, 6.36f, 12.66f, 25.32f, 50.64f};
    if (in.iQualityAlias >= 1 && in.iQualityAlias <= 5) E *= kAlias[in.iQualityAlias - 1];
    if (in.iDenoiseAlias >= 1 && in.iDenoiseAlias <= 6) E *= kAlias[in.iDenoiseAlias - 1];
    if (in.iMethodMetricAlias >= 1 && in.iMethodMetricAlias <= 3) E *= kAlias[in.iMethodMetricAlias - 1];
    if (in.bPatchCache) {
      if (in.iPatchCacheBits == 5) E *= 0.85f;
      else if (in.iPatchCacheBits == 6) E *= 0.9f;
      else if (in.iPatchCacheBits == 7) E *= 0.95f;
      const int pr = in.iPatchCachePrecision;
      E *= pr >= 240 ? 0.9f : pr >= 170 ? 0.65f : pr >= 120 ? 0.5f : pr >= 105 ? 0.45f : 0.42f;
    }
  }
  const int n = std::max(1, in.iThreads);
  E *= (W * H / 2500000.0f) / float(std::max(1, int(std::log2(float(n)) + 1.0f)));
  return E;
}

ELight TimeLight(bool series, float effort) {
  if (!series) return eGREEN;
  if (effort >= 11250.0f) return eDARKRED;
  if (effort >= 750.0f) return eRED;
  if (effort >= 100.0f) return eYELLOW;
  return eGREEN;
}

ELight MemoryLight(double estimateMB, double availableMB) {
  const double A = std::max(1024.0, availableMB);
  if (estimateMB > A) return eRED;
  if (estimateMB > 0.6 * A) return eYELLOW;
  return eGREEN;
}

void TrainImageSize(int w, int h, int* nw, int* nh) {
  float wf = float(w), hf = float(h);
  while (wf * hf / 1000000.0f > 25.0f) {
    wf *= 0.9999f;
    hf *= 0.9999f;
  }
  *nw = std::max(32, int(wf) & ~1);
  *nh = std::max(32, int(hf) & ~1);
}

void ThumbnailSize(int w, int h, int t, int* outW, int* outH) {
  float tw = float(w), th = float(h);
  const int maxH = (3 * t + 690) / 4;
  while (tw > float(t + 230) || th > float(maxH)) {
    tw *= 0.9999f;
    th *= 0.9999f;
  }
  *outW = std::max(1, int(tw));
  *outH = std::max(1, int(th));
}

uint64_t PatchCacheFileBytes(int bits) { return uint64_t(8) << (4 * bits); }

bool WritePatchCacheFile(const QString& path, uint16_t* records, const int32_t* keys, uint64_t count) {
  if (!records || !keys || count == 0) return false;
  for (uint64_t i = 0; i < count; ++i)
    if (keys[i] < 0) std::fill(records + 4 * i, records + 4 * i + 4, uint16_t(0));
  CFileCommit file(path);
  if (!file.open()) return false;
  constexpr uint64_t kChunk = 1 << 16;  // records per write
  std::vector<uint16_t> le(size_t(kChunk) * 4);
  for (uint64_t first = 0; first < count; first += kChunk) {
    const uint64_t n = std::min(kChunk, count - first);
    for (uint64_t k = 0; k < n * 4; ++k) le[k] = qToLittleEndian(records[first * 4 + k]);
    const qint64 bytes = qint64(n * 8);
    if (!file.write(le.data(), bytes)) return false;
  }
  return file.commit();
}

}  // namespace SRPanel
