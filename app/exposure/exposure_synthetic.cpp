// Synthetic exposures (the master re-exposed to another exposure value),
// re-exposing an exposure in place, and reloading one from its file.

#include <FreeImage.h>

#include <cstring>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "exposure/image_loader.h"
#include "image/image_stats.h"
#include "mp_params.h"
#include "files/import_scale.h"
#include "services/app_services.h"

namespace {

void ReExposeBlock(MP_Params* p, float from, float to) {
  InitExposureParams(p, 0, 0.0f);
  p->kernel_exponent = 0.0f;
  p->p[0][0] = from;
  p->p[1][0] = to;
}

}  // namespace

bool CExposure::MakeSynthetic(CExposure* master, float ev) {
  if (!master) {
    if (FilePath.isEmpty()) return false;
    Synthetic = false;
    return ReloadFromFile();
  }
  if (!m_pRGB48) {
    m_iWidth = master->m_iWidth;
    m_iHeight = master->m_iHeight;
    m_iPreviewWidth = master->m_iPreviewWidth;
    m_iPreviewHeight = master->m_iPreviewHeight;
    if (!CExposure::AllocateBuffers()) return false;
  }
  Synthetic = true;
  ExposureValue = ev < 0.0f ? 0.5f : ev;
  m_bSyntheticFromPreview = ExposurePreviewMode() ? 1 : 0;
  MP_Params p;
  ReExposeBlock(&p, 0.5f, ExposureValue);
  const bool preview = ExposurePreviewMode();
  uint16_t* source = preview ? master->m_pPreviewRGB48 : master->m_pRGB48;
  uint16_t* destination = preview ? m_pPreviewRGB48 : m_pRGB48;
  const int w = preview ? m_iPreviewWidth : m_iWidth;
  const int h = preview ? m_iPreviewHeight : m_iHeight;
  // The master's image first, re-exposed in place: the runner skips values
  // that change nothing, and a copy of the master is then the result.
  if (source && destination && w > 0 && h > 0) {
    std::memcpy(destination, source, size_t(w) * size_t(h) * 6);
    if (ExposureValue != 0.5f) RunExposureOperator("MP_calcPixelReExposePicture", w, h, destination, &p);
  }
  AvgLuminance = MP_UI_GetAverageLuminance(float(w), float(h), destination);
  return true;
}

void CExposure::ReExpose(float n) {
  // Equal values have the exponent 1: the image stays as it is, bit for bit.
  if (n == ExposureValue) {
    AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB48);
    return;
  }
  MP_Params p;
  ReExposeBlock(&p, ExposureValue, n);
  RunExposureOperator("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewRGB48, &p);
  ReExposeBlock(&p, ExposureValue, n);
  RunExposureOperator("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pRGB48, &p);
  ExposureValue = n;
  AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB48);
}

bool CExposure::ReloadFromFile() {
  FIBITMAP* bitmap = nullptr;
  float luminance = -1.0f;
  {
    CImageLoader loader(m_Decode.raw);
    loader.AddFile(FilePath, true);
    loader.LoadAll();
    if (!loader.m_vBitmaps.empty()) {
      bitmap = loader.m_vBitmaps[0];
      luminance = loader.m_vPreviewLuminances[0];
    }
  }
  bitmap = RescaleImportedBitmap(m_Decode.raw, m_Decode.filterMode, bitmap, -1.0f, -1, -1);
  m_bExifLoaded = false;
  if (!bitmap) {
    ExposureReport(
        1,
        FileName + QStringLiteral(": ") + ExposureTr("IExposure", "Die Bilddatei konnte nicht neu geladen werden"),
        2);
    return false;
  }
  if (int(FreeImage_GetWidth(bitmap)) != m_iWidth || int(FreeImage_GetHeight(bitmap)) != m_iHeight) {
    ExposureReport(1,
                   FileName + QStringLiteral(": ") +
                       ExposureTr("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung"),
                   2);
    FreeImage_Unload(bitmap);
    return false;
  }
  if (!ProcessBitmap(&bitmap, luminance)) return false;
  const double start = MP_GetTicks();
  AvgLuminance = MP_UI_GetAverageLuminance(float(m_iWidth), float(m_iHeight), m_pRGB48);
  MP_Log("%11.4f ms MP_UI_GetAverageLuminance\n", MP_GetElapsedMs(start));
  ExposureValue = 0.5f;
  return true;
}
