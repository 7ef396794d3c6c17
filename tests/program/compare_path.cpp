// Started on a photo, the user applies a preset, opens Ansicht › "Compare
// Window" and drags the split line across the compare view: the picture
// changes with the line (more of the result shows); the same entry closes it.
#include <QImage>
#include <QLabel>
#include <QTest>

#include "kit/pushbutton.h"
#include "windows/compare/compare_dock.h"
#include "windows/exposure/exposure_dock.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "windows/presets/presets_dock.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

QString Photo() { return Work(QStringLiteral("compare.jpg")); }

QStringList Arguments(int) {
  QImage photo(900, 600, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(40 + x * 200 / 900, 200 - y / 4, 60 + (x + y) % 120));
  Check(photo.save(Photo(), "JPG", 92), QStringLiteral("the photo could not be written"));
  return {Photo()};
}

QImage Shown(const CCompareDockWidget& dock) { return dock.m_pCompareLabel->pixmap().toImage(); }

void Drive(HDRMainWindow& w, CUser&, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  // A preset that turns the photo grey, so before and after differ.
  auto* presets = dynamic_cast<HDRPresetsDockWidget*>(winlookup::PresetsDock(w));
  if (!Check(presets != nullptr, QStringLiteral("no presets dock"))) return;
  if (!presets->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return presets->isVisible() && !presets->m_pPresetGroupBoxes.empty(); },
               QStringLiteral("the presets dock with its tiles")))
    return;
  HDRPresetGroupBox* tile = ClickCategoryTile(presets, QStringLiteral("monochrome"));
  if (!Check(tile != nullptr, QStringLiteral("no monochrome tile"))) return;
  WaitFor([&] { return shownwork::CurrentChain(w) == tile->m_pPostProcessing; },
          QStringLiteral("the tile's preset becomes the current one"));

  auto* dock = w.findChild<CCompareDockWidget*>(QStringLiteral("compare_window"));
  if (!Check(dock != nullptr, QStringLiteral("the program has no compare dock"))) return;
  ClickMenu(w, "compareWindowAct");
  if (!WaitFor(
          [&] {
            return dock->isVisible() && !dock->m_pCompareLabel->pixmap().isNull() &&
                   dock->m_pCompareLabel->m_pSplit->IsAreaValid();
          },
          QStringLiteral("the compare dock shows the two pictures")))
    return;
  WaitShown(dock);
  (void)QTest::qWaitFor([&] { return dock->m_pFlipButton->isEnabled(); }, 5000);
  Shot(QStringLiteral("compare_dock"));
  Check(dock->m_pFlipButton->isEnabled(), QStringLiteral("the compare dock's controls stay disabled"));

  CCompareLabel* view = dock->m_pCompareLabel;
  const QImage before = Shown(*dock);
  const QPoint start = view->m_pSplit->GetSplitMidPoint();
  const Helper::SRangeRect<int> area = view->m_pSplit->rectArea;
  const QPoint end(area.Left() + (area.Right() - area.Left()) / 5, start.y());
  MoveTo(view, start);
  WaitFor([view] { return view->underMouse(); }, QStringLiteral("the pointer is over the split"), 5000);
  Press(view, Qt::LeftButton, {}, start);
  for (int i = 1; i <= 10; ++i) {
    MoveTo(view, start + (end - start) * i / 10);
    QTest::qWait(30);
  }
  Release(view, Qt::LeftButton, {}, end);
  (void)QTest::qWaitFor([&] { return view->m_pSplit->fSplit.value < 0.35f; }, 5000);
  Shot(QStringLiteral("split_dragged"));
  const QImage after = Shown(*dock);
  Check(view->m_pSplit->fSplit.value < 0.35f,
        QStringLiteral("the split line did not follow the drag (split %1)").arg(view->m_pSplit->fSplit.value));
  Check(after != before, QStringLiteral("the shown picture did not change with the split line"));
  // Between the old and the new line the before picture gave way to the result.
  const QPoint probe((start.x() + end.x()) / 2, start.y());
  Check(before.pixel(probe) != after.pixel(probe),
        QStringLiteral("the picture between the two line positions is unchanged"));

  ClickMenu(w, "compareWindowAct");
  WaitFor([&] { return !dock->isVisible(); }, QStringLiteral("the compare dock closes"), 10000);
}

// CTest: Program.CompareDockSplitLineFollowsADrag compare
VEXO_USER_PATH({QStringLiteral("compare"), &Arguments, &Drive, nullptr});

}  // namespace
