// A style chosen while the compare dock shows a photo: View › Styles… and
// another style of the list; the compare view is drawn again at once on the
// new style's background, the pointer kept away from it (a crossing pointer
// would redraw it anyway).
#include <QImage>
#include <QTest>

#include "core/parameters.h"
#include "mainwindow/main_window.h"
#include "program/user_driver.h"
#include "windows/compare/compare_dock.h"

namespace {

using namespace userpath;

QStringList Arguments(int) {
  // Wider than high: the square view shows the style's background above and
  // below the picture.
  QImage photo(900, 450, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(40 + x * 200 / 900, 200 - y / 4, 90));
  const QString path = Work(QStringLiteral("wide.jpg"));
  Check(photo.save(path, "JPG", 92), QStringLiteral("the photo could not be written"));
  return {path};
}

void Drive(HDRMainWindow& w, CUser&, int) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  auto* dock = w.findChild<CCompareDockWidget*>(QStringLiteral("compare_window"));
  if (!Check(dock != nullptr, QStringLiteral("the program has no compare dock"))) return;
  ClickMenu(w, "compareWindowAct");
  CCompareLabel* view = dock->m_pCompareLabel;
  if (!WaitFor([&] { return dock->isVisible() && !view->pixmap().isNull() && view->m_pSplit->IsAreaValid(); },
               QStringLiteral("the compare dock shows the photo")))
    return;
  WaitShown(dock);
  // The band above the picture shows the style's background.
  const QPoint band(view->width() / 2, 2);
  const auto shownAt = [&] {
    const QImage shown = GrabShown(view);
    return shown.isNull() ? QRgb(0) : shown.pixel(band);
  };
  const QRgb before = shownAt();
  const int theme = MP_UI_GetThemeColor1();
  Shot(QStringLiteral("compare_before"));

  // A style of the list other than the current one, with another background.
  QAction* chosen = nullptr;
  for (int i = 1; i <= 12 && !chosen; ++i) {
    auto* style = w.findChild<QAction*>(QStringLiteral("styleSheet%1Act").arg(i));
    if (style && !style->isChecked()) chosen = style;
  }
  if (!Check(chosen != nullptr, QStringLiteral("no other style to choose"))) return;
  // View › Styles › the style, through the menus.
  if (!ClickMenu(w, qPrintable(chosen->objectName()))) return;
  if (!WaitFor([&] { return chosen->isChecked(); }, QStringLiteral("the style is taken"), 10000)) return;
  if (!Check(MP_UI_GetThemeColor1() != theme, QStringLiteral("the chosen style keeps the background colour")))
    return;
  Check(!view->underMouse(), QStringLiteral("the pointer crossed the compare view"));
  WaitFor([&] { return shownAt() != before; }, QStringLiteral("the compare view is drawn on the new background"),
          10000);
  Shot(QStringLiteral("compare_after"));
}

// CTest: Program.TheCompareViewIsDrawnAgainOnANewStylesBackground compare_style
VEXO_USER_PATH({QStringLiteral("compare_style"), &Arguments, &Drive, nullptr});

}  // namespace
