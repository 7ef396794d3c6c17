#include "content/texture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <FreeImage.h>

#include <cstring>
#include <iostream>
#include <utility>

#include "content/texture_decode.h"
#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/bitmap_decode.h"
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

bool IsImage(const QString& path) { return path.endsWith(QStringLiteral(".tif")) || path.endsWith(QStringLiteral(".jpg")); }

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
  if (file.open(QIODevice::ReadOnly)) {
    while (got < bytes) {
      const qint64 n = file.read(reinterpret_cast<char*>(block + got), qint64(bytes - got));
      if (n <= 0) break;
      got += uint64_t(n);
    }
  }
  if (got < bytes) std::memset(block + got, 0, size_t(bytes - got));
}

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
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QLatin1Char('/');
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
  const QString path = FindTextureFile(folders, fileName);
  // A JPEG or TIFF of the block's size decodes straight into the block,
  // 8-bit entries into their 8-bit block.
  bool direct = false;
  if (bytesPerPixel == 6 && IsImage(path) &&
      MP_UI_AllocTexture(s, int(width), int(height), to8Bit ? 3 : 6, kind) == MP_SUCCESS) {
    direct = DecodeTextureFile(path, width, height, to8Bit ? ETextureBlock::eRGB24 : ETextureBlock::eRGB48,
                               MP_UI_GetTexturePixels(s));
    if (!direct) MP_UI_ReleaseTexture(s);
  }
  // Otherwise the general loader: image files decode into 6-byte blocks
  // only; other layouts are not filled from them.
  FIBITMAP* bitmap = !direct && bytesPerPixel == 6 && IsImage(path) ? DecodeAtSize(path, width, height) : nullptr;
  // An 8-bit entry from another 8-bit picture is copied straight into its 8-bit block.
  if (bitmap && to8Bit && MP_UI_AllocTexture(s, int(width), int(height), 3, kind) == MP_SUCCESS) {
    direct = CopyToRGB24(bitmap, width, height, static_cast<uint8_t*>(MP_UI_GetTexturePixels(s)));
    if (!direct) MP_UI_ReleaseTexture(s);
    else FreeImage_Unload(std::exchange(bitmap, nullptr));
  }
  if (!direct && MP_UI_AllocTexture(s, int(width), int(height), int(bytesPerPixel), kind) == MP_SUCCESS) {
    auto* block = static_cast<uint8_t*>(MP_UI_GetTexturePixels(s));
    const uint64_t bytes = uint64_t(width) * height * bytesPerPixel;
    bool filled = false;
    if (bitmap && FiBitmapToRGB48Handles(bitmap)) {
      FiBitmapToRGB48(bitmap, reinterpret_cast<uint16_t*>(block), false);
      filled = true;
    } else if (!path.isEmpty() && !IsImage(path)) {
      ReadRaw(path, block, bytes);
      filled = true;
    }
    if (!filled) std::memset(block, 0, size_t(bytes));
    if (bitmap) FreeImage_Unload(std::exchange(bitmap, nullptr));

    if (to8Bit && bytesPerPixel == 6) {
      auto* rgb24 = static_cast<uint8_t*>(MP_MallocLarge(uint64_t(width) * height * 3));
      if (rgb24) {
        const auto* rgb48 = reinterpret_cast<const uint16_t*>(block);
        if (job)
          MP_ConvertRGB48ToRGB24(int(width), int(height), width, height, rgb48, rgb24);
        else
          MP_MT_ConvertRGB48ToRGB24(int(width), int(height), width, height, rgb48, rgb24);
        MP_UI_SetTexture(s, int(width), int(height), rgb24, 3);
        MP_FreeLarge(block);
      }
    }
  }
  if (bitmap) FreeImage_Unload(bitmap);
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

  QThreadPool pool;
  pool.setMaxThreadCount(MP_UI_GetMultiThreadCompression() ? 64 : 1);
  for (const STextureFamilyInfo& f : TextureFamilies()) {
    if (!enabled[size_t(f.family)]) continue;
    const std::vector<STextureEntry> entries = TextureCatalogueFamily(f.family);
    // No slot occurs twice within a family, so every job writes its own slot.
    QtConcurrent::blockingMap(&pool, entries, [&folders](const STextureEntry& e) {
      LoadTexture(folders, e.strFile, unsigned(e.iSlot), unsigned(e.iWidth), unsigned(e.iHeight),
                  unsigned(e.iBytesPerPixel), e.iKind, e.bTo8Bit ? 1 : 0, 1);
    });
    if (f.family != ETextureFamily::eSrm) progress.set(LoadedTextureFraction());
  }

  if (MP_UI_GetLogging() == 1)
    std::cout << qint64(MP_GetElapsedMs(start)) << " ms - LoadAllTextures - Texture Memory: "
              << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}
