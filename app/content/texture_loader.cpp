#include "content/texture_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <cstring>
#include <iostream>

#include "core/buffers.h"
#include "core/parameters.h"
#include "core/taskpool.h"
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
  if (MP_UI_AllocTexture(s, int(width), int(height), int(bytesPerPixel), kind) == MP_SUCCESS) {
    auto* block = static_cast<uint8_t*>(MP_UI_GetTexturePixels(s));
    const uint64_t bytes = uint64_t(width) * height * bytesPerPixel;
    const QString path = FindTextureFile(folders, fileName);
    bool filled = false;
    if (!path.isEmpty() && IsImage(path)) {
      // Image files decode to RGB48; other layouts are not filled from them.
      filled = bytesPerPixel == 6 &&
               loadImageToRGB48(path, int(width), int(height), reinterpret_cast<uint16_t*>(block), nullptr,
                                nullptr, false) == 0;
    } else if (!path.isEmpty()) {
      ReadRaw(path, block, bytes);
      filled = true;
    }
    if (!filled) std::memset(block, 0, size_t(bytes));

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
