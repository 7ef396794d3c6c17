// The series' result: the reference exposure's image copied into the result
// buffers, the preview additionally sharpened, with the fusion's progress
// steps and timing lines around it.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "core/buffers.h"
#include "core/colormath.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "framework/tonemap_luts.h"
#include "image/copy_transform.h"
#include "mp_params.h"
#include "progress/progress.h"
#include "series/exposure_series.h"
#include "services/app_services.h"

namespace {

double g_lastCalculation = -1.0;

// Puts the panorama mode back and clears the calculating mark on every way out.
struct SCalculationScope {
  int savedPanorama = MP_UI_GetPanoramaMode();
  bool running = false;
  ~SCalculationScope() {
    MP_UI_SetPanoramaMode(savedPanorama);
    if (running) MP_UI_SetCalculationRunning(0);
  }
};

// The reference of a pass: the active master; else the last active exposure
// darker than 0.5; else the middle active one. Null without an active one.
const CExposure* Reference(const std::vector<CExposure*>& exposures, const CExposure* master) {
  std::vector<const CExposure*> active;
  for (const CExposure* e : exposures)
    if (e->Active) active.push_back(e);
  if (active.empty()) return nullptr;
  if (master && master->Active) return master;
  const CExposure* dark = nullptr;
  for (const CExposure* e : active)
    if (e->AvgLuminance < 0.5f) dark = e;
  return dark ? dark : active[active.size() / 2];
}

// The weight maps of a pass: the result is the reference's image alone, so
// the reference carries the full weight and every other exposure none. The
// weight view and the weight-based significance check read them.
void StoreWeightMaps(const std::vector<CExposure*>& exposures, const CExposure* reference, int pass) {
  for (CExposure* e : exposures) {
    uint16_t* map = pass == 0 ? e->m_pPreviewWeightMap : e->m_pWeightMap;
    const int w = pass == 0 ? e->m_iPreviewWidth : e->m_iWidth;
    const int h = pass == 0 ? e->m_iPreviewHeight : e->m_iHeight;
    if (map && w > 0 && h > 0)
      std::fill_n(map, size_t(w) * size_t(h), e == reference ? uint16_t(65535) : uint16_t(0));
  }
}

}  // namespace

bool CExposureSeries::CalculateHDR(bool force, bool skipPreviewPass) {
  SCalculationScope scope;
  if (MP_UI_GetPanoramaSeries() == 1) MP_UI_SetPanoramaMode(1);
  if (!force) {
    const bool unchanged = m_State.IsEqual(this);
    m_State.Clear();
    if (unchanged) return false;
  }
  MP_UI_SetCalculationRunning(1);
  scope.running = true;
  IExposureHost& host = ExposureHost();
  const int preset = m_Request.calculation.weightPreset;
  if (preset >= 0) CalcGlobalHDRWeights(preset);
  MP_UI_SetFloatConversionEV(0.0f);
  MP_UI_SetHDRFloatFlag(0);
  const bool keep = MP_UI_GetKeepBuffers() != 0;
  if (!keep) host.onSeriesCalculation();
  if (!keep) {
    ProgressAddStep(3, false);
    ProgressSetTitle(ExposureTr("ProgressWindowTitle", "Bildvorbereitung"));
    MP_CalcHDRCurveLUT(RawOptions().deGhostBlend);
  }

  int first = 0, last = 1;
  if (ExposurePreviewMode()) last = 0;
  else if (keep && skipPreviewPass) first = 1;

  const bool log = MP_UI_GetLogging() != 0;
  for (int pass = first; pass <= last; ++pass) {
    const bool finalPass = pass == last;
    SetExposurePreviewMode(pass == 0);
    if (finalPass) ProgressSendMessage(3, ExposureTr("CExposureSeries", "Berechne HDR-Bild"), 0, 0.0f);
    const double now = MP_GetTicks();
    if (log) {
      std::cout << "_____________________________________________________________" << std::endl;
      std::printf("%11.4f ms Time since last HDR - MP_buffer_size: %llu\n",
                  g_lastCalculation < 0.0 ? 0.0 : MP_GetElapsedMs(g_lastCalculation),
                  static_cast<unsigned long long>(MP_GetScratchBufferSize()));
    }
    g_lastCalculation = now;
    for (CExposure* e : m_vExposures)
      if (e->Synthetic && m_pMaster && e->m_bSyntheticFromPreview != (pass == 0 ? 1 : 0))
        e->MakeSynthetic(m_pMaster, e->ExposureValue);

    const int w = pass == 0 ? m_iPreviewWidth : m_iWidth;
    const int h = pass == 0 ? m_iPreviewHeight : m_iHeight;
    const float scale = pass == 0 ? MP_UI_GetScalingFactor() : 1.0f;
    const CExposure* reference = Reference(m_vExposures, m_pMaster);
    const uint16_t* image = reference ? (pass == 0 ? reference->m_pPreviewRGB48 : reference->m_pRGB48) : nullptr;
    // Out of memory: the message, no result, and the program goes on.
    auto outOfMemory = [] {
      AppServices().mainWindow().showCriticalError(
          ExposureTr("IExposure", "Kritischer Fehler"),
          ExposureTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
      return false;
    };
    uint16_t*& passBuffer = pass == 0 ? m_pPreviewRGB48 : m_pRGB48;
    if (image && m_bResultBufferPerPass && !passBuffer && w > 0 && h > 0) {
      passBuffer = MP_AllocLargeArray<uint16_t>(uint64_t(w) * uint64_t(h) * 3);
      if (!passBuffer) return outOfMemory();
    }
    if (image && !m_pRGB48 && !m_pPreviewRGB48) {
      if (!IExposure::AllocateBuffers()) {
        std::free(m_pRGB48);
        std::free(m_pPreviewRGB48);
        m_pRGB48 = m_pPreviewRGB48 = nullptr;
        return outOfMemory();
      }
    }
    uint16_t* destination = pass == 0 ? m_pPreviewRGB48 : m_pRGB48;
    SetEngineLuminanceWeights(m_Request.calculation.luminanceWeights);
    if (log)
      std::cout << "Resolution (" << w << "," << h << ") - Megapixel: " << (double(w) * h / 1e6)
                << " - Preview scaling: " << scale << std::endl;
    if (finalPass) {
      ProgressSendMessage(3, ExposureTr("CExposureSeries", "Erzeuge Gewichtungsmaps"), 0, 0.01f);
      ProgressSendMessage(3, ExposureTr("CExposureSeries", "Fusioniere Belichtungsreihe"), 0, 0.7f);
    }
    // Without an active exposure there is no reference: the result stays.
    if (image && destination && w > 0 && h > 0) {
      StoreWeightMaps(m_vExposures, reference, pass);
      const double start = MP_GetTicks();
      MP_StartTimer();
      MP_ClearBuffer();
      MP_MT_CopyImage(image, destination, w, h);
      MP_Log("%11.4f ms copy image to HDR\n", MP_GetTimerMs());
      if (pass == 0) {
        auto block = std::make_unique<MP_Params>();
        MP_Params& p = *block;
        InitExposureParams(&p, MP_UI_GetLoopStep(), scale);
        p.lummax = m_Request.calculation.sigmoid;
        p.p[0][0] = 0.4f;
        const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int i = 0; i < 6; ++i) {
          p.p[1][2 * i] = xs[i];
          p.p[1][2 * i + 1] = 1.0f;
        }
        p.p[2][0] = 0.0f;
        p.p[2][1] = 100.0f;
        // An operator that is not available leaves the copy as it is.
        AppServices().kernelRunner().executeKernel("MP_calcPixelSharpen", uint32_t(w), uint32_t(h), destination,
                                                   destination, 6, 6, &p, -1, 0.0f, 0.0f, true, true);
      }
      const double ms = MP_GetElapsedMs(start);
      MP_Log("%11.4f ms HDR calculation time - MP_buffer_size: %llu (%5.2f Megapixel/s)\n", ms,
             static_cast<unsigned long long>(MP_GetScratchBufferSize()),
             ms > 0.0 ? double(w) * double(h) / ms / 1000.0 : 0.0);
    }
    if (finalPass) ProgressSendMessage(3, ExposureTr("CExposureSeries", "HDR-Berechnung abgeschlossen"), 0, 1.0f);
  }
  host.refreshCompareDock();
  return true;
}
