#include "kit/crop_presets.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QStringList>

// Static initialisation runs in declaration order inside this file: joiner,
// aspect table, cursors.
const QString g_strAspectSpace = QStringLiteral("___SPACE___");

namespace {

struct SAspectRow {
  const char* parts[3];
  double width;
  double height;
};

constexpr SAspectRow kRows[kAspectItemCount] = {
    {{"ItemDesc_Aspect_Free"}, -1, -1},
    {{"ItemDesc_Aspect_Free_AB_Fixed"}, -1, -1},
    {{"ItemDesc_Aspect_Free_AB"}, 1, 1},
    {{"ItemDesc_Aspect_Foto", "(10 x 7)"}, 10, 7},
    {{"ItemDesc_Aspect_Foto", "(7 x 10)"}, 7, 10},
    {{"ItemDesc_Aspect_Foto", "(13 x 9)"}, 13, 9},
    {{"ItemDesc_Aspect_Foto", "(9 x 13)"}, 9, 13},
    {{"ItemDesc_Aspect_Foto", "(13 x 10)"}, 13, 10},
    {{"ItemDesc_Aspect_Foto", "(10 x 13)"}, 10, 13},
    {{"ItemDesc_Aspect_Foto", "(15 x 10)"}, 15, 10},
    {{"ItemDesc_Aspect_Foto", "(10 x 15)"}, 10, 15},
    {{"ItemDesc_Aspect_Foto", "(18 x 13)"}, 18, 13},
    {{"ItemDesc_Aspect_Foto", "(13 x 18)"}, 13, 18},
    {{"ItemDesc_Aspect_Foto", "(19 x 13)"}, 19, 13},
    {{"ItemDesc_Aspect_Foto", "(13 x 19)"}, 13, 19},
    {{"ItemDesc_Aspect_Foto", "(24 x 18)"}, 24, 18},
    {{"ItemDesc_Aspect_Foto", "(18 x 24)"}, 18, 24},
    {{"ItemDesc_Aspect_Foto", "(30 x 20)"}, 30, 20},
    {{"ItemDesc_Aspect_Foto", "(20 x 30)"}, 20, 30},
    {{"ItemDesc_Aspect_Mittelformat_Kleinst"}, 4, 3},
    {{"ItemDesc_Aspect_Mittelformat_Kleinst", "(hoch)"}, 3, 4},
    {{"ItemDesc_Aspect_Mittelformat_Klassisch"}, 6, 6},
    {{"ItemDesc_Aspect_Mittelformat_Rechteckig"}, 7, 6},
    {{"ItemDesc_Aspect_Mittelformat_Rechteckig", "(hoch)"}, 6, 7},
    {{"ItemDesc_Aspect_Mittelformat_Gross"}, 9, 6},
    {{"ItemDesc_Aspect_Mittelformat_Gross", "(hoch)"}, 6, 9},
    {{"ItemDesc_Aspect_Pocket_Film"}, 17, 13},
    {{"ItemDesc_Aspect_Pocket_Film", "(hoch)"}, 13, 17},
    {{"ItemDesc_Aspect_Instamatic_Filme"}, 28, 28},
    {{"ItemDesc_Aspect_Kleinbild_Halbformate"}, 24, 24},
    {{"ItemDesc_Aspect_Minox_Filme"}, 11, 8},
    {{"ItemDesc_Aspect_Minox_Filme", "(hoch)"}, 8, 11},
    {{"ItemDesc_Aspect_Portraet", "2:1"}, 2, 1},
    {{"ItemDesc_Aspect_Portraet", "1:2"}, 1, 2},
    {{"ItemDesc_Aspect_Portraet", "3:2"}, 3, 2},
    {{"ItemDesc_Aspect_Portraet", "2:3"}, 2, 3},
    {{"ItemDesc_Aspect_Portraet", "4:3"}, 4, 3},
    {{"ItemDesc_Aspect_Portraet", "3:4"}, 3, 4},
    {{"ItemDesc_Aspect_Din_A4"}, 29.7, 21},
    {{"ItemDesc_Aspect_Din_A4", "(hoch)"}, 21, 29.7},
    {{"ItemDesc_Aspect_Din_B4"}, 35.3, 25},
    {{"ItemDesc_Aspect_Din_B4", "(hoch)"}, 25, 35.3},
    {{"ItemDesc_Aspect_Din_C4"}, 32.4, 22.9},
    {{"ItemDesc_Aspect_Din_C4", "(hoch)"}, 22.9, 32.4},
    {{"ItemDesc_Aspect_Din_D4"}, 27.2, 19.2},
    {{"ItemDesc_Aspect_Din_D4", "(hoch)"}, 19.2, 27.2},
    {{"ItemDesc_Aspect_Goldener_Schnitt"}, 16.18, 10},
    {{"ItemDesc_Aspect_Goldener_Schnitt", "(hoch)"}, 10, 16.18},
    {{"ItemDesc_Aspect_Postkarte"}, 14.8, 10},
    {{"ItemDesc_Aspect_Postkarte", "(hoch)"}, 10, 14.8},
    {{"ItemDesc_Aspect_Postkarte_Gross"}, 23.5, 12.5},
    {{"ItemDesc_Aspect_Postkarte_Gross", "(hoch)"}, 12.5, 23.5},
    {{"ItemDesc_Aspect_Postkarte_US"}, 15.24, 10.16},
    {{"ItemDesc_Aspect_Postkarte_US", "(hoch)"}, 10.16, 15.24},
    {{"ItemDesc_Aspect_Postkarte_US_Gross"}, 17.78, 12.7},
    {{"ItemDesc_Aspect_Postkarte_US_Gross", "(hoch)"}, 12.7, 17.78},
    {{"ItemDesc_Aspect_Monitor", "3:2"}, 3, 2},
    {{"ItemDesc_Aspect_Monitor", "2:3", "(hoch)"}, 2, 3},
    {{"ItemDesc_Aspect_Monitor", "4:3"}, 4, 3},
    {{"ItemDesc_Aspect_Monitor", "3:4", "(hoch)"}, 3, 4},
    {{"ItemDesc_Aspect_Monitor", "5:3"}, 5, 3},
    {{"ItemDesc_Aspect_Monitor", "3:5", "(hoch)"}, 3, 5},
    {{"ItemDesc_Aspect_Monitor", "5:4"}, 5, 4},
    {{"ItemDesc_Aspect_Monitor", "4:5", "(hoch)"}, 4, 5},
    {{"ItemDesc_Aspect_Monitor", "16:9"}, 16, 9},
    {{"ItemDesc_Aspect_Monitor", "9:16", "(hoch)"}, 9, 16},
    {{"ItemDesc_Aspect_Monitor", "16:10"}, 16, 10},
    {{"ItemDesc_Aspect_Monitor", "10:16", "(hoch)"}, 10, 16},
    {{"ItemDesc_Aspect_Monitor", "17:10"}, 17, 10},
    {{"ItemDesc_Aspect_Monitor", "10:17", "(hoch)"}, 10, 17},
    {{"ItemDesc_Aspect_Monitor", "25:16"}, 25, 16},
    {{"ItemDesc_Aspect_Monitor", "16:25", "(hoch)"}, 16, 25},
};

constexpr int kSectionStarts[] = {3, 19, 26, 32, 38, 46, 48, 56};

std::array<QString, kAspectItemCount> BuildItems() {
  std::array<QString, kAspectItemCount> items;
  for (int i = 0; i < kAspectItemCount; ++i) {
    QStringList parts;
    for (const char* p : kRows[i].parts)
      if (p) parts << QLatin1String(p);
    items[std::size_t(i)] = parts.join(g_strAspectSpace);
  }
  return items;
}

}  // namespace

const std::array<QString, kAspectItemCount> g_astrAspectItems = BuildItems();

SAspectUnits AspectUnits(int value) {
  if (value < 0 || value >= kAspectItemCount) return {-1, -1};
  return {kRows[value].width, kRows[value].height};
}

double AspectRatioOf(int value) {
  const SAspectUnits u = AspectUnits(value);
  return u.width > 0 && u.height > 0 ? u.width / u.height : -1.0;
}

bool AspectStartsSection(int value) {
  for (int v : kSectionStarts)
    if (v == value) return true;
  return false;
}

QString AspectItemText(int value) {
  if (value < 0 || value >= kAspectItemCount) return QString();
  QStringList shown;
  for (const QString& part : g_astrAspectItems[std::size_t(value)].split(g_strAspectSpace))
    if (!part.isEmpty()) shown << QCoreApplication::translate("CCropTopControls", part.toUtf8().constData());
  return shown.join(QLatin1Char(' '));
}

const QCursor& CSharedCursor::cursor() const {
  if (!m_cursor) m_cursor.emplace(Qt::ArrowCursor);
  return *m_cursor;
}

CSharedCursor g_CursorArrow, g_CursorPipette, g_CursorClosedHand, g_CursorOpenHand, g_CursorCross, g_CursorPaint,
    g_CursorPaintStamp, g_CursorSmooth, g_CursorSmoothStamp, g_CursorDeGhost, g_CursorClear, g_CursorClearStamp,
    g_CursorDragDirection, g_CursorFill;

const std::array<SCursorImage, 14>& SharedCursorImages() {
  static const std::array<SCursorImage, 14> images = {{
      {&g_CursorArrow, ":/cursor/Cursor_Arrow.png", 1, 0},
      {&g_CursorPipette, ":/cursor/Cursor_Pipette.png", 0, 29},
      {&g_CursorClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
      {&g_CursorOpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
      {&g_CursorCross, ":/cursor/Cursor_Cross.png", 16, 15},
      {&g_CursorPaint, ":/cursor/Cursor_Paint.png", 2, 2},
      {&g_CursorPaintStamp, ":/cursor/Cursor_PaintStamp.png", 2, 2},
      {&g_CursorSmooth, ":/cursor/Cursor_Smooth.png", 6, 3},
      {&g_CursorSmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 6, 3},
      {&g_CursorDeGhost, ":/cursor/Cursor_DeGhost.png", 3, 3},
      {&g_CursorClear, ":/cursor/Cursor_Clear.png", 6, 5},
      {&g_CursorClearStamp, ":/cursor/Cursor_ClearStamp.png", 6, 5},
      {&g_CursorDragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
      {&g_CursorFill, ":/cursor/Cursor_Fill.png", 10, 21},
  }};
  return images;
}

static void InitCursorQrc() { Q_INIT_RESOURCE(cursors); }

int LoadCursors() {
  InitCursorQrc();
  int loaded = 0;
  for (const SCursorImage& c : SharedCursorImages()) {
    const QPixmap pixmap(QLatin1String(c.image));
    if (pixmap.isNull()) continue;
    c.cursor->assign(QCursor(pixmap, c.hotX, c.hotY));
    ++loaded;
  }
  return loaded;
}

void ResetCursors() {
  for (const SCursorImage& c : SharedCursorImages()) c.cursor->reset();
}
