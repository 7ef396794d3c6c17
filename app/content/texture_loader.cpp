#include "content/texture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <new>
#include <utility>
#include <vector>

#include "content/texture_decode.h"
#include "core/buffers.h"
#include "core/texture_group.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "core/tsan_annotations.h"
#include "files/bitmap_decode.h"
#include "files/image_files.h"
#include "mp_types.h"
#include "image/display.h"
#include "progress/progress.h"

namespace {

// The three candidates of one folder in their order.
std::array<QString, 3> Candidates(const QString& folder, const QString& fileName) {
  QString base = fileName;
  base.remove(QStringLiteral(".dat"), Qt::CaseSensitive);
  return {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"), folder + fileName};
}

bool IsImage(const QString& path) {
  return path.endsWith(QStringLiteral(".tif")) || path.endsWith(QStringLiteral(".jpg"));
}

// The picture at the block's size (rescaled when it differs, as the
// photo loader does); null when it does not load or scale.
FIBITMAP* DecodeAtSize(const QString& path, unsigned width, unsigned height) {
  FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
  if (!bitmap || (FreeImage_GetWidth(bitmap) == width && FreeImage_GetHeight(bitmap) == height)) return bitmap;
  FIBITMAP* scaled = FreeImage_Rescale(bitmap, int(width), int(height), FILTER_CATMULLROM);
  FreeImage_Unload(bitmap);
  return scaled;
}

// Fills an 8-bit block straight from an 8-bit picture: the values the
// RGB48 detour gives (v << 8, then >> 8), without the 16-bit block and its
// second pass. False when the picture is not 8 bits per channel.
bool CopyToRGB24(FIBITMAP* bitmap, unsigned width, unsigned height, uint8_t* rgb24) {
  if (FreeImage_GetImageType(bitmap) != FIT_BITMAP) return false;
  FIBITMAP* converted = nullptr;
  const FREE_IMAGE_COLOR_TYPE colour = FreeImage_GetColorType(bitmap);
  const unsigned bpp = FreeImage_GetBPP(bitmap);
  if ((colour != FIC_RGB && colour != FIC_RGBALPHA) || (bpp != 24 && bpp != 32)) {
    converted = FreeImage_ConvertTo24Bits(bitmap);
    if (!converted) return false;
    bitmap = converted;
  }
  const unsigned step = FreeImage_GetBPP(bitmap) / 8;
  for (unsigned y = 0; y < height; ++y) {
    const uint8_t* s = FreeImage_GetScanLine(bitmap, int(height - 1 - y));  // the library's rows run bottom-up
    uint8_t* d = rgb24 + size_t(y) * width * 3;
    for (unsigned x = 0; x < width; ++x, s += step, d += 3) {
      d[0] = s[FI_RGBA_RED];
      d[1] = s[FI_RGBA_GREEN];
      d[2] = s[FI_RGBA_BLUE];
    }
  }
  if (converted) FreeImage_Unload(converted);
  return true;
}

// Copies what the raw file holds into the block, zero-filling the rest.
void ReadRaw(const QString& path, uint8_t* block, uint64_t bytes) {
  uint64_t got = 0;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    while (got < bytes) {
      const qint64 n = file.read(reinterpret_cast<char*>(block + got), qint64(bytes - got));
      if (n <= 0) break;
      got += uint64_t(n);
    }
  }
  if (got < bytes) std::memset(block + got, 0, size_t(bytes - got));
}

// A job's working memory: never below the size the engine maps on huge
// pages, so that the few megabytes a job touches lie on one or two of them.
void* Scratch(MP_GrowBlock& buffer, uint64_t bytes) {
  return buffer.Ensure(std::max(bytes, MP_LARGE_BLOCK_BYTES));
}

// The whole file in `buffer`, read rather than mapped: a reused buffer's
// pages are already in place, while every page of a fresh mapping faults on
// its first touch. -1 when the file cannot be read.
qint64 ReadWhole(const QString& path, MP_GrowBlock& buffer) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return -1;
  const qint64 size = file.size();
  if (size <= 0 || !Scratch(buffer, uint64_t(size))) return -1;
  qint64 got = 0;
  while (got < size) {
    const qint64 n = file.read(static_cast<char*>(buffer.data) + got, size - got);
    if (n <= 0) break;
    got += n;
  }
  return got == size ? got : -1;
}

// The 8-bit block from a 16-bit one.
void Narrow(unsigned width, unsigned height, const uint16_t* rgb48, uint8_t* rgb24, bool job) {
  if (job) MP_ConvertRGB48ToRGB24(int(width), int(height), width, height, rgb48, rgb24);
  else MP_MT_ConvertRGB48ToRGB24(int(width), int(height), width, height, rgb48, rgb24);
}

// Whether the file is one of the program's own (shipped or written by it),
// not one of an imported add-on.
bool OwnTextureFile(const STextureFolders& folders, const QString& path) {
  return folders.addon.isEmpty() || !path.startsWith(folders.addon);
}

// Fills an allocated block of `width` x `height` texels of `bytesPerPixel`
// bytes, or of 3 bytes when `narrow` (an 8-bit entry of a 6-byte layout),
// from `path` (empty: no file). Only the program's own texture files
// (`own`) decode through the direct decoders; an imported add-on's come
// from outside and go to the general loader, which contains its decoders. Image files fill 6-byte layouts only;
// the 16-bit pixels of a reduced entry go through `buffer`, never through a second block of the table. Whatever is
// not read is zero.
void FillBlock(const QString& path, bool own, unsigned width, unsigned height, unsigned bytesPerPixel, bool narrow,
               bool job, uint8_t* block, MP_GrowBlock& buffer) {
  const uint64_t texels = uint64_t(width) * height;
  const uint64_t bytes = texels * (narrow ? 3 : bytesPerPixel);
  if (path.isEmpty() || (IsImage(path) && bytesPerPixel != 6)) {
    std::memset(block, 0, size_t(bytes));
    return;
  }
  if (!IsImage(path)) {
    if (!narrow) {
      ReadRaw(path, block, bytes);
    } else if (auto* wide = static_cast<uint8_t*>(Scratch(buffer, texels * 6))) {
      ReadRaw(path, wide, texels * 6);
      Narrow(width, height, reinterpret_cast<const uint16_t*>(wide), block, job);
    } else {
      std::memset(block, 0, size_t(bytes));
    }
    return;
  }
  // A JPEG or TIFF of the block's size decodes straight into the block.
  const qint64 size = own ? ReadWhole(path, buffer) : 0;
  if (size > 0 && DecodeTextureBytes(static_cast<const uint8_t*>(buffer.data), size_t(size), width, height,
                                     narrow ? ETextureBlock::eRGB24 : ETextureBlock::eRGB48, block))
    return;
  // Otherwise the general loader; an 8-bit picture fills an 8-bit block directly.
  FIBITMAP* bitmap = DecodeAtSize(path, width, height);
  bool filled = false;
  if (bitmap && narrow) filled = CopyToRGB24(bitmap, width, height, block);
  if (bitmap && !filled && FiBitmapToRGB48Handles(bitmap)) {
    if (!narrow) {
      FiBitmapToRGB48(bitmap, reinterpret_cast<uint16_t*>(block), false);
      filled = true;
    } else if (auto* wide = static_cast<uint16_t*>(Scratch(buffer, texels * 6))) {
      FiBitmapToRGB48(bitmap, wide, false);
      Narrow(width, height, wide, block, job);
      filled = true;
    }
  }
  if (bitmap) FreeImage_Unload(bitmap);
  if (!filled) std::memset(block, 0, size_t(bytes));
}

// Reusable file buffers of a load, lent out one per job.
class CBufferShelf {
 public:
  CBufferShelf() = default;
  CBufferShelf(const CBufferShelf&) = delete;
  CBufferShelf& operator=(const CBufferShelf&) = delete;
  ~CBufferShelf() {
    for (MP_GrowBlock& b : m_buffers) b.Free();
  }
  MP_GrowBlock take() {
    const QMutexLocker lock(&m_mutex);
    if (m_buffers.empty()) return {};
    MP_GrowBlock b = m_buffers.back();
    m_buffers.pop_back();
    return b;
  }
  void put(MP_GrowBlock b) {
    const QMutexLocker lock(&m_mutex);
    m_buffers.push_back(b);
  }

 private:
  QMutex m_mutex;
  std::vector<MP_GrowBlock> m_buffers;
};

// One file's decode as a job of the load's own pool. The pool hands jobs to
// its threads inside Qt's library, out of the thread checker's sight, so the
// hand-off is announced: the job acquires what its starter released, and
// releases `done` for the waiter.
class CTextureJob final : public QRunnable {
 public:
  CTextureJob(std::function<void()> work, const char* done) : m_work(std::move(work)), m_pDone(done) {
    MP_TsanRelease(this);
  }
  void run() override {
    MP_TsanAcquire(this);
    try {
      m_work();
    } catch (const std::bad_alloc&) {
      // The file's decode could not allocate: its slot stays without
      // pixels, as when the texture's own buffer cannot be had.
    }
    MP_TsanRelease(m_pDone);
  }

 private:
  std::function<void()> m_work;
  const char* m_pDone;
};

}  // namespace

CStepProgress::CStepProgress(uint32_t step, const char* title, unsigned delayMs)
    : m_scope(1, delayMs), m_step(step) {
  ProgressAddStep(step, false);
  ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", title));
  set(0.0f);
}

CStepProgress::~CStepProgress() {
  set(1.0f);
  m_scope.Finish();
}

void CStepProgress::set(float value) const { ProgressSetValue(int(m_step), value); }

STextureFolders TextureFoldersFor(const QString& userFolder) {
  return {userFolder + QStringLiteral("Addons/textures/"), userFolder + QStringLiteral("textures/"),
          ProgramTextureFolder()};
}

QString ProgramDataFolder(const QString& name) {
  if (QCoreApplication::instance()) {
    QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QLatin1Char('/');
    if (QFileInfo(beside).isDir()) return beside;
  }
  return QDir::currentPath() + QLatin1Char('/') + name + QLatin1Char('/');
}

QString ProgramTextureFolder() { return ProgramDataFolder(QStringLiteral("textures")); }

QString FindTextureFile(const STextureFolders& folders, const QString& fileName) {
  for (const QString* folder : {&folders.addon, &folders.user, &folders.program}) {
    if (folder->isEmpty()) continue;
    for (const QString& candidate : Candidates(*folder, fileName))
      if (QFileInfo(candidate).isFile()) return candidate;
  }
  return QString();
}

float LoadedTextureFraction() {
  int loaded = 0, wanted = 0;
  for (int s = 0; s < MP_TEXTURE_SLOTS; ++s) {
    if (MP_UI_GetTexturePixels(s)) ++loaded;
    if (MP_UI_GetTextureWanted(s)) ++wanted;
  }
  return float(loaded) / float(std::max(1, wanted));
}

bool LoadTexture(const STextureFolders& folders, const QString& fileName, unsigned slot, unsigned width,
                 unsigned height, unsigned bytesPerPixel, int kind, int to8Bit, unsigned fromJob) {
  const int s = int(slot);
  if (!MP_UI_GetTextureWanted(s)) return false;
  const bool job = fromJob == 1;
  // An 8-bit entry gets its 3-byte block at once, never a 16-bit block first.
  const bool narrow = to8Bit != 0 && bytesPerPixel == 6;
  if (MP_UI_AllocTexture(s, int(width), int(height), narrow ? 3 : int(bytesPerPixel), kind) == MP_SUCCESS) {
    MP_GrowBlock buffer;
    const QString path = FindTextureFile(folders, fileName);
    FillBlock(path, OwnTextureFile(folders, path), width, height, bytesPerPixel, narrow, job,
              static_cast<uint8_t*>(MP_UI_GetTexturePixels(s)), buffer);
    buffer.Free();
  }
  if (!job) {
    ProgressSetValue(1, LoadedTextureFraction());
    QCoreApplication::processEvents();
  }
  return MP_UI_GetTexturePixels(s) != nullptr;
}

void LoadSystemTextures(const STextureFolders& folders, std::array<bool, kTextureFamilyCount> enabled,
                        unsigned progressDelayMs) {
  QCoreApplication::processEvents();
  const CStepProgress progress(1, "Systemtexturen werden geladen...", progressDelayMs);
  const double start = MP_GetTicks();

  for (const STextureFamilyInfo& f : TextureFamilies())
    if (!f.gated) enabled[size_t(f.family)] = true;
  for (int slot : CatalogueWantedSlots(enabled)) MP_UI_SetTextureWanted(slot, 1);

  // The wanted entries of the enabled families; where two families share a
  // slot the later one's entry is the one that stays, as in loading the
  // families one after another.
  std::vector<STextureEntry> jobs;
  std::array<int, MP_TEXTURE_SLOTS> jobOfSlot;
  jobOfSlot.fill(-1);
  for (const STextureFamilyInfo& f : TextureFamilies()) {
    if (!enabled[size_t(f.family)]) continue;
    for (const STextureEntry& e : TextureCatalogueFamily(f.family)) {
      if (!MP_UI_GetTextureWanted(e.iSlot)) continue;
      int& at = jobOfSlot[size_t(e.iSlot)];
      if (at >= 0) {
        jobs[size_t(at)] = e;
      } else {
        at = int(jobs.size());
        jobs.push_back(e);
      }
    }
  }
  const auto narrow = [](const STextureEntry& e) { return e.bTo8Bit && e.iBytesPerPixel == 6; };
  const auto blockBytes = [&](const STextureEntry& e) {
    return uint64_t(e.iWidth) * uint64_t(e.iHeight) * uint64_t(narrow(e) ? 3 : e.iBytesPerPixel);
  };
  // The files are independent: all of them in one parallel run, the largest
  // first so that no long decode starts last.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [&](const STextureEntry& a, const STextureEntry& b) { return blockBytes(a) > blockBytes(b); });

  // All blocks in one allocation on huge pages; when that fails each job
  // allocates its own block.
  std::vector<MP_TextureRequest> requests;
  requests.reserve(jobs.size());
  for (const STextureEntry& e : jobs)
    requests.push_back({e.iSlot, e.iWidth, e.iHeight, narrow(e) ? 3 : e.iBytesPerPixel, e.iKind});
  const bool grouped = MP_UI_AllocTextureGroup(requests.data(), int(requests.size())) == MP_SUCCESS;

  CBufferShelf shelf;
  QSemaphore finished;
  QThreadPool pool;
  pool.setMaxThreadCount(MP_UI_GetMultiThreadCompression() ? std::max(1, QThread::idealThreadCount()) : 1);
  // No slot occurs twice, so every job writes its own slot. The pool runs
  // its jobs in the order they were started.
  char decoded = 0;
  for (const STextureEntry& entry : jobs) {
    pool.start(new CTextureJob(
        [&, e = &entry] {
          const unsigned w = unsigned(e->iWidth), h = unsigned(e->iHeight), bpp = unsigned(e->iBytesPerPixel);
          if (grouped || MP_UI_AllocTexture(e->iSlot, e->iWidth, e->iHeight, narrow(*e) ? 3 : e->iBytesPerPixel,
                                            e->iKind) == MP_SUCCESS) {
            MP_GrowBlock buffer = shelf.take();
            const QString path = FindTextureFile(folders, e->strFile);
            FillBlock(path, OwnTextureFile(folders, path), w, h, bpp, narrow(*e), true,
                      static_cast<uint8_t*>(MP_UI_GetTexturePixels(e->iSlot)), buffer);
            shelf.put(buffer);
          }
          finished.release();
        },
        &decoded));
  }
  // The progress step follows the finished files.
  int shown = -1;
  for (size_t done = 0; done < jobs.size(); ++done) {
    finished.acquire();
    const int percent = int(100 * (done + 1) / jobs.size());
    if (percent != shown) progress.set(float(percent) / 100.0f), shown = percent;
  }
  pool.waitForDone();
  MP_TsanAcquire(&decoded);
  progress.set(LoadedTextureFraction());

  if (MP_UI_GetLogging() == 1)
    std::cout << qint64(MP_GetElapsedMs(start))
              << " ms - LoadAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB"
              << std::endl;
}
