// The geometry painter's shapes: the operations on the 32 slots, the
// picker round trip and commit, the pixel geometry with its eight handles,
// and the mouse state machine that moves and resizes a shape.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

#include "kit/position_picker.h"
#include "windows/geometry/geometry_shapes.h"

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;

// Slots used with the given types (1 add, 2 subtract); the given one selected.
void Fill(CGeometrySet& set, const std::vector<int>& types, int selected = -1) {
  for (size_t i = 0; i < types.size(); ++i) {
    set.At(int(i))->Reset(types[i] == eGT_ADD);
    set.At(int(i))->m_Data.Set(1, 0.01f * float(i + 1));  // tells the shapes apart
  }
  set.ClearAllStates();
  if (selected >= 0) set.At(selected)->m_eState = eGS_SELECTED;
}

// The image at (10, 10) to (210, 110) inside a 230 x 130 label.
void Frame(CGeometrySet& set) {
  Helper::SRangeRect<int>& I = set.m_Frame.rcImage;
  I.SetHorizontalBounds(6, 224);
  I.SetVerticalBounds(6, 124);
  I.Set(10, 10, 210, 110);
  Helper::SRangeRect<int>& A = set.m_Frame.rcActive;
  A.SetHorizontalBounds(0, 229);
  A.SetVerticalBounds(0, 129);
  A.Set(4, 4, 216, 116);
}

TEST(GeometrySet, AddDeleteDuplicateInvertOnThe32Slots) {
  CGeometrySet set;
  // Adding takes the lowest free slot and selects it.
  set.AddGeometry(true);
  set.AddGeometry(false);
  EXPECT_EQ(set.CountUsed(), 2);
  EXPECT_EQ(set.Selected(), 1);
  EXPECT_EQ(set.At(1)->m_Data.eType, eGT_SUBTRACT);
  EXPECT_FLOAT_EQ(set.At(1)->m_Data.fStrength.value, 1.0f);
  EXPECT_EQ(set.At(0)->m_eState, eGS_NONE);

  // Deleting slot 2 of 5 moves 3 and 4 down and selects the highest used.
  Fill(set, {1, 2, 1, 2, 1}, 2);
  set.DeleteSelected();
  EXPECT_EQ(set.CountUsed(), 4);
  EXPECT_FLOAT_EQ(set.At(2)->m_Data.fHalfWidth.value, 0.04f);
  EXPECT_FLOAT_EQ(set.At(3)->m_Data.fHalfWidth.value, 0.05f);
  EXPECT_FALSE(set.At(4)->IsUsed());
  EXPECT_EQ(set.Selected(), 3);

  // A duplicate is centred and carries every other value.
  set.At(3)->m_Data.Set(6, 0.9f);
  set.At(3)->m_Data.Set(4, 0.7f);
  set.DuplicateSelected();
  EXPECT_EQ(set.Selected(), 4);
  EXPECT_FLOAT_EQ(set.At(4)->m_Data.fCenterX.value, 0.5f);
  EXPECT_FLOAT_EQ(set.At(4)->m_Data.fRoundness.value, 0.7f);
  EXPECT_EQ(set.At(4)->m_Data.eType, set.At(3)->m_Data.eType);

  set.InvertGeometry(0);
  EXPECT_EQ(set.At(0)->m_Data.eType, eGT_SUBTRACT);
  set.InvertGeometry(20);  // free: nothing
  EXPECT_FALSE(set.At(20)->IsUsed());

  // A full set of 32 shapes takes nothing more; duplicate needs a free slot.
  constexpr int kSlots = 32;
  Fill(set, std::vector<int>(kSlots, 1), 5);
  set.AddGeometry(true);
  set.DuplicateSelected();
  EXPECT_EQ(set.CountUsed(), kSlots);
  EXPECT_EQ(set.Selected(), 5);
  // Without a selection delete and duplicate do nothing.
  set.ClearAllStates();
  set.DeleteSelected();
  EXPECT_EQ(set.CountUsed(), kSlots);
  EXPECT_EQ(set.GetSelectedData().eType, eGT_NONE);
}

TEST(GeometrySet, SelectOtherWrapsAroundTheUsedSlots) {
  struct SCase {
    int selected;
    bool next;
    int expected;
  };
  const SCase cases[] = {{4, true, 0}, {0, false, 4}, {-1, false, 4}, {-1, true, 0}, {2, true, 3}, {2, false, 1}};
  for (const SCase& c : cases) {
    CGeometrySet set;
    Fill(set, {1, 1, 2, 2, 1}, c.selected);
    set.SelectOther(c.next);
    EXPECT_EQ(set.Selected(), c.expected) << c.selected << (c.next ? " next" : " previous");
  }
  CGeometrySet empty;
  empty.SelectOther(true);
  EXPECT_EQ(empty.Selected(), -1);
}

TEST(GeometrySet, PickerGroupsReadClampedAndACommitWritesThemOnce) {
  HDRPositionPicker picker(HDRPositionPicker::eLIST, QStringLiteral("Geometrie"), nullptr);
  picker.setPositionGroup(1.6f, 0.3f, 1.5f, 0.2f, 0.4f, 0.9f, -0.2f, 0.6f, 0);  // rounds to subtractive
  picker.setPositionGroup(0.4f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 1);   // rounds to free
  picker.setPositionGroup(1.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 2);
  CGeometrySet set;
  set.ReadFromPicker(&picker);
  EXPECT_EQ(set.At(0)->m_Data.eType, eGT_SUBTRACT);
  EXPECT_FLOAT_EQ(set.At(0)->m_Data.fHalfHeight.value, 1.0f);
  EXPECT_FLOAT_EQ(set.At(0)->m_Data.fCenterX.value, 0.0f);
  EXPECT_EQ(set.At(1)->m_Data.eType, eGT_NONE);
  EXPECT_EQ(set.At(2)->m_Data.eType, eGT_ADD);
  EXPECT_EQ(set.CountUsed(), 2);

  set.InvertGeometry(2);
  QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
  set.CommitToPicker(&picker);
  EXPECT_EQ(updated.count(), 1);
  float v[8] = {};
  picker.getPositionGroup(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], 2);
  const float expected[8] = {2.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(v[i], expected[i]) << i;
  picker.getPositionGroup(&v[0], &v[1], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
  EXPECT_FLOAT_EQ(v[0], 2.0f);
  EXPECT_FLOAT_EQ(v[1], 0.3f);
}

TEST(GeometryShape, PixelGeometryAndWhichHandlesShow) {
  CGeometrySet set;
  Frame(set);
  CGeometry& g = *set.At(0);
  g.Reset(true);
  EXPECT_EQ(g.GetCenterPixel(), QPoint(110, 60));
  EXPECT_EQ(g.GetHalfSizePixel(), QPoint(50, 25));
  EXPECT_EQ(g.GetRect(), QRect(QPoint(60, 35), QPoint(160, 85)));
  g.PlaceHandles();
  struct SHandle {
    int code;
    QPoint pos;
    bool visible;
  };
  // The sides left and right sit at the centre's height, which is too low
  // (25 < 43) for a bar there.
  const SHandle handles[8] = {{3, {60, 35}, true},   {6, {160, 35}, true}, {12, {160, 85}, true},
                              {9, {60, 85}, true},   {1, {60, 60}, false}, {2, {110, 35}, true},
                              {4, {160, 60}, false}, {8, {110, 85}, true}};
  for (int i = 0; i < 8; ++i) {
    const SGeometryHandle& h = g.m_pHandles->handles[size_t(i)];
    EXPECT_EQ(h.iCode, handles[i].code);
    EXPECT_EQ(h.pos, handles[i].pos) << i;
    EXPECT_EQ(h.bVisible, handles[i].visible) << i;
  }
  // Nearest neighbours of the top-left corner are 50 away: radius 24.
  EXPECT_EQ(g.m_pHandles->GrabRadius(0), 24);
  // Against the image border an edge handle needs 22 pixels, elsewhere 10.
  g.m_Data.Set(1, 0.075f);  // half width 15
  g.PlaceHandles();
  EXPECT_TRUE(g.m_pHandles->handles[0].bVisible);
  g.m_Data.Set(6, 0.075f);  // centre x 25: the left edge on the border
  g.PlaceHandles();
  EXPECT_FALSE(g.m_pHandles->handles[0].bVisible);
  // Pixels back into fractions.
  g.SetCenterFromPixel(60, 85);
  EXPECT_FLOAT_EQ(g.m_Data.fCenterX.value, 0.25f);
  EXPECT_FLOAT_EQ(g.m_Data.fCenterY.value, 0.75f);
  g.SetHalfSizeFromPixels(-5, 50);
  EXPECT_FLOAT_EQ(g.m_Data.fHalfWidth.value, 0.0f);
  EXPECT_FLOAT_EQ(g.m_Data.fHalfHeight.value, 0.5f);
}

TEST(GeometryShape, HoverSelectMoveAndReleaseCommitOnce) {
  CGeometrySet set;
  Frame(set);
  Fill(set, {1, 2});
  CGeometry& g = *set.At(0);
  set.At(1)->m_Data.Set(6, 0.9f);
  set.PlaceHandles();
  QSignalSpy committed(&g, &CGeometry::SigUpdateGeometry);
  QSignalSpy selected(&g, &CGeometry::SigSelectionChanged);

  set.MouseMove({112, 62}, true);
  EXPECT_EQ(g.m_eState, eGS_HOVER);
  EXPECT_EQ(set.At(1)->m_eState, eGS_NONE);
  set.MousePress({112, 62}, kLeftButton);
  EXPECT_EQ(g.m_eState, eGS_MOVING);
  EXPECT_EQ(selected.count(), 1);
  set.MouseMove({152, 72}, false);
  EXPECT_EQ(g.GetCenterPixel(), QPoint(150, 70));
  EXPECT_EQ(committed.count(), 0);  // a drag in progress commits nothing
  set.MouseRelease({152, 72}, kLeftButton, true);
  EXPECT_EQ(g.m_eState, eGS_SELECTED);
  EXPECT_EQ(committed.count(), 1);

  // A press with another button or beside the selected shape deselects only
  // on the left button.
  set.MousePress({20, 100}, kRightButton);
  EXPECT_EQ(g.m_eState, eGS_SELECTED);
  set.MousePress({20, 100}, kLeftButton);
  EXPECT_EQ(g.m_eState, eGS_NONE);
  EXPECT_EQ(committed.count(), 1);
}

TEST(GeometryShape, ResizingAHandleKeepsTheMinimumHalfSize) {
  struct SCase {
    bool large;
    int minimum;
  };
  for (const SCase c : {SCase{false, 11}, SCase{true, 17}}) {
    CGeometrySet set;
    Frame(set);
    set.m_Frame.bLarge = c.large;
    set.AddGeometry(true);
    CGeometry& g = *set.At(0);
    set.PlaceHandles();
    QSignalSpy committed(&g, &CGeometry::SigUpdateGeometry);
    // Hover the bottom-right corner, grab it and drag it past the centre.
    set.MouseMove({161, 86}, true);
    ASSERT_TRUE(g.m_pHandles->handles[2].bHover);
    set.MousePress({161, 86}, kLeftButton);
    EXPECT_EQ(g.m_eState, eGS_RESIZING);
    set.MouseMove({90, 40}, false);
    EXPECT_EQ(g.GetHalfSizePixel(), QPoint(c.minimum, c.minimum)) << c.large;
    set.MouseMove({181, 96}, false);
    EXPECT_EQ(g.GetHalfSizePixel(), QPoint(70, 35));
    set.MouseRelease({181, 96}, kLeftButton, true);
    EXPECT_EQ(g.m_eState, eGS_SELECTED);
    EXPECT_EQ(committed.count(), 1);
    EXPECT_FALSE(g.m_pHandles->handles[2].bDragging);
  }
}

TEST(GeometryShape, OverlayArrayTakesAllShapesOrOnlyTheActiveOne) {
  for (int mode : {1, 2}) {
    CGeometrySet set;
    set.m_Frame.iDisplayMode = mode;
    Fill(set, {1, 2, 1}, 1);
    std::vector<float> array(kGeometryFloats, -1.0f);
    set.WriteToArray(array.data());
    EXPECT_FLOAT_EQ(array[8], 2.0f);
    EXPECT_FLOAT_EQ(array[8 + 5], 1.0f);
    EXPECT_FLOAT_EQ(array[0], mode == 2 ? 1.0f : -1.0f) << mode;
    EXPECT_FLOAT_EQ(array[24], mode == 2 ? 0.0f : -1.0f) << mode;  // free slot 3
  }
  // The pulse swings from the first colour to the second and back.
  EXPECT_EQ(GeometryPulse(QColor(64, 64, 64), QColor(128, 255, 128), 0.0f), QColor(64, 64, 64));
  EXPECT_EQ(GeometryPulse(QColor(64, 64, 64), QColor(128, 255, 128), 0.5f), QColor(128, 255, 128));
  EXPECT_EQ(GeometryPulse(QColor(0, 0, 0), QColor(128, 128, 128), 0.25f), QColor(64, 64, 64));
}

}  // namespace
