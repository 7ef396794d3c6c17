// The JPEG reader against the image library's own decoding, its refusals,
// damaged files, and the series' road for JPEG photos: a header-only bitmap
// whose pixels are decoded straight into the exposure.
#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "files/bitmap_decode.h"
#include "exposure/image_loader.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"
#include "series/exposure_series.h"

using namespace extest;

namespace {

double Texture(int x, int y, int c) { return double((x * 37 + y * 91 + c * 53 + (x * y) % 29) % 256); }

// The library's road: accurate decoding, then the bitmap conversion.
std::vector<uint16_t> LibraryDecode(const QString& path, int* w, int* h) {
  FIBITMAP* b = LoadImageToFiBitmap(path, nullptr);
  if (!b) return {};
  *w = int(FreeImage_GetWidth(b));
  *h = int(FreeImage_GetHeight(b));
  std::vector<uint16_t> out(size_t(*w) * size_t(*h) * 3);
  FiBitmapToRGB48(b, out.data(), false);
  FreeImage_Unload(b);
  return out;
}

const uint8_t* Bytes(const QByteArray& a) { return reinterpret_cast<const uint8_t*>(a.constData()); }

}  // namespace

class JpegReaderTest : public ExposureTest {
 protected:
  // A JPEG of the texture picture, saved by the image library.
  QString Write(const QString& name, int w, int h, int bpp, int flags) {
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, w, h, Texture);
    if (bpp == 8) {
      FIBITMAP* grey = FreeImage_ConvertToGreyscale(b);
      FreeImage_Unload(b);
      b = grey;
    }
    EXPECT_TRUE(Save(b, FIF_JPEG, Path(name), flags));
    FreeImage_Unload(b);
    return Path(name);
  }
};

TEST_F(JpegReaderTest, DecodesTheSameValuesAsTheImageLibrary) {
  struct Case {
    const char* name;
    int w, h, bpp, flags;
  };
  const Case cases[] = {
      {"420.jpg", 64, 48, 24, JPEG_QUALITYGOOD | JPEG_SUBSAMPLING_420},
      {"odd420.jpg", 37, 23, 24, JPEG_QUALITYNORMAL | JPEG_SUBSAMPLING_420},
      {"422.jpg", 50, 33, 24, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_422},
      {"444.jpg", 41, 40, 24, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444},
      {"progressive.jpg", 70, 35, 24, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE},
      {"optimized.jpg", 33, 65, 24, JPEG_QUALITYAVERAGE | JPEG_OPTIMIZE},
      {"grey.jpg", 45, 31, 8, JPEG_QUALITYGOOD},
      {"onepixel.jpg", 1, 1, 24, JPEG_QUALITYGOOD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(QString::fromLatin1(c.name), c.w, c.h, c.bpp, c.flags);
    int w = 0, h = 0;
    const std::vector<uint16_t> expected = LibraryDecode(path, &w, &h);
    ASSERT_EQ(w, c.w);
    SJpegHeader header;
    QString error;
    ASSERT_TRUE(ReadJpegFileHeader(path, &header, &error)) << error.toStdString();
    EXPECT_EQ(header.width, c.w);
    EXPECT_EQ(header.height, c.h);
    EXPECT_EQ(header.components, c.bpp == 8 ? 1 : 3);
    std::vector<uint16_t> decoded(expected.size(), 0xBEEF);
    ASSERT_TRUE(DecodeJpegFileToRGB48(path, decoded.data(), w, h, &error)) << error.toStdString();
    EXPECT_EQ(decoded, expected);
  }
}

TEST_F(JpegReaderTest, RefusesWhatIsNoJpegOrDoesNotFit) {
  const QByteArray jpeg = ReadAll(Write(QStringLiteral("a.jpg"), 40, 30, 24, 0));
  FIBITMAP* png = MakeBitmap(FIT_BITMAP, 24, 8, 8, Texture);
  ASSERT_TRUE(Save(png, FIF_PNG, Path(QStringLiteral("b.png"))));
  FreeImage_Unload(png);
  const QByteArray cases[] = {QByteArray(), QByteArray("\xFF\xD8", 2), QByteArray("\xFF\xD8\xFF\xD9", 4),
                              ReadAll(Path(QStringLiteral("b.png"))), jpeg.left(20)};
  for (const QByteArray& c : cases) {
    QString error;
    EXPECT_FALSE(ReadJpegHeader(Bytes(c), size_t(c.size()), nullptr, &error)) << c.size();
    EXPECT_FALSE(error.isEmpty());
  }
  std::vector<uint16_t> buffer(40 * 30 * 3, 7);
  QString error;
  EXPECT_FALSE(DecodeJpegToRGB48(Bytes(jpeg), size_t(jpeg.size()), buffer.data(), 30, 40, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(DecodeJpegToRGB48(Bytes(jpeg), size_t(jpeg.size()), nullptr, 40, 30, &error));
  EXPECT_TRUE(DecodeJpegToRGB48(Bytes(jpeg), size_t(jpeg.size()), buffer.data(), 40, 30, &error));
  EXPECT_FALSE(ReadJpegFileHeader(Path(QStringLiteral("missing.jpg")), nullptr, &error));
}

// Truncated files and damaged entropy data end in an error with the
// library's reason; nothing crashes and nothing is written past the buffer.
TEST_F(JpegReaderTest, DamagedDataIsAnErrorWithAReason) {
  const QByteArray jpeg = ReadAll(Write(QStringLiteral("c.jpg"), 96, 64, 24, JPEG_QUALITYGOOD));
  const int scan = jpeg.indexOf(QByteArray("\xFF\xDA", 2));
  ASSERT_GT(scan, 0);
  QByteArray marker = jpeg;  // a restart marker in the middle of the scan
  marker.replace(scan + (jpeg.size() - scan) / 2, 2, QByteArray("\xFF\xD3", 2));
  const QByteArray cases[] = {jpeg.left(scan + 40), jpeg.left(jpeg.size() / 2), jpeg.left(jpeg.size() - 40),
                              marker};
  for (const QByteArray& c : cases) {
    SCOPED_TRACE(c.size());
    std::vector<uint16_t> buffer(96 * 64 * 3 + 3, 0xABCD);
    QString error;
    EXPECT_FALSE(DecodeJpegToRGB48(Bytes(c), size_t(c.size()), buffer.data(), 96, 64, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(buffer[96 * 64 * 3], 0xABCD);
  }
  // Only the end marker missing: the picture is whole.
  std::vector<uint16_t> whole(96 * 64 * 3);
  EXPECT_TRUE(DecodeJpegToRGB48(Bytes(jpeg), size_t(jpeg.size() - 2), whole.data(), 96, 64, nullptr));
  // Every prefix and a sweep of flipped bytes: an answer, never a crash.
  std::vector<uint16_t> buffer(96 * 64 * 3);
  for (int n = 0; n < jpeg.size(); n += 7)
    DecodeJpegToRGB48(Bytes(jpeg), size_t(n), buffer.data(), 96, 64, nullptr);
  for (int i = 2; i < jpeg.size(); i += 13) {
    QByteArray flipped = jpeg;
    flipped[i] = char(flipped[i] ^ 0x5A);
    DecodeJpegToRGB48(Bytes(flipped), size_t(flipped.size()), buffer.data(), 96, 64, nullptr);
  }
}

// The loader hands an upright JPEG over without pixels; the exposure
// decodes it with the library's values. Turned JPEGs and other files keep
// the library's road.
TEST_F(JpegReaderTest, TheSeriesDecodesUprightJpegsStraightIntoTheExposure) {
  const QString upright = Write(QStringLiteral("up.jpg"), 80, 60, 24, JPEG_QUALITYGOOD);
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 80, 60, Texture);
  ASSERT_TRUE(WriteJpeg(Path(QStringLiteral("turned.jpg")), b, 6));
  ASSERT_TRUE(WriteJpeg(Path(QStringLiteral("tagged1.jpg")), b, 1));
  ASSERT_TRUE(Save(b, FIF_PNG, Path(QStringLiteral("p.png"))));
  FreeImage_Unload(b);
  struct Case {
    QString path;
    bool deferred;
    int w, h;
  };
  const Case cases[] = {{upright, true, 80, 60},
                        {Path(QStringLiteral("tagged1.jpg")), true, 80, 60},
                        {Path(QStringLiteral("turned.jpg")), false, 60, 80},
                        {Path(QStringLiteral("p.png")), false, 80, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    FIBITMAP* loaded = LoadImageForExposure(c.path, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(IsDeferredJpeg(loaded), c.deferred);
    EXPECT_EQ(bool(FreeImage_HasPixels(loaded)), !c.deferred);
    EXPECT_EQ(int(FreeImage_GetWidth(loaded)), c.w);
    EXPECT_EQ(int(FreeImage_GetHeight(loaded)), c.h);
    int w = 0, h = 0;
    const std::vector<uint16_t> expected = LibraryDecode(c.path, &w, &h);
    CExposure exposure;
    ASSERT_TRUE(exposure.Load(c.path, loaded));
    ASSERT_TRUE(exposure.ProcessBitmap(&loaded, -1.0f));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(std::memcmp(exposure.m_pRGB48, expected.data(), expected.size() * 2), 0);
  }
  // A rescale decodes the full picture first.
  FIBITMAP* header = LoadImageForExposure(upright, nullptr);
  ASSERT_TRUE(IsDeferredJpeg(header));
  FIBITMAP* scaled = CExposureSeries().RescaleImage(header, -1.0f, 40, 30);
  ASSERT_NE(scaled, nullptr);
  EXPECT_TRUE(FreeImage_HasPixels(scaled));
  EXPECT_EQ(FreeImage_GetWidth(scaled), 40u);
  FreeImage_Unload(scaled);
}

// Pixels decoded ahead are taken only for their own file and size, and give
// the exposure what the decode in place gives; the file is then not read.
TEST_F(JpegReaderTest, PixelsDecodedAheadStandInForTheirOwnFileOnly) {
  const QString path = Write(QStringLiteral("ahead.jpg"), 80, 60, 24, JPEG_QUALITYGOOD);
  int w = 0, h = 0;
  const std::vector<uint16_t> expected = LibraryDecode(path, &w, &h);
  std::vector<uint16_t> ahead(expected.size());
  ASSERT_TRUE(DecodeJpegFileToRGB48(path, ahead.data(), w, h, nullptr));
  std::vector<uint16_t> marked = ahead;
  marked[0] ^= 1;  // tells the copy from a decode
  struct Case {
    QString scopePath;
    int w, h;
    bool taken;
  };
  const Case cases[] = {
      {path, 80, 60, true}, {Path(QStringLiteral("other.jpg")), 80, 60, false}, {path, 60, 80, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scopePath.toStdString() + " " + std::to_string(c.w));
    FIBITMAP* loaded = LoadImageForExposure(path, nullptr);
    ASSERT_TRUE(IsDeferredJpeg(loaded));
    std::vector<uint16_t> out(expected.size());
    {
      const CDecodedJpegScope scope(c.scopePath, marked.data(), c.w, c.h);
      ASSERT_TRUE(BitmapToRGB48(loaded, out.data(), true, nullptr));
    }
    FreeImage_Unload(loaded);
    EXPECT_EQ(out == marked, c.taken);
    EXPECT_EQ(out == expected, !c.taken);
  }
  EXPECT_TRUE(ahead == expected);
  // Without a scope on this thread the file is decoded again.
  EXPECT_EQ(CDecodedJpegScope::PixelsFor(path, w, h), nullptr);
}

TEST_F(JpegReaderTest, ADamagedPhotoIsRefusedWithOneClearMessage) {
  const QByteArray jpeg = ReadAll(Write(QStringLiteral("whole.jpg"), 96, 64, 24, JPEG_QUALITYGOOD));
  ASSERT_TRUE(WriteAll(Path(QStringLiteral("cut.jpg")), jpeg.left(jpeg.size() * 2 / 3)));
  CExposureSeries series;
  VecSExp files{SExp{Path(QStringLiteral("cut.jpg"))}};
  series.LoadExposures(files);
  EXPECT_EQ(series.Count(), 0);
  // Told where the file ends, not only that it did not load.
  EXPECT_EQ(scope.Count(QStringLiteral("cut.jpg: Die Datei endet nach %1 Bytes, mitten in ihrem Bild.")
                            .arg(QFileInfo(Path(QStringLiteral("cut.jpg"))).size())),
            1);
  EXPECT_FALSE(scope.Has(QStringLiteral("Arbeitsspeicher")));
  EXPECT_EQ(series.m_pRGB48, nullptr);
  // The whole file opens.
  VecSExp whole{SExp{Path(QStringLiteral("whole.jpg"))}};
  series.LoadExposures(whole);
  EXPECT_EQ(series.Count(), 1);
}

// The DCT-scaled decode: sides ceil(side / d), each value near the mean of
// its block of the full decode; d = 1 is the full decode itself. Bad scales
// and damaged data are errors with an empty picture.
TEST_F(JpegReaderTest, ScaledDecodeAveragesBlocksAndRefusesWhatTheFullOneRefuses) {
  // A photo-like picture (gentle ramps and edges every 23 pixels).
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 203, 117, [](int x, int y, int c) {
    return double(30 + (x * (c + 1) + y * 2) % 150 + ((x / 23 + y / 23) % 2) * 40);
  });
  const QString path = Path(QStringLiteral("scaled.jpg"));
  ASSERT_TRUE(Save(b, FIF_JPEG, path, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444));
  FreeImage_Unload(b);
  int fw = 0, fh = 0;
  const std::vector<uint16_t> full = LibraryDecode(path, &fw, &fh);
  for (int d : {1, 2, 4, 8}) {
    SCOPED_TRACE(d);
    std::vector<uint16_t> out;
    int w = 0, h = 0;
    QString error;
    ASSERT_TRUE(DecodeJpegFileScaledToRGB48(path, d, &out, &w, &h, &error)) << error.toStdString();
    EXPECT_EQ(w, (fw + d - 1) / d);
    EXPECT_EQ(h, (fh + d - 1) / d);
    ASSERT_EQ(out.size(), size_t(w) * size_t(h) * 3);
    if (d == 1) {
      EXPECT_EQ(out, full);
      continue;
    }
    // Whole blocks only: the mean of the block's full-size values.
    double worst = 0.0;
    for (int y = 0; y < fh / d; ++y)
      for (int x = 0; x < fw / d; ++x)
        for (int c = 0; c < 3; ++c) {
          double mean = 0.0;
          for (int j = 0; j < d; ++j)
            for (int i = 0; i < d; ++i) mean += full[(size_t(y * d + j) * size_t(fw) + size_t(x * d + i)) * 3 + c];
          mean /= d * d;
          worst = std::max(worst, std::abs(mean - out[(size_t(y) * size_t(w) + size_t(x)) * 3 + c]));
        }
    EXPECT_LE(worst, 12.0 * 256) << "largest difference from the block mean";
  }
  std::vector<uint16_t> out(5, 1);
  QString error;
  EXPECT_FALSE(DecodeJpegFileScaledToRGB48(path, 3, &out, nullptr, nullptr, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(out.empty());
  const QByteArray jpeg = ReadAll(path);
  const QByteArray cut = jpeg.left(jpeg.size() / 2);
  out.assign(5, 1);
  EXPECT_FALSE(DecodeJpegScaledToRGB48(Bytes(cut), size_t(cut.size()), 8, &out, nullptr, nullptr, &error));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(DecodeJpegScaledToRGB48(Bytes(jpeg), size_t(jpeg.size()), 8, nullptr, nullptr, nullptr, &error));
  EXPECT_FALSE(
      DecodeJpegFileScaledToRGB48(Path(QStringLiteral("missing.jpg")), 8, &out, nullptr, nullptr, &error));
}
