// Every file type the library reads (camera RAW included), decoded into RGB48 values as the
// conversion rules give them, and the EXIF orientation applied once.

#include <FreeImage.h>

#include <QDir>
#include <QFile>

#include <cmath>

#include "core/cpu_features.h"
#include "core/parameters.h"
#include "files/bitmap_decode.h"
#include "exposure/image_loader.h"
#include "app/exposure/dng_fixture.h"
#include "app/home_folder.h"
#include "app/exposure/exposure_test_support.h"
#include "files/decode_local.h"
#include "files/header_checks.h"
#include "files/image_files.h"
#include "files/photo_metadata.h"
#include "files/raw_preview.h"
#include "image/image_stats.h"
#include "series/exposure_series.h"
#include "series/raw_profiles.h"
#include "support/cpu_cap.h"

using namespace extest;

namespace {

double Rgb(int x, int y, int c) { return double((x * 40 + y * 10 + c * 70) % 256); }
double Wide(int x, int y, int c) { return double((x * 4000 + y * 1000 + c * 7000 + 1) % 65536); }
double Ramp4(int x, int, int) { return double(x) * 0.5; }  // 0 .. 4 over 9 columns
double RgbeExact(int x, int, int c) { return c == 0 ? 1.0 : (c == 1 ? 0.5 : 0.25) * (x % 2 ? 1.0 : 0.5); }

uint16_t Px(const std::vector<uint16_t>& img, int width, int x, int y, int c) {
  return img[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)];
}

// The float mapping of the conversion, computed independently.
uint16_t FloatExpected(float v, float mn, float mx) {
  const float range = mx - mn;
  const float add = std::log(std::log(range) + 1.0f);
  const float e = 1.0f / (MP_UI_GetViewGamma() + add);
  const float s = std::pow((v - mn) / range, e) * 65535.0f;
  return s >= 65535.0f ? 65535 : uint16_t(s);
}

}  // namespace

class DecodeTest : public ExposureTest {};

TEST_F(DecodeTest, EveryIntegerTypeDecodesToItsRGB48Values) {
  struct Case {
    const char* name;
    int type, bpp, format;
    ValueFn value;
    int shift;  // 8 for 8-bit sources
    bool grey;  // one value in all three channels
  };
  const Case cases[] = {
      {"rgb.png", FIT_BITMAP, 24, FIF_PNG, Rgb, 8, false},
      {"rgba.png", FIT_BITMAP, 32, FIF_PNG, Rgb, 8, false},
      {"rgb.tif", FIT_BITMAP, 24, FIF_TIFF, Rgb, 8, false},
      {"grey16.tif", FIT_UINT16, 16, FIF_TIFF, Wide, 0, true},
      {"rgb16.tif", FIT_RGB16, 48, FIF_TIFF, Wide, 0, false},
      {"rgba16.tif", FIT_RGBA16, 64, FIF_TIFF, Wide, 0, false},
      {"rgb16.png", FIT_RGB16, 48, FIF_PNG, Wide, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FIBITMAP* b = MakeBitmap(c.type, c.bpp, 7, 5, c.value);
    ASSERT_TRUE(Save(b, c.format, Path(c.name)));
    FreeImage_Unload(b);
    FIBITMAP* loaded = LoadImageToFiBitmap(Path(c.name), nullptr);
    ASSERT_NE(loaded, nullptr);
    for (bool threaded : {false, true}) {
      const std::vector<uint16_t> img = ToRGB48(loaded, threaded);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
          for (int ch = 0; ch < 3; ++ch)
            ASSERT_EQ(Px(img, 7, x, y, ch), uint16_t(int(c.value(x, y, c.grey ? 0 : ch)) << c.shift))
                << x << "," << y << "," << ch;
    }
    FreeImage_Unload(loaded);
  }
}

// Rows long enough for the eight-pixel steps, with a remainder, in both
// 8-bit layouts, threaded or not, at the portable level and with the byte
// shuffles (SSSE3) where the processor has them.
TEST_F(DecodeTest, LongRowsConvertPixelForPixel) {
  for (MP_CpuLevel level : {MP_CpuLevel::Portable, MP_CPU_MachineLevel()}) {
    testsupport::CpuCap cap(level);
    for (int bpp : {24, 32})
      for (int width : {8, 16, 21, 203}) {
        SCOPED_TRACE(testing::Message() << MP_CPU_LevelName(level) << ", " << bpp << " bpp, width " << width);
        FIBITMAP* b = MakeBitmap(FIT_BITMAP, bpp, width, 3, Rgb);
        for (bool threaded : {false, true}) {
          const std::vector<uint16_t> img = ToRGB48(b, threaded);
          for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
              for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(Px(img, width, x, y, ch), uint16_t(int(Rgb(x, y, ch)) << 8))
                    << x << "," << y << "," << ch;
        }
        FreeImage_Unload(b);
      }
  }
}

TEST_F(DecodeTest, PaletteAndGreyImagesGoThroughTwentyFourBits) {
  FIBITMAP* b = FreeImage_Allocate(4, 2, 8);
  RGBQUAD* pal = FreeImage_GetPalette(b);
  for (int i = 0; i < 256; ++i) pal[i] = RGBQUAD{BYTE(i / 2), BYTE(255 - i), BYTE(i), 0};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) FreeImage_GetScanLine(b, y)[x] = BYTE(x * 60 + y);
  ASSERT_TRUE(Save(b, FIF_PNG, Path("palette.png")));
  FreeImage_Unload(b);
  FIBITMAP* loaded = LoadImageToFiBitmap(Path("palette.png"), nullptr);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(FreeImage_GetColorType(loaded), FIC_PALETTE);
  const std::vector<uint16_t> img = ToRGB48(loaded);
  // Library row 0 is the bottom row of the picture.
  for (int x = 0; x < 4; ++x) {
    const int index = x * 60;  // bottom row
    EXPECT_EQ(Px(img, 4, x, 1, 0), uint16_t(index << 8));
    EXPECT_EQ(Px(img, 4, x, 1, 1), uint16_t((255 - index) << 8));
    EXPECT_EQ(Px(img, 4, x, 1, 2), uint16_t((index / 2) << 8));
  }
  FreeImage_Unload(loaded);
}

TEST_F(DecodeTest, FloatFilesMapTheirRangeThroughTheViewGamma) {
  // PFM grey and RGB, EXR with alpha: values 0..4 give add = ln(ln 4 + 1).
  struct Case {
    const char* name;
    int type, bpp, format;
  };
  const Case cases[] = {{"grey.pfm", FIT_FLOAT, 32, FIF_PFM},
                        {"rgba.exr", FIT_RGBAF, 128, FIF_EXR},
                        {"rgb.pfm", FIT_RGBF, 96, FIF_PFM}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FIBITMAP* b = MakeBitmap(c.type, c.bpp, 9, 2, Ramp4);
    ASSERT_TRUE(Save(b, c.format, Path(c.name)));
    FreeImage_Unload(b);
    FIBITMAP* loaded = LoadImageToFiBitmap(Path(c.name), nullptr);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(int(FreeImage_GetImageType(loaded)), c.type);
    testing::internal::CaptureStdout();
    const std::vector<uint16_t> img = ToRGB48(loaded, true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Min: 0.000000 | Max: 4.000000 -> add: 0.8"), std::string::npos) << out;
    for (int x = 0; x < 9; ++x) EXPECT_EQ(Px(img, 9, x, 0, 1), FloatExpected(float(x) * 0.5f, 0.0f, 4.0f)) << x;
    EXPECT_EQ(Px(img, 9, 8, 1, 0), 65535);
    FreeImage_Unload(loaded);
  }
}

// One stray pixel of 1e30 in a float TIFF (or a value far beyond the rest)
// opened the picture all black: it is left out of the range and comes out
// white, and every other pixel maps as without it.
TEST_F(DecodeTest, AnOutlierInAFloatFileLeavesTheRangeOfTheRest) {
  for (const float outlier : {1.0e30f, 3.0e8f}) {
    SCOPED_TRACE(outlier);
    FIBITMAP* b = MakeBitmap(FIT_RGBF, 96, 9, 400, Ramp4);
    auto* stray = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, 200)) + 4;
    stray->red = stray->green = stray->blue = outlier;
    ASSERT_TRUE(Save(b, FIF_TIFF, Path("stray.tif")));
    FreeImage_Unload(b);
    FIBITMAP* loaded = LoadImageToFiBitmap(Path("stray.tif"), nullptr);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(int(FreeImage_GetImageType(loaded)), FIT_RGBF);
    testing::internal::CaptureStdout();
    const std::vector<uint16_t> img = ToRGB48(loaded, true);
    const std::string out = testing::internal::GetCapturedStdout();
    FreeImage_Unload(loaded);
    EXPECT_NE(out.find("Min: 0.000000 | Max: 4.000000"), std::string::npos) << out;
    for (int x = 0; x < 9; ++x) EXPECT_EQ(Px(img, 9, x, 0, 1), FloatExpected(float(x) * 0.5f, 0.0f, 4.0f)) << x;
    const int row = 400 - 1 - 200;  // library rows run bottom up
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Px(img, 9, 4, row, c), 65535);
  }
}

TEST_F(DecodeTest, RadianceFilesConvertUnnormalisedWithoutThreads) {
  FIBITMAP* b = MakeBitmap(FIT_RGBF, 96, 4, 1, RgbeExact);
  ASSERT_TRUE(Save(b, FIF_HDR, Path("sky.hdr")));
  FreeImage_Unload(b);
  FIBITMAP* loaded = LoadImageToFiBitmap(Path("sky.hdr"), nullptr);
  ASSERT_NE(loaded, nullptr);
  const std::vector<uint16_t> img = ToRGB48(loaded, false);
  const float e = 1.0f / MP_UI_GetViewGamma();
  EXPECT_EQ(Px(img, 4, 1, 0, 0), 65535);
  EXPECT_EQ(Px(img, 4, 1, 0, 1), uint16_t(std::pow(0.5f, e) * 65535.0f));
  EXPECT_EQ(Px(img, 4, 0, 0, 2), uint16_t(std::pow(0.125f, e) * 65535.0f));
  FreeImage_Unload(loaded);
}

TEST_F(DecodeTest, ANarrowFloatRangeHasNoNaNOffset) {
  EXPECT_FLOAT_EQ(MP_FloatRangeGammaAdd(4.0f), std::log(std::log(4.0f) + 1.0f));
  for (float range : {0.001f, 0.2f, 0.36787944f}) EXPECT_EQ(MP_FloatRangeGammaAdd(range), 0.0f) << range;
  // Values 0.1 .. 0.2: the image is stretched over the whole scale, no NaN.
  FIBITMAP* b = MakeBitmap(FIT_FLOAT, 32, 3, 1, [](int x, int, int) { return 0.1 + 0.05 * x; });
  testing::internal::CaptureStdout();
  const std::vector<uint16_t> img = ToRGB48(b);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Px(img, 3, 0, 0, 0), 0);
  EXPECT_EQ(Px(img, 3, 1, 0, 0), uint16_t(std::pow(0.5f, 1.0f / MP_UI_GetViewGamma()) * 65535.0f));
  EXPECT_EQ(Px(img, 3, 2, 0, 0), 65535);
  FreeImage_Unload(b);
}

TEST_F(DecodeTest, UnsupportedBitmapsLeaveTheDestination) {
  FIBITMAP* complex = FreeImage_AllocateT(FIT_COMPLEX, 2, 2);
  EXPECT_EQ(ToRGB48(complex)[0], 0xBEEF);
  FreeImage_Unload(complex);
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 2, 2, Rgb);
  ASSERT_TRUE(Save(b, FIF_PNG, Path("h.png")));
  FreeImage_Unload(b);
  FIBITMAP* header = InProcess::freeImageLoad(FIF_PNG, Path("h.png"), FIF_LOAD_NOPIXELS);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(ToRGB48(header)[0], 0xBEEF);
  FreeImage_Unload(header);
}

namespace {
// 64 x 32 picture of 16 x 16 blocks; block (bx, by) has a colour of its own.
double Blocks(int x, int y, int c) {
  const int b = (y / 16) * 4 + x / 16;
  return double(((b + 1) * (c == 0 ? 37 : c == 1 ? 91 : 151)) % 256);
}
}  // namespace

TEST_F(DecodeTest, AnOrientedJpegComesOutUprightOnce) {
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 64, 32, Blocks);
  const std::vector<uint16_t> stored = ToRGB48(b);
  struct Case {
    int orientation, width, height;
    // Where stored pixel (sx, sy) lands in the upright picture.
    void (*map)(int sx, int sy, int* ux, int* uy);
  };
  const Case cases[] = {
      {1, 64, 32,
       [](int sx, int sy, int* ux, int* uy) {
         *ux = sx;
         *uy = sy;
       }},
      {3, 64, 32,
       [](int sx, int sy, int* ux, int* uy) {
         *ux = 63 - sx;
         *uy = 31 - sy;
       }},
      {6, 32, 64,
       [](int sx, int sy, int* ux, int* uy) {
         *ux = 31 - sy;
         *uy = sx;
       }},
      {8, 32, 64,
       [](int sx, int sy, int* ux, int* uy) {
         *ux = sy;
         *uy = 63 - sx;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    const QString path = Path(QStringLiteral("o%1.jpg").arg(c.orientation));
    ASSERT_TRUE(WriteJpeg(path, b, c.orientation));
    // The loader's road: decode with EXIF rotation, then the orientation step.
    CImageLoader loader;
    loader.AddFile(path, true);
    loader.LoadAll();
    ASSERT_EQ(loader.m_vBitmaps.size(), 1u);
    FIBITMAP* loaded = loader.m_vBitmaps[0];
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(int(FreeImage_GetWidth(loaded)), c.width);
    ASSERT_EQ(int(FreeImage_GetHeight(loaded)), c.height);
    const std::vector<uint16_t> up = ToRGB48(loaded);
    // Block centres keep their colour within the JPEG's error.
    for (int sy = 8; sy < 32; sy += 16)
      for (int sx = 8; sx < 64; sx += 16) {
        int ux = 0, uy = 0;
        c.map(sx, sy, &ux, &uy);
        for (int ch = 0; ch < 3; ++ch)
          EXPECT_NEAR(Px(up, c.width, ux, uy, ch) >> 8, Px(stored, 64, sx, sy, ch) >> 8, 6)
              << sx << "," << sy << " ch " << ch;
      }
    FreeImage_Unload(loaded);
  }
  FreeImage_Unload(b);
}

TEST_F(DecodeTest, NonAsciiPathsOpen) {
  const QString path = Path(QStringLiteral("Bild äöü ß 写真.png"));
  FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, 33, 34, Rgb);
  ASSERT_TRUE(freeImageSave(FIF_PNG, b, path, 0));
  FreeImage_Unload(b);
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(freeImageGetFileType(path), FIF_PNG);
  FIBITMAP* loaded = LoadImageToFiBitmap(path, nullptr);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(loaded), 33u);
  FreeImage_Unload(loaded);
}

TEST_F(DecodeTest, ACameraRawOpensThroughTheRawLoaderWithItsPreviewLuminance) {
  SDngFixture dng;
  dng.previewJpeg = FlatJpeg(dng.previewWidth, dng.previewHeight, 200, 100, 50);
  ASSERT_FALSE(dng.previewJpeg.isEmpty());
  const QString path = Path(QStringLiteral("Aufnahme ä.dng"));
  ASSERT_TRUE(WriteDng(path, dng));
  EXPECT_EQ(freeImageGetFileType(path), FIF_RAW);  // by content, not as a TIFF
  float previewLuminance = -1.0f;
  FIBITMAP* raw = LoadImageToFiBitmap(path, &previewLuminance);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(FreeImage_GetImageType(raw), FIT_RGB16);  // the developed mosaic, not the preview
  EXPECT_EQ(FreeImage_GetWidth(raw), 64u);
  EXPECT_EQ(FreeImage_GetHeight(raw), 48u);
  // The luminance measured on the JPEG preview (200, 100, 50).
  std::vector<uint16_t> flat(size_t(8) * 8 * 3);
  for (size_t i = 0; i < flat.size(); i += 3) {
    flat[i] = 200 * 256;
    flat[i + 1] = 100 * 256;
    flat[i + 2] = 50 * 256;
  }
  EXPECT_NEAR(previewLuminance, MP_UI_GetAverageLuminance(8.0f, 8.0f, flat.data()), 0.01f);
  // A flat mosaic develops into a flat picture in the photosites' order.
  const std::vector<uint16_t> rgb = ToRGB48(raw);
  for (const auto& [x, y] : {std::pair{10, 10}, std::pair{11, 10}, std::pair{30, 25}, std::pair{41, 33}})
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Px(rgb, 64, x, y, c), Px(rgb, 64, 20, 20, c)) << x << "," << y;
  EXPECT_GT(Px(rgb, 64, 20, 20, 1), Px(rgb, 64, 20, 20, 0));
  EXPECT_GT(Px(rgb, 64, 20, 20, 0), Px(rgb, 64, 20, 20, 2));
  FreeImage_Unload(raw);

  // The series' road: one exposure of the developed size.
  CExposureSeries series;
  VecSExp files(1);
  files[0].strPath = path;
  series.LoadExposures(files);
  ASSERT_EQ(series.Count(), 1);
  EXPECT_EQ(series.GetExposure(0)->m_iWidth, 64);
  EXPECT_EQ(series.GetExposure(0)->FileName, QStringLiteral("Aufnahme ä.dng"));
  ASSERT_NE(series.m_pRGB48, nullptr);
}

// A RAW file without an embedded preview: the library's preview load would
// decode the mosaic a second time as 8-bit display values; the loader takes
// the same values from its one linear decode, so the brightness is the one
// the second decode gives, to the bit, dark to clipped.
TEST_F(DecodeTest, ARawWithoutPreviewIsMeasuredOnItsOwnDecodeAsOnTheLibrarysPreview) {
  struct SLevels {
    uint16_t red, green, blue;
  };
  const SLevels cases[] = {{20000, 30000, 10000}, {300, 500, 200},       {65535, 65535, 65535},
                           {4000, 9000, 1500},    {60000, 2000, 35000},  {12, 40000, 64000},
                           {1000, 1600, 700},     {25000, 50000, 45000}, {8000, 800, 18000}};
  for (const SLevels& c : cases) {
    SDngFixture dng;  // no preview JPEG
    dng.red = c.red;
    dng.green = c.green;
    dng.blue = c.blue;
    const QString path = Path(QStringLiteral("nopreview.dng"));
    ASSERT_TRUE(WriteDng(path, dng));
    EXPECT_FALSE(RawHasEmbeddedPreview(path));
    const QByteArray native = QFile::encodeName(path);

    // The library's own second decode and its brightness.
    FIBITMAP* display = FreeImage_Load(FIF_RAW, native.constData(), RAW_PREVIEW);
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(FreeImage_GetBPP(display), 24u);  // the mosaic at 8 bits, not a preview
    const int w = int(FreeImage_GetWidth(display)), h = int(FreeImage_GetHeight(display));
    const std::vector<uint16_t> shown = ToRGB48(display);
    FreeImage_Unload(display);
    const float expected = MP_UI_GetAverageLuminance(float(w), float(h), shown.data());

    float measured = -2.0f;
    FIBITMAP* raw = LoadImageToFiBitmap(path, &measured);
    ASSERT_NE(raw, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(raw), FIT_RGB16);
    // Value for value: the display curve of the linear decode is the 8-bit decode.
    const std::vector<uint16_t> linear = ToRGB48(raw);
    ASSERT_EQ(linear.size(), shown.size());
    size_t differ = 0;
    for (size_t i = 0; i < linear.size(); ++i) differ += RawDisplayCurve()[linear[i]] != shown[i];
    EXPECT_EQ(differ, 0u) << c.red << "/" << c.green << "/" << c.blue;
    EXPECT_EQ(measured, expected) << c.red << "/" << c.green << "/" << c.blue;
    FreeImage_Unload(raw);
  }
  // The metadata tables of the file without a preview: read from its header,
  // the same as the library's preview load (a second decode) gives them.
  {
    const QString path = Path(QStringLiteral("nopreview.dng"));
    CExposure fromHeader, fromDecode;
    fromHeader.FilePath = path;
    fromDecode.FilePath = path;
    const CExposure::SExifTables header = fromHeader.GetExifHtml();
    FIBITMAP* decoded = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), RAW_PREVIEW);
    ASSERT_NE(decoded, nullptr);
    // With the resolution exiv2 reads, as the metadata read adds it.
    const QByteArray resolution = InProcess::ReadExifBlockOfFile(path, true);
    if (!resolution.isEmpty())
      AddExifAsTheLibraryReadsIt(
          decoded, reinterpret_cast<const uint8_t*>(resolution.constData()), size_t(resolution.size()),
          {FIMD_EXIF_MAIN, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_INTEROP, FIMD_EXIF_MAKERNOTE});
    fromDecode.BuildExifHtml(decoded, FIF_RAW);
    FreeImage_Unload(decoded);
    EXPECT_EQ(header.titles, fromDecode.m_mapExifTitles);
    EXPECT_EQ(header.html, fromDecode.m_mapExifHtml);
    EXPECT_EQ(fromHeader.m_iSourceDPI, fromDecode.m_iSourceDPI);
    EXPECT_EQ(fromHeader.m_strMake, fromDecode.m_strMake);
    EXPECT_EQ(fromHeader.m_iISO, fromDecode.m_iISO);
  }
  // A file with a preview is measured on the preview, as before.
  SDngFixture withPreview;
  withPreview.previewJpeg = FlatJpeg(withPreview.previewWidth, withPreview.previewHeight, 120, 120, 120);
  const QString path = Path(QStringLiteral("preview.dng"));
  ASSERT_TRUE(WriteDng(path, withPreview));
  EXPECT_TRUE(RawHasEmbeddedPreview(path));
  EXPECT_FALSE(RawHasEmbeddedPreview(Path(QStringLiteral("missing.dng"))));
}

// A DNG whose preview the RAW decoder would read past its buffer (found by
// fuzzing the decoder): the preview directory says "uncompressed" while its
// byte count is that of the small JPEG it holds, read as interleaved
// samples, or (the fuzzer's four bytes) as planes. Every road in refuses it
// before the decoder reads the preview; the file as written opens.
TEST_F(DecodeTest, ARawWhosePreviewSizeDisagreesWithItsDimensionsIsRefused) {
  SDngFixture dng;
  dng.previewJpeg = FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
  const QString sound = Path(QStringLiteral("sound.dng")), damaged = Path(QStringLiteral("damaged.dng"));
  ASSERT_TRUE(WriteDng(sound, dng));
  QFile in(sound);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray written = in.readAll();
  in.close();
  ASSERT_TRUE(RawThumbnailIsSound(sound));
  FIBITMAP* opened = InProcess::freeImageLoad(FIF_RAW, sound, RAW_DEFAULT);
  EXPECT_NE(opened, nullptr);
  if (opened) FreeImage_Unload(opened);

  struct SByte {
    qsizetype at;
    char was, now;
  };
  // The preview directory's compression entry (tag 259, one short): 7 -> 1.
  const QByteArray jpegEntry("\x03\x01\x03\x00\x01\x00\x00\x00\x07\x00", 10);
  const std::vector<std::vector<SByte>> damages = {
      {{written.indexOf(jpegEntry) + 8, 7, 1}},
      {{58, 3, 1}, {3314, 48, 32}, {3316, 32, 78}, {3317, 78, 48}},
  };
  for (size_t d = 0; d < damages.size(); ++d) {
    SCOPED_TRACE(d);
    QByteArray bytes = written;
    for (const SByte& b : damages[d]) {
      ASSERT_TRUE(b.at >= 0 && b.at < bytes.size() && bytes[b.at] == b.was) << b.at;
      bytes[b.at] = b.now;
    }
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
    out.close();
    EXPECT_FALSE(RawThumbnailIsSound(damaged));
    EXPECT_FALSE(RawThumbnailIsSound(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    EXPECT_FALSE(RawHasEmbeddedPreview(damaged));
    SImageHeaderSize size;
    EXPECT_FALSE(ReadImageHeaderSize(FIF_RAW, damaged, &size));
    for (const int flags : {int(RAW_DEFAULT), int(RAW_PREVIEW), int(FIF_LOAD_NOPIXELS)}) {
      FIBITMAP* refused = InProcess::freeImageLoad(FIF_RAW, damaged, flags);
      EXPECT_EQ(refused, nullptr) << flags;
      if (refused) FreeImage_Unload(refused);
    }
  }
}

// A RAW profile chosen for loading develops the fresh image with its values;
// a name no profile has leaves it as the plain load gives it.
TEST_F(DecodeTest, ACameraRawOpensDevelopedWithTheProfileChosenForLoading) {
  CTemporaryHome home;
  SDngFixture dng;
  dng.previewJpeg = FlatJpeg(dng.previewWidth, dng.previewHeight, 120, 120, 120);
  const QString path = Path(QStringLiteral("photo.dng"));
  ASSERT_TRUE(WriteDng(path, dng));

  // A profile whose white reference has less red: red is raised against blue.
  CRawModuleProfile warm;
  warm.strBaseName = QStringLiteral("Warm Light");
  warm.Data.Values = SRawModuleData::NeutralBlock();
  warm.Data.Values.SetValue(SRawModuleData::eWHITEBALANCE_RED, 0.7f);
  warm.Data.strName = QStringLiteral("Warm Light");
  warm.Data.strHash = CRawModuleProfiles::GetProfileHash(warm.GetFileName());
  const std::vector<uint32_t> active = g_ActiveFloatValues;
  g_ActiveFloatValues = {SRawModuleData::eWHITEBALANCE_RED};
  testing::internal::CaptureStdout();
  warm.Save(home.path());
  testing::internal::GetCapturedStdout();
  g_ActiveFloatValues = active;

  auto redOverBlue = [&](const QString& profile) {
    request.raw.rawProfileName = profile;
    CExposureSeries series;
    series.SetRequest(request);
    VecSExp files(1);
    files[0].strPath = path;
    testing::internal::CaptureStdout();
    series.LoadExposures(files);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(series.Count(), 1);
    if (series.Count() != 1) return 0.0;
    const CExposure* e = series.GetExposure(0);
    double r = 0, b = 0;
    for (size_t i = 0; i < size_t(e->m_iWidth) * size_t(e->m_iHeight); ++i) {
      r += e->m_pRGB48[i * 3];
      b += e->m_pRGB48[i * 3 + 2];
    }
    return r / std::max(b, 1.0);
  };
  const double plain = redOverBlue(QString());
  EXPECT_GT(redOverBlue(QStringLiteral("Warm_Light")), plain * 1.2);
  EXPECT_DOUBLE_EQ(redOverBlue(QStringLiteral("Missing")), plain);
  // The load left the profile valid and added the camera's own.
  CRawModuleProfiles check(home.path());
  testing::internal::CaptureStdout();
  check.LoadProfiles(SRawModuleData(), QStringLiteral("Nobody"));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("isn't valid"), std::string::npos);
  EXPECT_GE(check.FindProfileIndex({QStringLiteral("Warm_Light"), 0}), 0);
}

// A camera RAW without a preview and without a camera name: the mosaic is
// developed, the camera counts as "Unknown", and a load with the camera's
// automatic profile creates "Unknown.prf", a valid profile that changes nothing.
TEST_F(DecodeTest, ACameraRawWithoutPreviewOrCameraGetsTheUnknownProfile) {
  CTemporaryHome home;
  SDngFixture dng;  // no preview JPEG
  const QString path = Path(QStringLiteral("nameless.dng"));
  ASSERT_TRUE(WriteDng(path, dng));
  EXPECT_EQ(freeImageGetFileType(path), FIF_RAW);
  const QString unknown = RawProfilePaths::GetCameraProfilesPath(home.path()) + QStringLiteral("/Unknown.prf");
  ASSERT_FALSE(QFile::exists(unknown));

  auto load = [&](const QString& profile, std::vector<uint16_t>* pixels, QString* camera) {
    request.raw.rawProfileName = profile;
    CExposureSeries series;
    series.SetRequest(request);
    VecSExp files(1);
    files[0].strPath = path;
    testing::internal::CaptureStdout();
    series.LoadExposures(files);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(series.Count(), 1);
    const CExposure* e = series.GetExposure(0);
    EXPECT_EQ(e->m_iWidth, 64);  // the mosaic, developed
    EXPECT_EQ(e->m_iHeight, 48);
    EXPECT_TRUE(e->GetMake().trimmed().isEmpty());
    EXPECT_TRUE(e->GetModel().trimmed().isEmpty());
    *camera = CExposureSeries::GetCameraName(true);
    pixels->assign(e->m_pRGB48, e->m_pRGB48 + size_t(e->m_iWidth) * size_t(e->m_iHeight) * 3);
  };
  std::vector<uint16_t> plain, developed;
  QString camera;
  load(QString(), &plain, &camera);
  EXPECT_EQ(camera, QStringLiteral("Unknown"));
  EXPECT_FALSE(QFile::exists(unknown));  // a plain load reads no profile
  load(QStringLiteral("Unknown"), &developed, &camera);
  EXPECT_TRUE(QFile::exists(unknown));
  EXPECT_EQ(developed, plain);  // the automatic profile holds the default values

  CRawModuleProfiles check(home.path());
  testing::internal::CaptureStdout();
  check.LoadProfiles(SRawModuleData(), QStringLiteral("Unknown"));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("isn't valid"), std::string::npos) << log;
  EXPECT_GE(check.FindProfileIndex({QStringLiteral("Unknown"), 0}), 0);
}
