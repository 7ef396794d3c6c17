// RAW development of a loaded series: every real exposure (not synthetic, not
// a dark or flat frame) runs the development chain on its full image in
// place; its preview is resampled from the result and the synthetic
// exposures are made again from the developed master.

#include <QCoreApplication>

#include <algorithm>

#include <iostream>

#include "core/taskpool.h"
#include "image/resample.h"
#include "progress/progress.h"
#include "series/exposure_series.h"

namespace {

inline constexpr int kRawDevelopStep = 22;

bool IsDeveloped(const CExposure* e) { return e && !e->Synthetic && !e->Dark && !e->Flat; }

}  // namespace

void CExposureSeries::RawDevelop(const SRawModuleData::ValueBlock& values) {
  const int logging = MP_UI_GetLogging();
  MP_UI_SetLogging(0);
  int n = 0;
  for (const CExposure* e : m_vExposures) n += IsDeveloped(e) ? 1 : 0;
  n = std::max(n, 1);
  const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
  int k = 0;
  for (CExposure* e : m_vExposures) {
    if (!IsDeveloped(e)) continue;
    ++k;
    const double start = MP_GetTicks();
    ProgressSetTitle(title + QStringLiteral(" %1/%2").arg(k).arg(n));
    if (e->m_pRGB48 && e->m_iWidth > 0 && e->m_iHeight > 0) {
      // A copy per exposure: the chain reads the values only, but each run
      // starts from the values as they were handed over.
      const SRawModuleData::ValueBlock copy = values;
      CalcRAWAdjustOnBuffer(copy, e->m_iWidth, e->m_iHeight, e->m_pRGB48, e->m_pRGB48, kRawDevelopStep,
                            float(k - 1) / float(n), 1.0f / float(n), float(n));
      if (e->m_pPreviewRGB48 && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
        MP_MT_zoomPictureRect(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                              float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                              float(e->m_iHeight), e->m_pRGB48, e->m_pPreviewRGB48);
    }
    ProgressSetValue(kRawDevelopStep, float(k) / float(n));
    std::cout << "RAW-Adjust " << k << "/" << n << ": " << MP_GetElapsedMs(start) << " ms" << std::endl;
  }
  UpdateSyntheticExposures();
  MP_UI_SetLogging(logging);
}
