// Turning a list of image files into the series' exposures: decode in
// parallel, rescale by the RAW import options, add, prepare, calculate.

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "calibration/calibration_frames.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "files/import_scale.h"
#include "progress/progress.h"
#include "series/exposure_series.h"
#include "series/open_request.h"
#include "services/app_services.h"

void CExposureSeries::RescaleTarget(int w0, int h0, float scale, int fixedWidth, int fixedHeight,
                                    float* targetWidth, float* targetHeight) const {
  ImportScaleTarget(m_Request.raw, m_Request.filterMode, w0, h0, scale, fixedWidth, fixedHeight, targetWidth,
                    targetHeight);
}

FIBITMAP* CExposureSeries::RescaleImage(FIBITMAP* bitmap, float scale, int fixedWidth, int fixedHeight) const {
  return RescaleImportedBitmap(m_Request.raw, m_Request.filterMode, bitmap, scale, fixedWidth, fixedHeight);
}

SExposureDecode CExposureSeries::DecodeOptions() const { return DecodeOf(m_Request); }

void CExposureSeries::SetRequest(const SOpenRequest& request) {
  m_Request.raw = request.raw;
  m_Request.filterMode = request.filterMode;
  m_Request.videoLoaded = request.videoLoaded;
  m_Request.importApplication = request.importApplication;
  m_Request.calculation = request.calculation;
}

void CExposureSeries::LoadExposures(VecSExp& files) {
  SOpenRequest request = m_Request;
  request.files = std::move(files);
  LoadExposures(request);
  files = std::move(request.files);
}

void CExposureSeries::LoadExposures(SOpenRequest& request) {
  SetRequest(request);
  VecSExp& files = request.files;
  const SRawDevelopmentOptions& o = request.raw;
  clearCalibrationFrames();
  ProgressAddStep(1, false);
  ProgressSetTitle(ExposureTr("ProgressWindowTitle", "Ladevorgang"));
  // A frame that does not load is told with the file's name and why; the
  // photos load without it.
  if (o.framesGroup)
    for (const QString& refused : {LoadDarkFrameFrom(o.darkFramePath), LoadFlatFrameFrom(o.flatFramePath)})
      if (!refused.isEmpty()) ExposureReport(1, refused, 2);
  // Registered before the reserve, whose failure it reports.
  ProgressAddStep(2, false);
  if (!AcquireMemoryReserve()) return;
  const size_t before = m_vExposures.size();

  // Files are decoded a wave at a time (the loader's thread limit) and added
  // in list order; once the series is full the rest is not decoded, so a
  // long list (video frames) never holds more decoded pictures than one wave.
  int fixedWidth = -1, fixedHeight = -1;
  const size_t n = files.size();
  size_t handled = n;
  bool full = false;
  size_t next = 0;
  while (!full && next < n) {
    CImageLoader loader(o);
    const size_t wave = size_t(std::max(1, loader.m_iThreadLimit));
    std::vector<size_t> decoded;       // record index of each loader result
    std::vector<bool> told(n, false);  // the loader told the file's refusal
    size_t end = next;
    for (; end < n && decoded.size() < wave; ++end)
      if (!files[end].strPath.isEmpty()) {
        loader.AddFile(files[end].strPath, true);
        decoded.push_back(end);
      }
    loader.LoadAll();
    ProgressSetTitle(ExposureTr("ProgressWindowTitle", "Bildvorbereitung"));
    for (size_t k = 0; k < decoded.size() && k < loader.m_vBitmaps.size(); ++k) {
      files[decoded[k]].pBitmap = loader.m_vBitmaps[k];
      files[decoded[k]].fPreviewLuminance = loader.m_vPreviewLuminances[k];
      told[decoded[k]] = k < loader.m_vRefusalTold.size() && loader.m_vRefusalTold[k];
    }
    for (size_t i = next; i < end; ++i) {
      SExp& record = files[i];
      if (record.strPath.isEmpty()) continue;
      if (told[i] && !record.pBitmap) continue;  // refused, and told why: nothing to prepare
      ProgressSendMessage(2,
                          GetFileNameFromPath(record.strPath) + QStringLiteral(": ") +
                              ExposureTr("CExposureSeries", "Bild wird vorbereitet"),
                          0, float(i + 1) / float(n));
      FIBITMAP* bitmap = record.pBitmap;
      if (bitmap && fixedWidth >= 1 && fixedHeight >= 1) {
        const int w0 = int(FreeImage_GetWidth(bitmap)), h0 = int(FreeImage_GetHeight(bitmap));
        const float q = float(fixedWidth) * float(fixedHeight) / (float(w0) * float(h0));
        const float fixedAspect = float(fixedWidth) / float(std::max(1, fixedHeight));
        const float actualAspect = float(w0) / float(std::max(1, h0));
        if (MP_UI_GetLogging())
          std::cout << "Size Fixed: " << fixedWidth << "," << fixedHeight << " - Actual: " << w0 << "," << h0
                    << "  Quotient: " << q << " -> Scale: " << -1 << " -> Aspect fixed: " << fixedAspect
                    << " - Actual: " << actualAspect << std::endl;
        if (q >= 0.5f && q <= 2.0f && std::fabs(fixedAspect - actualAspect) < 0.25f)
          bitmap = RescaleImportedBitmap(o, request.filterMode, bitmap, -1.0f, fixedWidth, fixedHeight);
        else bitmap = RescaleImportedBitmap(o, request.filterMode, bitmap, -1.0f, -1, -1);
      } else {
        bitmap = RescaleImportedBitmap(o, request.filterMode, bitmap, -1.0f, -1, -1);
      }
      record.pBitmap = bitmap;
      if (bitmap && fixedWidth == -1 && fixedHeight == -1) {
        fixedWidth = int(FreeImage_GetWidth(bitmap));
        fixedHeight = int(FreeImage_GetHeight(bitmap));
      }
      if (AddExposure(record)) {
        ExposureReport(2, ExposureTr("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."),
                       1);
        handled = i;
        full = true;
        break;
      }
    }
    next = end;
  }
  // Files after the one that filled the series: decoded ones are freed, and
  // every one of them is reported as not loaded.
  bool dropped = false;
  for (size_t i = handled + 1; i < n; ++i) {
    if (files[i].pBitmap) FreeImage_Unload(files[i].pBitmap);
    files[i].pBitmap = nullptr;
    dropped = dropped || !files[i].strPath.isEmpty();
  }
  if (dropped) ExposureReport(2, ExposureTr("CExposureSeries", "Es konnten nicht alle Bilder geladen werden."), 2);
  UpdateMaster();
  if (m_vExposures.size() <= before) {
    ReleaseMemoryReserve();
    return;
  }
  SortByLuminance();
  m_bNewSeries = false;
  ReleaseMemoryReserve();
  PrepareExposures(nullptr);
  ExposureHost().reportLargestImageLoaded(int64_t(m_iWidth) * m_iHeight);
  CalculateHDR(false, true);
}

void CExposureSeries::PrepareExposures(CExposure* only) {
  SetEngineLuminanceWeights(m_Request.calculation.luminanceWeights);
  const SRawDevelopmentOptions& o = RawOptions();
  // The sliders' relative positions: the lower half is compressed onto 0.2 .. 0.5.
  auto relative = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
  const bool align = o.AlignmentRequested();
  if (align)
    Align(2, o.alignDisplacement, o.alignRotate, o.alignZoom, o.alignDetail, o.alignMicroDetails,
          relative(o.alignRadius), relative(o.alignAccuracy), o.alignAutoCrop, o.alignReduceArtifacts,
          o.alignGenetic, only);
  if (o.optimizeGroup && o.optimizeExposure) OptimizeLatitude();
  if (align || o.optimizeGroup) UpdateSyntheticExposures();
  if (o.deGhostGroup && !only) DeGhost(o.deGhostSharpness, o.deGhostGradient, o.deGhostGradientMinimum, 0);
}
