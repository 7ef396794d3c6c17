// The batch preview's reduced JPEG decode against the full decode followed
// by the same resampling, and the files it leaves to the full decode.
#include <FreeImage.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/exposure/exposure_test_support.h"
#include "batch/batch_preview_decode.h"
#include "exposure/exposure.h"
#include "exposure/exposure_services.h"
#include "files/image_files.h"
#include "files/jpeg_reader.h"

using namespace extest;

namespace {

// A photo-like picture: smooth ramps, a chequer of 37 pixels and fine noise.
double Scene(int x, int y, int c) {
  const double ramp = (c == 0 ? x : c == 1 ? y : x + y) * 0.11;
  const double chequer = ((x / 37 + y / 37) % 2) * 60.0;
  const double noise = double((x * 7919 + y * 104729 + c * 31) % 23);
  return std::min(255.0, std::fmod(ramp, 150.0) + chequer + noise + 20.0);
}

class BatchPreviewDecodeTest : public ExposureTest {
 protected:
  void SetUp() override {
    ExposureTest::SetUp();
    SetExposurePreviewMode(true);
  }
  void TearDown() override {
    SetExposurePreviewMode(false);
    ExposureTest::TearDown();
  }
  QString WriteScene(const QString& name, int w, int h, int format, int flags, int orientation = 0) {
    FIBITMAP* b = MakeBitmap(FIT_BITMAP, 24, w, h, Scene);
    const QString path = Path(name);
    if (orientation > 0) EXPECT_TRUE(WriteJpeg(path, b, orientation));
    else EXPECT_TRUE(Save(b, format, path, flags));
    FreeImage_Unload(b);
    return path;
  }
  // The batch exposure as the window prepared it before: the full decode,
  // then the preview resampled from the full picture.
  static bool FullPreview(const QString& path, CExposureBatch* e) {
    FIBITMAP* b = applyExifOrientation(LoadImageForExposure(path, nullptr));
    const bool ok = b && e->Load(path, b) && e->Prepare(b, -1.0f);
    if (b) FreeImage_Unload(b);
    return ok;
  }
};

TEST_F(BatchPreviewDecodeTest, TheScaleKeepsFourTimesThePreviewSides) {
  struct Case {
    int w, h, scale;
  };
  const Case cases[] = {{6000, 4000, 8}, {4000, 6000, 8}, {1600, 1200, 8}, {1000, 700, 4}, {600, 400, 2},
                        {320, 240, 2},   {300, 200, 1},   {96, 64, 1},     {20000, 300, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(BatchPreviewScale(c.w, c.h), c.scale);
    if (c.scale == 1) continue;
    // The preview the exposure gets stays well inside the reduced picture.
    CExposureBatch e;
    FIBITMAP* header = FreeImage_Allocate(c.w, c.h, 8);
    ASSERT_TRUE(e.Load(QStringLiteral("x.jpg"), header));
    FreeImage_Unload(header);
    EXPECT_GE((c.w + c.scale - 1) / c.scale, 4 * e.m_iPreviewWidth);
    EXPECT_GE((c.h + c.scale - 1) / c.scale, 4 * e.m_iPreviewHeight);
  }
}

// The reduced road gives the same exposure as the full one: sizes, preview
// size and preview values close to it. A preview pixel averages about 27
// to 40 source pixels a side; the reduced picture moves the edges of those
// boxes by up to a DCT block, which on the scene's hard chequer edges shifts
// a value by up to some 14 levels of 255, about 2 on average.
TEST_F(BatchPreviewDecodeTest, TheReducedPreviewMatchesTheFullDecodeThenScale) {
  struct Case {
    const char* name;
    int w, h, flags;
  };
  const Case cases[] = {{"landscape420.jpg", 1600, 1064, JPEG_QUALITYGOOD | JPEG_SUBSAMPLING_420},
                        {"portrait444.jpg", 701, 1203, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444},
                        {"progressive.jpg", 1203, 803, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE},
                        {"medium.jpg", 1000, 700, JPEG_QUALITYGOOD}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = WriteScene(QString::fromLatin1(c.name), c.w, c.h, FIF_JPEG, c.flags);
    CExposureBatch full;
    ASSERT_TRUE(FullPreview(path, &full));

    FIBITMAP* b = applyExifOrientation(LoadImageForExposure(path, nullptr));
    ASSERT_TRUE(IsDeferredJpeg(b));
    SBatchPreviewPixels reduced;
    ASSERT_TRUE(DecodeBatchPreview(b, &reduced));
    const int scale = BatchPreviewScale(c.w, c.h);
    EXPECT_EQ(reduced.width, (c.w + scale - 1) / scale);
    EXPECT_EQ(reduced.height, (c.h + scale - 1) / scale);
    CExposureBatch fast;
    ASSERT_TRUE(fast.Load(path, b));
    ASSERT_TRUE(fast.CanPrepareFromReduced(b));
    ASSERT_TRUE(fast.PrepareFromReduced(b, reduced.rgb48.data(), reduced.width, reduced.height));
    FreeImage_Unload(b);

    EXPECT_EQ(fast.m_iWidth, full.m_iWidth);
    EXPECT_EQ(fast.m_iHeight, full.m_iHeight);
    ASSERT_EQ(fast.m_iPreviewWidth, full.m_iPreviewWidth);
    ASSERT_EQ(fast.m_iPreviewHeight, full.m_iPreviewHeight);
    EXPECT_EQ(fast.m_pRGB48, nullptr);
    ASSERT_NE(fast.m_pPreviewRGB48, nullptr);
    const size_t n = size_t(full.m_iPreviewWidth) * size_t(full.m_iPreviewHeight) * 3;
    int worst = 0;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const int d = std::abs(int(fast.m_pPreviewRGB48[i]) - int(full.m_pPreviewRGB48[i]));
      worst = std::max(worst, d);
      sum += d;
    }
    EXPECT_LE(worst, 16 * 256) << "largest difference";
    EXPECT_LE(sum / double(n), 2.5 * 256) << "mean difference";
    EXPECT_NEAR(fast.AvgLuminance, full.AvgLuminance, 0.005f);
  }
}

// Turned JPEGs, other types, small pictures and a development on load keep
// the full decode; a damaged JPEG gives no reduced picture, so the full
// decode reports it as before.
TEST_F(BatchPreviewDecodeTest, OtherFilesKeepTheFullDecodeAndItsResult) {
  const QString turned = WriteScene(QStringLiteral("turned.jpg"), 1200, 800, FIF_JPEG, 0, 6);
  const QString png = WriteScene(QStringLiteral("photo.png"), 1200, 800, FIF_PNG, 0);
  const QString small = WriteScene(QStringLiteral("small.jpg"), 300, 200, FIF_JPEG, JPEG_QUALITYGOOD);
  const QString whole = WriteScene(QStringLiteral("whole.jpg"), 1200, 800, FIF_JPEG, JPEG_QUALITYGOOD);
  QFile in(whole);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  QFile cut(Path(QStringLiteral("cut.jpg")));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(bytes.left(bytes.size() / 2));
  cut.close();

  for (const QString& path : {turned, png, small, Path(QStringLiteral("cut.jpg"))}) {
    SCOPED_TRACE(path.toStdString());
    FIBITMAP* b = applyExifOrientation(LoadImageForExposure(path, nullptr));
    ASSERT_NE(b, nullptr);
    SBatchPreviewPixels reduced;
    EXPECT_FALSE(DecodeBatchPreview(b, &reduced));
    EXPECT_TRUE(reduced.empty());
    FreeImage_Unload(b);
  }
  // The turned photo still comes upright through the full decode.
  CExposureBatch e;
  ASSERT_TRUE(FullPreview(turned, &e));
  EXPECT_EQ(e.m_iWidth, 800);
  EXPECT_EQ(e.m_iHeight, 1200);
  // The cut file: one clear message from the full decode, no exposure.
  CExposureBatch broken;
  EXPECT_FALSE(FullPreview(Path(QStringLiteral("cut.jpg")), &broken));
  // Told where the file ends, not only that it did not load.
  EXPECT_EQ(scope.Count(QStringLiteral("cut.jpg: Die Datei endet nach %1 Bytes, mitten in ihrem Bild.")
                            .arg(QFileInfo(Path(QStringLiteral("cut.jpg"))).size())),
            1);

  // A development on load works on the full picture: no reduced road, in
  // or out of the preview mode.
  FIBITMAP* b = LoadImageForExposure(whole, nullptr);
  CExposureBatch dev;
  ASSERT_TRUE(dev.Load(whole, b));
  EXPECT_TRUE(dev.CanPrepareFromReduced(b));
  SExposureDecode developing;
  developing.raw.rawNormalize = true;
  dev.SetDecodeOptions(developing);
  EXPECT_FALSE(dev.CanPrepareFromReduced(b));
  dev.SetDecodeOptions(SExposureDecode());
  SetExposurePreviewMode(false);
  EXPECT_FALSE(dev.CanPrepareFromReduced(b));
  FreeImage_Unload(b);
}

}  // namespace
