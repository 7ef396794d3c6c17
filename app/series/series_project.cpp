#include "series/series_project.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure_services.h"
#include "exposure/signed_map.h"
#include "image/resample.h"
#include "jobs/job_runner.h"
#include "progress/progress.h"
#include "project/side_files.h"
#include "series/exposure_series.h"

namespace {

constexpr int kSaveStep = 9;
constexpr int kLoadStep = 10;

QString Tr(const char* text) { return ExposureTr("CExposureSeries", text); }

QString ExposureKey(int index, const char* name) {
  return QString::asprintf("Exposure%04i/", index) + QLatin1String(name);
}

QString SidePath(const QString& dataFolder, const char* pattern, int index) {
  return dataFolder + QDir::separator() + QString::asprintf(pattern, index);
}

void LogLine(const char* text) { std::printf("%s\n", text); }

// Reads an unsigned key; text that is no unsigned number reads as an
// impossible size (-1), a missing key as 0.
int64_t ReadSize(const QSettings& settings, const QString& key) {
  const QVariant v = settings.value(key);
  if (!v.isValid()) return 0;
  bool ok = false;
  const qulonglong n = v.toULongLong(&ok);
  return ok && n <= qulonglong(INT32_MAX) ? int64_t(n) : -1;
}

}  // namespace

bool ValidSeriesProjectSizes(int64_t width, int64_t height, int64_t previewWidth, int64_t previewHeight) {
  if (width < 1 || height < 1 || previewWidth < 1 || previewHeight < 1) return false;
  if (width > INT32_MAX || height > INT32_MAX) return false;
  if (previewWidth > width || previewHeight > height) return false;
  return uint64_t(width) * uint64_t(height) * 6u <= uint64_t(UINT32_MAX);
}

SSeriesProjectCheck CheckSeriesProjectFiles(const QSettings& settings, const QString& dataFolder) {
  SSeriesProjectCheck check;
  const int64_t size = ReadSize(settings, QStringLiteral("ExposureSeries/Size"));
  if (size == 0) {
    check.eResult = ESeriesProjectFiles::eNoExposure;
    return check;
  }
  const int64_t width = ReadSize(settings, QStringLiteral("ExposureSeries/Width"));
  const int64_t height = ReadSize(settings, QStringLiteral("ExposureSeries/Height"));
  check.iWidth = width;
  check.iHeight = height;
  check.strWidth = settings.value(QStringLiteral("ExposureSeries/Width")).toString();
  check.strHeight = settings.value(QStringLiteral("ExposureSeries/Height")).toString();
  const int64_t previewWidth = ReadSize(settings, QStringLiteral("ExposureSeries/WidthPrev"));
  const int64_t previewHeight = ReadSize(settings, QStringLiteral("ExposureSeries/HeightPrev"));
  if (!ValidSeriesProjectSizes(width, height, previewWidth, previewHeight)) {
    // Sound sizes that only the 32-bit side files refuse are named as such.
    const bool sound = size > 0 && width >= 1 && height >= 1 && previewWidth >= 1 && previewHeight >= 1 &&
                       previewWidth <= width && previewHeight <= height;
    // A width or height that is written but no size (a negative height, a
    // word) is named as such; missing keys are damage.
    const bool written = settings.contains(QStringLiteral("ExposureSeries/Width")) &&
                         settings.contains(QStringLiteral("ExposureSeries/Height"));
    check.eResult = sound                                  ? ESeriesProjectFiles::eSizeRefused
                    : written && (width < 1 || height < 1) ? ESeriesProjectFiles::eSizeInvalid
                                                           : ESeriesProjectFiles::eDamaged;
    return check;
  }
  if (size < 0) {
    check.eResult = ESeriesProjectFiles::eDamaged;
    return check;
  }
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  const bool synthetic = settings.value(ExposureKey(0, "Synthetic"), false).toBool();
  const QString image = SidePath(dataFolder, "CMap%04i.dat", 0);
  const QString map = SidePath(dataFolder, "MWMap%04i.dat", 0);
  auto shortFile = [&](const QString& file) {
    check.eResult = ESeriesProjectFiles::eShortFile;
    check.strFile = file;
    return check;
  };
  if (!synthetic && SideFileBytes(uint32_t(pixels * 6), image) < pixels * 6) return shortFile(image);
  if (SideFileBytes(uint32_t(pixels * 2), map) < pixels * 2) return shortFile(map);
  return check;
}

// The image and the map are written (and read) together: the map's pieces
// run beside the image's.
int WriteExposureSideFiles(const CExposure& exposure, const QString& imageFile, const QString& mapFile) {
  const uint64_t pixels = uint64_t(exposure.m_iWidth) * uint64_t(exposure.m_iHeight);
  int result = 0;
  std::vector<SSideFile> files;
  if (!exposure.Synthetic) {
    if (exposure.m_pRGB48) files.push_back({exposure.m_pRGB48, uint32_t(pixels * 6), imageFile});
    else result = 1;
  }
  if (exposure.m_pWeightAdjust) files.push_back({exposure.m_pWeightAdjust, uint32_t(pixels * 2), mapFile});
  else result = 1;
  if (!files.empty() && WriteCompressedFiles(files) != 0) result = 1;
  return result;
}

namespace {

// The rows of a preview made on the reading threads as the pieces of its
// source arrive: a preview row is made, once, as soon as a piece completes
// the source rows it reads, while other pieces are still decoded.
class CPreviewRows {
 public:
  // `make` makes preview rows [first, end) from the source.
  CPreviewRows(int width, int height, int previewHeight, uint32_t pixelBytes,
               std::function<void(int first, int end)> make)
      : m_make(std::move(make)), m_done(size_t(previewHeight), 0) {
    const uint64_t rowBytes = uint64_t(width) * pixelBytes;
    m_need.reserve(size_t(previewHeight));
    for (int r = 0; r < previewHeight; ++r) {
      int64_t top = 0, bottom = 0;
      MP_ZoomSourceRows(float(previewHeight), float(height), 0.0f, float(height), r, &top, &bottom);
      m_need.push_back({uint64_t(top) * rowBytes, uint64_t(bottom + 1) * rowBytes});
    }
  }

  // The rows a piece completes are made in bands posted to the reading jobs,
  // so that the jobs already done share the last piece's rows.
  void PieceRead(uint32_t offset, uint32_t length, const SideFilePost& post) {
    std::vector<std::pair<int, int>> runs;
    {
      const std::lock_guard<std::mutex> lock(m_lock);
      m_pieces.push_back({offset, uint64_t(offset) + length});
      std::sort(m_pieces.begin(), m_pieces.end());
      // The bytes read so far, as runs without gaps.
      std::vector<std::pair<uint64_t, uint64_t>> in;
      for (const auto& p : m_pieces)
        if (!in.empty() && p.first <= in.back().second) in.back().second = std::max(in.back().second, p.second);
        else in.push_back(p);
      for (int r = 0; r < int(m_need.size()); ++r) {
        if (m_done[size_t(r)]) continue;
        const auto& need = m_need[size_t(r)];
        const bool ready = std::any_of(in.begin(), in.end(), [&](const std::pair<uint64_t, uint64_t>& run) {
          return run.first <= need.first && need.second <= run.second;
        });
        if (!ready) continue;
        m_done[size_t(r)] = 1;
        ++m_made;
        if (!runs.empty() && runs.back().second == r) ++runs.back().second;
        else runs.push_back({r, r + 1});
      }
    }
    constexpr int kBand = 16;
    for (const auto& [first, end] : runs)
      for (int a = first; a < end; a += kBand) post([this, a, b = std::min(end, a + kBand)] { m_make(a, b); });
  }

  // Every row was made (every piece arrived).
  bool Complete() {
    const std::lock_guard<std::mutex> lock(m_lock);
    return m_made == int(m_done.size());
  }

 private:
  std::function<void(int, int)> m_make;
  std::vector<std::pair<uint64_t, uint64_t>> m_need;  // source bytes of each preview row
  std::vector<uint8_t> m_done;
  std::vector<std::pair<uint64_t, uint64_t>> m_pieces;
  int m_made = 0;
  std::mutex m_lock;
};

}  // namespace

int ReadExposureSideFiles(CExposure& exposure, const QString& imageFile, const QString& mapFile,
                          QString* unreadable, bool* previews) {
  const uint64_t pixels = uint64_t(exposure.m_iWidth) * uint64_t(exposure.m_iHeight);
  const int w = exposure.m_iWidth, h = exposure.m_iHeight;
  const int pw = exposure.m_iPreviewWidth, ph = exposure.m_iPreviewHeight;
  const float fw = float(w), fh = float(h), fpw = float(pw), fph = float(ph);
  if (previews != nullptr) *previews = false;
  std::vector<SSideFile> files;
  std::unique_ptr<CPreviewRows> imagePreview, mapPreview;
  if (!exposure.Synthetic && exposure.m_pRGB48) {
    files.push_back({exposure.m_pRGB48, uint32_t(pixels * 6), imageFile});
    if (previews != nullptr && exposure.m_pPreviewRGB48) {
      imagePreview = std::make_unique<CPreviewRows>(w, h, ph, 6, [&exposure, fw, fh, fpw, fph](int a, int b) {
        MP_zoomPictureRows(fpw, fph, fpw, fw, fh, 0.0f, 0.0f, fw, fh, exposure.m_pRGB48, exposure.m_pPreviewRGB48,
                           a, b);
      });
      files.back().pieceRead = [p = imagePreview.get()](uint32_t o, uint32_t n, const SideFilePost& post) {
        p->PieceRead(o, n, post);
      };
    }
  }
  if (exposure.m_pWeightAdjust) {
    files.push_back({exposure.m_pWeightAdjust, uint32_t(pixels * 2), mapFile});
    if (previews != nullptr && exposure.m_pPreviewWeightAdjust) {
      mapPreview = std::make_unique<CPreviewRows>(w, h, ph, 2, [&exposure, fw, fh, fpw, fph](int a, int b) {
        MP_TransformSigned16MapRows(fpw, fph, fpw, fw, fh, 0.0f, 0.0f, fw, fh, exposure.m_pWeightAdjust,
                                    exposure.m_pPreviewWeightAdjust, a, b);
      });
      files.back().pieceRead = [p = mapPreview.get()](uint32_t o, uint32_t n, const SideFilePost& post) {
        p->PieceRead(o, n, post);
      };
    }
  }
  if (files.empty()) return 0;
  const std::vector<uint32_t> read = ReadCompressedFiles(files);
  int result = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    if (read[i] != files[i].size && unreadable && unreadable->isEmpty()) *unreadable = files[i].name;
    result |= read[i] != files[i].size;
  }
  if (previews != nullptr && result == 0)
    *previews = imagePreview && imagePreview->Complete() && mapPreview && mapPreview->Complete();
  return result;
}

QString UnreadableSeriesSideFile(const QSettings& settings, const QString& dataFolder) {
  const int64_t width = ReadSize(settings, QStringLiteral("ExposureSeries/Width"));
  const int64_t height = ReadSize(settings, QStringLiteral("ExposureSeries/Height"));
  if (!ValidSeriesProjectSizes(width, height, 1, 1)) return QString();
  const uint64_t pixels = uint64_t(width) * uint64_t(height);
  const bool synthetic = settings.value(ExposureKey(0, "Synthetic"), false).toBool();
  const QString image = SidePath(dataFolder, "CMap%04i.dat", 0);
  const QString map = SidePath(dataFolder, "MWMap%04i.dat", 0);
  // One file at a time, into a buffer of its size.
  for (const auto& [file, bytes] : {std::pair{image, pixels * 6}, std::pair{map, pixels * 2}}) {
    if (file == image && synthetic) continue;
    std::vector<uint8_t> buffer(static_cast<size_t>(bytes));
    const std::vector<SSideFile> one{SSideFile{buffer.data(), uint32_t(bytes), file}};
    if (ReadCompressedFiles(one).front() != uint32_t(bytes)) return file;
  }
  return QString();
}

void CExposureSeries::SaveProject(QSettings& settings, const QString& dataFolder) {
  const double start = MP_GetTicks();
  ProgressSetText(kSaveStep, Tr("Speichere Projektdatei."), kProgressLevelNormal);
  const unsigned size = unsigned(m_vExposures.size());
  settings.setValue(QStringLiteral("ExposureSeries/Size"), size);
  settings.setValue(QStringLiteral("ExposureSeries/Width"), unsigned(std::max(m_iWidth, 0)));
  settings.setValue(QStringLiteral("ExposureSeries/Height"), unsigned(std::max(m_iHeight, 0)));
  settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), unsigned(std::max(m_iPreviewWidth, 0)));
  settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), unsigned(std::max(m_iPreviewHeight, 0)));
  settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), MP_UI_GetScalingFactor());

  LogLine("_____________________________________________________________");
  LogLine("Save Project");
  MP_ClearBuffer();
  if (MP_UI_GetLogging()) std::printf("Using up to %d threads at 32BIT\n", MP_UI_GetIdealThreadCount());

  const QString imageFile = SidePath(dataFolder, "CMap%04i.dat", 0);
  const QString mapFile = SidePath(dataFolder, "MWMap%04i.dat", 0);
  QFile::remove(imageFile);
  QFile::remove(mapFile);

  CAlignmentThreadPool pool;
  if (!m_vExposures.empty()) {
    const CExposure* e = m_vExposures.front();
    settings.setValue(ExposureKey(0, "FileName"), e->FileName);
    settings.setValue(ExposureKey(0, "FilePath"), e->FilePath);
    settings.setValue(ExposureKey(0, "Active"), e->Active);
    settings.setValue(ExposureKey(0, "Master"), e->Master);
    settings.setValue(ExposureKey(0, "Dark"), e->Dark);
    settings.setValue(ExposureKey(0, "Flat"), e->Flat);
    settings.setValue(ExposureKey(0, "Synthetic"), e->Synthetic);
    settings.setValue(ExposureKey(0, "GlobalWeight"), e->GlobalWeight);
    settings.setValue(ExposureKey(0, "ExposureValue"), e->ExposureValue);
    settings.setValue(ExposureKey(0, "AvgLuminance"), e->AvgLuminance);
    CAlignmentThread* job = pool.AddJob(JOB_SAVE_SIDE_FILES);
    job->m_pExposure = m_vExposures.front();
    job->m_strFile1 = imageFile;
    job->m_strFile2 = mapFile;
    job->m_work = [](CAlignmentThread& j) {
      return j.m_pExposure ? WriteExposureSideFiles(*j.m_pExposure, j.m_strFile1, j.m_strFile2) : 0;
    };
    ProgressSendMessage(
        kSaveStep, Tr("Belichtungsreihenbild wird komprimiert") + QStringLiteral(" ... %0/%1").arg(1).arg(size),
        kProgressLevelNormal, 0.75f / float(size));
  }
  ProgressSetText(kSaveStep, Tr("Bitte Geduld"), kProgressLevelWarning);
  pool.RunAll();
  bool failed = false;
  for (const CAlignmentThread* job : pool.m_vJobs)
    if (job->m_iResult != 0) {
      failed = true;
      ProgressSetText(kSaveStep,
                      Tr("Dateifehler:") + QStringLiteral(" ") + Tr("Eine Datei konnte nicht geschrieben werden"),
                      kProgressLevelError);
    }
  if (failed) IProject::ReportSaveFailure();
  else ProgressSetText(kSaveStep, Tr("Projekt gespeichert"), kProgressLevelNormal);
  std::printf("%11.4f ms Save Project time\n", MP_GetElapsedMs(start));
}

void CExposureSeries::LoadProject(QSettings& settings, const QString& dataFolder) {
  const double start = MP_GetTicks();
  ProgressSetText(kLoadStep, Tr("Lade Projektdatei."), kProgressLevelNormal);
  const int64_t size = ReadSize(settings, QStringLiteral("ExposureSeries/Size"));
  const int64_t width = ReadSize(settings, QStringLiteral("ExposureSeries/Width"));
  const int64_t height = ReadSize(settings, QStringLiteral("ExposureSeries/Height"));
  const int64_t previewWidth = ReadSize(settings, QStringLiteral("ExposureSeries/WidthPrev"));
  const int64_t previewHeight = ReadSize(settings, QStringLiteral("ExposureSeries/HeightPrev"));
  auto refuse = [&] {
    for (CExposure* e : m_vExposures) delete e;
    m_vExposures.clear();
    m_pMaster = nullptr;
    ProgressSetText(kLoadStep, Tr("Projekt could not be loaded"), kProgressLevelError);
  };
  // Sizes come from outside: a series is only built from sizes the buffers
  // and side files can really have.
  if (size < 0 || (size >= 1 && !ValidSeriesProjectSizes(width, height, previewWidth, previewHeight))) {
    refuse();
    return;
  }
  if (size >= 1) {
    m_iWidth = int(width);
    m_iHeight = int(height);
    m_iPreviewWidth = int(previewWidth);
    m_iPreviewHeight = int(previewHeight);
  }
  MP_UI_SetScalingFactor(settings.value(QStringLiteral("ExposureSeries/ScalingFactor"), 0.0f).toFloat());
  LogLine("_____________________________________________________________");
  LogLine("Load Project");
  MP_ClearBuffer();

  const QString imageFile = SidePath(dataFolder, "CMap%04i.dat", 0);
  const QString mapFile = SidePath(dataFolder, "MWMap%04i.dat", 0);
  // The previews are made as the side files' pieces arrive, or after them.
  bool previewsMade = false;
  if (size >= 1) {
    auto* e = new CExposure;
    e->SetDecodeOptions(DecodeOptions());
    m_vExposures.push_back(e);
    e->FileName = settings.value(ExposureKey(0, "FileName")).toString();
    e->FilePath = settings.value(ExposureKey(0, "FilePath")).toString();
    e->Active = settings.value(ExposureKey(0, "Active"), false).toBool();
    e->Master = settings.value(ExposureKey(0, "Master"), false).toBool();
    e->Dark = settings.contains(ExposureKey(0, "Dark")) && settings.value(ExposureKey(0, "Dark")).toBool();
    e->Flat = settings.contains(ExposureKey(0, "Flat")) && settings.value(ExposureKey(0, "Flat")).toBool();
    e->Synthetic = settings.value(ExposureKey(0, "Synthetic"), false).toBool();
    e->GlobalWeight = settings.value(ExposureKey(0, "GlobalWeight"), 0.0f).toFloat();
    e->ExposureValue = settings.value(ExposureKey(0, "ExposureValue"), 0.0f).toFloat();
    e->AvgLuminance = settings.value(ExposureKey(0, "AvgLuminance"), 0.0f).toFloat();
    e->m_iWidth = m_iWidth;
    e->m_iHeight = m_iHeight;
    e->m_iPreviewWidth = m_iPreviewWidth;
    e->m_iPreviewHeight = m_iPreviewHeight;
    if (!e->AllocateBuffers()) {
      refuse();
      return;
    }
    e->InitBuffers();
    if (e->Master) m_pMaster = e;

    CAlignmentThreadPool pool;
    CAlignmentThread* job = pool.AddJob(JOB_LOAD_SIDE_FILES);
    job->m_pExposure = e;
    job->m_strFile1 = imageFile;
    job->m_strFile2 = mapFile;
    QString unreadable;
    job->m_work = [&unreadable, &previewsMade](CAlignmentThread& j) {
      return j.m_pExposure
                 ? ReadExposureSideFiles(*j.m_pExposure, j.m_strFile1, j.m_strFile2, &unreadable, &previewsMade)
                 : 0;
    };
    ProgressSendMessage(
        kLoadStep, Tr("Belichtungsreihenbild wird dekomprimiert") + QStringLiteral(" ... %0/%1").arg(1).arg(size),
        kProgressLevelNormal, 0.8f / float(size));
    ProgressSetText(kLoadStep, Tr("Bitte Geduld"), kProgressLevelWarning);
    pool.RunAll();
    // A missing or short side file would leave a picture that is not the
    // one saved: the project is refused rather than shown with black parts.
    if (job->m_iResult != 0) {
      ProgressSetText(kLoadStep,
                      Tr("Dateifehler:") + QStringLiteral(" ") + Tr("Eine Datei konnte nicht gelesen werden") +
                          QStringLiteral(": ") + (unreadable.isEmpty() ? imageFile : unreadable),
                      kProgressLevelError);
      refuse();
      return;
    }
  }
  ProgressSendMessage(kLoadStep, Tr("Erzeuge Previewbilder"), kProgressLevelNormal, 0.8f);
  std::printf("%11.4f ms time for Load\n", MP_GetElapsedMs(start));
  const double previews = MP_GetTicks();
  if (m_vExposures.size() == 1) {
    // A loaded series holds one exposure: its preview on all threads, unless
    // the reading made it.
    if (!previewsMade) m_vExposures.front()->RebuildPreviewInBands();
  } else {
    CAlignmentThreadPool pool;
    for (CExposure* e : m_vExposures) pool.AddJob(JOB_PROJECT_PREVIEW)->m_pExposure = e;
    pool.RunAll();
  }
  ProgressSendMessage(kLoadStep, Tr("Erzeuge synthetische Bilder"), kProgressLevelNormal, 0.92f);
  UpdateSyntheticExposures();
  ProgressSendMessage(kLoadStep, Tr("Projekt geladen"), kProgressLevelNormal, 1.0f);
  std::printf("%11.4f ms time for previews and synthetic images\n", MP_GetElapsedMs(previews));
}
