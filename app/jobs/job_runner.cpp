#include "jobs/job_runner.h"

#include <FreeImage.h>

#include <algorithm>
#include <atomic>

#include "core/parameters.h"
#include "exposure/exposure.h"
#include "files/image_files.h"
#include "project/side_files.h"
#include "series/series_project.h"

namespace {
std::atomic<int> g_startCounter{0};
}

void CAlignmentThread::run() {
  m_iStartOrder = g_startCounter.fetch_add(1);
  switch (m_iJob) {
    case JOB_CROP:
    case JOB_CROP_REBUILD:
      if (m_pExposure)
        m_pExposure->CropBuffers(m_iRect[0], m_iRect[1], m_iRect[2], m_iRect[3],
                                 m_iJob == JOB_CROP_REBUILD);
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
      if (m_pExposure) m_iResult |= WriteExposureSideFiles(*m_pExposure, m_strFile1, m_strFile2);
      break;
    case JOB_LOAD_SIDE_FILES:
      if (m_pExposure) m_iResult = ReadExposureSideFiles(*m_pExposure, m_strFile1, m_strFile2);
      break;
    case JOB_WRITE_CHUNK:
      m_iResult |= WriteCompressedChunk(m_pBuffer, m_iChunkOffset, m_iChunkLength, m_strFile);
      break;
    case JOB_LOAD_BITMAP:
      m_pBitmap = LoadImageToFiBitmap(m_strFile, &m_fLuminance);
      break;
    default:
      // The alignment, de-ghosting, matching, side-file and texture jobs
      // belong to the subsystems that start them.
      break;
  }
}

CAlignmentThreadPool::CAlignmentThreadPool()
    : m_iMaxThreads(MP_UI_GetMultiThreadCompression() ? 64 : 1) {}

CAlignmentThreadPool::~CAlignmentThreadPool() {
  for (CAlignmentThread* j : m_vJobs) {
    j->wait();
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
    if (std::all_of(m_vJobs.begin(), m_vJobs.end(),
                    [](const CAlignmentThread* j) { return j->isFinished(); }))
      return;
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
