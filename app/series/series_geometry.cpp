// Geometry of the whole series (crop, mirror, flip, rotations) through one
// job per exposure, previews and synthetic exposures, and index access.

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "jobs/job_runner.h"
#include "series/exposure_series.h"
#include "exposure/exposure_display.h"

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool rebuild) {
  const double start = MP_GetTicks();
  MP_ClearBuffer();
  // Held inside the frame; an empty rectangle changes nothing.
  left = std::max(0, std::min(left, m_iWidth));
  right = std::max(0, std::min(right, m_iWidth));
  top = std::max(0, std::min(top, m_iHeight));
  bottom = std::max(0, std::min(bottom, m_iHeight));
  const int nw = right - left, nh = bottom - top;
  if (nw < 1 || nh < 1) return 0;
  float fw = 0.0f, fh = 0.0f;
  MP_FitSizeToMegapixels(float(nw), float(nh), MP_UI_GetPreviewMegapixels(), &fw, &fh, nullptr);
  const int pw = int(fw), ph = int(fh);
  // The new result buffers first: when they cannot be had, nothing changes.
  uint16_t* full = nullptr;
  uint16_t* preview = nullptr;
  if (m_pRGB48) full = MP_AllocLargeArray<uint16_t>(uint64_t(nw) * uint64_t(nh) * 3);
  if (m_pPreviewRGB48) preview = MP_AllocLargeArray<uint16_t>(uint64_t(pw) * uint64_t(ph) * 3);
  if ((m_pRGB48 && !full) || (m_pPreviewRGB48 && !preview)) {
    std::free(full);
    std::free(preview);
    IExposure::ReportOutOfMemory();
    return 0;
  }
  {
    CAlignmentThreadPool pool;
    for (CExposure* e : m_vExposures) {
      CAlignmentThread* job = pool.AddJob(rebuild ? JOB_CROP_REBUILD : JOB_CROP);
      job->m_pExposure = e;
      job->m_iRect[0] = left;
      job->m_iRect[1] = top;
      job->m_iRect[2] = right;
      job->m_iRect[3] = bottom;
    }
    pool.RunAll();
  }
  m_iWidth = nw;
  m_iHeight = nh;
  if (full) {
    std::free(m_pRGB48);
    m_pRGB48 = full;
  }
  FreeExposureWorkBuffer();
  EnsureExposureWorkBuffer(uint64_t(nw) * uint64_t(nh));
  m_iPreviewWidth = pw;
  m_iPreviewHeight = ph;
  if (preview) {
    std::free(m_pPreviewRGB48);
    m_pPreviewRGB48 = preview;
  }
  MP_Log("CExposureSeries::Resize: %f ms\n", MP_GetElapsedMs(start));
  return 0;
}

void CExposureSeries::Transform(int job, bool swapSizes, const char* logName) {
  const double start = MP_GetTicks();
  MP_ClearBuffer();
  if (MP_UI_GetLogging())
    std::cout << "Using up to " << MP_GetThreadCount32Bit(m_iWidth + 20, m_iHeight + 20, 6) << " threads at 32BIT"
              << std::endl;
  {
    CAlignmentThreadPool pool;
    for (CExposure* e : m_vExposures) pool.AddJob(job)->m_pExposure = e;
    pool.RunAll();
  }
  if (swapSizes) {
    std::swap(m_iWidth, m_iHeight);
    std::swap(m_iPreviewWidth, m_iPreviewHeight);
  }
  std::printf("%11.4f ms %s\n", MP_GetElapsedMs(start), logName);
}

int CExposureSeries::Mirror() {
  Transform(JOB_MIRROR, false, "Mirror");
  return 0;
}
int CExposureSeries::Flip() {
  Transform(JOB_FLIP, false, "Flip");
  return 0;
}
int CExposureSeries::RotateLeft() {
  Transform(JOB_ROTATE_LEFT, true, "RotateLeft");
  return 0;
}
int CExposureSeries::RotateRight() {
  Transform(JOB_ROTATE_RIGHT, true, "RotateRight");
  return 0;
}

void CExposureSeries::RebuildPreviews() {
  for (CExposure* e : m_vExposures)
    if (e->m_pRGB48 && e->m_pPreviewRGB48)
      MP_MT_zoomPictureRect(float(m_iPreviewWidth), float(m_iPreviewHeight), float(m_iPreviewWidth),
                            float(m_iWidth), float(m_iHeight), 0.0f, 0.0f, float(m_iWidth), float(m_iHeight),
                            e->m_pRGB48, e->m_pPreviewRGB48);
}

void CExposureSeries::UpdateSyntheticExposures() {
  if (!m_pMaster) return;
  for (CExposure* e : m_vExposures)
    if (e->Synthetic) e->MakeSynthetic(m_pMaster, e->ExposureValue);
}

namespace {
template <class T>
T* Pick(const std::vector<CExposure*>& list, int index, T* CExposure::*full, T* CExposure::*preview) {
  if (list.empty()) return nullptr;
  index = std::max(0, std::min(index, int(list.size()) - 1));
  const CExposure* e = list[size_t(index)];
  return ExposurePreviewMode() ? e->*preview : e->*full;
}
}  // namespace

uint16_t* CExposureSeries::GetExposureImage(int index) const {
  if (m_vExposures.empty()) return nullptr;
  const CExposure* e = m_vExposures[size_t(std::max(0, std::min(index, Count() - 1)))];
  return ExposurePreviewMode() ? e->m_pPreviewRGB48 : e->m_pRGB48;
}
uint16_t* CExposureSeries::GetExposureWeightMap(int index) const {
  return Pick(m_vExposures, index, &CExposure::m_pWeightMap, &CExposure::m_pPreviewWeightMap);
}
int16_t* CExposureSeries::GetExposureWeightAdjustMap(int index) const {
  return Pick(m_vExposures, index, &CExposure::m_pWeightAdjust, &CExposure::m_pPreviewWeightAdjust);
}
QString CExposureSeries::GetExposureFileName(int index) const {
  if (m_vExposures.empty()) return QString();
  return m_vExposures[size_t(std::max(0, std::min(index, Count() - 1)))]->FileName;
}
