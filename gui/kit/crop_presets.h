#pragma once
// The crop window's aspect-ratio presets and the program's shared mouse
// cursors. Both exist from static initialisation on; the cursors start as the
// default arrow and take their images once, when LoadCursors runs.

#include <QCursor>
#include <QString>

#include <array>
#include <optional>

// The joiner inside an aspect item text.
extern const QString g_strAspectSpace;

// Number of aspect presets, index = CAspectRatio::ERatios value.
inline constexpr int kAspectItemCount = 72;

// Untranslated item texts: translation keys of the context "CCropTopControls"
// joined by g_strAspectSpace.
extern const std::array<QString, kAspectItemCount> g_astrAspectItems;

// Width and height units of a preset; value 0 sets no ratio (free), value 1
// keeps the pair the crop window holds (both reported as -1 here).
struct SAspectUnits {
  double width;
  double height;
};
SAspectUnits AspectUnits(int value);
// Width / height of the preset, -1 for the free and the kept-pair values
// and for a value outside the table.
double AspectRatioOf(int value);
// True for the values the combo box starts a new section with.
bool AspectStartsSection(int value);
// The combo text: each non-empty part translated in "CCropTopControls",
// joined by single blanks.
QString AspectItemText(int value);

// A program-wide cursor that exists from static initialisation on. Qt builds
// no cursor before the application object, so the cursor itself is made on
// first use: the default arrow until the loader assigns its image.
class CSharedCursor {
 public:
  const QCursor& cursor() const;
  operator const QCursor&() const { return cursor(); }
  void assign(const QCursor& cursor) { m_cursor = cursor; }
  // Back to the default arrow, as before the loader ran.
  void reset() { m_cursor.reset(); }
  Qt::CursorShape shape() const { return cursor().shape(); }
  QPoint hotSpot() const { return cursor().hotSpot(); }

 private:
  mutable std::optional<QCursor> m_cursor;
};

// The 14 shared cursors in creation order.
extern CSharedCursor g_CursorArrow, g_CursorPipette, g_CursorClosedHand, g_CursorOpenHand, g_CursorCross,
    g_CursorPaint, g_CursorPaintStamp, g_CursorSmooth, g_CursorSmoothStamp, g_CursorDeGhost, g_CursorClear,
    g_CursorClearStamp, g_CursorDragDirection, g_CursorFill;

// The same cursors under the names the windows use.
inline CSharedCursor &g_cursorArrow = g_CursorArrow, &g_cursorPipette = g_CursorPipette,
                     &g_cursorClosedHand = g_CursorClosedHand, &g_cursorOpenHand = g_CursorOpenHand,
                     &g_cursorCross = g_CursorCross, &g_cursorPaint = g_CursorPaint,
                     &g_cursorPaintStamp = g_CursorPaintStamp, &g_cursorSmooth = g_CursorSmooth,
                     &g_cursorSmoothStamp = g_CursorSmoothStamp, &g_cursorDeGhost = g_CursorDeGhost,
                     &g_cursorClear = g_CursorClear, &g_cursorClearStamp = g_CursorClearStamp,
                     &g_cursorDragDirection = g_CursorDragDirection, &g_cursorFill = g_CursorFill;

struct SCursorImage {
  CSharedCursor* cursor;
  const char* image;
  int hotX;
  int hotY;
};
const std::array<SCursorImage, 14>& SharedCursorImages();
// Assigns every shared cursor its resource image and hot spot; a cursor
// whose image does not load keeps the default arrow. Returns how many loaded.
int LoadCursors();
// Puts every shared cursor back to the default arrow (test mains, between tests).
void ResetCursors();
