// RAW development of a loaded series: every real exposure (not synthetic, not
// a dark or flat frame) runs the development chain on its full image in
// place; its preview is resampled from the result and the synthetic
// exposures are made again from the developed master.

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

#include <iostream>
#include <optional>

#include "core/taskpool.h"
#include "image/resample.h"
#include "progress/progress.h"
#include "series/exposure_series.h"
#include "series/raw_profiles.h"
#include "series/raw_value_tables.h"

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

// An exposure develops with a stored profile through the series' RAW chain,
// so its definition lies with the chain (the exposure is below the series).
void CExposure::DevelopWithProfile(const QString& key) {
  // Exposures load side by side: one at a time reads the catalogue (which
  // may write the camera's profile) and develops.
  static QMutex mutex;
  QMutexLocker lock(&mutex);
  const SRawModuleData defaults = RawModuleDefaultData();
  CRawModuleProfiles profiles;
  {
    // The values whose controls the RAW window activated take part; a
    // process without that window (no active values at all) takes every value.
    std::optional<CRawAllValuesActive> all;
    if (g_ActiveFloatValues.empty() && g_ActiveBoolValues.empty()) all.emplace();
    profiles.LoadProfiles(defaults, CExposureSeries::GetCameraName(true));
  }
  // A key no profile has would develop with the reset values, which are no
  // neutral setting: only a profile that exists is applied.
  const QString wanted = MakeProfileKey(key);
  for (const CRawModuleProfile& p : profiles.Profiles())
    if (p.GetKey() == wanted) {
      CExposureSeries::CalcRAWAdjustOnBufferStatic(p.Data.Values, m_iWidth, m_iHeight, m_pRGB48, m_pRGB48,
                                                   m_Decode.luminanceWeights, 22, 0.0f, 1.0f, 1.0f);
      return;
    }
  std::printf("RAW profile '%s' not found: the image is loaded undeveloped\n", key.toLocal8Bit().constData());
}
