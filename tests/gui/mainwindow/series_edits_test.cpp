// The edits of the whole series on a fake window with the docks'
// fresh-program interfaces and recording stand-ins of the display and the
// post-processing stage (stage_fakes.h): the geometry buttons transform the
// series and rotations are refused in filter mode, the crop bounds are
// widened to the minimum, and the edits recalculate through the
// post-processing stage.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mainwindow/series_edits.h"
#include "stage_fakes.h"
#include "stage_fixture.h"
#include "windows/crop/crop.h"

using namespace mwtest;

namespace {

class SeriesEditsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    edits = std::make_unique<CSeriesEdits>(shell, shell, SSeriesEditPeers{shown, processing},
                                           SSeriesEditViews::Of(views), actions, m_gui.services);
  }
  void TearDown() override {
    edits.reset();
    StageTest::TearDown();
  }
  RecordingDisplay shown;
  RecordingPostProcessing processing;
  std::unique_ptr<CSeriesEdits> edits;
};

TEST_F(SeriesEditsTest, GeometryButtonsTransformAndRotationsAreRefusedInFilterMode) {
  openSeries(1, 48, 32);
  edits->rotateLeft();
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.series->height(), 48);
  edits->mirror();
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateLeftClicked")), 1);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iHMirrorClicked")), 1);
  shell.bFilter = true;
  edits->rotateRight();
  edits->flip();
  // The rotation is refused with the image-size box; mirroring keeps the size and runs.
  EXPECT_EQ(shell.refusals, std::vector<int>{0});
  EXPECT_EQ(shell.series->width(), 32);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iRotateRightClicked")), 0);
  EXPECT_EQ(shell.counts.value(QStringLiteral("m_iVMirrorClicked")), 1);
  // Each edit that ran recalculated through the geometry run.
  EXPECT_EQ(processing.iGeometry, 3);
}

TEST_F(SeriesEditsTest, CropBoundsAreWidenedToTheMinimum) {
  SCropData crop;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  // Without a series: the minimum rectangle and -2.
  EXPECT_EQ(edits->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), -2);
  EXPECT_EQ(x1 - x0, 32);
  EXPECT_EQ(y1 - y0, 32);
  openSeries(1, 100, 80);
  EXPECT_EQ(edits->cropRectFromCropData(nullptr, &x0, &x1, &y0, &y1), -2);
  const struct {
    const char* name;
    float left, right, top, bottom;
    int result, x0, x1, y0, y1;
  } cases[] = {
      {"the whole image", 0.0f, 1.0f, 0.0f, 1.0f, 0, 0, 100, 0, 80},
      // A pixel on each side per step: 5 pixels become 33.
      {"a narrow strip widened on both sides", 0.5f, 0.55f, 0.0f, 1.0f, -9, 36, 69, 0, 80},
      {"a strip at the border widened inwards", 0.98f, 1.0f, 0.0f, 1.0f, -9, 68, 100, 0, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    crop.fLeft = c.left;
    crop.fRight = c.right;
    crop.fTop = c.top;
    crop.fBottom = c.bottom;
    EXPECT_EQ(edits->cropRectFromCropData(&crop, &x0, &x1, &y0, &y1), c.result);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(y1, c.y1);
  }
}

// The edits recalculate through the post-processing stage: the geometry
// buttons by its geometry run, the de-ghosting and the weight maps by its
// operator run when asked to; nothing without a series.
TEST_F(SeriesEditsTest, EditsRecalculateThroughThePostProcessingStage) {
  edits->recalculateIfLoaded();
  edits->recalculateDeGhosting(true);
  edits->clearWeightAdjustMaps(true);
  EXPECT_EQ(processing.iOperatorUpdates, 0);
  openSeries(2);
  edits->mirror();
  edits->rotateLeft();
  EXPECT_EQ(processing.iGeometry, 2);
  edits->recalculateDeGhosting(false);
  edits->clearWeightAdjustMaps(false);
  EXPECT_EQ(processing.iOperatorUpdates, 0);
  edits->recalculateDeGhosting(true);
  edits->clearWeightAdjustMaps(true);
  edits->recalculateIfLoaded();
  EXPECT_EQ(processing.iOperatorUpdates, 3);
}

}  // namespace
