#pragma once
// Texture folders below a temporary user folder, with small files of known
// content, and an engine texture table that starts and ends empty.

#include <FreeImage.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/texture_loader.h"
#include "core/buffers.h"
#include "mp_types.h"

class CTextureTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MP_UI_ReleaseAllTextures();
    MP_UI_ClearAllTextures();
    user = dir.path() + QStringLiteral("/user/");
    folders = TextureFoldersFor(user);
    folders.program = dir.path() + QStringLiteral("/program/textures/");
    for (const QString& f : {folders.addon, folders.user, folders.program}) QDir().mkpath(f);
  }
  // Empties the three folders and the texture table.
  void ClearFolders() {
    for (const QString& f : {folders.addon, folders.user, folders.program}) {
      QDir(f).removeRecursively();
      QDir().mkpath(f);
    }
    MP_UI_ReleaseAllTextures();
    MP_UI_ClearAllTextures();
  }
  void TearDown() override {
    MP_UI_ReleaseAllTextures();
    MP_UI_ClearAllTextures();
  }

  // A raw file of `bytes` bytes, each 16-bit value `value` (odd byte counts
  // end in a low byte).
  static void WriteRaw(const QString& path, qint64 bytes, uint16_t value) {
    QByteArray data(bytes, '\0');
    for (qint64 i = 0; i + 1 < bytes; i += 2) {
      data[i] = char(value & 0xFF);
      data[i + 1] = char(value >> 8);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  // A uniform 24-bit image file (TIFF or JPEG by extension).
  static void WriteImage(const QString& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 24);
    ASSERT_NE(bmp, nullptr);
    for (int y = 0; y < h; ++y) {
      BYTE* line = FreeImage_GetScanLine(bmp, y);
      for (int x = 0; x < w; ++x) {
        line[x * 3 + FI_RGBA_RED] = r;
        line[x * 3 + FI_RGBA_GREEN] = g;
        line[x * 3 + FI_RGBA_BLUE] = b;
      }
    }
    const bool jpg = path.endsWith(QStringLiteral(".jpg"));
    ASSERT_TRUE(FreeImage_Save(jpg ? FIF_JPEG : FIF_TIFF, bmp, path.toLocal8Bit().constData(),
                               jpg ? JPEG_QUALITYSUPERB : TIFF_DEFLATE));
    FreeImage_Unload(bmp);
  }
  static const uint16_t* Pixels16(int slot) { return static_cast<const uint16_t*>(MP_UI_GetTexturePixels(slot)); }

  QTemporaryDir dir;
  QString user;
  STextureFolders folders;
};
