// The result writer: every ending's format and bit depth read back, the
// quality and compression flags, the crop rectangle, the master's metadata,
// the temporary-file replacement, and endings it does not know.

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>

#include "app/exposure/exposure_test_support.h"
#include "app/project/write_limit.h"
#include "core/parameters.h"
#include "files/result_writer.h"

using namespace extest;

namespace {

struct FiFree {
  void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, FiFree>;

Bitmap Load(const QString& path) {
  const QByteArray p = QFile::encodeName(path);
  return Bitmap(FreeImage_Load(FreeImage_GetFileType(p.constData(), 0), p.constData(), 0));
}

double Gradient(int x, int y, int c) { return double((x * 7 + y * 3 + c * 50) % 256); }

}  // namespace

class ResultWriter : public ExposureTest {
 protected:
  std::vector<uint16_t> m_image = Picture(40, 30);
  IResultWriterHost m_host;
};

TEST_F(ResultWriter, EveryEndingGivesItsFormatAndDepth) {
  struct SCase {
    const char* name;
    const char* onDisk;
    FREE_IMAGE_FORMAT format;
    FREE_IMAGE_TYPE type;
    unsigned bpp;
  };
  // JPEG 2000 needs sides of at least 32 pixels for its resolution levels.
  const std::vector<uint16_t> img = Picture(64, 48);
  const SCase cases[] = {
      {"a.TIF", "a.TIF", FIF_TIFF, FIT_BITMAP, 24},     {"b.pn8", "b.png", FIF_PNG, FIT_BITMAP, 24},
      {"c.jpg", "c.jpg", FIF_JPEG, FIT_BITMAP, 24},     {"d.webp", "d.webp", FIF_WEBP, FIT_BITMAP, 24},
      {"e.tiff", "e.tiff", FIF_TIFF, FIT_RGB16, 48},    {"f.png", "f.png", FIF_PNG, FIT_RGB16, 48},
      {"g.jp2", "g.jp2", FIF_JP2, FIT_RGB16, 48},       {"h.ppm", "h.ppm", FIF_UNKNOWN, FIT_RGB16, 48},
      {"i.hdr", "i.hdr", FIF_HDR, FIT_RGBF, 96},        {"j.exr", "j.exr", FIF_EXR, FIT_RGBF, 96},
      {"k.tif32", "k.tif", FIF_TIFF, FIT_RGBF, 96},     {"l.pfm", "l.pfm", FIF_PFM, FIT_RGBF, 96},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    scope.messages.clear();
    ASSERT_TRUE(writeResultImage(Path(QLatin1String(c.name)), img.data(), 100, false, nullptr, 64, 48,
                                 QString(), nullptr, m_host));
    EXPECT_TRUE(scope.Has(QStringLiteral("Speichern erfolgreich")));
    const QByteArray disk = QFile::encodeName(Path(QLatin1String(c.onDisk)));
    if (c.format != FIF_UNKNOWN) EXPECT_EQ(FreeImage_GetFileType(disk.constData(), 0), c.format);
    Bitmap b = Load(Path(QLatin1String(c.onDisk)));
    ASSERT_TRUE(b);
    EXPECT_EQ(FreeImage_GetImageType(b.get()), c.type);
    EXPECT_EQ(FreeImage_GetBPP(b.get()), c.bpp);
    EXPECT_EQ(FreeImage_GetWidth(b.get()), 64u);
    EXPECT_EQ(FreeImage_GetHeight(b.get()), 48u);
  }
  // The PPM is the raw (P6) form (the library's content test names the
  // portable formats by their plug-in, not by their variant).
  QFile ppm(Path(QStringLiteral("h.ppm")));
  ASSERT_TRUE(ppm.open(QIODevice::ReadOnly));
  EXPECT_EQ(ppm.read(2), QByteArray("P6"));
  // Lossless 16-bit forms hold the pixels unchanged, top row first.
  for (const char* name : {"e.tiff", "f.png", "h.ppm"}) {
    Bitmap b = Load(Path(QLatin1String(name)));
    EXPECT_EQ(ToRGB48(b.get()), img) << name;
  }
  // Nothing temporary is left beside the files.
  for (const QString& f : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(f.startsWith(QLatin1Char('.'))) << f.toStdString();
}

TEST_F(ResultWriter, UnknownEndingsAreReportedAndWriteNothing) {
  for (const char* name : {"x.jpeg", "x.bmp", "noending"}) {
    scope.messages.clear();
    EXPECT_FALSE(writeResultImage(Path(QLatin1String(name)), m_image.data(), 100, false, nullptr, 40, 30, QString(),
                                  nullptr, m_host));
    EXPECT_TRUE(scope.Has(QStringLiteral("Unbekanntes Dateiformat:"))) << name;
    EXPECT_FALSE(QFile::exists(Path(QLatin1String(name))));
  }
}

TEST_F(ResultWriter, SaveFlagsFollowTheOptions) {
  SFileFormatOptions o;
  const SResultFormat* jpg = ResultFormatOf(QStringLiteral("a.jpg"));
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 98), 98);
  o.fJpgQuality = 0.0f;
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 100), 10);
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 0), 10);
  o.fJpgQuality = 1.0f;
  o.bJpgOptimize = o.bJpgProgressive = true;
  EXPECT_EQ(ResultSaveFlags(*jpg, o, 100), 100 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
  const SResultFormat* webp = ResultFormatOf(QStringLiteral("a.webp"));
  o.fWebpQuality = 0.0f;
  EXPECT_EQ(ResultSaveFlags(*webp, o, 100), 1);
  o.fWebpQuality = 1.0f;
  EXPECT_EQ(ResultSaveFlags(*webp, o, 100), 100);
  o.bWebpLossless = true;
  EXPECT_EQ(ResultSaveFlags(*webp, o, 100), WEBP_LOSSLESS);
  o.iTifCompression = 3;
  EXPECT_EQ(ResultSaveFlags(*ResultFormatOf(QStringLiteral("a.TIFF")), o, 100), TIFF_LZW);
  o.iPngCompression = 3;
  o.bPngInterlace = true;
  const SResultFormat* pn8 = ResultFormatOf(QStringLiteral("a.pn8"));
  EXPECT_EQ(ResultSaveFlags(*pn8, o, 100), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
  MP_UI_SetPreviewGenerationState(2);
  EXPECT_EQ(ResultSaveFlags(*pn8, o, 100), PNG_Z_NO_COMPRESSION);
  EXPECT_EQ(ResultSaveFlags(*ResultFormatOf(QStringLiteral("a.png")), o, 100), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
  MP_UI_SetPreviewGenerationState(0);
}

TEST_F(ResultWriter, CropRectangle) {
  struct SCase {
    SCropData crop;
    int W, H;
    int x1, x2, y1, y2;
  };
  SCropData square;
  square.fLeft = 0.1f, square.fRight = 0.5f, square.fTop = 0.1f, square.fBottom = 0.3f, square.fAspect = 1.0f;
  SCropData edge = square;  // 400 x 200 at the right border, fitted to 1:2
  edge.fLeft = 0.6f, edge.fRight = 1.0f, edge.fTop = 0.0f, edge.fBottom = 0.2f, edge.fAspect = 0.5f;
  SCropData thin;
  thin.fLeft = 0.5f, thin.fRight = 0.5f;
  const SCase cases[] = {
      {square, 1000, 1000, 200, 400, 100, 300},  // 400 x 200 -> 200 x 200 around the centre
      {edge, 1000, 1000, 750, 850, 0, 200},
      {thin, 100, 100, 50, 50, 0, 100},
  };
  for (const SCase& c : cases) {
    int x1, x2, y1, y2, cw, ch;
    calcCropRect(c.crop, c.W, c.H, &x1, &x2, &y1, &y2, &cw, &ch);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(x2, c.x2);
    EXPECT_EQ(y1, c.y1);
    EXPECT_EQ(y2, c.y2);
  }
  // A crop less than a pixel wide writes the whole image.
  ASSERT_TRUE(writeResultImage(Path(QStringLiteral("t.tiff")), m_image.data(), 100, false, nullptr, 40, 30, QString(),
                               &thin, m_host));
  Bitmap whole = Load(Path(QStringLiteral("t.tiff")));
  EXPECT_EQ(FreeImage_GetWidth(whole.get()), 40u);
  SCropData half;
  half.bCrop = true;
  half.fLeft = 0.5f;
  ASSERT_TRUE(writeResultImage(Path(QStringLiteral("h.tiff")), m_image.data(), 100, false, nullptr, 40, 30, QString(),
                               &half, m_host));
  Bitmap cropped = Load(Path(QStringLiteral("h.tiff")));
  ASSERT_EQ(FreeImage_GetWidth(cropped.get()), 20u);
  const std::vector<uint16_t> px = ToRGB48(cropped.get());
  for (int y = 0; y < 30; ++y)
    ASSERT_EQ(std::memcmp(&px[size_t(y) * 20 * 3], &m_image[(size_t(y) * 40 + 20) * 3], 20 * 6), 0) << y;
}

TEST_F(ResultWriter, MasterMetadataResolutionAndProgramTags) {
  FIBITMAP* src = MakeBitmap(FIT_BITMAP, 24, 16, 16, Gradient);
  ASSERT_TRUE(WriteJpeg(Path(QStringLiteral("master.jpg")), src, 1, "a comment"));
  FreeImage_Unload(src);
  for (const char* name : {"m.tiff", "m.jpg", "m.ppm"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(writeResultImage(Path(QLatin1String(name)), m_image.data(), 100, false, nullptr, 40, 30,
                                 Path(QStringLiteral("master.jpg")), nullptr, m_host));
    Bitmap b = Load(Path(QLatin1String(name)));
    ASSERT_TRUE(b);
    // The image library writes the EXIF block into JPEG files only.
    FITAG* tag = nullptr;
    EXPECT_EQ(FreeImage_GetMetadata(FIMD_EXIF_MAIN, b.get(), "Orientation", &tag) != 0,
              std::strcmp(name, "m.jpg") == 0);
    if (std::strcmp(name, "m.ppm") != 0) EXPECT_EQ(FreeImage_GetDotsPerMeterX(b.get()), 11811u);
  }
  // The program's tags and the EXIF block as another reader sees them.
  if (QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty()) GTEST_SKIP() << "exiftool missing";
  QProcess exif;
  exif.start(QStringLiteral("exiftool"), {QStringLiteral("-s"), QStringLiteral("-Orientation"),
                                          QStringLiteral("-OriginatingProgram"), QStringLiteral("-XResolution"),
                                          Path(QStringLiteral("m.jpg"))});
  ASSERT_TRUE(exif.waitForFinished(30000));
  const QString out = QString::fromUtf8(exif.readAllStandardOutput());
  EXPECT_TRUE(out.contains(QStringLiteral("Orientation"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("OriginatingProgram"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("XResolution                     : 300"))) << out.toStdString();
}

// A failed save reports the file error and keeps the earlier file whole.
TEST_F(ResultWriter, AFailedSaveKeepsTheEarlierFile) {
  const QString path = Path(QStringLiteral("keep.tiff"));
  ASSERT_TRUE(writeResultImage(path, m_image.data(), 100, false, nullptr, 40, 30, QString(), nullptr, m_host));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();
  const std::vector<uint16_t> big = Picture(400, 300);
  scope.messages.clear();
  {
    CFileSizeLimit full(8192);
    EXPECT_FALSE(writeResultImage(path, big.data(), 100, false, nullptr, 400, 300, QString(), nullptr, m_host));
  }
  EXPECT_TRUE(scope.Has(QStringLiteral("konnte nicht erstellt werden")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}
