// The pipeline's result images and their display images.

#include <QImage>

#include <gtest/gtest.h>

#include "image/image_stats.h"
#include "pp_run_fixture.h"
#include "exposure/exposure_display.h"

using namespace pptest;

TEST(AdjustSizeToAspect, FitsTheReferenceAspectIntoTheBox) {
  struct Case {
    int w, h;
    int ew, eh;
    bool given;
  };
  const Case cases[] = {{400, 400, 400, 300, true}, {0, 0, 4000, 3000, false},      {5000, 100, 4000, 3000, true},
                        {200, 200, 200, 150, true}, {4000, 3000, 4000, 3000, true}, {300, 3000, 300, 225, true}};
  for (const Case& c : cases) {
    int w = c.w, h = c.h;
    EXPECT_EQ(AdjustSizeToAspect(&w, &h, 4000, 3000), c.given) << c.w << "x" << c.h;
    EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
  }
}

TEST_F(PipelineTest, FillsTheSlotsByCopyOrScaleAndReusesTheirMemory) {
  uint16_t* before = CPostProcessing::GetAlternateImageBuffer();
  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, W, H, true));
  EXPECT_EQ(CPostProcessing::GetAlternateImageBuffer(), before);  // same size: same memory
  EXPECT_EQ(Result(true), picture);                               // and a copy

  // Larger than the source or 0: the source size, copied.
  for (auto [w, h] : {std::pair{W * 2, H}, std::pair{0, 0}}) {
    ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, w, h, false));
    EXPECT_EQ(Result(), picture);
  }
  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, 24, 24, true));
  int w = 0, h = 0;
  CPostProcessing::GetAlternateImageBufferSize(&w, &h);
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 18);
  // Halving averages 2 x 2 pixels.
  const int average = (picture[0] + picture[3] + picture[3 * W] + picture[3 * W + 3]) / 4;
  EXPECT_NEAR(Result(true)[0], average, 1);

  CPostProcessing::FreeImageBuffers();
  EXPECT_EQ(CPostProcessing::GetImageBuffer(), nullptr);
  EXPECT_EQ(CPostProcessing::GetAlternateImageBuffer(), nullptr);
  CPostProcessing::GetAlternateImageBufferSize(&w, &h);
  EXPECT_EQ(w, 24);  // sizes stay as they were
}

TEST_F(PipelineTest, AFailedAllocationIsReportedAndOnlyAbandonsTheRun) {
  FakeMainWindow window;
  services().pMainWindow = &window;
  // A source of 2^30 x 2^30 pixels: no machine holds its copy. The source is
  // never read when the allocation fails.
  const int huge = 1 << 30;
  EXPECT_FALSE(CPostProcessing::AllocImageBuffer(picture.data(), huge, huge, 0, 0, false));
  ASSERT_EQ(window.errors.size(), 1u);
  EXPECT_EQ(window.errors[0].first, QStringLiteral("Kritischer Fehler"));
  EXPECT_EQ(window.errors[0].second, QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
  EXPECT_EQ(CPostProcessing::GetImageBuffer(), nullptr);
  int w = 0, h = 0;
  CPostProcessing::GetImageBufferSize(&w, &h);
  EXPECT_EQ(w, -1);
  EXPECT_EQ(h, -1);
  CPostProcessing pp;
  EXPECT_EQ(pp.Process(Recipe(), W, H, false).eStatus, EPPRunStatus::NoBuffer);
  // The alternate slot is untouched and still runs.
  EXPECT_TRUE(pp.Process(Recipe(), W, H, true).completed());
}

TEST_F(PipelineTest, DisplayImagesShowTheSlotsAndSetTheFrameColour) {
  ASSERT_TRUE(CPostProcessing::AllocImageBuffer(picture.data(), W, H, 24, 18, true));
  QImage normal = CPostProcessing::ImageBufferToPixmap(true, false);
  ASSERT_EQ(normal.size(), QSize(W, H));
  EXPECT_EQ(normal.format(), QImage::Format_ARGB32);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{W - 1, H / 2}}) {
    const uint16_t* px = &picture[(size_t(y) * W + size_t(x)) * 3];
    EXPECT_EQ(normal.pixel(x, y), qRgb(px[0] >> 8, px[1] >> 8, px[2] >> 8)) << x << "," << y;
  }
  uint8_t r = 0, g = 0, b = 0;
  MP_GetAverageBorderColor(W, H, normal.constBits(), &r, &g, &b);
  EXPECT_EQ(g_ucFrameColor[0], r);
  EXPECT_EQ(g_ucFrameColor[1], g);
  EXPECT_EQ(g_ucFrameColor[2], b);
  EXPECT_NE(r, 46);

  QImage alternate = CPostProcessing::ImageBufferToPixmap(false, true);
  EXPECT_EQ(alternate.size(), QSize(24, 18));
  EXPECT_EQ(g_ucFrameColor[0], 46);
  EXPECT_EQ(g_ucFrameColor[2], 46);

  // At most the requested size, never above the image's.
  EXPECT_EQ(CPostProcessing::ImageBufferToImage(24, 1000, false, false, false, false, false).size(), QSize(24, H));
  EXPECT_EQ(CPostProcessing::ImageBufferToImage(1000, 1000, false, false, false, false, false).size(),
            QSize(W, H));
  CPostProcessing::FreeImageBuffers();
  EXPECT_TRUE(CPostProcessing::ImageBufferToPixmap(true, false).isNull());
}
