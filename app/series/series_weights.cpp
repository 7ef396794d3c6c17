// The global-weight presets and the match score of a loose image.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "core/align_params.h"
#include "core/taskpool.h"
#include "image/image_stats.h"
#include "series/exposure_series.h"
#include "series/threshold_bitmap.h"

namespace {

// Three work bitmaps of one size; empty when any cannot be allocated.
struct SBitmaps {
  std::vector<uint8_t> a, b, c;
  bool ok = false;
  explicit SBitmaps(size_t n) {
    try {
      a.resize(n);
      b.resize(n);
      c.resize(n);
      ok = n > 0;
    } catch (...) {
      ok = false;
    }
  }
};

float Luminance(const CExposureSeries& s, const CExposure* e) {
  return MP_MT_GetAverageLuminance(float(s.m_iPreviewWidth), float(s.m_iPreviewHeight), e->m_pPreviewRGB48);
}

}  // namespace

void CExposureSeries::SetGlobalWeightsEqual() {
  for (CExposure* e : m_vExposures) e->GlobalWeight = 0.5f;
}

void CExposureSeries::SetGlobalWeightsByLuminance() {
  for (CExposure* e : m_vExposures) {
    const float l = Luminance(*this, e);
    float w = 1.0f - std::sqrt(std::fabs(0.4f - l));
    e->GlobalWeight = w < 0.0f ? 0.0f : (w > 1.0f ? 1.0f : w);
  }
}

void CExposureSeries::SetGlobalWeightsByCongruence() { SetGlobalWeightsCongruence(false); }
void CExposureSeries::SetGlobalWeightsByLuminanceCongruence() { SetGlobalWeightsCongruence(true); }

void CExposureSeries::SetGlobalWeightsCongruence(bool withLuminance) {
  MP_StartTimer();
  std::cout << "_____________________________________________________________" << std::endl
            << "Global HDR Weights" << std::endl;
  const int w = m_iPreviewWidth, h = m_iPreviewHeight;
  if (w < 1 || h < 1) return;
  SBitmaps bits(size_t(w) * size_t(h));
  if (!bits.ok) return;
  bool reference = false;
  for (CExposure* e : m_vExposures)
    if (e->Master) {
      MP_CalcMTB(-1, e->m_pPreviewRGB48, bits.a.data(), w, h, nullptr, nullptr, nullptr);
      MP_CalcMTBMask(-1, 2, w, h, bits.a.data(), bits.c.data());
      reference = true;
    }
  // Without a master there is nothing to agree with: the weights stay.
  if (!reference) return;
  for (CExposure* e : m_vExposures) {
    if (e->Master || e->Synthetic) {
      e->GlobalWeight = 1.0f;
      continue;
    }
    MP_CalcMTB(-1, e->m_pPreviewRGB48, bits.b.data(), w, h, nullptr, nullptr, nullptr);
    MP_CalcMTBMask(-1, 2, w, h, bits.b.data(), bits.c.data());
    const float k = MP_CalcMTBEqualityRatio(bits.a.data(), bits.b.data(), w, h);
    float weight = k * k;
    if (withLuminance) {
      const float l = Luminance(*this, e);
      weight *= 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - l), 0.25f);
    }
    e->GlobalWeight = weight;
  }
}

float CExposureSeries::MatchScore(const CExposure* candidate) const {
  if (!candidate || m_vExposures.empty()) return 0.0f;
  if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight) return 0.0f;
  auto extension = [](const QString& name) {
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
  };
  if (extension(candidate->FileName) != extension(m_vExposures.front()->FileName)) return 0.0f;
  float x = 1.0f;
  const int64_t t = candidate->m_iCaptureTime;
  if (t >= 0 && m_vExposures.size() > 2) {
    int64_t tmin = -1, tmax = -1;
    for (const CExposure* e : m_vExposures) {
      if (e->m_iCaptureTime < 0) continue;
      if (tmin < 0 || e->m_iCaptureTime < tmin) tmin = e->m_iCaptureTime;
      if (tmax < 0 || e->m_iCaptureTime > tmax) tmax = e->m_iCaptureTime;
    }
    if (tmin >= 0 && t < tmin) x = 1.0f - float(tmin - t) / 1200.0f;
    if (tmax >= 0 && t > tmax) x = 1.0f - float(t - tmax) / 1200.0f;
    if (x < 0.0f) x = 0.0f;
  }
  const int w = m_iPreviewWidth, h = m_iPreviewHeight;
  if (w < 1 || h < 1) return 0.0f;
  SBitmaps bits(size_t(w) * size_t(h));
  if (!bits.ok) return 0.0f;
  const int saved = MP_UI_GetAlignMTBSize();
  MP_UI_SetAlignMTBSize(4);
  MP_CalcMTB(-1, candidate->m_pPreviewRGB48, bits.a.data(), w, h, nullptr, nullptr, nullptr);
  MP_CalcMTBMask(-1, 2, w, h, bits.a.data(), bits.b.data());
  const size_t step = std::max<size_t>(1, size_t(std::sqrt(double(m_vExposures.size()))));
  float sum = 0.0f;
  int k = 0;
  for (size_t i = 0; i < m_vExposures.size(); i += step, ++k)
    sum += MP_CalcMTBEquality(-1, bits.a.data(), bits.b.data(), bits.c.data(), m_vExposures[i]->m_pPreviewRGB48, w,
                              h);
  MP_UI_SetAlignMTBSize(saved);
  return sum / float(std::max(1, k)) * std::sqrt(x);
}
