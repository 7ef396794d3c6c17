#include "stacking/stack_run.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/buffers.h"
#include "core/taskpool.h"
#include "files/bitmap_decode.h"
#include "exposure/exposure.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "image/image_stats.h"
#include "image/resample.h"
#include "jobs/job_runner.h"
#include "mp_params.h"
#include "operators/colour/synthetic_exposure.h"
#include "operators/hdr/calibration.h"
#include "operators/hdr/intensity_blend.h"
#include "progress/progress.h"
#include "series/threshold_bitmap.h"
#include "util/private_folder.h"

namespace {

constexpr int kStep = 1;

QString SeriesTr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// A console line while the engine log switch is on.
void Console(const QString& line) {
  if (MP_UI_GetLogging() == 0) return;
  std::printf("%s\n", line.toLocal8Bit().constData());
  std::fflush(stdout);
}

template <typename T>
struct SLargeFree {
  void operator()(T* p) const { MP_FreeLarge(p); }
};
template <typename T>
using LargeArray = std::unique_ptr<T[], SLargeFree<T>>;
// An uninitialised block of n values from the large-buffer allocator, or null.
template <typename T>
LargeArray<T> Allocate(uint64_t n) {
  return LargeArray<T>(MP_AllocLargeArray<T>(std::max<uint64_t>(n, 1)));
}

struct SBitmapFree {
  void operator()(FIBITMAP* b) const {
    if (b) FreeImage_Unload(b);
  }
};
using Bitmap = std::unique_ptr<FIBITMAP, SBitmapFree>;

// The frames of one batch read by job 29; refusals are reported once the
// pool has ended, never from the job threads.
struct SLoaded {
  Bitmap bitmap;
  float previewBrightness = -1.0f;
};
std::vector<SLoaded> LoadBatch(const QStringList& list, int first, int end, const std::function<void()>& perJob,
                               const std::function<void()>& perResult) {
  std::vector<SLoaded> loaded(size_t(end - first));
  CAlignmentThreadPool pool;
  for (int j = first; j < end; ++j) {
    CAlignmentThread* job = pool.AddJob(JOB_LOAD_BITMAP);
    job->m_strFile = list[j];
    job->m_fLuminance = -1.0f;
    if (perJob) perJob();
  }
  pool.RunAll();
  for (size_t k = 0; k < pool.m_vJobs.size(); ++k) {
    CAlignmentThread* job = pool.m_vJobs[k];
    loaded[k].bitmap.reset(job->m_pBitmap);
    job->m_pBitmap = nullptr;
    loaded[k].previewBrightness = job->m_fLuminance;
    if (!job->m_strRefusal.isEmpty()) ProgressSetText(kStep, job->m_strRefusal, kProgressLevelWarning);
    if (perResult) perResult();
  }
  return loaded;
}

// Restores the engine log switch on every way out.
struct SLogSwitch {
  explicit SLogSwitch(int value) : saved(MP_UI_GetLogging()) { MP_UI_SetLogging(value); }
  ~SLogSwitch() { MP_UI_SetLogging(saved); }
  SLogSwitch(const SLogSwitch&) = delete;
  SLogSwitch& operator=(const SLogSwitch&) = delete;
  int saved;
};

QString Counter(const QString& title, int i, int n) { return title + QString::asprintf(" - %d/%d", i, n); }

}  // namespace

void SStackSums::SFree::operator()(uint32_t* p) const { MP_FreeLarge(p); }

std::vector<SSharpnessFrame> MeasureStackSharpness(const QStringList& list, int threads, bool orientation,
                                                   const QString& title) {
  const int n = StackFrameCount(list);
  const int t = std::clamp(threads, 1, 64);
  std::vector<SSharpnessFrame> frames(static_cast<size_t>(n));
  ProgressAddStep(kStep, false);
  ProgressSetTitle(title);
  float value = 0.0f;
  ProgressSetValue(kStep, value);
  const float share = 1.0f / float(std::max(n, 1));
  for (int i = 0; i < n; ++i) {
    ProgressSetTitle(Counter(title, i, n));
    if (i % t != 0) continue;
    const int end = std::min(i + t, n);
    MP_ClearBuffer();
    Console(QString());
    std::vector<SLoaded> loaded = LoadBatch(
        list, i, end, [&] { ProgressSetValue(kStep, value += 0.02f * share); },
        [&] { ProgressSetValue(kStep, value += 0.48f * share); });
    for (int j = i; j < end; ++j) {
      SLoaded& l = loaded[size_t(j - i)];
      SSharpnessFrame& f = frames[size_t(j)];
      f.brightness = l.previewBrightness;
      if (l.bitmap) {
        if (orientation) l.bitmap.reset(applyExifOrientation(l.bitmap.release()));
        const int w = int(FreeImage_GetWidth(l.bitmap.get())), h = int(FreeImage_GetHeight(l.bitmap.get()));
        LargeArray<uint16_t> buffer;
        if (w > 0 && h > 0 && FiBitmapToRGB48Handles(l.bitmap.get()))
          buffer = Allocate<uint16_t>(uint64_t(w) * uint64_t(h) * 3);
        if (buffer) {
          FiBitmapToRGB48(l.bitmap.get(), buffer.get(), true);
          const SLogSwitch quiet(0);
          const double started = MP_GetTicks();
          f.sharpness = MP_EstimateSharpen(w, h, 1, buffer.get(), 7);
          const double ms = MP_GetElapsedMs(started);
          f.brightness = MP_EstimateGamma(w, h, buffer.get());
          f.measured = std::isfinite(f.sharpness) && std::isfinite(f.brightness);
          MP_UI_SetLogging(quiet.saved);
          Console(QString::asprintf("CalcSharpnessValue: %f ms", ms));
        }
        l.bitmap.reset();
      }
      ProgressSetValue(kStep, value += 0.5f * share);
    }
  }
  ProgressSetTitle(title);
  ProgressSetValue(kStep, 1.0f);
  return frames;
}

float StackAlignValue(float relative) { return relative < 0.5f ? relative * 0.6f + 0.2f : relative; }

namespace {

// Milliseconds per step of the run, for the timing summary.
struct STimes {
  double load = 0, exif = 0, convert = 0, previewBrightness = 0, brightness = 0, turn = 0, align = 0, memory = 0;
};

struct STimer {
  explicit STimer(double& into) : total(into), started(MP_GetTicks()) {}
  ~STimer() { total += MP_GetElapsedMs(started); }
  STimer(const STimer&) = delete;
  STimer& operator=(const STimer&) = delete;
  double& total;
  double started;
};

// The memory estimate from the first frame's header: lowers the batch size
// so that two frames per thread fit into the available memory.
int EstimateThreads(const QString& first, int threads, int n, const QString& tempFolder) {
  const int fif = ImageFileFormat(first);
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(fif)) ||
      !FreeImage_FIFSupportsNoPixels(FREE_IMAGE_FORMAT(fif)))
    return threads;
  SImageHeaderSize header;
  if (!ReadImageHeaderSize(fif, first, &header)) return threads;
  const QString rule(52, QLatin1Char('-'));
  const int w = header.width, h = header.height;
  const double mb = double(h) * double(w) * 6.0 / 1000000.0;
  Console(rule);
  Console(QString::asprintf("Threads: %d ", threads));
  Console(QString::asprintf("ImageSize: %d/%d - %8.2f MB ", w, h, mb));
  Console(QString::asprintf("Needed RAM: %8.2f MB ", double(std::min(threads, n)) * mb * 2.0));
  Console(QString::asprintf("Needed HD:  %8.2f MB ", double(n) * mb));
  float total = 0.0f, available = 0.0f;
  MP_UI_GetMemoryInfo(&total, &available);
  Console(QString::asprintf("RAM Available %8.2f MB of %8.2f MB ", double(available), double(total)));
  const int reduced = StackThreadsForMemory(threads, double(available), mb);
  if (mb > 0.0) Console(QString::asprintf("Enough RAM for %d images ", int(double(available) / (mb * 2.0))));
  if (reduced != threads) Console(QString::asprintf("Reduced to %d threads ", reduced));
  Console(rule);
  double diskTotal = -1.0, diskFree = -1.0;
  MP_UI_GetDiskSpace(QFile::encodeName(tempFolder).constData(), &diskTotal, &diskFree);
  if (diskTotal > 0.0 && diskFree > 0.0) {
    Console(QString::asprintf("Total HD:  %8.2f GB ", diskTotal));
    Console(QString::asprintf("Free HD:   %8.2f GB ", diskFree));
  }
  Console(rule);
  return reduced;
}

// One frame of a batch; its buffer lives as long as the batch.
struct SFrame {
  Bitmap bitmap;
  float previewBrightness = -1.0f;
  LargeArray<uint16_t> buffer;
};

class CStackRun {
 public:
  CStackRun(const QStringList& list, const SStackRunSettings& s, const QString& title)
      : m_list(list), m_s(s), m_title(title), m_light(IsLightFrameType(s.frameType)) {
    std::memset(&m_block[0], 0, sizeof m_block);
  }

  SStackSums run();

 private:
  void handleFrame(int j, SFrame& f, CAlignmentThreadPool& aligner);
  void matchBrightness(const QString& path, uint16_t* frame);
  void buildBitmap(uint16_t* frame, uint8_t* bitmap);
  void reExpose(uint16_t* frame, float from, float to, bool onDevice);

  const QStringList& m_list;
  SStackRunSettings m_s;
  QString m_title;
  bool m_light;
  SStackSums m_out;
  int m_threads = 1;
  int m_slot = 0;
  float m_reference = 0.0f;
  LargeArray<uint16_t> m_scratch;
  LargeArray<uint8_t> m_planes[4];  // P1 re-exposed first frame, P2 first frame, P3 mask, P4 current
  MP_Params m_block[2];
  STimes m_times;
};

void CStackRun::reExpose(uint16_t* frame, float from, float to, bool onDevice) {
  MP_Params& p = m_block[onDevice ? 0 : 1];
  std::memset(&p, 0, sizeof p);
  p.p[0][0] = from;
  p.p[1][0] = to;
  const int w = m_out.width, h = m_out.height;
  if (onDevice) RunExposureOperator("MP_calcPixelReExposePicture", w, h, frame, &p);
  else MP_calcPixelReExposePicture(w, h, frame, frame, 6, 6, &p);
}

void CStackRun::buildBitmap(uint16_t* frame, uint8_t* bitmap) {
  MP_CalcMTB(0, frame, bitmap, m_out.width, m_out.height, nullptr, nullptr, nullptr);
  MP_CalcMTBMask(0, 2, m_out.width, m_out.height, bitmap, m_planes[2].get());
}

void CStackRun::matchBrightness(const QString& path, uint16_t* frame) {
  const int w = m_out.width, h = m_out.height;
  // The reduced copy: a quarter of each side, at least 32 pixels; the
  // scratch holds it too when the frame is smaller than that.
  const int sw = std::max(32, w / 4), sh = std::max(32, h / 4);
  const uint64_t small = uint64_t(sw) * uint64_t(sh) * 3;
  if (!m_scratch) m_scratch = Allocate<uint16_t>(std::max<uint64_t>(uint64_t(w) * uint64_t(h) * 3, small));
  if (!m_scratch) return;
  LargeArray<uint16_t> reduced = Allocate<uint16_t>(small);
  if (!reduced) return;
  QString line = path + QStringLiteral(" - ");
  MP_MT_zoomPictureRect(float(sw), float(sh), float(sw), float(w), float(h), 0.0f, 0.0f, float(w), float(h), frame,
                        reduced.get());
  float gain = 0.5f, step = 0.25f, l = 0.0f;
  MP_Params& p = m_block[1];
  for (int round = 0; round < 10; ++round) {
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = 0.5f;
    p.p[1][0] = gain;
    MP_calcPixelReExposePicture(sw, sh, reduced.get(), m_scratch.get(), 6, 6, &p);
    l = MP_MT_GetAverageLuminance(float(sw), float(sh), m_scratch.get());
    line += QString::asprintf(" %f ", double(l));
    if (std::fabs(l - m_reference) < 0.001f) break;
    gain = l > m_reference ? gain - step : gain + step;
    step *= 0.5f;
  }
  reExpose(frame, 0.5f, gain, false);
  Console(line + QString::asprintf("-> %f (changed)", double(l)));
}

void CStackRun::handleFrame(int j, SFrame& f, CAlignmentThreadPool& aligner) {
  const QString& path = m_list[j];
  {
    STimer t(m_times.exif);
    if (m_s.orientation) f.bitmap.reset(applyExifOrientation(f.bitmap.release()));
  }
  const int w = int(FreeImage_GetWidth(f.bitmap.get())), h = int(FreeImage_GetHeight(f.bitmap.get()));
  if (m_out.width == 0 && m_out.height == 0 && w > 0 && h > 0) {
    STimer t(m_times.memory);
    m_out.width = w;
    m_out.height = h;
    const uint64_t values = uint64_t(w) * uint64_t(h) * 3;
    m_out.sums.reset(MP_AllocLargeArray<uint32_t>(values));
    if (m_out.sums) std::memset(m_out.sums.get(), 0, values * sizeof(uint32_t));
    else
      ProgressSendMessage(kStep, SeriesTr("Nicht genug Speicher für das Stacking-Ergebnisbild"),
                          kProgressLevelError, -1.0f);
    m_out.firstPath = path;
  }
  if (m_out.sums && w == m_out.width && h == m_out.height && FiBitmapToRGB48Handles(f.bitmap.get())) {
    {
      STimer t(m_times.memory);
      f.buffer = Allocate<uint16_t>(uint64_t(w) * uint64_t(h) * 3);
    }
    if (!f.buffer) {
      ProgressSendMessage(kStep, SeriesTr("Nicht genug Speicher für die Bildverrechnung"), kProgressLevelError,
                          -1.0f);
    } else {
      Console(QStringLiteral("---------------------------- convert to buffer "));
      STimer t(m_times.convert);
      FiBitmapToRGB48(f.bitmap.get(), f.buffer.get(), true);
    }
  }
  uint16_t* frame = f.buffer.get();
  if (frame && m_light) {
    if (m_s.previewBrightness && f.previewBrightness >= 0.0f) {
      STimer t(m_times.previewBrightness);
      const float l0 = MP_UI_GetAverageLuminance(float(w), float(h), frame);
      reExpose(frame, 0.5f, PreviewBrightnessGain(f.previewBrightness, l0), true);
    }
    const double started = MP_GetTicks();
    if (m_out.count == 0) {
      m_reference = MP_UI_GetAverageLuminanceExact(float(w), float(h), frame);
      Console(path + QString::asprintf(" - %f", double(m_reference)));
    } else {
      matchBrightness(path, frame);
    }
    const double ms = MP_GetElapsedMs(started);
    m_times.brightness += ms;
    Console(QString::asprintf(" -> %f ms ", ms));
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    if (m_out.count == 0) {
      {
        STimer t(m_times.memory);
        for (LargeArray<uint8_t>& plane : m_planes) plane = Allocate<uint8_t>(pixels);
      }
      if (m_planes[1] && m_planes[2]) buildBitmap(frame, m_planes[1].get());
      const float l1 = MP_UI_GetAverageLuminance(float(w), float(h), frame);
      reExpose(frame, 0.5f, 1.0f - l1, true);
      if (m_planes[0] && m_planes[2]) buildBitmap(frame, m_planes[0].get());
      reExpose(frame, 1.0f - l1, 0.5f, true);
    } else if (m_planes[0]) {
      {
        const double turnStarted = MP_GetTicks();
        if (m_planes[3] && m_planes[2] && m_planes[1]) {
          buildBitmap(frame, m_planes[3].get());
          float upright = 0.0f, turned = 0.0f;
          MP_MT_CalcCongruence180(m_planes[1].get(), m_planes[3].get(), w, h, &upright, &turned);
          const bool flip = turned > upright;
          if (flip) {
            MP_MT_MirrorHorizontal(frame, w, h);
            MP_MT_MirrorVertical(frame, w, h);
          }
          Console(path + QStringLiteral(": 180 Congruence: ") + QString::number(double(upright)) +
                  QStringLiteral(" - ") + QString::number(double(turned)) +
                  (flip ? QStringLiteral(" - flipped") : QStringLiteral(" - not flipped")));
        }
        const double turnMs = MP_GetElapsedMs(turnStarted);
        m_times.turn += turnMs;
        Console(QString::asprintf(" -> %f ms ", turnMs));
      }
      CAlignmentThread* job = aligner.AddJob(JOB_STACK_ALIGN);
      job->m_pImage1 = frame;
      job->m_pImage2 = frame;
      job->m_iWidth = w;
      job->m_iHeight = h;
      job->m_fAlignParam1 = m_s.accuracy;
      job->m_fAlignParam2 = m_s.searchRadius;
      job->m_pAux = m_planes[0].get();
      job->m_iAlignMode1 = m_s.reduceArtifacts;
      job->m_iAlignMode2 = 1;
      job->m_iAlignSteps = 64;
      job->m_fAlignFactor = 0.9f;
      job->m_iIndex = m_slot;
      job->m_pBuffer = nullptr;
      if (++m_slot >= m_threads) m_slot = 0;
    }
  }
  if (frame) ++m_out.count;
  STimer t(m_times.memory);
  f.bitmap.reset();
}

SStackSums CStackRun::run() {
  const double clock = MP_GetTicks();
  const int n = StackFrameCount(m_list);
  m_threads = std::clamp(m_s.threads, 1, 64);
  if (n > 0) m_threads = EstimateThreads(m_list.front(), m_threads, n, m_s.tempFolder);
  m_out.threadsUsed = m_threads;
  ProgressAddStep(kStep, false);
  ProgressSetTitle(m_title);
  ProgressSetValue(kStep, 0.0f);
  for (int i = 0; i < n; ++i) {
    ProgressSetTitle(Counter(m_title, i, n));
    ProgressSetValue(kStep, float(i) / float(n));
    if (i % m_threads != 0) continue;
    const int end = std::min(i + m_threads, n);
    MP_ClearBuffer();
    Console(QString());
    std::vector<SFrame> frames(size_t(end - i));
    {
      STimer t(m_times.load);
      std::vector<SLoaded> loaded = LoadBatch(m_list, i, end, nullptr, nullptr);
      for (size_t k = 0; k < loaded.size(); ++k) {
        frames[k].bitmap = std::move(loaded[k].bitmap);
        frames[k].previewBrightness = loaded[k].previewBrightness;
      }
    }
    {
      CAlignmentThreadPool aligner;
      for (int j = i; j < end; ++j)
        if (frames[size_t(j - i)].bitmap) handleFrame(j, frames[size_t(j - i)], aligner);
      {
        // Each alignment takes a work area of 8 bytes a pixel besides its
        // frame: half the batch at a time keeps the run within two frames
        // per thread and the sums.
        aligner.m_iMaxThreads = std::min(aligner.m_iMaxThreads, std::max(1, m_threads / 2));
        STimer t(m_times.align);
        aligner.RunAll();
      }
      if (m_out.sums) {
        for (int k = i + 1; k <= end; ++k) {
          if (const uint16_t* frame = frames[size_t(k - 1 - i)].buffer.get()) {
            const double started = MP_GetTicks();
            MP_AddToStack(m_out.width, m_out.height, m_out.sums.get(), frame);
            Console(QString::asprintf("Add to Stack: %f ms", MP_GetElapsedMs(started)));
          }
          ProgressSetTitle(Counter(m_title, k, n));
          ProgressSetValue(kStep, float(k) / float(n));
        }
      }
      if (!m_s.tempFolder.isEmpty()) (void)PreparePrivateFolder(m_s.tempFolder);
      STimer t(m_times.memory);
      frames.clear();
    }
    ProgressSetValue(kStep, float(i + 1) / float(n));
  }
  {
    STimer t(m_times.memory);
    m_scratch.reset();
    for (LargeArray<uint8_t>& plane : m_planes) plane.reset();
  }
  MP_ClearBuffer();
  const QString rule(37, QLatin1Char('-'));
  const auto line = [](double ms, const char* what) {
    return QString::asprintf("%10.3f sec - ", ms / 1000.0) + QString::fromUtf8(what);
  };
  Console(rule);
  Console(line(m_times.load, "Load Images"));
  Console(line(m_times.exif, "Exif Rotation"));
  Console(line(m_times.convert, "Convert to 16-Bit"));
  Console(line(m_times.previewBrightness, "PrvLum Correction"));
  Console(line(m_times.brightness, "Luminance Correction"));
  Console(line(0, "Biasframe Calibration"));
  Console(line(0, "Darkframe Calibration"));
  Console(line(0, "Flatframe Calibration"));
  Console(line(m_times.turn, "180° Rotation"));
  Console(line(0, "CA + Erosion"));
  Console(line(m_times.align, "Alignment"));
  Console(line(0, "Drizzling"));
  Console(line(0, "Sigma-Clipping"));
  Console(line(0, "Temp-File handling"));
  Console(line(m_times.memory, "Memory handling"));
  Console(rule);
  Console(line(MP_GetElapsedMs(clock), "Full Stacking Time"));
  if (!m_out.sums) m_out.count = 0;
  return std::move(m_out);
}

}  // namespace

QString StackingTempFolder() {
  const QString folder = UserPrivateFolder(QStringLiteral("LumoraStacking"));
  if (PreparePrivateFolder(folder).state == SPrivateFolder::EState::eOwn) return folder;
  Console(QStringLiteral("Temporary folder not used: ") + QDir::toNativeSeparators(folder));
  return QString();
}

SStackSums StackFrames(const QStringList& list, const SStackRunSettings& settings, const QString& title) {
  CStackRun run(list, settings, title);
  return run.run();
}
