// The load chain of a freshly decoded picture: conversion into the
// exposure's buffers, dark/flat calibration, the RAW luminance match and
// profile, denoising, hot pixels, dark areas, white balance, colour space
// and the preview, each switched by the RAW import options.

#include <FreeImage.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "calibration/calibration_frames.h"
#include "core/colormath.h"
#include "core/engine.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "files/bitmap_decode.h"
#include "files/decode_client.h"
#include "exposure/colour_spaces.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "inputs/input_formats.h"
#include "mp_params.h"
#include "services/app_services.h"

namespace {

// The six neutral points (x, 1) of a masking curve row.
void NeutralCurve(float* row) {
  const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int i = 0; i < 6; ++i) {
    row[2 * i] = xs[i];
    row[2 * i + 1] = 1.0f;
  }
}

// The engine switch of `set`/`get`, set for one step and put back.
struct SPanoramaOn {
  int saved = MP_UI_GetPanoramaMode();
  SPanoramaOn() { MP_UI_SetPanoramaMode(1); }
  ~SPanoramaOn() { MP_UI_SetPanoramaMode(saved); }
};

}  // namespace

// The whole range the picker offers is mirrored, its upper end included, so
// that 16499 K and 16500 K balance alike.
float MirrorWhiteBalanceTemperature(float kelvin) {
  if (kelvin < 1000.0f || kelvin > 16500.0f) return kelvin;
  const float c = 0.35385185f, c2 = 0.64614815f;
  float t = (kelvin - 1000.0f) / 15500.0f;
  if (t < c) t = (c - t) / c * c2 + c;
  else t = c - (t - c) / c2 * c;
  return t * 15500.0f + 1000.0f;
}

void CExposure::ReportUnreadable(const QString& reason) const {
  std::fprintf(stderr, "%s: %s\n", FilePath.toLocal8Bit().constData(), reason.toLocal8Bit().constData());
  // A decoder that died, ran out of memory or time says so, with the name.
  if (const QString failure = TakeHelperFailure(); !failure.isEmpty()) {
    ExposureReport(1, failure, 2);
    return;
  }
  // A file that ends inside its picture is told so, with where.
  const uint64_t cutAt = InputCutShortAt(InputFormatOf(FilePath), FilePath);
  ExposureReport(1,
                 FileName + QStringLiteral(": ") +
                     (cutAt > 0 ? InputCutInPictureMessage(cutAt)
                                : ExposureTr("IExposure", "Datei konnte nicht geladen werden.")),
                 2);
}

bool CExposure::ProcessBitmap(FIBITMAP** bitmap, float previewLuminance) {
  FreeImageBuffers();
  if (!CExposure::AllocateBuffers()) {
    if (*bitmap) FreeImage_Unload(*bitmap);
    *bitmap = nullptr;
    return false;
  }
  QString error;
  const bool decoded = BitmapToRGB48(*bitmap, m_pRGB48, true, &error);
  SetEngineLuminanceWeights(m_Decode.luminanceWeights);
  if (*bitmap) FreeImage_Unload(*bitmap);
  *bitmap = nullptr;
  if (!decoded) {
    ReportUnreadable(error);
    return false;
  }

  const SRawDevelopmentOptions& o = m_Decode.raw;
  if (!m_Decode.videoLoaded) ApplyCalibrationFrames(m_pRGB48, unsigned(m_iWidth), unsigned(m_iHeight));
  DevelopOnLoad(previewLuminance);

  auto block = std::make_unique<MP_Params>();
  MP_Params& p = *block;
  const int w = m_iWidth, h = m_iHeight;

  // Luminance denoising at quality 1 and 2.
  if (o.denoiseGroup && o.denoiseQuality >= 1) {
    const float sigma = MP_EstimateDeNoise(w, h, m_pRGB48, 2);
    float base;
    if (o.denoiseDark) {
      const float a = MP_UI_GetAverageLuminance(float(w), float(h), m_pRGB48);
      base = std::pow(o.denoiseSlider, 0.12f - (1.0f - a) * 0.04f);
    } else {
      base = std::pow(o.denoiseSlider, 0.1f);
    }
    float strength = base * std::pow(sigma, 0.75f);
    strength = strength < 0.0f ? 0.0f : (strength > 1.0f ? 1.0f : strength);
    if (MP_UI_GetLogging()) std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", sigma, strength);
    InitExposureParams(&p, 1, 1.0f);
    p.p[0][0] = strength;
    p.p[1][0] = o.denoiseQuality == 2 ? 0.445f : 0.112f;
    NeutralCurve(p.p[2]);
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    RunExposureOperator("MP_calcPixelDeNoiseLumHD", w, h, m_pRGB48, &p);
  }

  InitExposureParams(&p, 1, 1.0f);
  if (o.denoiseGroup && o.denoiseHotPixel) {
    ReportStep("Hotpixel werden entfernt");
    SPanoramaOn panorama;
    MP_Params median;
    InitExposureParams(&median, 1, 1.0f);
    median.p[0][0] = 1.0f;
    NeutralCurve(median.p[1]);
    median.p[2][0] = 0.0f;
    median.p[2][1] = 100.0f;
    RunExposureOperator("MP_calcPixelDeNoiseMedian", w, h, m_pRGB48, &median);
  }

  int mode = 0;
  p.p[1][0] = 0.0f;
  if (o.optimizeGroup && o.optimizeDarkGrey) {
    ReportStep("dunkle Bereiche werden optimiert");
    mode = 1;
    p.p[1][0] = 1.0f;
  }
  p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
  if (o.whiteBalanceGroup) {
    ReportStep("Weißabgleich wird berechnet");
    mode += 2;
    MP_StartTimer();
    const float t = MirrorWhiteBalanceTemperature(o.whiteBalanceTemperature);
    MP_GetWhiteValue(t, float(w), float(h), m_pRGB48, &p.p[2][0], &p.p[2][1], &p.p[2][2]);
    MP_Log("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f", MP_GetTimerMs(), t, p.p[2][0], p.p[2][1],
           p.p[2][2]);
  }
  p.p[0][0] = -1.0f;
  if (o.denoiseGroup && o.denoiseQuality == 0) {
    ReportStep("Entrauschen wird berechnet");
    mode += 4;
    float d = std::pow(o.denoiseSlider, 0.5f);
    if (o.denoiseDark) {
      const float a = MP_UI_GetAverageLuminance(float(w), float(h), m_pRGB48);
      d = d + (1.0f - d) * (1.0f - a);
      MP_Log("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f", MP_GetTimerMs(), a, d);
    }
    p.p[0][0] = d;
  }
  const std::array<float, 9>& srgb = ColourSpaceToXYZ(0);
  for (int i = 0; i < 9; ++i) {
    p.p[3][i] = srgb[size_t(i)];
    p.p[4][i] = XYZToSRGB()[size_t(i)];
  }
  if (o.colorspaceGroup && o.colorspaceIndex > 0 && o.colorspaceIndex < MP_COLOUR_SPACE_COUNT) {
    mode += 8;
    const std::array<float, 9>& m = ColourSpaceToXYZ(o.colorspaceIndex);
    for (int i = 0; i < 9; ++i) p.p[3][i] = m[size_t(i)];
  }
  if (mode > 0) {
    if (mode == 8) {
      RunExposureOperator("MP_calcPixelColorSpaceConversion", w, h, m_pRGB48, &p);
    } else {
      SPanoramaOn panorama;
      RunExposureOperator("MP_calcPixelCombinedPrePass", w, h, m_pRGB48, &p);
    }
  }

  // An aligned series makes its previews after the alignment.
  if (o.AlignmentRequested()) return true;
  MP_MT_zoomPictureRect(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(w),
                        float(h), 0.0f, 0.0f, float(w), float(h), m_pRGB48, m_pPreviewRGB48);
  return true;
}

void CExposure::DevelopOnLoad(float previewLuminance) {
  const int savedForce = MP_UI_GetCalcForceMode();
  const int savedLog = MP_UI_GetLogging();
  MP_UI_SetCalcForceMode(1);
  MP_UI_SetLogging(0);
  const SRawDevelopmentOptions& o = m_Decode.raw;
  if (o.rawPreviewLuminance && previewLuminance >= 0.0f) {
    ExposureValue = 0.5f;
    const float e = MP_UI_GetAverageLuminanceExact(float(m_iWidth), float(m_iHeight), m_pRGB48);
    const float d = previewLuminance - e;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    float v = std::pow(std::fabs(d), 0.175f) * sign * 0.5f + 0.5f;
    v = v < 0.01f ? 0.01f : (v > 1.0f ? 1.0f : v);
    ReExpose(v);
    ExposureValue = 0.5f;
    std::printf("RAWlum (%f): %f -> %f (%f)\r\n", previewLuminance, e, AvgLuminance, v);
    if (o.rawNormalize) BalanceShadowLight(0.4f);
    if (o.rawOptimize) {
      MP_Params p;
      InitExposureParams(&p, MP_UI_GetLoopStep(),
                         MP_CalcSizeRatio(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight));
      p.p[1][1] = 100.0f;
      RunExposureOperator("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pRGB48, &p);
    }
  } else if (o.rawNormalize) {
    BalanceShadowLight(0.25f);
  }
  if (!o.rawProfileName.isEmpty()) DevelopWithProfile(o.rawProfileName);
  MP_UI_SetLogging(savedLog);
  MP_UI_SetCalcForceMode(savedForce);
}

bool CExposure::DevelopOnLoadChangesPixels(const SRawDevelopmentOptions& o, float previewLuminance) {
  return (o.rawPreviewLuminance && previewLuminance >= 0.0f) || o.rawNormalize || !o.rawProfileName.isEmpty();
}

void CExposure::BalanceShadowLight(float strength) {
  MP_Params p;
  InitExposureParams(&p, MP_UI_GetLoopStep(),
                     MP_CalcSizeRatio(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight));
  p.p[0][0] = strength;
  p.p[1][0] = strength;
  p.p[2][1] = 100.0f;
  RunExposureOperator("MP_calcPixelBalanceShadowLight", m_iWidth, m_iHeight, m_pRGB48, &p);
}

bool CExposureBatch::ProcessBitmap(FIBITMAP** bitmap, float previewLuminance) {
  FreeImageBuffers();
  FIBITMAP* b = *bitmap;
  if (!b || !(FreeImage_HasPixels(b) || IsDeferredJpeg(b)) || FreeImage_GetWidth(b) < 32 ||
      FreeImage_GetHeight(b) < 32)
    return false;
  if (!CExposureBatch::AllocateBuffers()) return false;
  QString error;
  const bool decoded = BitmapToRGB48(b, m_pRGB48, true, &error);
  SetEngineLuminanceWeights(m_Decode.luminanceWeights);
  if (!decoded) {
    ReportUnreadable(error);
    return false;
  }
  DevelopOnLoad(previewLuminance);
  if (ExposurePreviewMode()) {
    MP_zoomPictureRect(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(m_iWidth),
                       float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight), m_pRGB48, m_pPreviewRGB48);
    std::free(m_pRGB48);
    m_pRGB48 = nullptr;
  }
  return true;
}

bool CExposureBatch::CanPrepareFromReduced(FIBITMAP* bitmap) const {
  return ExposurePreviewMode() && IsDeferredJpeg(bitmap) && FreeImage_GetWidth(bitmap) >= 32 &&
         FreeImage_GetHeight(bitmap) >= 32 && !DevelopOnLoadChangesPixels(m_Decode.raw, -1.0f);
}

bool CExposureBatch::PrepareFromReduced(FIBITMAP* bitmap, const uint16_t* image, int width, int height) {
  if (!image || width < 1 || height < 1 || !CanPrepareFromReduced(bitmap)) return false;
  FreeImageBuffers();
  if (!CExposureBatch::AllocateBuffers()) return false;
  // What the full decode sets for an 8-bit picture.
  MP_UI_SetLoadTypeFlag(0);
  SetEngineLuminanceWeights(m_Decode.luminanceWeights);
  MP_zoomPictureRect(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth), float(width),
                     float(height), 0.0f, 0.0f, float(width), float(height), image, m_pPreviewRGB48);
  std::free(m_pRGB48);
  m_pRGB48 = nullptr;
  AvgLuminance = MP_UI_GetAverageLuminance(float(m_iPreviewWidth), float(m_iPreviewHeight), m_pPreviewRGB48);
  return true;
}
