#pragma once
// Numbered jobs on worker threads: a starter makes a local pool, adds one job
// per exposure, file or chunk, fills in its parameters, runs the pool (in
// batches of up to 64 jobs, or 1 without multi-threaded compression) and
// reads the results back. The starter blocks until every job has finished.

#include <QString>
#include <QThread>

#include <cstdint>
#include <functional>
#include <vector>

class CExposure;
struct FIBITMAP;
struct MP_Params;

// Job numbers of the starters.
enum EJob : int {
  JOB_ALIGN_SCROLL = 1,
  JOB_ALIGN_DETAIL = 2,
  JOB_ALIGN_MICRO_DETAIL = 3,
  JOB_CROP = 4,
  JOB_REBUILD_PREVIEW = 5,
  JOB_DEGHOST_BLUR = 9,
  JOB_DEGHOST = 10,
  JOB_MATCH_EXPOSURE = 11,
  JOB_SAVE_SIDE_FILES = 16,
  JOB_LOAD_SIDE_FILES = 17,
  JOB_WRITE_CHUNK = 18,
  JOB_PROJECT_PREVIEW = 19,
  JOB_ROTATE_LEFT = 20,
  JOB_ROTATE_RIGHT = 21,
  JOB_MIRROR = 22,
  JOB_FLIP = 23,
  JOB_ALIGN_ROTATE = 25,
  JOB_ALIGN_ZOOM = 26,
  JOB_CROP_REBUILD = 28,
  JOB_LOAD_BITMAP = 29,
  JOB_READ_CHUNK = 30,
  JOB_STACK_ALIGN = 31,
};

class CAlignmentThread : public QThread {
 public:
  int m_iJob = 0;
  int m_iResult = 0;
  CExposure* m_pExposure = nullptr;
  uint16_t* m_pImage1 = nullptr;
  uint16_t* m_pImage2 = nullptr;
  uint16_t* m_pImage3 = nullptr;
  uint16_t* m_pImage4 = nullptr;
  uint32_t m_iChunkOffset = 0, m_iChunkLength = 0;
  int m_iWidth = 0, m_iHeight = 0;
  int m_iWidth2 = 0, m_iHeight2 = 0;
  float m_fAlignParam1 = 0.0f, m_fAlignParam2 = 0.0f;
  int m_iAlignSteps = 0;
  float m_fAlignFactor = 0.0f;
  float m_fResult1 = 0.0f, m_fResult2 = 1.0f;
  int m_iRect[4] = {0, 0, 0, 0};
  void* m_pAux = nullptr;
  int m_iExposureIndex = -1;
  int m_iIndex = -1;
  MP_Params* m_pParams = nullptr;
  int16_t* m_pMap = nullptr;
  int16_t* m_pMap2 = nullptr;
  float m_fDeGhost1 = 0.5f, m_fDeGhost2 = 0.5f, m_fDeGhost3 = 0.0f;
  int m_iDeGhost = 0;
  float m_fMatch1 = 0.5f, m_fMatch2 = 0.5f;
  QString m_strFile1, m_strFile2;
  void* m_pBuffer = nullptr;
  int m_iAlignMode1 = 0, m_iAlignMode2 = 0;
  float m_fLuminance = -1.0f;
  FIBITMAP* m_pBitmap = nullptr;  // job 29: the starter takes it
  QString m_strRefusal;           // job 29: why the file was not decoded, for the starter to report
  QString m_strFile;
  int m_iTextureKind = 0, m_iTextureSlot = 0;
  int m_iTextureFlag1 = 0, m_iTextureFlag2 = 0, m_iTextureFlag3 = 0;

  // The work of a job whose starter lies above the runner (side files and
  // their chunks): run with the job, its result or-ed into m_iResult.
  std::function<int(CAlignmentThread&)> m_work;
  // The order in which jobs began, for diagnostics (set by run).
  int m_iStartOrder = -1;

 protected:
  void run() override;

 private:
  void RunJob();
};

class CAlignmentThreadPool {
 public:
  CAlignmentThreadPool();
  ~CAlignmentThreadPool();
  CAlignmentThreadPool(const CAlignmentThreadPool&) = delete;
  CAlignmentThreadPool& operator=(const CAlignmentThreadPool&) = delete;

  CAlignmentThread* AddJob(int job);
  void RunAll();

  int m_iMaxThreads;
  std::vector<CAlignmentThread*> m_vJobs;
  // How many jobs each batch started.
  std::vector<int> m_vBatchSizes;
};
