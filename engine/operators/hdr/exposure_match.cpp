#include "operators/hdr/exposure_match.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "image/image_stats.h"
#include "image/resample.h"
#include "mp_params.h"
#include "framework/operator_args_view.h"
#include "operators/hdr/hdr_rows.h"

namespace {

// The block of the matching curves: the reference exponent (0.5 in the
// private blocks) and the trial value q.
constexpr MP_Arg kCurveArgs[] = {
    {0, 0, 1, MP_ArgKind::Level, "reference", "Bezug", 0.0f, 1.0f, 0.5f},
    {1, 0, 1, MP_ArgKind::Level, "value", "Wert", 0.0f, 1.0f, 0.5f},
};
using CurveArgs = MP_ArgView<kCurveArgs>;

void ApplyTable(int width, int height, const uint16_t* source, uint16_t* destination, const uint16_t* table) {
  const size_t n = size_t(width) * size_t(height) * 3;
  for (size_t i = 0; i < n; ++i) destination[i] = table[source[i]];
}

void GainTable(const MP_Params* params, uint16_t* table) {
  const float g = (CurveArgs(params).get<"value">() - 0.5f) * 2.0f;
  const float a = 10.0f * std::fabs(g) + 1.0f;
  const float factor = g >= 0.0f ? a : 1.0f / a;
  for (int i = 0; i < 65536; ++i) table[i] = uint16_t(std::min(float(i) * factor, 65535.0f));
}

// The zeroed parameter block of a curve, the reference at 0.5.
std::unique_ptr<MP_Params> CurveParams() {
  std::unique_ptr<MP_Params> p(new (std::nothrow) MP_Params{});
  if (p) MP_ArgBlock<kCurveArgs>(p.get()).set<"reference">(0.5f);
  return p;
}

// The measuring copy: the preview at a quarter of its size, at least 2 x 2.
struct MeasureCopy {
  int w = 0, h = 0;
  std::unique_ptr<uint16_t[]> pixels;
  bool Build(int previewWidth, int previewHeight, const uint16_t* preview) {
    w = std::max(previewWidth / 4, 2);
    h = std::max(previewHeight / 4, 2);
    pixels.reset(new (std::nothrow) uint16_t[size_t(w) * size_t(h) * 3]);
    if (!pixels) return false;
    MP_zoomPictureRect(float(w), float(h), float(w), float(previewWidth), float(previewHeight), 0.0f, 0.0f,
                       float(previewWidth), float(previewHeight), preview, pixels.get());
    return true;
  }
};

}  // namespace

int MP_ApplyGammaRGB16(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                       const MP_Params* params) {
  if (!source || !destination || !params || width < 1 || height < 1) return 0;
  const CurveArgs args(params);
  const float e =
      std::pow(1.5f - args.get<"value">(), 1.3f) * (1.0f / std::pow(1.5f - args.get<"reference">(), 1.3f));
  std::unique_ptr<uint16_t[]> table(new (std::nothrow) uint16_t[65536]);
  if (!table) return -1;
  for (int i = 0; i < 65536; ++i) table[size_t(i)] = uint16_t(std::pow(float(i) * 1.5259022e-5f, e) * 65535.0f);
  ApplyTable(width, height, source, destination, table.get());
  return 0;
}

int MP_ApplyGainRGB16(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params) {
  if (!source || !destination || !params || width < 1 || height < 1) return 0;
  static thread_local uint16_t table[65536];
  GainTable(params, table);
  ApplyTable(width, height, source, destination, table);
  return 0;
}

float MP_GetAverageLuminanceWithGain(int width, int height, const uint16_t* image, const MP_Params* params) {
  if (!image || !params || width < 1 || height < 1) return 0.0f;
  static thread_local uint16_t table[65536];
  GainTable(params, table);
  int32_t wr, wg, wb;
  MP_HDRIntegerLuminanceWeights(4096.0f, &wr, &wg, &wb);
  const size_t n = size_t(width) * size_t(height);
  float sum = 0.0f;
  for (size_t i = 0; i < n; ++i)
    sum += float(int32_t(table[image[i * 3]]) * wr + int32_t(table[image[i * 3 + 1]]) * wg +
                 int32_t(table[image[i * 3 + 2]]) * wb);
  return sum / float(n) * 1.5259022e-5f * 0.00024414063f;
}

int MP_MatchExposureGamma(int width, int height, int previewWidth, int previewHeight, float current, float target,
                          uint16_t* image, uint16_t*, uint16_t* preview, uint16_t*) {
  MeasureCopy m;
  if (!m.Build(previewWidth, previewHeight, preview)) return -1;
  const size_t values = size_t(m.w) * size_t(m.h) * 3;
  std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[values]);
  std::unique_ptr<MP_Params> params = CurveParams();
  if (!work || !params) return -1;
  float bestL = current, bestQ = 0.5f, d = std::fabs(current - target);
  int k = 512, s = 512;
  while (d > 0.0001f && s != 0) {
    std::memcpy(work.get(), m.pixels.get(), values * 2);
    const float q = target > current ? 0.5f + float(k) * 0.5f / 512.0f
                                     : (current > target ? 0.5f - float(k) * 0.5f / 512.0f : 0.5f);
    MP_ArgBlock<kCurveArgs>(params.get()).set<"value">(q);
    if (MP_ApplyGammaRGB16(m.w, m.h, work.get(), work.get(), 6, 6, params.get()) != 0) return -1;
    const float L = MP_UI_GetAverageLuminanceExact(float(m.w), float(m.h), work.get());
    if (std::fabs(bestL - target) > std::fabs(L - target)) {
      bestL = L;
      bestQ = q;
    }
    d = std::fabs(L - target);
    s = std::abs(s) == 1 ? 0 : s / 2;
    s = L >= target ? -std::abs(s) : std::abs(s);
    k = current > target ? k - s : k + s;
  }
  if (bestQ != 0.5f) {
    MP_ArgBlock<kCurveArgs>(params.get()).set<"value">(bestQ);
    if (MP_ApplyGammaRGB16(width, height, image, image, 6, 6, params.get()) != 0) return -1;
    MP_ApplyGammaRGB16(previewWidth, previewHeight, preview, preview, 6, 6, params.get());
  }
  return 0;
}

int MP_MatchExposureLevels(int width, int height, int previewWidth, int previewHeight, float current, float target,
                           uint16_t* image, uint16_t*, uint16_t* preview) {
  MeasureCopy m;
  if (!m.Build(previewWidth, previewHeight, preview)) return -1;
  std::unique_ptr<MP_Params> params = CurveParams();
  if (!params) return -1;
  if (std::fabs(current - target) <= 0.001f) return 0;
  float D = 1.0f, bestQ = 0.5f;
  int b = 1000;
  auto trial = [&](int i, bool updateIndex) {
    const float q = std::clamp(float(i) / 10000.0f, 0.0f, 1.0f);
    MP_ArgBlock<kCurveArgs>(params.get()).set<"value">(q);
    const float dist = std::fabs(MP_GetAverageLuminanceWithGain(m.w, m.h, m.pixels.get(), params.get()) - target);
    if (dist < D) {
      D = dist;
      bestQ = q;
      if (updateIndex) b = i;
    }
  };
  for (int i = 0; i <= 10000; i += 1000) trial(i, true);
  static constexpr int kStage[3][2] = {{900, 100}, {90, 10}, {9, 1}};
  for (int st = 0; st < 3; ++st) {
    const int centre = b;
    for (int i = std::max(centre - kStage[st][0], 0); i <= std::min(centre + kStage[st][0], 10000);
         i += kStage[st][1])
      trial(i, st < 2);
  }
  if (bestQ != 0.5f) {
    MP_ArgBlock<kCurveArgs>(params.get()).set<"value">(bestQ);
    MP_ApplyGainRGB16(width, height, image, image, 6, 6, params.get());
    MP_ApplyGainRGB16(previewWidth, previewHeight, preview, preview, 6, 6, params.get());
  }
  return 0;
}
