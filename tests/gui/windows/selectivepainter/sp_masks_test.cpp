// The selective painter's mask container: identifier mapping, the undo and
// redo history of one mask over five store planes, paste modes, the partial
// overlay after a dab, the overlay colours and the pick overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/sp_mask_ops.h"
#include "windows/selectivepainter/sp_masks.h"

namespace {

constexpr uint32_t kNone = 0xFFFFFFFFu;

struct SpMasks : ::testing::Test {
  CSePa_MaskContainer masks;
  void SetUp() override {
    ASSERT_TRUE(masks.Allocate(64, 48));
    masks.OnSelectMask(CSePa_MaskDescription(0, 2));
  }
  TSePa_MaskBuffer& Selected() { return masks.GetMaskBuffer(masks.Selected()); }
  // A change as the window makes it: the undo point first, then the fill.
  void Change(uint16_t value) {
    masks.ClearUndoRedo(true);
    std::fill(Selected().data.begin(), Selected().data.end(), value);
  }
};

TEST(SpMaskMapping, KindZeroResolvesItsFixedIdentifiersAndTheOtherKindsNothing) {
  EXPECT_EQ(CSePa_MaskContainer::GetSubTypeId(0, 14), 14u);
  EXPECT_EQ(CSePa_MaskContainer::GetSubTypeId(0, 15), kNone);
  EXPECT_EQ(CSePa_MaskContainer::GetSubTypePos(0, 7), 7u);
  for (uint32_t kind = 1; kind < 7; ++kind) {
    EXPECT_EQ(CSePa_MaskContainer::GetSubTypeId(kind, 0), kNone) << kind;
    EXPECT_FALSE(CSePa_MaskContainer::Resolves(CSePa_MaskDescription(kind, 0))) << kind;
  }
  const uint32_t capacities[] = {15, 8, 16, 1, 10, 8, 0};
  for (uint32_t kind = 0; kind < 7; ++kind)
    EXPECT_EQ(CSePa_MaskContainer::GetSubTypeCapacity(kind), capacities[kind]);
  EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(0, 3));
}

TEST_F(SpMasks, ANoneDescriptionYieldsAnEmptyPlaneAndTouchesNoMask) {
  TSePa_MaskBuffer& none = masks.GetMaskBuffer(CSePa_MaskDescription::None());
  EXPECT_EQ(none.iWidth, 0);
  EXPECT_EQ(none.iHeight, 0);
  EXPECT_FALSE(none.IsValid());
  masks.OnSelectMask(CSePa_MaskDescription::None());
  EXPECT_FALSE(masks.InvertSelectedMask());
  EXPECT_FALSE(masks.ClearSelectedMask());
  EXPECT_FALSE(masks.UndoRedoSelectedMask(0));
}

TEST_F(SpMasks, SixChangesKeepFourUndoPointsNewestFirstAndUndoRedoRoundTrips) {
  for (uint16_t v = 1; v <= 6; ++v) Change(uint16_t(v * 1000));
  EXPECT_EQ(masks.UndoCount(), 4);
  // Undo goes back through the values before changes 6, 5, 4, 3.
  for (uint16_t expected : {5000, 4000, 3000, 2000}) {
    ASSERT_TRUE(masks.CanUndoRedo(0));
    ASSERT_TRUE(masks.UndoRedoSelectedMask(0));
    EXPECT_EQ(Selected().data[0], expected);
  }
  EXPECT_FALSE(masks.CanUndoRedo(0));
  ASSERT_TRUE(masks.UndoRedoSelectedMask(1));
  EXPECT_EQ(Selected().data[0], 3000);
}

TEST_F(SpMasks, WithEveryStorePlaneHeldAnUndoStillAppliesWithoutAWayBack) {
  for (uint16_t v = 1; v <= 5; ++v) Change(uint16_t(v * 1000));  // four undo points
  ASSERT_TRUE(masks.UndoRedoSelectedMask(0));                    // one redo point
  EXPECT_EQ(masks.UndoCount(), 3);
  EXPECT_EQ(masks.RedoCount(), 1);
  Change(9000);  // the fourth undo point again: all five planes in use
  ASSERT_EQ(masks.UndoCount() + masks.RedoCount(), 4);
  EXPECT_TRUE(masks.UndoRedoSelectedMask(0));
  EXPECT_LE(masks.UndoCount() + masks.RedoCount(), 5);
}

TEST_F(SpMasks, TheHistoryBelongsToOneMask) {
  Change(1000);
  Change(2000);
  EXPECT_TRUE(masks.CanUndoRedo(0));
  masks.OnSelectMask(CSePa_MaskDescription(0, 5));
  EXPECT_FALSE(masks.CanUndoRedo(0));
  Change(3000);
  masks.OnSelectMask(CSePa_MaskDescription(0, 2));
  EXPECT_FALSE(masks.CanUndoRedo(0));
  EXPECT_EQ(Selected().data[0], 2000);
}

TEST_F(SpMasks, PasteCombinesTheClipboardByModeAndUnknownModesReplace) {
  struct SCase {
    int mode;
    uint16_t expected;
  } cases[] = {{0, 40000}, {1, 40000}, {2, 10000}, {3, 30000}, {7, 40000}, {-1, 40000}};
  for (const SCase& c : cases) {
    masks.OnSelectMask(CSePa_MaskDescription(0, 2));
    std::fill(Selected().data.begin(), Selected().data.end(), uint16_t(40000));
    masks.CopySelectedMaskToClipboard();
    masks.OnSelectMask(CSePa_MaskDescription(0, 3));
    std::fill(Selected().data.begin(), Selected().data.end(), uint16_t(10000));
    ASSERT_TRUE(masks.PasteToSelectedMask(c.mode)) << c.mode;
    EXPECT_EQ(Selected().data[17], c.expected) << c.mode;
    EXPECT_TRUE(Selected().pState->bActive);
  }
}

TEST_F(SpMasks, InvertAndClearMarkTheContentAndSmoothingKeepsAPlainMask) {
  ASSERT_TRUE(masks.InvertSelectedMask());
  EXPECT_EQ(Selected().data[5], 65535);
  EXPECT_TRUE(Selected().pState->bHasContent);
  ASSERT_TRUE(masks.SmoothSelectedMask(2));
  EXPECT_EQ(Selected().data[5], 65535);
  ASSERT_TRUE(masks.ClearSelectedMask());
  EXPECT_EQ(Selected().data[5], 0);
  EXPECT_FALSE(Selected().pState->bHasContent);
}

// An AI service double: fills the mask with a value, or answers a code.
struct SAIDouble : ISePa_AIMasks {
  int code = 0;
  int calls = 0;
  int Fill(int w, int h, uint16_t* m) {
    ++calls;
    if (code == 0) std::fill(m, m + size_t(w) * h, uint16_t(50000));
    return code;
  }
  int createAISkyMask(int w, int h, uint16_t* m) override { return Fill(w, h, m); }
  int createAIDepthMask(int w, int h, uint16_t* m) override { return Fill(w, h, m); }
  int createAIForegroundMask(int w, int h, uint16_t* m) override { return Fill(w, h, m); }
  int createAIBackgroundMask(int w, int h, uint16_t* m) override { return Fill(w, h, m); }
};

TEST_F(SpMasks, AnAIMaskFillsTheSelectedMaskOnlyOnSuccess) {
  using Fill = bool (CSePa_MaskContainer::*)(ISePa_AIMasks&);
  for (Fill fill : {&CSePa_MaskContainer::CreateAIMaskSkyToSelectedMask,
                    &CSePa_MaskContainer::CreateAIMaskDepthmapToSelectedMask,
                    &CSePa_MaskContainer::CreateAIMaskForegroundToSelectedMask,
                    &CSePa_MaskContainer::CreateAIMaskBackgroundToSelectedMask}) {
    masks.OnSelectMask(CSePa_MaskDescription(0, 4));
    Selected().pState->bActive = false;
    SAIDouble ai;
    ai.code = -11;
    EXPECT_FALSE((masks.*fill)(ai));
    EXPECT_FALSE(Selected().pState->bActive);
    ai.code = 0;
    EXPECT_TRUE((masks.*fill)(ai));
    EXPECT_TRUE(Selected().pState->bActive);
    EXPECT_EQ(Selected().data[3], 50000);
    std::fill(Selected().data.begin(), Selected().data.end(), uint16_t(0));
    masks.OnSelectMask(CSePa_MaskDescription::None());
    EXPECT_FALSE((masks.*fill)(ai));
    EXPECT_EQ(ai.calls, 2);
  }
}

TEST(SpOverlay, ADabAtTheCornerRendersOnlyItsGrownRectangle) {
  CSePa_MaskContainer masks;
  ASSERT_TRUE(masks.Allocate(400, 300));
  masks.OnSelectMask(CSePa_MaskDescription(0, 1));
  TSePa_MaskBuffer& b = masks.GetMaskBuffer(masks.Selected());
  b.pState->bActive = true;
  masks.RefreshOverlay();
  ASSERT_TRUE(masks.IsOverlayValid());
  // The mask changes everywhere, but only the dab's rectangle is rendered.
  std::fill(b.data.begin(), b.data.end(), uint16_t(65535));
  SSePa_BrushArea area;
  area.iDiameter = 100;
  area.fRelativeSize = 100.0f / 1414.0f;
  area.iImageX = area.iImageY = area.iWidgetX = area.iWidgetY = 0;
  area.preview = QImage(4, 4, QImage::Format_ARGB32);
  area.bValid = true;
  ASSERT_TRUE(masks.MarkSelectedMaskChanged(area));
  EXPECT_EQ(masks.LastPartialRect(), QRect(QPoint(0, 0), QPoint(51, 51)));
  const QImage& o = masks.OverlayImage();
  EXPECT_EQ(qAlpha(o.pixel(51, 51)), 255);
  EXPECT_EQ(qAlpha(o.pixel(52, 10)), 0);
  EXPECT_EQ(qAlpha(o.pixel(10, 52)), 0);
}

TEST(SpOverlay, AnInactiveMaskShowsNothingAndTheColourTableFallsBackToWhite) {
  CSePa_MaskContainer masks;
  ASSERT_TRUE(masks.Allocate(16, 16));
  masks.OnSelectMask(CSePa_MaskDescription(0, 0));
  TSePa_MaskBuffer& b = masks.GetMaskBuffer(masks.Selected());
  std::fill(b.data.begin(), b.data.end(), uint16_t(65535));
  masks.RefreshOverlay();
  EXPECT_EQ(qAlpha(masks.OverlayImage().pixel(3, 3)), 0);
  b.pState->bActive = true;
  masks.SetOverlayColorIndex(4);
  masks.RefreshOverlay();
  const QRgb green = masks.OverlayImage().pixel(3, 3);
  EXPECT_EQ(qAlpha(green), 255);
  EXPECT_GT(qGreen(green), qRed(green));
  EXPECT_EQ(CSePa_MaskContainer::GetOverlayColor(9), QColor(255, 255, 255));
  EXPECT_EQ(CSePa_MaskContainer::GetOverlayColor(2), QColor(255, 165, 32));
}

TEST(SpOverlay, ThePickOverlayShowsThePickPlaneWithAlphaAndClearsWhenThePointerLeaves) {
  CSePa_MaskContainer masks;
  ASSERT_TRUE(masks.Allocate(20, 10));
  masks.OnSelectMask(CSePa_MaskDescription(0, 3));
  masks.SetOverlayColorIndex(2);  // orange 255, 165, 32
  TSePa_MaskBuffer& pick = masks.PickPlane();
  pick.data[size_t(4) * 20 + 3] = 65535;
  pick.data[size_t(4) * 20 + 5] = 32768;  // high byte 128
  EXPECT_FALSE(masks.ShowPickOverlay()) << "it never reports a change";
  EXPECT_TRUE(pick.pState->bHasContent);
  const QImage& o = masks.PickOverlayImage();
  ASSERT_EQ(o.size(), QSize(20, 10));
  EXPECT_EQ(o.format(), QImage::Format_ARGB32);
  // Alpha t = 255 (v / 256 / 255)^1, colour t x channel / 256.
  struct SCase {
    int x, a, r, g, b;
  } cases[] = {{3, 255, 254, 164, 31}, {5, 128, 127, 82, 16}, {4, 0, 0, 0, 0}};
  for (const SCase& c : cases) {
    const QRgb p = o.pixel(c.x, 4);
    EXPECT_NEAR(qAlpha(p), c.a, 1) << c.x;
    EXPECT_NEAR(qRed(p), c.r, 1) << c.x;
    EXPECT_NEAR(qGreen(p), c.g, 1) << c.x;
    EXPECT_NEAR(qBlue(p), c.b, 1) << c.x;
  }
  // The selected mask's own overlay is a separate image and stays empty.
  EXPECT_EQ(qAlpha(masks.OverlayImage().pixel(3, 4)), 0);

  // Leaving the image clears the pick plane and its overlay; a second
  // clear finds nothing to do.
  masks.ClearOverlayMask();
  EXPECT_FALSE(pick.pState->bHasContent);
  EXPECT_EQ(*std::max_element(pick.data.begin(), pick.data.end()), 0);
  EXPECT_EQ(masks.PickOverlayImage().pixel(3, 4), 0u);
  pick.data[0] = 777;
  masks.ClearOverlayMask();
  EXPECT_EQ(pick.data[0], 777) << "without content nothing is cleared";
}

TEST(SpSmoothing, TheThreeLevelsSpreadAnEdgeByTheirRadiusOnALargeMask) {
  const int w = 7000, h = 4000;
  std::vector<uint16_t> plane(size_t(w) * h);
  struct SCase {
    int level, radius;
  } cases[] = {{0, 33}, {1, 100}, {2, 200}};
  for (const SCase& c : cases) {
    for (int y = 0; y < h; ++y)
      std::fill(plane.begin() + ptrdiff_t(y) * w, plane.begin() + ptrdiff_t(y) * w + w / 2, uint16_t(65535)),
          std::fill(plane.begin() + ptrdiff_t(y) * w + w / 2, plane.begin() + ptrdiff_t(y + 1) * w, uint16_t(0));
    ASSERT_EQ(MP_BlurSPMask(c.level, w, h, plane.data()), 0);
    const uint16_t* row = plane.data() + size_t(h / 2) * w;
    int soft = 0;
    for (int x = 0; x < w; ++x) soft += row[x] > 0 && row[x] < 65535;
    EXPECT_GE(soft, c.radius) << c.level;
    EXPECT_LE(soft, 2 * c.radius + 2) << c.level;
    EXPECT_EQ(row[w / 2 - c.radius - 2], 65535) << c.level;
    EXPECT_EQ(row[w / 2 + c.radius + 2], 0) << c.level;
  }
}

}  // namespace
