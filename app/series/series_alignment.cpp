// The series' preparation passes: alignment of the exposures onto the
// master, automatic de-ghosting through the weight-adjust maps, and the
// exposure optimisation that spreads the exposures' luminances. Each pass
// runs the engine searches as jobs of the job runner, one per exposure.

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/buffers.h"
#include "core/mathutil.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "image/image_stats.h"
#include "jobs/job_runner.h"
#include "mp_params.h"
#include "progress/progress.h"
#include "series/exposure_series.h"
#include "series/threshold_bitmap.h"
#include "services/app_services.h"

namespace {

QString SeriesTr(const char* text) { return ExposureTr("CExposureSeries", text); }
QString TitleTr(const char* text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

void Log(const char* format, auto... args) {
  if (MP_UI_GetLogging() == 0) return;
  if constexpr (sizeof...(args) == 0) std::fputs(format, stdout);  // a plain line, no format to read
  else std::printf(format, args...);
  std::printf("\n");
  std::fflush(stdout);
}

constexpr const char* kSeparator = "_____________________________________________________________";
constexpr int kAlignStep = 6, kOptimizeStep = 7, kDeGhostStep = 8;

// Re-exposes an RGB48 image in place from exposure value a to b.
void ReExpose(MP_Params& block, uint16_t* image, int width, int height, float from, float to) {
  if (!image || width < 1 || height < 1) return;
  block.p[0][0] = from;
  block.p[1][0] = to;
  RunExposureOperator("MP_calcPixelReExposePicture", width, height, image, &block);
}

CExposure* FindMaster(const std::vector<CExposure*>& exposures) {
  CExposure* master = nullptr;
  for (CExposure* e : exposures)
    if (e && e->Master) master = e;
  return master;
}

// Restores the engine's log switch on every way out.
struct SLogSwitch {
  explicit SLogSwitch(int value) : saved(MP_UI_GetLogging()) { MP_UI_SetLogging(value); }
  ~SLogSwitch() { MP_UI_SetLogging(saved); }
  int saved;
};

// A job on one exposure with the full and the preview size.
CAlignmentThread* AddSizedJob(CAlignmentThreadPool& pool, int kind, CExposure* e, int width, int height,
                              int previewWidth, int previewHeight) {
  CAlignmentThread* job = pool.AddJob(kind);
  job->m_pExposure = e;
  job->m_iWidth = width;
  job->m_iHeight = height;
  job->m_iWidth2 = previewWidth;
  job->m_iHeight2 = previewHeight;
  return job;
}

// A block of n bytes, left uninitialised, from the large-buffer allocator
// (huge pages make the first touch of a fresh block cheap); null when it
// cannot be had.
struct SLargeFree {
  void operator()(uint8_t* p) const { MP_FreeLarge(p); }
};
using LargeBytes = std::unique_ptr<uint8_t[], SLargeFree>;
LargeBytes UninitialisedBytes(size_t n) {
  return LargeBytes(static_cast<uint8_t*>(MP_MallocLarge(std::max<size_t>(n, 1))));
}

struct SPass {
  int job;
  const char* text;
  const char* timing;
};

}  // namespace

void CExposureSeries::Align(int firstDetailIteration, bool scroll, bool rotate, bool zoom, bool detail,
                            bool microDetail, float radius, float quality, bool autoCrop, int interpolation,
                            bool genetic, CExposure* only) {
  ProgressAddStep(kAlignStep, false);
  ProgressSetTitle(TitleTr("Bildausrichtung"));
  MP_UI_SetAlignQuality(RawOptions().alignmentQuality);
  MP_Params block;
  std::memset(&block, 0, sizeof block);
  InitExposureParams(&block, 0, 0.0f);
  block.kernel_exponent = 0.0f;
  const SLogSwitch logging(1);
  MP_UI_CalcZoomTable(interpolation);
  int width = m_iWidth, height = m_iHeight;
  Log(kSeparator);
  Log("Alignment -> Radius: %f Quality: %f", double(radius), double(quality));
  ProgressSendMessage(kAlignStep, SeriesTr("Berechne Bildausrichtung"), 0, 0.0f);

  CExposure* master = FindMaster(m_vExposures);
  const int selected = int(scroll) + int(rotate) + int(zoom) + int(detail) + int(microDetail);
  const float passShare = (scroll ? 0.85f : 0.95f) / float(std::max(selected, 1));
  MP_ClearBuffer();
  SetEngineLuminanceWeights(m_Request.calculation.luminanceWeights);
  if (!master) return;

  ProgressSetText(kAlignStep, SeriesTr("Masterbild wird temporär umbelichtet"));
  const float masterInverse = 1.0f - MP_UI_GetAverageLuminance(float(width), float(height), master->m_pRGB48);
  ReExpose(block, master->m_pRGB48, width, height, 0.5f, masterInverse);

  // Every buffer below is written in full before it is read, so none is
  // cleared: clearing the work buffers alone took longer than a pass.
  const size_t frame = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
  const LargeBytes reference = UninitialisedBytes(frame), scratch = UninitialisedBytes(frame);
  if (!reference || !scratch) {
    ReExpose(block, master->m_pRGB48, width, height, masterInverse, 0.5f);
    return;
  }

  const int count = Count();
  auto eligible = [&](const CExposure* e) { return e && e != master && !e->Synthetic && (!only || e == only); };
  int eligibleCount = 0;
  for (const CExposure* e : m_vExposures) eligibleCount += eligible(e) ? 1 : 0;
  Log("%d Pictures found for alignment", eligibleCount);

  const bool anyPass = selected > 0 && eligibleCount > 0;
  std::vector<float> reExposed(size_t(count), -1.0f);
  double started = MP_GetTicks();
  if (anyPass) {
    for (int i = 0; i < count; ++i) {
      CExposure* e = m_vExposures[size_t(i)];
      if (!eligible(e)) continue;
      const float L = MP_UI_GetAverageLuminance(float(width), float(height), e->m_pRGB48);
      if (L <= 0.02f || L >= 0.98f) {
        const float v = (1.0f - L) * (1.0f - L);
        reExposed[size_t(i)] = v;
        Log("Exposure %d: %f -> %f", i, double(L), double(v));
        ProgressSetText(kAlignStep,
                        e->GetFileName() + QStringLiteral(" ") + SeriesTr("wird temporär umbelichtet"));
        ReExpose(block, e->m_pRGB48, width, height, 0.5f, v);
      }
    }
    Log("%11.4f ms Umbelichtung", MP_GetElapsedMs(started));
  }

  MP_UI_SetSeriesModeFlag(genetic ? 1 : 0);
  const bool series = MP_UI_GetSeriesModeFlag() != 0;
  const int minIterations = series ? 2 : 1;
  const int maxIterations = series ? std::max(MP_align_max_passes, 1) : 1;

  std::vector<int> excluded(size_t(count), 0), improved(size_t(count), 0);
  int workCount = 0;
  for (const CExposure* e : m_vExposures) workCount += (e && e != master && !e->Synthetic) ? 1 : 0;
  workCount = std::min(workCount, 64);
  std::vector<LargeBytes> work;
  for (int k = 0; k < workCount; ++k) {
    work.push_back(UninitialisedBytes(frame * 8));
    if (!work.back()) {
      work.clear();  // every pass then allocates its own buffers
      break;
    }
  }
  Log("Using up to %d threads at 32BIT", MP_GetThreadCount32Bit(width, height, 8));

  float progress = 0.0f;
  float overall = 0.0f;
  float averages[5] = {};
  bool detailDone = false, microDone = false;
  int iteration = 0;
  started = MP_GetTicks();
  const SPass passes[5] = {
      {JOB_ALIGN_ROTATE, "Berechne Rotate-Bildausrichtung", "%11.4f ms AlignRotate Gesamt"},
      {JOB_ALIGN_SCROLL, "Berechne Verschiebungs-Bildausrichtung", "%11.4f ms AlignScroll Gesamt"},
      {JOB_ALIGN_ZOOM, "Berechne Zoom-Bildausrichtung", "%11.4f ms AlignZoom Gesamt"},
      {JOB_ALIGN_DETAIL, "Berechne Detail-Bildausrichtung", "%11.4f ms AlignDetail Gesamt"},
      {JOB_ALIGN_MICRO_DETAIL, "Berechne Mikrodetail-Bildausrichtung", "%11.4f ms AlignMikro Gesamt"},
  };
  for (;;) {
    if (iteration >= minIterations) {
      const float sum = averages[0] + averages[1] + averages[2] + averages[3] + averages[4];
      if (iteration >= maxIterations || sum <= MP_align_pass_min_improvement) break;
    }
    ++iteration;
    MP_CalcMTB(-1, master->m_pRGB48, reference.get(), width, height, nullptr, nullptr, nullptr);
    MP_CalcMTBMask(-1, 2, width, height, reference.get(), scratch.get());
    std::fill(improved.begin(), improved.end(), 0);
    int rect[4] = {0, 0, width, height};

    const bool run[5] = {rotate, scroll, zoom, detail && !detailDone && iteration >= firstDetailIteration,
                         microDetail && !microDone && iteration >= firstDetailIteration};
    for (int pass = 0; pass < 5; ++pass) {
      averages[pass] = 0.0f;
      if (!run[pass]) continue;
      const SPass& P = passes[pass];
      CAlignmentThreadPool pool;
      ProgressSetText(kAlignStep, SeriesTr(P.text));
      const double passStart = MP_GetTicks();
      int k = 0;
      for (int i = 0; i < count; ++i) {
        CExposure* e = m_vExposures[size_t(i)];
        if (!eligible(e) || excluded[size_t(i)]) continue;
        CAlignmentThread* job = pool.AddJob(P.job);
        job->m_pExposure = e;
        job->m_pImage1 = master->m_pRGB48;
        job->m_pImage2 = e->m_pRGB48;
        job->m_iWidth = width;
        job->m_iHeight = height;
        job->m_fAlignParam1 = quality;
        if (P.job != JOB_ALIGN_MICRO_DETAIL) job->m_fAlignParam2 = radius;
        if (P.job == JOB_ALIGN_ROTATE || P.job == JOB_ALIGN_ZOOM || P.job == JOB_ALIGN_DETAIL)
          job->m_fAlignFactor = 0.9f;
        if (P.job == JOB_ALIGN_DETAIL) job->m_iAlignSteps = 64;
        job->m_pAux = reference.get();
        job->m_iExposureIndex = i;
        job->m_iIndex = i;
        job->m_iAlignMode1 = interpolation;
        job->m_iAlignMode2 = iteration;
        job->m_pBuffer = work.empty() ? nullptr : work[size_t(k % int(work.size()))].get();
        ++k;
      }
      pool.RunAll();
      if (P.job == JOB_ALIGN_DETAIL) detailDone = true;
      if (P.job == JOB_ALIGN_MICRO_DETAIL) microDone = true;
      for (const CAlignmentThread* job : pool.m_vJobs) {
        if (P.job == JOB_ALIGN_ROTATE || P.job == JOB_ALIGN_SCROLL || P.job == JOB_ALIGN_ZOOM) {
          rect[0] = std::max(rect[0], job->m_iRect[0]);
          rect[1] = std::max(rect[1], job->m_iRect[1]);
          rect[2] = std::min(rect[2], job->m_iRect[2]);
          rect[3] = std::min(rect[3], job->m_iRect[3]);
        }
        const QString name = job->m_pExposure->GetFileName() + QStringLiteral(" ");
        const size_t at = size_t(job->m_iExposureIndex);
        switch (job->m_iResult) {
          case 0:
            ProgressSendMessage(kAlignStep, name + SeriesTr("wurde erfolgreich ausgerichtet"), 0, progress);
            averages[pass] += job->m_fResult2 - job->m_fResult1;
            improved[at] = 1;
            if (P.job == JOB_ALIGN_DETAIL) detailDone = false;
            if (P.job == JOB_ALIGN_MICRO_DETAIL) microDone = false;
            break;
          case -1:
            ProgressSendMessage(kAlignStep, name + SeriesTr("nicht genug freier Speicher verfügbar"), 2, progress);
            break;
          case -2:
            ProgressSendMessage(kAlignStep, name + SeriesTr("enthält einen Leerzeiger"), 2, progress);
            break;
          case -3:
            ProgressSendMessage(kAlignStep, name + SeriesTr("enthält zu wenig Information"), 1, progress);
            excluded[at] = 1;
            break;
          case -4:
            ProgressSendMessage(kAlignStep, name + SeriesTr("benötigt keine Ausrichtung"), 1, progress);
            if (P.job == JOB_ALIGN_DETAIL || P.job == JOB_ALIGN_MICRO_DETAIL) excluded[at] = 1;
            break;
          case -5:
            ProgressSendMessage(kAlignStep, name + SeriesTr("erreichte keine Verbesserung"), 1, progress);
            break;
          default: break;
        }
        Log("%d to Master - from %f to %f - Error:%d", job->m_iExposureIndex, double(job->m_fResult1),
            double(job->m_fResult2), job->m_iResult);
      }
      averages[pass] /= float(eligibleCount);
      Log(P.timing, MP_GetElapsedMs(passStart));
      progress += passShare / float(maxIterations);
      ProgressSetValue(kAlignStep, progress);
    }

    if (MP_align_skip_on_no_change == 1)
      for (int i = 0; i < count; ++i) {
        const CExposure* e = m_vExposures[size_t(i)];
        if (!improved[size_t(i)] || (e && (e->Master || e->Synthetic))) excluded[size_t(i)] = 1;
      }

    if (autoCrop && (rect[0] > 0 || rect[1] > 0 || rect[2] < width || rect[3] < height)) {
      const double cropStart = MP_GetTicks();
      ProgressSetText(kAlignStep, SeriesTr("Unnötige Bereiche werden entfernt"));
      Log("Cropping Images");
      Log("Old size: %d/%d - %d/%d", width, height, m_iPreviewWidth, m_iPreviewHeight);
      Log("Planned Size: %d,%d - %d,%d", rect[0], rect[1], rect[2], rect[3]);
      int steps = 0;
      for (; steps < 1000 && (rect[2] - rect[0] < 32 || rect[3] - rect[1] < 32); ++steps) {
        if (rect[2] - rect[0] < 32) --rect[0], ++rect[2];
        if (rect[3] - rect[1] < 32) --rect[1], ++rect[3];
        rect[0] = std::max(rect[0], 0);
        rect[1] = std::max(rect[1], 0);
        rect[2] = std::min(rect[2], width);
        rect[3] = std::min(rect[3], height);
      }
      Log("Count: %d Cropped Size: %d,%d - %d,%d", steps, rect[0], rect[1], rect[2], rect[3]);
      Resize(rect[0], rect[1], rect[2], rect[3], false);
      width = m_iWidth;
      height = m_iHeight;
      Log("New size: %d/%d - %d/%d", width, height, m_iPreviewWidth, m_iPreviewHeight);
      master = FindMaster(m_vExposures);
      progress += 0.1f / float(maxIterations);
      ProgressSetValue(kAlignStep, progress);
      Log("%11.4f ms Alignment Rescale", MP_GetElapsedMs(cropStart));
      if (!master) break;
    }
    Log("Alignment Pass %d - avg.Improvement S:%8.6f R:%8.6f Z:%8.6f D:%8.6f M:%8.6f", iteration,
        double(averages[1]), double(averages[0]), double(averages[2]), double(averages[3]), double(averages[4]));
    overall += averages[0] + averages[1] + averages[2] + averages[3] + averages[4];
  }

  Log("Overall Improvement: %7.5f", double(overall));
  work.clear();
  if (anyPass) {
    const double back = MP_GetTicks();
    for (int i = 0; i < count && i < int(m_vExposures.size()); ++i)
      if (reExposed[size_t(i)] >= 0.0f)
        ReExpose(block, m_vExposures[size_t(i)]->m_pRGB48, width, height, reExposed[size_t(i)], 0.5f);
    Log("%11.4f ms Zurückbelichtung", MP_GetElapsedMs(back));
  }
  Log("%11.4f ms Alignment Full", MP_GetElapsedMs(started));
  master = FindMaster(m_vExposures);
  if (master) {
    ProgressSetText(kAlignStep, SeriesTr("Masterbild wird wieder hergestellt"));
    ReExpose(block, master->m_pRGB48, width, height, masterInverse, 0.5f);
  }

  ProgressSetText(kAlignStep, SeriesTr("Erstelle Preview Belichtungsreihe"));
  const double previews = MP_GetTicks();
  Log("Using up to %d threads at 32BIT", MP_GetThreadCount32Bit(width, height, 0));
  {
    CAlignmentThreadPool pool;
    for (CExposure* e : m_vExposures) {
      if (!e) continue;
      if (e->Synthetic && master && master->m_pRGB48 && e->m_pRGB48) {
        std::memcpy(e->m_pRGB48, master->m_pRGB48, size_t(width) * size_t(height) * 6);
        if (e->ExposureValue != 0.5f) ReExpose(block, e->m_pRGB48, width, height, 0.5f, e->ExposureValue);
      }
      pool.AddJob(JOB_REBUILD_PREVIEW)->m_pExposure = e;
    }
    pool.RunAll();
  }
  Log("%11.4f ms build Preview exposure", MP_GetElapsedMs(previews));
  ProgressSetValue(kAlignStep, 1.0f);
}

void CExposureSeries::DeGhost(float sharpness, float gradientSize, float gradientMinimum, int limitBits) {
  ProgressAddStep(kDeGhostStep, false);
  ProgressSetTitle(TitleTr("Geisterbildkorrektur"));
  ProgressSendMessage(kDeGhostStep, SeriesTr("Ermittle Geisterbilder"), 0, 0.0f);
  Log(kSeparator);
  Log("Automatic De-Ghosting");
  MP_ClearBuffer();
  const int savedSize = MP_UI_GetAlignMTBSize();
  MP_UI_SetAlignMTBSize(4);
  const int width = m_iWidth, height = m_iHeight, pw = m_iPreviewWidth, ph = m_iPreviewHeight;
  SetEngineLuminanceWeights(m_Request.calculation.luminanceWeights);
  MP_UI_SetAutoDeGhost(RawOptions().deGhostLocal ? 1 : 0);
  MP_UI_SetDeGhostLocalMethod(0);

  std::vector<uint8_t> reference;
  bool allocated = pw > 0 && ph > 0;
  if (allocated) {
    try {
      reference.resize(size_t(pw) * size_t(ph));
    } catch (const std::bad_alloc&) {
      allocated = false;
    }
  }
  CExposure* referenceExposure = FindMaster(m_vExposures);
  if (!referenceExposure && !m_vExposures.empty()) referenceExposure = m_vExposures.front();
  if (allocated && referenceExposure && referenceExposure->m_pPreviewRGB48) {
    double t = MP_GetTicks();
    Log("Find best exposure:");
    const auto at = std::find(m_vExposures.begin(), m_vExposures.end(), referenceExposure) - m_vExposures.begin();
    Log("Best Exposure is %d: %d", int(at), 0);
    if (MP_UI_GetAutoDeGhost())
      MP_CalcReferenceMTB(referenceExposure->m_pPreviewRGB48, reference.data(), pw, ph, nullptr, nullptr);
    else
      MP_CalcReferenceMTBHistogram(referenceExposure->m_pPreviewRGB48, reference.data(), pw, ph, nullptr, nullptr);
    Log("%11.4f ms Reference MTB", MP_GetElapsedMs(t));
    ProgressSetValue(kDeGhostStep, 0.2f);

    Log("Using up to %d threads at 32BIT", MP_GetThreadCount32Bit(width, height, 1));
    std::vector<int> status(m_vExposures.size(), 0);
    {
      CAlignmentThreadPool pool;
      for (size_t i = 0; i < m_vExposures.size(); ++i) {
        CExposure* e = m_vExposures[i];
        if (!e || e->Synthetic || e == referenceExposure) continue;
        CAlignmentThread* job = AddSizedJob(pool, JOB_DEGHOST, e, width, height, pw, ph);
        job->m_pImage2 = e->m_pPreviewRGB48;
        job->m_pAux = reference.data();
        job->m_pMap2 = e->m_pPreviewWeightAdjust;
        job->m_pMap = e->m_pWeightAdjust;
        job->m_fDeGhost1 = sharpness;
        job->m_fDeGhost2 = gradientSize;
        job->m_fDeGhost3 = gradientMinimum;
        job->m_iDeGhost = limitBits;
        job->m_iExposureIndex = int(i);
      }
      pool.RunAll();
      for (const CAlignmentThread* job : pool.m_vJobs) status[size_t(job->m_iExposureIndex)] = job->m_iResult;
    }
    Log("%11.4f ms CalcDeGhostWeights()", MP_GetElapsedMs(t));

    ProgressSendMessage(kDeGhostStep, SeriesTr("Glätte Geisterbildbereiche"), 0, 0.7f);
    // The maps of every marked exposure are blurred so the corrections fade out.
    auto blur = [&](bool preview) {
      const int w = preview ? pw : width, h = preview ? ph : height;
      t = MP_GetTicks();
      Log("Using up to %d threads at 32BIT", MP_GetThreadCount32Bit(w, h, 2));
      MP_Params block;
      std::memset(&block, 0, sizeof block);
      block.p[0][0] = MP_MaxF(float(w), float(h)) * (0.5f - 0.48f * sharpness) * 0.48f - 1.0f;
      block.p[1][0] = 2.0f;
      CAlignmentThreadPool pool;
      for (size_t i = 0; i < m_vExposures.size(); ++i) {
        if (status[i] != 1) continue;
        CExposure* e = m_vExposures[i];
        int16_t* map = preview ? e->m_pPreviewWeightAdjust : e->m_pWeightAdjust;
        if (!map) continue;
        CAlignmentThread* job = pool.AddJob(JOB_DEGHOST_BLUR);
        job->m_pMap = map;
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pParams = &block;
      }
      pool.RunAll();
      Log(preview ? "%11.4f ms CalcDeGhostBlur()-Preview" : "%11.4f ms CalcDeGhostBlur()-Fullsize",
          MP_GetElapsedMs(t));
    };
    blur(false);
    blur(true);
  }
  ProgressSetValue(kDeGhostStep, 1.0f);
  MP_UI_SetAlignMTBSize(savedSize);
}

void CExposureSeries::ClearWeightAdjustMaps() {
  for (CExposure* e : m_vExposures) {
    if (!e) continue;
    if (e->m_pWeightAdjust && m_iWidth > 0 && m_iHeight > 0)
      std::fill_n(e->m_pWeightAdjust, size_t(m_iWidth) * size_t(m_iHeight), int16_t(0));
    if (e->m_pPreviewWeightAdjust && m_iPreviewWidth > 0 && m_iPreviewHeight > 0)
      std::fill_n(e->m_pPreviewWeightAdjust, size_t(m_iPreviewWidth) * size_t(m_iPreviewHeight), int16_t(0));
  }
}

void CExposureSeries::OptimizeLatitude() {
  MP_UI_SetLogging(0);
  const double started = MP_GetTicks();
  ProgressAddStep(kOptimizeStep, false);
  ProgressSetTitle(TitleTr("Belichtungsoptimierung"));
  const int width = m_iWidth, height = m_iHeight, pw = m_iPreviewWidth, ph = m_iPreviewHeight;
  const float e = MP_UI_GetOptimizeLatitudeExponent();
  std::printf("%s\nOptimizeLatitude (GammaCorrection)-> Exponent: %f\n", kSeparator, double(e));
  ProgressSendMessage(kOptimizeStep, SeriesTr("Berechne Belichtungsreihen Optimierung"), 0, 0.0f);
  ProgressSetText(kOptimizeStep, SeriesTr("Belichtungen werden ermittelt"));

  auto real = [](const CExposure* x) { return x && !x->Synthetic && x->m_pPreviewRGB48; };
  auto luminance = [&](const CExposure* x) {
    return MP_UI_GetAverageLuminanceExact(float(pw), float(ph), x->m_pPreviewRGB48);
  };
  const int N = Count();
  float lmin = 1.0f, lmax = 0.0f;
  int n = 0;
  for (int i = 0; i < N; ++i) {
    const CExposure* x = m_vExposures[size_t(i)];
    if (real(x)) {
      const float L = luminance(x);
      lmin = std::min(lmin, L);
      lmax = std::max(lmax, L);
      ++n;
    }
    ProgressSetValue(kOptimizeStep, 0.1f * float(i + 1) / float(N));
  }
  std::printf("Bilder:%d Min: %f Max:%f\n", n, double(lmin), double(lmax));
  if (lmax - lmin < 0.1f) {
    lmin = std::pow(lmin, 1.666667f);
    lmax = std::pow(lmax, 0.6f);
    std::printf("Belichtungsdistanz vergrößern Min: %f Max:%f\n", double(lmin), double(lmax));
  }
  void* scratch = pw > 0 && ph > 0 ? MP_GetScratchBuffer(uint64_t(pw) * uint64_t(ph) * 6u) : nullptr;
  if (n >= 3 && scratch) {
    CAlignmentThreadPool pool;
    int k = 0;
    for (int i = 0; i < N; ++i) {
      CExposure* x = m_vExposures[size_t(i)];
      if (real(x)) {
        const float L = luminance(x);
        if (lmin <= L && L <= lmax) {
          const float target = std::pow(float(k) / float(n - 1), e) * (lmax - lmin) + lmin;
          std::printf("%s: %6.4f dlum: %6.4f\n", qPrintable(x->GetFileName()), double(L), double(target));
          CAlignmentThread* job = AddSizedJob(pool, JOB_MATCH_EXPOSURE, x, width, height, pw, ph);
          job->m_pImage1 = job->m_pImage2 = x->m_pRGB48;
          job->m_pImage3 = job->m_pImage4 = x->m_pPreviewRGB48;
          job->m_fMatch1 = L;
          job->m_fMatch2 = target;
          ++k;
        }
      }
      ProgressSetValue(kOptimizeStep, 0.1f + 0.7f * float(i + 1) / float(N));
    }
    pool.RunAll();
    for (const CExposure* x : m_vExposures)
      if (real(x)) std::printf("%s: %6.4f\n", qPrintable(x->GetFileName()), double(luminance(x)));
  }
  ProgressSendMessage(kOptimizeStep, SeriesTr("Belichtungsreihen Optimierung abgeschlossen"), 0, 1.0f);
  std::printf("%6.2f ms OptimizeLatitude Full\n", MP_GetElapsedMs(started));
  std::fflush(stdout);
  MP_UI_SetLogging(1);
}
