// The exposure model: defaults, buffers and the shared display buffer, the
// file identity, transforms, re-exposing and synthetic copies, pixmaps, the
// adjust map's box average.

#include <FreeImage.h>

#include <algorithm>
#include <cstring>

#include "core/parameters.h"
#include "core/taskpool.h"
#include "exposure/exposure.h"
#include "exposure/signed_map.h"
#include "framework/tonemap_luts.h"
#include "app/exposure/exposure_test_support.h"
#include "image/image_stats.h"
#include "exposure/exposure_display.h"

using namespace extest;

namespace {

// A prepared exposure of w x h from the test picture, with a marked adjust map.
std::unique_ptr<CExposure> Prepared(int w, int h) {
  auto e = std::make_unique<CExposure>();
  e->m_iWidth = w;
  e->m_iHeight = h;
  float pw = 0, ph = 0;
  MP_FitSizeToMegapixels(float(w), float(h), MP_UI_GetPreviewMegapixels(), &pw, &ph, nullptr);
  e->m_iPreviewWidth = int(pw);
  e->m_iPreviewHeight = int(ph);
  EXPECT_TRUE(e->AllocateBuffers());
  const std::vector<uint16_t> p = Picture(w, h);
  std::memcpy(e->m_pRGB48, p.data(), p.size() * 2);
  const std::vector<uint16_t> q = Picture(e->m_iPreviewWidth, e->m_iPreviewHeight);
  std::memcpy(e->m_pPreviewRGB48, q.data(), q.size() * 2);
  for (int i = 0; i < w * h; ++i) e->m_pWeightAdjust[i] = int16_t(i % 997 - 400);
  for (int i = 0; i < e->m_iPreviewWidth * e->m_iPreviewHeight; ++i)
    e->m_pPreviewWeightAdjust[i] = int16_t(i % 31);
  return e;
}

struct Buffers {
  std::vector<uint16_t> full, preview;
  std::vector<int16_t> adjust, previewAdjust;
  int w, h, pw, ph;
  explicit Buffers(const CExposure& e)
      : full(e.m_pRGB48, e.m_pRGB48 + size_t(e.m_iWidth) * e.m_iHeight * 3),
        preview(e.m_pPreviewRGB48, e.m_pPreviewRGB48 + size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight * 3),
        adjust(e.m_pWeightAdjust, e.m_pWeightAdjust + size_t(e.m_iWidth) * e.m_iHeight),
        previewAdjust(e.m_pPreviewWeightAdjust,
                      e.m_pPreviewWeightAdjust + size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight),
        w(e.m_iWidth),
        h(e.m_iHeight),
        pw(e.m_iPreviewWidth),
        ph(e.m_iPreviewHeight) {}
  bool operator==(const Buffers& o) const {
    return full == o.full && preview == o.preview && adjust == o.adjust && previewAdjust == o.previewAdjust &&
           w == o.w && h == o.h && pw == o.pw && ph == o.ph;
  }
};

}  // namespace

class ExposureModelTest : public ExposureTest {};

TEST_F(ExposureModelTest, AFreshExposureHasItsDefaults) {
  CExposure e;
  EXPECT_TRUE(e.Active);
  EXPECT_FALSE(e.Master || e.Dark || e.Flat || e.Synthetic || e.m_bExifLoaded);
  EXPECT_EQ(e.GlobalWeight, 0.5f);
  EXPECT_EQ(e.ExposureValue, 0.5f);
  EXPECT_EQ(e.m_iCaptureTime, -1);
  EXPECT_EQ(e.m_iISO, -1);
  EXPECT_EQ(e.m_iWidth, -1);
  EXPECT_EQ(e.m_pRGB48, nullptr);
}

TEST_F(ExposureModelTest, TheLastExposureFreesTheDisplayBufferAndAdjustMapsSurvive) {
  const int before = g_iExposureCount;
  ASSERT_EQ(before, 0);
  {
    auto e = Prepared(40, 30);
    EXPECT_EQ(g_iExposureCount, 1);
    EXPECT_NE(g_pExposureWorkBuffer, nullptr);
    // Re-allocating the same size keeps the user's corrections.
    const std::vector<int16_t> adjust(e->m_pWeightAdjust, e->m_pWeightAdjust + 40 * 30);
    std::free(e->m_pRGB48);
    std::free(e->m_pPreviewRGB48);
    std::free(e->m_pWeightMap);
    std::free(e->m_pPreviewWeightMap);
    e->m_pRGB48 = e->m_pPreviewRGB48 = e->m_pWeightMap = e->m_pPreviewWeightMap = nullptr;
    ASSERT_TRUE(e->AllocateBuffers());
    EXPECT_EQ(std::vector<int16_t>(e->m_pWeightAdjust, e->m_pWeightAdjust + 40 * 30), adjust);
  }
  EXPECT_EQ(g_iExposureCount, 0);
  EXPECT_EQ(g_pExposureWorkBuffer, nullptr);
}

TEST_F(ExposureModelTest, AFailedAllocationReportsOutOfMemory) {
  CExposure e;
  e.m_iWidth = e.m_iHeight = 1 << 30;
  e.m_iPreviewWidth = e.m_iPreviewHeight = 10;
  EXPECT_FALSE(e.AllocateBuffers());
  EXPECT_TRUE(scope.Has(QStringLiteral("Es steht nicht genügend Arbeitsspeicher zur Verfügung.")));
}

TEST_F(ExposureModelTest, FileNamesComeFromEitherSeparator) {
  for (const char* p : {"C:\\Bilder\\IMG_1.tif", "/home/u/IMG_1.tif", "C:\\Bilder/sub\\IMG_1.tif", "IMG_1.tif"})
    EXPECT_EQ(GetFileNameFromPath(QString::fromLatin1(p)), QStringLiteral("IMG_1.tif")) << p;
}

TEST_F(ExposureModelTest, LoadTakesTheSizesAndFitsThePreview) {
  FIBITMAP* b = FreeImage_Allocate(6000, 4000, 24);
  CExposure e;
  ASSERT_TRUE(e.Load(QStringLiteral("/x/y/a.tif"), b));
  EXPECT_EQ(e.FileName, QStringLiteral("a.tif"));
  EXPECT_EQ(e.m_iWidth, 6000);
  EXPECT_LE(int64_t(e.m_iPreviewWidth) * e.m_iPreviewHeight, 1000000);
  EXPECT_EQ(e.m_pRGB48, nullptr);
  CExposureBatch batch;
  ASSERT_TRUE(batch.Load(QStringLiteral("a.tif"), b));
  EXPECT_NEAR(batch.m_iPreviewWidth, 39, 1);
  EXPECT_NEAR(batch.m_iPreviewHeight, 26, 1);
  FreeImage_Unload(b);
  CExposure missing;
  EXPECT_FALSE(missing.Load(QStringLiteral("/x/b.jpg"), nullptr));
  EXPECT_TRUE(scope.Has(QStringLiteral("b.jpg: Datei konnte nicht geladen werden.")));
}

TEST_F(ExposureModelTest, TransformsRoundTripAndKeepTheAdjustMaps) {
  auto e = Prepared(37, 23);
  const Buffers start(*e);
  e->MirrorBuffers();
  EXPECT_FALSE(Buffers(*e) == start);
  e->MirrorBuffers();
  EXPECT_TRUE(Buffers(*e) == start);
  e->FlipBuffers();
  e->FlipBuffers();
  EXPECT_TRUE(Buffers(*e) == start);
  e->RotateBuffersLeft();
  EXPECT_EQ(e->m_iWidth, 23);
  EXPECT_EQ(e->m_iHeight, 37);
  // Left turn: pixel (x, y) goes to (y, w - 1 - x).
  EXPECT_EQ(e->m_pRGB48[(size_t(37 - 1 - 5) * 23 + 2) * 3], start.full[(size_t(2) * 37 + 5) * 3]);
  EXPECT_EQ(e->m_pWeightAdjust[size_t(37 - 1 - 5) * 23 + 2], start.adjust[size_t(2) * 37 + 5]);
  e->RotateBuffersRight();
  EXPECT_TRUE(Buffers(*e) == start);
}

// The preview in bands on the task pool is the one-thread preview, on the
// box, bilinear and copy paths alike.
TEST_F(ExposureModelTest, ThePreviewInBandsIsTheSameAsOnOneThread) {
  const int threads = MP_UI_GetIdealThreadCount();
  MP_SetEngineThreadCount(5);
  struct SCase {
    const char* path;
    int width, height;  // the preview size used, within the 101 x 67 buffers
  };
  for (const SCase c : {SCase{"box", 40, 25}, SCase{"bilinear", 70, 50}, SCase{"copy", 101, 67}}) {
    SCOPED_TRACE(c.path);
    auto e = Prepared(101, 67);
    ASSERT_GE(e->m_iPreviewWidth * e->m_iPreviewHeight, 101 * 67);
    e->m_iPreviewWidth = c.width;
    e->m_iPreviewHeight = c.height;
    e->RebuildPreview();
    const Buffers one(*e);
    std::fill(e->m_pPreviewRGB48, e->m_pPreviewRGB48 + c.width * c.height * 3, uint16_t(7));
    std::fill(e->m_pPreviewWeightAdjust, e->m_pPreviewWeightAdjust + c.width * c.height, int16_t(-7));
    e->RebuildPreviewInBands();
    EXPECT_TRUE(Buffers(*e) == one);
  }
  MP_SetEngineThreadCount(threads);
}

// The adjust map's box: the integer mean of the source pixels [xa, xb) x
// [ya, yb) from the truncated float edges (at least one pixel each way),
// reads past the map clamped to its edge, the quotient truncated toward 0.
TEST_F(ExposureModelTest, TheAdjustMapBoxIsTheTruncatedMeanOfItsSpan) {
  constexpr int sw = 53, sh = 31;
  std::vector<int16_t> map(size_t(sw) * sh);
  for (size_t i = 0; i < map.size(); ++i) map[i] = int16_t((i * 7919) % 65536 - 32768);
  struct SCase {
    int dw, dh;
    float x0, y0, x1, y1;
  };
  for (const SCase c : {SCase{20, 11, 0, 0, 53, 31}, SCase{7, 5, 1.5f, 0.75f, 52.5f, 30},
                        SCase{1, 1, 0, 0, 53, 31}, SCase{6, 4, 30, 20, 60, 36}}) {
    std::vector<int16_t> got(size_t(c.dw) * c.dh, 7);
    MP_MT_TransformSigned16Map(float(c.dw), float(c.dh), float(c.dw), sw, sh, c.x0, c.y0, c.x1, c.y1, map.data(),
                               got.data());
    const float sx = (c.x1 - c.x0) / float(c.dw), sy = (c.y1 - c.y0) / float(c.dh);
    for (int j = 0; j < c.dh; ++j)
      for (int i = 0; i < c.dw; ++i) {
        const int xa = int(c.x0 + float(i) * sx), xb = std::max(int(c.x0 + float(i + 1) * sx), xa + 1);
        const int ya = int(c.y0 + float(j) * sy), yb = std::max(int(c.y0 + float(j + 1) * sy), ya + 1);
        int64_t sum = 0;
        for (int y = ya; y < yb; ++y)
          for (int x = xa; x < xb; ++x) sum += map[size_t(std::min(y, sh - 1)) * sw + size_t(std::min(x, sw - 1))];
        ASSERT_EQ(got[size_t(j) * c.dw + i], int16_t(sum / (int64_t(xb - xa) * (yb - ya)))) << i << "," << j;
      }
  }
}

TEST_F(ExposureModelTest, CropsCutClampAndKeepTheExposureOnFailure) {
  auto e = Prepared(50, 40);
  const Buffers start(*e);
  // The full frame changes nothing but the preview adjust map.
  ASSERT_TRUE(e->CropBuffers(0, 0, 50, 40, false));
  EXPECT_EQ(std::vector<uint16_t>(e->m_pRGB48, e->m_pRGB48 + 50 * 40 * 3), start.full);
  for (int i = 0; i < e->m_iPreviewWidth * e->m_iPreviewHeight; ++i) ASSERT_EQ(e->m_pPreviewWeightAdjust[i], 0);
  // A rectangle beyond the image is held inside it.
  ASSERT_TRUE(e->CropBuffers(10, 5, 80, 90, true));
  EXPECT_EQ(e->m_iWidth, 40);
  EXPECT_EQ(e->m_iHeight, 35);
  EXPECT_EQ(e->m_pRGB48[0], start.full[(size_t(5) * 50 + 10) * 3]);
  EXPECT_EQ(e->m_pWeightAdjust[41], start.adjust[size_t(6) * 50 + 11]);
  // Rebuilt preview: the preview is the full image at the same size here.
  EXPECT_EQ(e->m_iPreviewWidth, 40);
  EXPECT_EQ(e->m_pPreviewRGB48[3 * 7], e->m_pRGB48[3 * 7]);
  EXPECT_EQ(e->m_pPreviewWeightAdjust[41], e->m_pWeightAdjust[41]);
  // An empty rectangle is refused.
  EXPECT_FALSE(e->CropBuffers(10, 10, 10, 20, false));
  EXPECT_EQ(e->m_iWidth, 40);
}

TEST_F(ExposureModelTest, ReExposingRoundTripsAndSyntheticCopiesTheMaster) {
  auto master = Prepared(64, 48);
  const Buffers start(*master);
  master->ReExpose(0.5f);  // to the current value: unchanged
  EXPECT_TRUE(Buffers(*master) == start);
  master->ReExpose(0.8f);
  EXPECT_GT(master->AvgLuminance, MP_UI_GetAverageLuminance(64, 48, start.full.data()));
  master->ReExpose(0.5f);
  for (size_t i = 0; i < start.full.size(); i += 17) ASSERT_NEAR(master->m_pRGB48[i], start.full[i], 300) << i;
  master->ExposureValue = 0.5f;

  CExposure synthetic;
  ASSERT_TRUE(synthetic.MakeSynthetic(master.get(), -1.0f));
  EXPECT_TRUE(synthetic.Synthetic);
  EXPECT_EQ(synthetic.ExposureValue, 0.5f);
  EXPECT_EQ(std::memcmp(synthetic.m_pRGB48, master->m_pRGB48, 64 * 48 * 6), 0);
  CExposure noFile;
  EXPECT_FALSE(noFile.MakeSynthetic(nullptr, 0.3f));
  EXPECT_FALSE(noFile.Synthetic);
}

TEST_F(ExposureModelTest, PixmapsRenderFromTheRightBuffer) {
  auto e = Prepared(4000, 3000);
  g_ucFrameColor[0] = 1;
  QImage small = e->GetPixmap(20, 15);
  EXPECT_EQ(small.size(), QSize(20, 15));
  EXPECT_EQ(g_ucFrameColor[0], 1);  // a given size leaves the frame colour
  QImage whole = e->GetPixmap(0, 0);
  EXPECT_EQ(whole.size(), QSize(4000, 3000));
  EXPECT_NE(g_ucFrameColor[0], 1);
  QImage display = e->GetDisplayPixmap(32, 28, false, false, false, false, false);
  EXPECT_EQ(display.width(), 32);
  EXPECT_EQ(g_ucFrameColor[0], 46);
  std::memset(e->m_pWeightMap, 0, size_t(4000) * 3000 * 2);
  e->m_pWeightMap[0] = 40000;
  e->m_pWeightAdjust[0] = -20000;
  QImage weights = e->GetWeightMapPixmap(0, 0);
  int v = (40000 + 2 * int(MP_HDRCurveTable[-20000 + 32768])) >> 8;
  v = v < 0 ? 0 : (v > 255 ? 255 : v);
  EXPECT_EQ(weights.pixel(0, 0), 0xFF000000u + uint32_t(v) * 0x010101u);
}
