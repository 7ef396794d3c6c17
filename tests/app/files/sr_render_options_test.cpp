// The render's arguments made from the panel's value record: the factor of
// saving, the fixed trailing arguments, and the estimate for the same values.

#include <gtest/gtest.h>

#include "files/sr_render_options.h"
#include "superresolution/sr_memory.h"

TEST(SRRenderOptions, SaveFactorComesFromTheTargetWidth) {
  SSRPanelValues v;
  v.fZoom = 1.5f;
  const struct {
    int dest, source;
    float factor;
  } cases[] = {{3000, 1000, 3.0f}, {0, 1000, 1.5f}, {3000, 0, 1.5f}};  // no width: the zoom, never a division by 0
  for (const auto& c : cases) {
    v.iDestWidth = c.dest;
    EXPECT_FLOAT_EQ(SRWidthFactor(v, c.source), c.factor) << c.dest << " " << c.source;
  }
}

TEST(SRRenderOptions, ArgumentsInCallOrder) {
  SSRPanelValues v;
  v.iSplitView = 17;
  v.uMaterials = 129;
  v.iBigPatternPixelVarMin = 3;
  uint16_t pixel[3] = {};
  const SRZoomArgs a = MakeSRZoomArgs(v, 2.5f, pixel, 7, 5);
  EXPECT_FLOAT_EQ(a.zoom, 2.5f);
  EXPECT_EQ(a.image, pixel);
  EXPECT_EQ(a.width, 7);
  EXPECT_EQ(a.height, 5);
  EXPECT_EQ(a.progressId, 28);
  EXPECT_EQ(a.sequenceMem, 0);
  EXPECT_EQ(a.recalcTable, 1);
  EXPECT_EQ(a.splitView, 17);
  EXPECT_EQ(a.materials, 129);
  EXPECT_EQ(a.distanceMinimum, 3);
  EXPECT_EQ(a.SReq, 1126);
  EXPECT_EQ(a.SRmse, 17152);
  EXPECT_EQ(a.SRbc, 20);

  v.fZoom = 4.0f;
  v.iPatchMask = 0xFC00;
  EXPECT_EQ(SRMemoryEstimate(v, 640, 480),
            MP_SR_EstimateMemory(4.0f, 640, 480, 0xFC00, v.iSubPixel, v.fSharpness, v.iSharpenOverdrive, v.iMode,
                                 v.iPatchMethodMetricAlias, v.iDenoiseAlias, v.iQualityAlias, v.iGammaAlias,
                                 v.iAlias, v.iMultiExponent));
}
