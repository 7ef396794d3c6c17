#include "exposure/image_loader.h"

#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/platform.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "files/decode_client.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "inputs/input_formats.h"
#include "progress/progress.h"
#include "services/exposure_host.h"

CLoadThread::CLoadThread(const QString& path, bool loadPixels, bool measurePreviewLuminance, bool orientation)
    : m_strPath(path),
      m_bLoadPixels(loadPixels),
      m_bMeasurePreviewLuminance(measurePreviewLuminance),
      m_bOrientation(orientation) {}

void CLoadThread::run() {
  try {
    Load();
  } catch (const std::bad_alloc&) {
    // A decoder's container that cannot grow: the file was not loaded for
    // want of memory, which the caller reports once the thread is done.
    m_pResult = nullptr;
    IExposure::NoteOutOfMemory();
    m_strMessage = GetFileNameFromPath(m_strPath) + QStringLiteral(": ") +
                   ExposureTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
  }
  MP_TsanRelease(this);  // the result, for the caller after the wait
}

// Why the header of the probed file could not be read.
QString CLoadThread::HeaderRefusal(int format) const {
  QFile file(m_strPath);
  if (format == FIF_JPEG && file.open(QIODevice::ReadOnly)) {
    const QByteArray head = file.read(1 << 20);
    if (head.size() == file.size() &&
        JpegEndsBeforeFrame(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size())))
      return CutHeaderMessage(uint64_t(head.size()));
  }
  return DamagedHeaderMessage(format);
}

// Whether the format's loader reads the file within its buffers: the PICT
// loader unpacks rows past its buffers on some files (checked as it walks).
bool CLoadThread::LoaderReadsSafely(int format) const { return format != FIF_PICT || PictFileIsSound(m_strPath); }

void CLoadThread::Load() {
  const QString name = GetFileNameFromPath(m_strPath) + QStringLiteral(": ");
  // What the file is, by the table of input formats: no picture the
  // program opens, empty and cut short are refused with that reason; so is
  // a file whose reads fail (the probe leaves a missing file and a folder
  // to its caller, which names their cause).
  const SInputVerdict verdict = InputVerdictOf(m_strPath);
  const bool toldByCaller =
      !m_bLoadPixels && verdict.kind == EInputKind::eUnreadable && !QFileInfo(m_strPath).isFile();
  if (const QString refusal = InputRefusal(verdict); !toldByCaller && !refusal.isEmpty()) {
    m_strMessage = name + refusal;
    return;
  }
  const int fif = verdict.format ? verdict.format->decoder : InputFormatByName(m_strPath);
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(fif))) {
    m_strMessage = name + ExposureTr("CLoadThread", "Datei ist kein Bild");
    return;
  }
  if (!m_bLoadPixels) {
    // The header as the decoder reads it: a file whose header is cut short,
    // one whose picture the decoder would refuse and one its decoder cannot
    // read safely are refused by the probe, with the reason, before the
    // caller lets go of anything for it. A missing file and a folder are
    // left to the caller, which names their cause.
    SImageHeaderSize declared;
    if (verdict.format) {
      QString refusal;
      if (!ReadImageHeaderSize(fif, m_strPath, &declared)) {
        // A decoder that died, ran out of memory or time on the header says
        // so with the file's name.
        if (const QString failure = TakeHelperFailure(); !failure.isEmpty()) {
          m_strMessage = failure;
          return;
        }
        // A damaged header that still names its size is told with it, as
        // the decoder tells it; one that ends before the picture with where.
        if (!DeclaredSizeRefusal(fif, m_strPath, &refusal)) refusal = HeaderRefusal(fif);
        m_strMessage = name + refusal;
        return;
      }
      if (!ImageSizeAllowed(declared, MaxDecodePixels(), MP_OS_AvailableMemoryBytes(), &refusal)) {
        m_strMessage = name + refusal;
        return;
      }
      if (!LoaderReadsSafely(fif)) {
        m_strMessage = name + UnsafeLayoutMessage(fif);
        return;
      }
    }
    m_pResult = LOADER_PROBE_OK;
    return;
  }
  // A picture whose open the memory cannot hold is refused before any of
  // it is decoded, for want of memory; one beyond the engine's picture size
  // is left to the loader's refusal, which names that limit.
  SImageHeaderSize declared;
  const uint64_t available = MP_OS_AvailableMemoryBytes();
  if (available > 0 && ReadImageHeaderSize(fif, m_strPath, &declared) &&
      uint64_t(std::max(declared.width, 0)) * uint64_t(std::max(declared.height, 0)) <= MaxDecodePixels() &&
      OpenWorkingSetBytes(declared) > available) {
    IExposure::NoteOutOfMemory();
    m_strMessage = GetFileNameFromPath(m_strPath) + QStringLiteral(": ") +
                   ExposureTr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    return;
  }
  const double start = MP_GetTicks();
  QString refusal;
  FIBITMAP* bitmap =
      LoadImageForExposure(m_strPath, m_bMeasurePreviewLuminance ? &m_fPreviewLuminance : nullptr, &refusal);
  if (!refusal.isEmpty()) m_strMessage = GetFileNameFromPath(m_strPath) + QStringLiteral(": ") + refusal;
  if (MP_UI_GetLogging())
    std::printf("%8.2f ms       Load: %s\n", MP_GetElapsedMs(start), m_strPath.toLocal8Bit().constData());
  m_pResult = m_bOrientation ? applyExifOrientation(bitmap) : bitmap;
}

CImageLoader::CImageLoader() : CImageLoader(SRawDevelopmentOptions()) {}

CImageLoader::CImageLoader(const SRawDevelopmentOptions& options)
    : m_iThreadLimit(std::min(16, QThread::idealThreadCount())),
      m_bMeasurePreviewLuminance(options.rawPreviewLuminance),
      m_bOrientation(options.orientation) {}

CImageLoader::~CImageLoader() { DeleteThreads(); }

void CImageLoader::AddFile(const QString& path, bool loadPixels) {
  m_vThreads.push_back(new CLoadThread(path, loadPixels, m_bMeasurePreviewLuminance, m_bOrientation));
}

bool CImageLoader::HasPendingThreads() const {
  return std::any_of(m_vThreads.begin(), m_vThreads.end(),
                     [](const CLoadThread* t) { return t && !t->isRunning() && !t->isFinished(); });
}

void CImageLoader::UpdateProgress() {
  if (m_vThreads.empty()) return;
  int finished = 0;
  for (const CLoadThread* t : m_vThreads)
    if (!t || t->isFinished()) ++finished;
  ProgressSetValue(1, float(finished) / float(m_vThreads.size()));
}

void CImageLoader::LoadAll() {
  ProgressAddStep(1, false);
  ExposureReport(1, ExposureTr("CImageLoader", "Ladevorgang"), 0);
  ProgressSetTitle(ExposureTr("ProgressWindowTitle", "Bilder laden"));
  for (;;) {
    const bool allFinished =
        std::all_of(m_vThreads.begin(), m_vThreads.end(), [](const CLoadThread* t) { return t->isFinished(); });
    if (allFinished) break;
    int started = 0;
    for (CLoadThread* t : m_vThreads) {
      if (t->isRunning() || t->isFinished()) continue;
      const char* text = t->m_bLoadPixels ? "Lade Bild" : "Prüfe Datei";
      ExposureReport(
          1, ExposureTr("CImageLoader", text) + QStringLiteral(": ") + GetFileNameFromPath(t->m_strPath), 0);
      t->start(QThread::InheritPriority);
      ++started;
      if (m_iThreadLimit >= 1 && started >= m_iThreadLimit) break;
    }
    m_vWaveSizes.push_back(started);
    for (CLoadThread* t : m_vThreads) {
      if (!t->isRunning() && !t->isFinished()) continue;
      t->wait();
      MP_TsanAcquire(t);
      UpdateProgress();
    }
    // The workers' messages, from the caller's thread after the wave.
    for (CLoadThread* t : m_vThreads)
      if (t->isFinished() && !t->m_strMessage.isEmpty()) {
        ExposureReport(1, t->m_strMessage, 2);
        t->m_strMessage.clear();
        t->m_bRefusalTold = t->m_pResult == nullptr;
      }
  }
  for (const CLoadThread* t : m_vThreads) {
    m_vBitmaps.push_back(t->m_pResult);
    m_vPreviewLuminances.push_back(t->m_fPreviewLuminance);
    m_vRefusalTold.push_back(t->m_bRefusalTold);
  }
  DeleteThreads();
}

void CImageLoader::DeleteThreads() {
  for (CLoadThread* t : m_vThreads) {
    if (t) {
      t->wait();
      MP_TsanAcquire(t);
    }
    delete t;
  }
  m_vThreads.clear();
}
