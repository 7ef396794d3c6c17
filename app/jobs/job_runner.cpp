#include "jobs/job_runner.h"

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <new>

#include "core/parameters.h"
#include "core/tsan_annotations.h"
#include "image/box_blur.h"
#include "mp_types.h"
#include "operators/hdr/align_passes.h"
#include "operators/hdr/deghost.h"
#include "operators/hdr/exposure_match.h"
#include "operators/hdr/signed_maps.h"
#include "exposure/exposure.h"
#include "files/image_files.h"

namespace {
std::atomic<int> g_startCounter{0};
}

void CAlignmentThread::run() {
  m_iStartOrder = g_startCounter.fetch_add(1);
  try {
    RunJob();
  } catch (const std::bad_alloc&) {
    // A container or a task of the job that could not allocate: the job
    // ends for want of memory, as an engine buffer that cannot be had,
    // instead of ending the process from its thread.
    IExposure::NoteOutOfMemory();
    m_iResult = MP_OUTOFMEMORY;
  }
  MP_TsanRelease(this);  // the results, for the starter after the wait
}

void CAlignmentThread::RunJob() {
  switch (m_iJob) {
    case JOB_CROP:
    case JOB_CROP_REBUILD:
      if (m_pExposure)
        m_pExposure->CropBuffers(m_iRect[0], m_iRect[1], m_iRect[2], m_iRect[3], m_iJob == JOB_CROP_REBUILD);
      break;
    case JOB_REBUILD_PREVIEW:
    case JOB_PROJECT_PREVIEW:
      if (m_pExposure) m_pExposure->RebuildPreview();
      break;
    case JOB_ROTATE_LEFT:
      if (m_pExposure) m_pExposure->RotateBuffersLeft();
      break;
    case JOB_ROTATE_RIGHT:
      if (m_pExposure) m_pExposure->RotateBuffersRight();
      break;
    case JOB_MIRROR:
      if (m_pExposure) m_pExposure->MirrorBuffers();
      break;
    case JOB_FLIP:
      if (m_pExposure) m_pExposure->FlipBuffers();
      break;
    case JOB_SAVE_SIDE_FILES:
    case JOB_LOAD_SIDE_FILES:
    case JOB_WRITE_CHUNK:
    case JOB_READ_CHUNK:
      if (m_work) m_iResult |= m_work(*this);
      break;
    case JOB_LOAD_BITMAP: m_pBitmap = LoadImageToFiBitmap(m_strFile, &m_fLuminance, &m_strRefusal); break;
    case JOB_STACK_ALIGN: {
      // Shift (twice unless the first found nothing), rotation and zoom,
      // each starting from the rectangle the one before left.
      m_iRect[0] = 0, m_iRect[1] = 0, m_iRect[2] = m_iWidth, m_iRect[3] = m_iHeight;
      const auto scroll = [this] {
        return AlignScroll(m_iIndex, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_fAlignParam1,
                           m_fAlignParam2, &m_fResult1, &m_fResult2, &m_iRect[0], &m_iRect[1], &m_iRect[2],
                           &m_iRect[3], static_cast<const uint8_t*>(m_pAux));
      };
      m_iResult = scroll();
      if (m_iResult != MP_ALIGN_NO_IMPROVEMENT) m_iResult = scroll();
      for (auto* search : {&AlignRotate, &AlignZoom})
        m_iResult =
            search(m_iAlignMode2, m_iIndex, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_iAlignMode1,
                   m_fAlignParam1, 0.1f, m_fAlignFactor, &m_fResult1, &m_fResult2, &m_iRect[0], &m_iRect[1],
                   &m_iRect[2], &m_iRect[3], static_cast<const uint8_t*>(m_pAux));
      break;
    }
    case JOB_ALIGN_SCROLL:
      m_iRect[0] = 0, m_iRect[1] = 0, m_iRect[2] = m_iWidth, m_iRect[3] = m_iHeight;
      m_iResult = AlignScroll(m_iIndex, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_fAlignParam1,
                              m_fAlignParam2, &m_fResult1, &m_fResult2, &m_iRect[0], &m_iRect[1], &m_iRect[2],
                              &m_iRect[3], static_cast<const uint8_t*>(m_pAux));
      break;
    case JOB_ALIGN_DETAIL:
      m_iResult = MP_AlignScrollPass(m_iIndex, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_iAlignMode1,
                                     m_fAlignParam1, m_fAlignParam2, m_iAlignSteps, m_fAlignFactor, &m_fResult1,
                                     &m_fResult2, static_cast<const uint8_t*>(m_pAux));
      break;
    case JOB_ALIGN_MICRO_DETAIL:
      m_iResult = MP_AlignScrollFine(m_iIndex, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight, m_iAlignMode1,
                                     &m_fResult1, &m_fResult2, static_cast<const uint8_t*>(m_pAux));
      break;
    case JOB_ALIGN_ROTATE:
    case JOB_ALIGN_ZOOM: {
      m_iRect[0] = 0, m_iRect[1] = 0, m_iRect[2] = m_iWidth, m_iRect[3] = m_iHeight;
      auto* search = m_iJob == JOB_ALIGN_ROTATE ? &AlignRotate : &AlignZoom;
      m_iResult = search(m_iAlignMode2, m_iIndex, m_pBuffer, m_pImage1, m_pImage2, m_iWidth, m_iHeight,
                         m_iAlignMode1, m_fAlignParam1, 0.1f, m_fAlignFactor, &m_fResult1, &m_fResult2,
                         &m_iRect[0], &m_iRect[1], &m_iRect[2], &m_iRect[3], static_cast<const uint8_t*>(m_pAux));
      break;
    }
    case JOB_DEGHOST_BLUR:
      if (MP_UI_GetPanoramaSeries() == 1) MP_BlurShortBuffer(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
      else MP_BoxBlurSigned16(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
      break;
    case JOB_DEGHOST:
      m_iResult =
          DeGhost(m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pImage2, static_cast<const uint8_t*>(m_pAux),
                  m_pMap2, m_pMap, m_fDeGhost1, m_fDeGhost2, m_fDeGhost3, m_iDeGhost);
      break;
    case JOB_MATCH_EXPOSURE:
      m_iResult = MP_MatchExposureGamma(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_fMatch1, m_fMatch2,
                                        m_pImage1, m_pImage2, m_pImage3, m_pImage4);
      break;
    default:
      // The texture jobs belong to the content subsystem.
      break;
  }
}

CAlignmentThreadPool::CAlignmentThreadPool() : m_iMaxThreads(MP_UI_GetMultiThreadCompression() ? 64 : 1) {}

CAlignmentThreadPool::~CAlignmentThreadPool() {
  for (CAlignmentThread* j : m_vJobs) {
    j->wait();
    MP_TsanAcquire(j);
    delete j;
  }
}

CAlignmentThread* CAlignmentThreadPool::AddJob(int job) {
  auto* t = new CAlignmentThread;
  t->m_iJob = job;
  m_vJobs.push_back(t);
  return t;
}

void CAlignmentThreadPool::RunAll() {
  if (m_vJobs.empty()) return;
  for (;;) {
    if (std::all_of(m_vJobs.begin(), m_vJobs.end(), [](const CAlignmentThread* j) { return j->isFinished(); })) {
      for (const CAlignmentThread* j : m_vJobs) MP_TsanAcquire(j);
      return;
    }
    int started = 0;
    for (CAlignmentThread* j : m_vJobs) {
      if (j->isRunning() || j->isFinished()) continue;
      j->start(QThread::InheritPriority);
      ++started;
      if (m_iMaxThreads > 0 && started >= m_iMaxThreads) break;
    }
    m_vBatchSizes.push_back(started);
    for (CAlignmentThread* j : m_vJobs)
      if (j->isRunning()) j->wait();
  }
}
