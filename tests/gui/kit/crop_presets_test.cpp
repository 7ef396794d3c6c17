// The crop window's aspect presets (texts, units, sections) and the shared
// cursors before and after they are loaded.
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include "kit/crop_presets.h"

namespace {

TEST(CropPresets, TableTextsUnitsAndSections) {
  ASSERT_EQ(g_astrAspectItems.size(), 72u);
  EXPECT_EQ(g_strAspectSpace, QStringLiteral("___SPACE___"));
  EXPECT_EQ(g_astrAspectItems[59], QStringLiteral("ItemDesc_Aspect_Monitor___SPACE___3:4___SPACE___(hoch)"));
  // Without translations the combo text is the keys joined by single blanks.
  EXPECT_EQ(AspectItemText(59), QStringLiteral("ItemDesc_Aspect_Monitor 3:4 (hoch)"));
  EXPECT_EQ(AspectItemText(0), QStringLiteral("ItemDesc_Aspect_Free"));
  EXPECT_EQ(AspectItemText(72), QString());

  EXPECT_EQ(AspectRatioOf(0), -1.0);
  EXPECT_EQ(AspectRatioOf(1), -1.0);
  EXPECT_DOUBLE_EQ(AspectRatioOf(2), 1.0);
  EXPECT_DOUBLE_EQ(AspectRatioOf(38), 29.7 / 21.0);
  EXPECT_DOUBLE_EQ(AspectRatioOf(71), 16.0 / 25.0);
  EXPECT_EQ(AspectRatioOf(-1), -1.0);

  // Every upright variant is its landscape row turned.
  for (int v = 3; v < 72; ++v) {
    const SAspectUnits u = AspectUnits(v);
    EXPECT_GE(u.width, 1.0) << v;
    EXPECT_LE(u.height, 999.99) << v;
    if (g_astrAspectItems[std::size_t(v)].endsWith(QStringLiteral("(hoch)"))) {
      const SAspectUnits landscape = AspectUnits(v - 1);
      EXPECT_EQ(u.width, landscape.height) << v;
      EXPECT_EQ(u.height, landscape.width) << v;
    }
  }
  int sections = 0;
  for (int v = 0; v < 72; ++v) sections += AspectStartsSection(v) ? 1 : 0;
  EXPECT_EQ(sections, 8);
  EXPECT_TRUE(AspectStartsSection(56));
  EXPECT_FALSE(AspectStartsSection(57));
}

TEST(SharedCursors, DefaultArrowUntilLoadedThenImageAndHotSpot) {
  for (const SCursorImage& c : SharedCursorImages()) EXPECT_EQ(c.cursor->shape(), Qt::ArrowCursor) << c.image;
  EXPECT_EQ(LoadCursors(), 14);
  for (const SCursorImage& c : SharedCursorImages()) {
    EXPECT_EQ(c.cursor->shape(), Qt::BitmapCursor) << c.image;
    EXPECT_EQ(c.cursor->hotSpot(), QPoint(c.hotX, c.hotY)) << c.image;
  }
  EXPECT_EQ(g_CursorPipette.hotSpot(), QPoint(0, 29));
  EXPECT_EQ(g_CursorFill.hotSpot(), QPoint(10, 21));
  EXPECT_EQ(&g_cursorFill, &g_CursorFill);  // the windows' names are the same objects
  EXPECT_EQ(g_cursorDragDirection.hotSpot(), QPoint(12, 12));
  // Widgets take the shared cursor as a QCursor.
  QWidget widget;
  widget.setCursor(g_CursorCross);
  EXPECT_EQ(widget.cursor().hotSpot(), QPoint(16, 15));
}

}  // namespace
