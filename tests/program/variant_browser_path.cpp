// A user compares the LUTs of the database in the variant browser: the red
// photo opens, the LUT panel's browse button renders one preview per LUT
// (kept red, swapped to blue, rotated to green) into the browser, the user
// zooms with the wheel and the keys, pans by dragging, clicks the red
// variant as the reference, holds the right button over the blue one to see
// the reference in its place. It marks the green one with Del, compresses
// the grid and resets it; then takes the green one out
// again, so the blue one moves up into its cell, and double-clicks the blue
// one there, which the post-processed preview then shows.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include "windows/preview/image_preview.h"

#include "kit/combobox.h"
#include "kit/pushbutton.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/panel_lut.h"
#include "postprocessing/panel_lut_state.h"
#include "postprocessing/pp_dock.h"
#include "program/lut_panel_steps.h"
#include "program/user_driver.h"
#include "gui/mainwindow/window_lookup.h"
#include "windows/variantbrowser/variant_browser.h"

namespace {

using namespace userpath;

// Large enough that its previews exceed their cells: the view can zoom in.
constexpr int kW = 2400, kH = 1600;

QString Photo() { return Work(QStringLiteral("red.png")); }

enum class EHue { eRed, eGreen, eBlue, eOther };
EHue HueOf(const QColor& c) {
  if (c.red() > c.green() + 80 && c.red() > c.blue() + 80) return EHue::eRed;
  if (c.green() > c.red() + 80 && c.green() > c.blue() + 80) return EHue::eGreen;
  if (c.blue() > c.red() + 80 && c.blue() > c.green() + 80) return EHue::eBlue;
  return EHue::eOther;
}
QString Describe(const QColor& c) {
  return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

bool PreviewHue(HDRMainWindow& w, EHue hue, QColor* seen) {
  int pw = 0, ph = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
  if (!image || pw < 1 || ph < 1) return false;
  const uint16_t* p = image + (size_t(ph / 2) * size_t(pw) + size_t(pw / 2)) * 3;
  *seen = QColor(p[0] >> 8, p[1] >> 8, p[2] >> 8);
  return HueOf(*seen) == hue;
}

HDRPostProcessingDockWidget* Dock(HDRMainWindow& w) {
  return dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
}

// The centre of a slot's cell while the whole grid is in view.
QPoint CellCentre(const HDRAlgorithmBrowser& b, int slot) {
  const int columns = std::max(1, b.m_iColumns), rows = std::max(1, b.m_iRows);
  return {int((float(slot % columns) + 0.5f) * float(b.m_iViewWidth) / float(columns)),
          int((float(slot / columns) + 0.5f) * float(b.m_iViewHeight) / float(rows))};
}
QColor ShownAt(const HDRAlgorithmBrowser& b, QPoint at) {
  return b.m_pViewLabel->pixmap().toImage().pixelColor(at);
}

// Everything the user does in the open browser; the result is the slot of
// the blue variant, which the double click picks.
void UseTheBrowser(QWidget* modal) {
  auto* b = qobject_cast<HDRAlgorithmBrowser*>(modal);
  if (!Check(b != nullptr,
             QStringLiteral("the variant browser expected, got ") + modal->metaObject()->className())) {
    modal->close();
    return;
  }
  // The program runs in English here: no German source text on screen.
  Check(b->windowTitle() == QStringLiteral("Variant Browser"),
        QStringLiteral("the browser's title is \"%1\"").arg(b->windowTitle()));
  Check(b->m_pCompressButton->text() == QStringLiteral("Compress") &&
            b->m_pResetButton->text() == QStringLiteral("Reset") &&
            b->m_pExitButton->text() == QStringLiteral("Close browser"),
        QStringLiteral("the buttons read \"%1\", \"%2\", \"%3\"")
            .arg(b->m_pCompressButton->text(), b->m_pResetButton->text(), b->m_pExitButton->text()));
  Check(QTest::qWaitForWindowActive(b), QStringLiteral("the browser never became active"));
  const QStringList names = b->m_slPreviewNames;
  const int red = int(names.indexOf(QStringLiteral("Keep"))), blue = int(names.indexOf(QStringLiteral("Swap"))),
            green = int(names.indexOf(QStringLiteral("Rotate")));
  if (!Check(b->m_iPreviewAmount == 3 && red >= 0 && blue >= 0 && green >= 0,
             QStringLiteral("the browser holds %1 previews: %2").arg(b->m_iPreviewAmount).arg(names.join(", ")))) {
    b->reject();
    return;
  }
  // Each preview shows its own LUT's rendering.
  const struct {
    int slot;
    EHue hue;
  } expected[] = {{red, EHue::eRed}, {blue, EHue::eBlue}, {green, EHue::eGreen}};
  for (const auto& e : expected) {
    QColor seen;
    WaitFor(
        [&] {
          seen = ShownAt(*b, CellCentre(*b, e.slot));
          return HueOf(seen) == e.hue;
        },
        QStringLiteral("the preview of \"%1\" shows its LUT (it shows %2)").arg(names[e.slot], Describe(seen)),
        10000);
  }
  Shot(QStringLiteral("browser_grid"));
  QWidget* view = b->m_pScrollArea->viewport();
  const QPoint atBlue = CellCentre(*b, blue);

  // The wheel zooms in over the blue variant.
  MoveTo(view, atBlue);
  for (int i = 0; i < 3; ++i) {
    Wheel(view, atBlue, 120);
    QTest::qWait(50);
  }
  Check(b->m_fZoom > 1.0f, QStringLiteral("the wheel did not zoom (zoom %1)").arg(b->m_fZoom));
  WaitFor([&] { return b->m_fShownZoom > 1.05f; }, QStringLiteral("the view zooms in"), 5000);
  Shot(QStringLiteral("browser_wheel_zoom"));
  // The keys: "-" back out, "+" in again, Home to the whole grid.
  const float wheelZoom = b->m_fZoom;
  Key(b, Qt::Key_Minus);
  Check(b->m_fZoom < wheelZoom, QStringLiteral("the key \"-\" did not zoom out (zoom %1)").arg(b->m_fZoom));
  Key(b, Qt::Key_Plus);
  Check(b->m_fZoom > 1.0f, QStringLiteral("the key \"+\" did not zoom in (zoom %1)").arg(b->m_fZoom));
  WaitFor([&] { return b->m_fShownZoom > 1.05f; }, QStringLiteral("the view zooms in by key"), 5000);
  // A drag to the left pans the grid after the pointer.
  const float centre = b->m_fCenterX;
  const QPoint from(b->m_iViewWidth / 2, b->m_iViewHeight / 2);
  Press(view, Qt::LeftButton, {}, from);
  for (int step = 1; step <= 4; ++step) {
    MoveTo(view, from - QPoint(step * 20, 0));
    QTest::qWait(20);
  }
  Release(view, Qt::LeftButton, {}, from - QPoint(80, 0));
  Check(b->m_fCenterX < centre - 0.01f,
        QStringLiteral("the drag did not pan (centre %1, before %2)").arg(b->m_fCenterX).arg(centre));
  Shot(QStringLiteral("browser_panned"));
  Key(b, Qt::Key_Home);
  Check(b->m_fZoom == 1.0f && b->m_fCenterX == 0.5f, QStringLiteral("Home did not return to the whole grid"));
  WaitFor(
      [&] { return std::abs(b->m_fShownZoom - 1.0f) < 0.005f && std::abs(b->m_fShownCenterX - 0.5f) < 0.002f; },
      QStringLiteral("the whole grid is back in view"), 10000);

  // The red variant becomes the reference by a click; the right button held
  // over the blue one shows the red one there.
  const QPoint atRed = CellCentre(*b, red);
  MoveTo(view, atRed);
  WaitFor([&] { return b->m_iHoverIndex == red; }, QStringLiteral("the pointer is over the red variant"), 5000);
  Click(view, Qt::LeftButton, {}, atRed);
  Check(b->m_iSelectedIndex == red, QStringLiteral("the click did not make the red variant the reference"));
  MoveTo(view, atBlue);
  WaitFor([&] { return b->m_iHoverIndex == blue; }, QStringLiteral("the pointer is over the blue variant"), 5000);
  Press(view, Qt::RightButton, {}, atBlue);
  QColor seen;
  WaitFor(
      [&] {
        seen = ShownAt(*b, atBlue);
        return HueOf(seen) == EHue::eRed;
      },
      QStringLiteral("holding the right button shows the reference (it shows %1)").arg(Describe(seen)), 5000);
  QTest::qWait(300);  // the screen follows the label's next paint
  Shot(QStringLiteral("browser_compare"));
  Release(view, Qt::RightButton, {}, atBlue);
  WaitFor(
      [&] {
        seen = ShownAt(*b, atBlue);
        return HueOf(seen) == EHue::eBlue;
      },
      QStringLiteral("the released button shows the variant again (it shows %1)").arg(Describe(seen)), 5000);
  // Del marks the green variant, "Komprimieren" takes it out, "Zurücksetzen"
  // brings it back.
  const QPoint atGreen = CellCentre(*b, green);
  MoveTo(view, atGreen);
  WaitFor([&] { return b->m_iHoverIndex == green; }, QStringLiteral("the pointer is over the green variant"),
          5000);
  Key(b, Qt::Key_Delete);
  WaitFor([&] { return b->m_pCompressButton->isEnabled(); }, QStringLiteral("Del marks the green variant"), 5000);
  Click(b->m_pCompressButton);
  WaitFor([&] { return b->shownCount() == 2; }, QStringLiteral("compressing takes the green variant out"), 5000);
  Shot(QStringLiteral("browser_compressed"));
  Click(b->m_pResetButton);
  Check(b->shownCount() == 3, QStringLiteral("the reset does not bring the green variant back"));
  WaitFor([&] { return b->m_iColumns == 2 && b->m_iRows == 2; }, QStringLiteral("the grid is 2 x 2 again"), 5000);
  // The green variant out again: the grid closes up, and the blue one,
  // after it, moves into the green one's cell.
  if (!Check(green < blue, QStringLiteral("the green variant lies after the blue one: nothing moves up"))) return;
  MoveTo(view, atGreen);
  WaitFor([&] { return b->m_iHoverIndex == green; }, QStringLiteral("the pointer is over the green variant again"),
          5000);
  Key(b, Qt::Key_Delete);
  WaitFor([&] { return b->m_pCompressButton->isEnabled(); }, QStringLiteral("Del marks the green variant again"),
          5000);
  Click(b->m_pCompressButton);
  WaitFor([&] { return b->shownCount() == 2 && b->m_iColumns * b->m_iRows == 2; },
          QStringLiteral("the grid closes up to two cells"), 10000);
  const QPoint movedBlue = CellCentre(*b, red < blue ? 1 : 0);
  MoveTo(view, movedBlue);
  Check(QTest::qWaitFor([&] { return b->m_iHoverIndex == blue; }, 5000),
        QStringLiteral("the pointer over the blue variant's new cell is over variant %1, not %2")
            .arg(b->m_iHoverIndex)
            .arg(blue));
  Shot(QStringLiteral("browser_closed_up"));
  // The double click there picks the blue variant.
  DoubleClick(view, Qt::LeftButton, {}, movedBlue);
  WaitFor([&] { return !b->isVisible(); }, QStringLiteral("the double click closes the browser"), 5000);
  Check(b->m_iResultIndex == blue,
        QStringLiteral("the browser's result is %1, not %2").arg(b->m_iResultIndex).arg(blue));
}

void Drive(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  QColor colour;
  if (!WaitFor([&] { return PreviewHue(w, EHue::eRed, &colour); },
               QStringLiteral("the post-processed preview shows the red photo"), 30000))
    return;
  HDRPostProcessingDockWidget* dock = Dock(w);
  CLUTPanel* panel = ShowLUTPanel(w, dock);
  if (!panel) return;
  GUI::CComboBox* box = dock->lutState()->m_pLUTComboBox;
  if (!Check(box->count() == 5, QStringLiteral("the database box lists %1 entries, not 2 + 3").arg(box->count())))
    return;
  Shot(QStringLiteral("lut_panel"));
  user.expect(QStringLiteral("variant browser"), UseTheBrowser);
  ClickInScrollArea(panel->m_pLUTBrowserButton);
  user.checkDone(QStringLiteral("the LUT browse button"));
  if (!WaitFor([&] { return dock->m_sLUTTitle == QStringLiteral("Swap") && dock->GetLUTSize() == 2; },
               QStringLiteral("the picked LUT is loaded (\"%1\")").arg(dock->m_sLUTTitle), 10000))
    return;
  WaitFor([&] { return PreviewHue(w, EHue::eBlue, &colour); },
          QStringLiteral("the preview shows the picked variant (it shows %1)").arg(Describe(colour)), 30000);
  Shot(QStringLiteral("variant_applied"));
}

void WriteCube(const QString& folder, const char* title, const char* rows) {
  QFile cube(folder + QLatin1String(title) + QStringLiteral(".cube"));
  Check(cube.open(QIODevice::WriteOnly), QStringLiteral("the LUT could not be written"));
  cube.write(QByteArray("TITLE \"") + title + "\"\nLUT_3D_SIZE 2\n" + rows);
}

}  // namespace

// CTest: Program.VariantBrowserZoomsPansComparesAndAppliesALUT variant_browser
VEXO_USER_PATH({QStringLiteral("variant_browser"),
                [](int) {
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                      photo.setPixel(x, y, qRgb(200 + x * 40 / kW, 60, 30 + y * 30 / kH));
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  // Three LUTs: kept, red and blue swapped, the channels rotated.
                  const QString folder = HDRPostProcessingDockWidget::GetLUTDatabasePath();
                  QDir().mkpath(folder);
                  WriteCube(folder, "Keep", "0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n");
                  WriteCube(folder, "Swap", "0 0 0\n0 0 1\n0 1 0\n0 1 1\n1 0 0\n1 0 1\n1 1 0\n1 1 1\n");
                  WriteCube(folder, "Rotate", "0 0 0\n0 1 0\n0 0 1\n0 1 1\n1 0 0\n1 1 0\n1 0 1\n1 1 1\n");
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int) { Drive(w, user); }, nullptr});
