// The variant browser's grid model without its widgets: grid sizes, the
// frame period, slot presence through marking, compressing and resetting,
// grow-in, zoom and pan targets and their easing, and one frame's layout
// (cells, hover, culling, the comparison with the reference).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "windows/variantbrowser/variant_grid.h"

namespace {

TEST(VariantGrid, GridSizeFollowsCountAndOrientation) {
  struct SCase {
    int n;
    bool landscape;
    int columns, rows;
  } const cases[] = {
      {0, true, 1, 1},      {1, true, 1, 1},      {2, true, 2, 1},      {3, true, 2, 2},     {7, true, 4, 2},
      {30, true, 6, 5},     {31, true, 7, 5},     {450, true, 30, 15},  {451, true, 32, 16}, {512, true, 32, 16},
      {0, false, 1, 1},     {3, false, 3, 1},     {5, false, 4, 2},     {30, false, 10, 3},  {121, false, 25, 7},
      {480, false, 40, 12}, {481, false, 42, 13}, {512, false, 42, 13},
  };
  for (const SCase& c : cases) {
    int columns = 0, rows = 0;
    CVariantGrid::GridSize(c.n, c.landscape, &columns, &rows);
    EXPECT_EQ(columns, c.columns) << c.n << (c.landscape ? " landscape" : " portrait");
    EXPECT_EQ(rows, c.rows) << c.n << (c.landscape ? " landscape" : " portrait");
  }
}

TEST(VariantGrid, EveryGridHoldsItsPreviewsAndGrowsWithThem) {
  for (const bool landscape : {true, false}) {
    int lastCells = 1;
    for (int n = 1; n <= CVariantGrid::kMaxPreviews; ++n) {
      int columns = 0, rows = 0;
      CVariantGrid::GridSize(n, landscape, &columns, &rows);
      ASSERT_GE(columns * rows, n) << n;
      ASSERT_GE(columns * rows, lastCells) << n;
      lastCells = columns * rows;
    }
    EXPECT_GE(lastCells, CVariantGrid::kMaxPreviews);  // the loop reached the largest grid
  }
}

TEST(VariantGrid, FramePeriodSnapsOneAndAHalfTimesTheFrameTime) {
  struct SCase {
    float meanMs, period;
  } const cases[] = {{1.0f, 16.66f}, {10.6f, 16.66f}, {10.7f, 33.33f}, {21.3f, 33.33f}, {21.4f, 50.0f},
                     {32.6f, 50.0f}, {32.7f, 66.66f}, {43.3f, 66.66f}, {43.4f, 100.0f}, {400.0f, 100.0f}};
  for (const SCase& c : cases) EXPECT_FLOAT_EQ(CVariantGrid::FramePeriodFor(c.meanMs), c.period) << c.meanMs;
}

// A grid of n landscape previews of 200 x 100 in a 1200 x 600 view, grown in.
class VariantGridModel : public ::testing::Test {
 protected:
  void fill(int n, int width = 200, int height = 100) {
    pixels.assign(size_t(width) * size_t(height) * 3, 128);
    grid.m_iViewWidth = 1200;
    grid.m_iViewHeight = 600;
    grid.m_fFramePeriodMs = 16.66f;
    grid.setPreviewAmount(n);
    for (int i = 0; i < n; ++i) grid.setPreviewImage(pixels.data(), i, width, height);
  }
  std::vector<CVariantGrid::SFrameSlot> frames(int count, QPoint mouse = {-1, -1}, bool right = false) {
    std::vector<CVariantGrid::SFrameSlot> last;
    for (int i = 0; i < count; ++i) {
      grid.ease();
      last = grid.layoutFrame(mouse, right);
    }
    return last;
  }
  static const CVariantGrid::SFrameSlot* find(const std::vector<CVariantGrid::SFrameSlot>& frame, int slot) {
    for (const auto& s : frame)
      if (s.iSlot == slot) return &s;
    return nullptr;
  }
  std::vector<unsigned char> pixels;
  CVariantGrid grid;
};

TEST_F(VariantGridModel, AmountAndImagesStayWithinTheSlots) {
  fill(3);
  grid.setPreviewAmount(600);
  EXPECT_EQ(grid.m_iPreviewAmount, CVariantGrid::kMaxPreviews);
  grid.setPreviewAmount(3);
  EXPECT_EQ(grid.shownCount(), 3);
  EXPECT_LE(grid.m_fPresence[3], CVariantGrid::kGone);
  grid.setPreviewImage(pixels.data(), 512, 10, 10);
  grid.setPreviewImage(pixels.data(), -1, 10, 10);
  EXPECT_EQ(grid.m_pPreviewImage[511], nullptr);
  // A failed allocation leaves a placeholder in its cell.
  grid.setPreviewImage(nullptr, 1, 200, 100);
  const auto frame = frames(1);
  ASSERT_NE(find(frame, 1), nullptr);
  EXPECT_TRUE(find(frame, 1)->bPlaceholder);
  EXPECT_FALSE(find(frame, 0)->bPlaceholder);
}

TEST_F(VariantGridModel, PreviewsGrowInEarlierFirstAndSitInTheirCells) {
  fill(6);  // 3 x 2 cells of 400 x 300
  frames(1);
  EXPECT_GT(grid.m_fAppear[0], grid.m_fAppear[5]);
  EXPECT_GT(grid.m_fAppear[5], 0.05f);
  const auto frame = frames(60);
  EXPECT_EQ(grid.m_iColumns, 3);
  EXPECT_EQ(grid.m_iRows, 2);
  ASSERT_EQ(frame.size(), 6u);
  for (const auto& s : frame) {
    EXPECT_FLOAT_EQ(grid.m_fAppear[size_t(s.iSlot)], 1.0f);
    // Never beyond the preview's own pixel size.
    EXPECT_EQ(s.rect.width(), 200) << s.iSlot;
    EXPECT_EQ(s.rect.height(), 100) << s.iSlot;
    EXPECT_NEAR(s.rect.center().x(), 200 + 400 * (s.iSlot % 3), 1) << s.iSlot;
    EXPECT_NEAR(s.rect.center().y(), 150 + 300 * (s.iSlot / 3), 1) << s.iSlot;
  }
  // The zoom at which a preview reaches its pixel size: 1 / (400 / 200) / 0.95.
  EXPECT_FLOAT_EQ(grid.m_fMaxZoom, 0.5f / 0.95f);
}

TEST_F(VariantGridModel, LargePreviewsFitTheirCellsAndZoomUpToTheirPixelSize) {
  fill(6, 4000, 2000);
  auto frame = frames(60);
  ASSERT_EQ(frame.size(), 6u);
  EXPECT_EQ(frame[0].rect.width(), int(4000.0f * (0.1f * 0.95f)));
  EXPECT_FLOAT_EQ(grid.m_fMaxZoom, 1.0f / 0.1f / 0.95f);
  for (int i = 0; i < 400; ++i) grid.wheelZoom(120);
  EXPECT_FLOAT_EQ(grid.m_fZoom, grid.m_fMaxZoom);
  // At four times the whole grid only the middle column stays in the view;
  // the others are culled.
  grid.m_fZoom = 4.0f;
  frame = frames(400);
  EXPECT_NEAR(grid.m_fShownZoom, 4.0f, 1e-3f);
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].iSlot, 1);
  EXPECT_EQ(frame[1].iSlot, 4);
  EXPECT_NEAR(frame[0].rect.width(), 4000.0f * 0.1f * 0.95f * 4.0f, 2.0f);
}

TEST_F(VariantGridModel, HoverFindsTheSlotUnderThePointer) {
  fill(6);
  frames(60, {600, 150});
  EXPECT_EQ(grid.m_iHoverIndex, 1);
  frames(1, {1000, 450});
  EXPECT_EQ(grid.m_iHoverIndex, 5);
  // Between the previews.
  frames(1, {400, 300});
  EXPECT_EQ(grid.m_iHoverIndex, -1);
}

TEST_F(VariantGridModel, ZoomTargetsStayBetweenOneAndTheMaximum) {
  fill(6);
  grid.m_fMaxZoom = 3.0f;
  grid.wheelZoom(120);
  EXPECT_FLOAT_EQ(grid.m_fZoom, 1.0f + 120.0f * 16.66f * 0.0001f);
  grid.wheelZoom(-2400);
  EXPECT_FLOAT_EQ(grid.m_fZoom, 1.0f);
  grid.zoomStep(1);  // half of the range with at most 150 previews
  EXPECT_FLOAT_EQ(grid.m_fZoom, 2.0f);
  grid.zoomStep(1);
  grid.zoomStep(1);
  EXPECT_FLOAT_EQ(grid.m_fZoom, 3.0f);
  fill(151);
  grid.m_fMaxZoom = 3.0f;
  grid.m_fZoom = 1.0f;
  grid.zoomStep(1);  // a quarter above 150
  EXPECT_FLOAT_EQ(grid.m_fZoom, 1.5f);
  grid.zoomStep(-1);
  grid.zoomStep(-1);
  EXPECT_FLOAT_EQ(grid.m_fZoom, 1.0f);
}

TEST_F(VariantGridModel, ShownValuesEaseTowardTheTargetsByTime) {
  fill(6);
  grid.m_fZoom = 2.0f;
  grid.m_fCenterX = 0.75f;
  grid.ease();
  EXPECT_FLOAT_EQ(grid.m_fShownZoom, 1.0f + 16.66f * 0.005f);
  EXPECT_FLOAT_EQ(grid.m_fShownCenterX, 0.5f + 0.25f * 16.66f * 0.008f);
  EXPECT_FLOAT_EQ(grid.m_fShownCenterY, 0.5f);
  for (int i = 0; i < 200; ++i) grid.ease();
  EXPECT_NEAR(grid.m_fShownZoom, 2.0f, 1e-4f);
  EXPECT_NEAR(grid.m_fShownCenterX, 0.75f, 1e-4f);
}

TEST_F(VariantGridModel, KeysMoveByCellsWithinTheMargins) {
  fill(6);
  frames(1);
  EXPECT_FLOAT_EQ(grid.m_fMarginX, 0.5f / 3.0f);
  EXPECT_FLOAT_EQ(grid.m_fMarginY, 0.25f);
  grid.moveColumns(1);
  EXPECT_FLOAT_EQ(grid.m_fCenterX, 0.5f + 1.0f / 3.0f);
  grid.moveColumns(1);
  EXPECT_FLOAT_EQ(grid.m_fCenterX, 1.0f - 0.5f / 3.0f);
  grid.moveRows(-1);
  EXPECT_FLOAT_EQ(grid.m_fCenterY, 0.25f);
  grid.toCenter();
  EXPECT_FLOAT_EQ(grid.m_fCenterX, 0.5f);
  EXPECT_FLOAT_EQ(grid.m_fCenterY, 0.5f);
  grid.m_fZoom = 2.0f;
  grid.moveColumns(-1);
  grid.toStart();
  EXPECT_FLOAT_EQ(grid.m_fZoom, 1.0f);
  EXPECT_FLOAT_EQ(grid.m_fCenterX, 0.5f);
}

TEST_F(VariantGridModel, ADragFollowsThePointerAndMovingLeftShiftsTheGridRight) {
  fill(6);
  auto frame = frames(400);
  const QPoint at = find(frame, 0)->rect.center();
  // The pointer went 60 pixels right and 30 up.
  grid.dragBy(-60, 30);
  frame = frames(400);
  EXPECT_NEAR(find(frame, 0)->rect.center().x(), at.x() + 60, 1);
  EXPECT_NEAR(find(frame, 0)->rect.center().y(), at.y() - 30, 1);
  grid.toCenter();
  grid.moveColumns(1);  // "moveLeft": one column
  frame = frames(400);
  EXPECT_NEAR(find(frame, 0)->rect.center().x(), at.x() + 400, 1);
}

TEST_F(VariantGridModel, MarkedVariantsFadeAndCompressingTakesThemOut) {
  fill(6);
  frames(30, {600, 150});
  ASSERT_EQ(grid.m_iHoverIndex, 1);
  EXPECT_FALSE(grid.canCompress());
  grid.toggleHoveredRemoval();
  EXPECT_FLOAT_EQ(grid.m_fPresence[1], CVariantGrid::kMarked);
  EXPECT_TRUE(grid.canCompress());
  frames(200, {600, 150});
  // Marked slots fade toward a quarter and stay on show.
  EXPECT_GE(grid.m_fPresence[1], 25.0f);
  EXPECT_LT(grid.m_fPresence[1], 26.0f);
  EXPECT_EQ(grid.shownCount(), 6);
  // A second toggle restores it; a third marks it again.
  grid.toggleHoveredRemoval();
  EXPECT_FLOAT_EQ(grid.m_fPresence[1], 100.0f);
  grid.toggleHoveredRemoval();
  grid.m_iSelectedIndex = 1;
  EXPECT_TRUE(grid.compress());
  EXPECT_FLOAT_EQ(grid.m_fPresence[1], CVariantGrid::kLeaving);
  EXPECT_EQ(grid.m_iSelectedIndex, 0);  // the reference moved to the first kept slot
  EXPECT_FALSE(grid.canCompress());
  EXPECT_FALSE(grid.compress());
  frames(200);
  EXPECT_EQ(grid.shownCount(), 5);
  // Five previews re-flow into 3 x 2 cells, slot 2 into the second cell.
  const auto frame = frames(1);
  ASSERT_EQ(frame.size(), 5u);
  EXPECT_EQ(find(frame, 1), nullptr);
  EXPECT_NEAR(find(frame, 2)->rect.center().x(), 600, 1);
}

TEST_F(VariantGridModel, TheLastKeptVariantCannotBeMarked) {
  fill(2);
  frames(30, {300, 300});
  ASSERT_EQ(grid.m_iHoverIndex, 0);
  grid.toggleHoveredRemoval();
  EXPECT_FLOAT_EQ(grid.m_fPresence[0], CVariantGrid::kMarked);
  frames(1, {900, 300});
  ASSERT_EQ(grid.m_iHoverIndex, 1);
  grid.toggleHoveredRemoval();
  EXPECT_FLOAT_EQ(grid.m_fPresence[1], 100.0f);
  // Nothing under the pointer: nothing happens.
  frames(1, {-5, -5});
  grid.toggleHoveredRemoval();
  EXPECT_FLOAT_EQ(grid.m_fPresence[1], 100.0f);
}

TEST_F(VariantGridModel, ResetBringsRemovedVariantsBackAndTheWholeGrid) {
  fill(4);
  grid.m_fPresence[2] = CVariantGrid::kLeaving;
  frames(200);
  ASSERT_EQ(grid.shownCount(), 3);
  grid.m_fZoom = 1.7f;
  grid.m_fCenterX = 0.3f;
  grid.reset();
  EXPECT_EQ(grid.shownCount(), 4);
  EXPECT_FLOAT_EQ(grid.m_fZoom, 1.0f);
  EXPECT_FLOAT_EQ(grid.m_fCenterX, 0.5f);
}

TEST_F(VariantGridModel, ClickSetsTheReferenceAndTheRightButtonComparesWithIt) {
  fill(6);
  frames(30, {200, 150});
  grid.referenceClick();
  EXPECT_EQ(grid.m_iSelectedIndex, 0);
  // Over slot 4 with the right button: the second frame compares (the hover
  // of the frame before decides).
  auto frame = frames(2, {600, 450}, true);
  EXPECT_TRUE(find(frame, 4)->bCompared);
  EXPECT_FALSE(find(frame, 0)->bCompared);
  frame = frames(1, {600, 450}, false);
  EXPECT_FALSE(find(frame, 4)->bCompared);
  // The reference itself is not compared with itself.
  frame = frames(2, {200, 150}, true);
  EXPECT_FALSE(find(frame, 0)->bCompared);
  // A click between previews leaves the reference.
  frames(1, {400, 300});
  grid.referenceClick();
  EXPECT_EQ(grid.m_iSelectedIndex, 0);
}

TEST_F(VariantGridModel, SelectTakesTheHoveredVariantOnly) {
  fill(6);
  frames(30, {400, 300});
  EXPECT_FALSE(grid.selectHovered());
  EXPECT_EQ(grid.m_iResultIndex, -1);
  frames(1, {1000, 150});
  EXPECT_TRUE(grid.selectHovered());
  EXPECT_EQ(grid.m_iResultIndex, 2);
  grid.resetView();
  EXPECT_EQ(grid.m_iResultIndex, -1);
  EXPECT_FLOAT_EQ(grid.m_fMaxZoom, 2.2f);
}

TEST_F(VariantGridModel, PortraitPreviewsChooseThePortraitGrid) {
  fill(5, 100, 200);
  frames(1);
  EXPECT_EQ(grid.m_iColumns, 4);
  EXPECT_EQ(grid.m_iRows, 2);
  // The first slot with an image decides the orientation.
  grid.setPreviewImage(nullptr, 0, 0, 0);
  grid.setPreviewImage(pixels.data(), 1, 200, 100);
  frames(1);
  EXPECT_EQ(grid.m_iColumns, 3);
}

}  // namespace
