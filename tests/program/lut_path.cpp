// A user applies a LUT from the LUT database: the photo opens, the LUT
// panel's database box lists a .cube that swaps red and blue, choosing it
// turns the red photo blue in the post-processed preview, and the project is
// saved. Session 2 opens the project in a fresh program and finds the same
// LUT active and the same preview.
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QApplication>
#include <QTest>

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

namespace {

using namespace userpath;

constexpr int kW = 480, kH = 320;
const QPointF kAt(0.4, 0.6);

QString Photo() { return Work(QStringLiteral("red.png")); }
QString Project() { return Work(QStringLiteral("red.vexoProject")); }
QString Seen() { return Work(QStringLiteral("seen.txt")); }

bool PreviewAt(HDRMainWindow& w, QColor* colour) {
  int pw = 0, ph = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &pw, &ph);
  if (!image || pw < 1 || ph < 1) return false;
  const uint16_t* p = image + (size_t(int(kAt.y() * ph)) * pw + int(kAt.x() * pw)) * 3;
  *colour = QColor(p[0] >> 8, p[1] >> 8, p[2] >> 8);
  return true;
}
bool IsRed(const QColor& c) { return c.red() > c.blue() + 80; }
bool IsBlue(const QColor& c) { return c.blue() > c.red() + 80; }
QString Describe(const QColor& c) {
  return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

HDRPostProcessingDockWidget* Dock(HDRMainWindow& w) {
  return dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
}

void SessionOne(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  QColor colour;
  if (!WaitFor([&] { return PreviewAt(w, &colour) && IsRed(colour); },
               QStringLiteral("the post-processed preview shows the red photo"), 30000))
    return;
  HDRPostProcessingDockWidget* dock = Dock(w);
  CLUTPanel* panel = ShowLUTPanel(w, dock);
  if (!panel) return;
  GUI::CComboBox* box = dock->lutState()->m_pLUTComboBox;
  const int entry = box->findText(QStringLiteral("Swap"));
  if (!Check(entry >= 2, QStringLiteral("the database box does not list the LUT (%1 entries)").arg(box->count())))
    return;
  Shot(QStringLiteral("lut_panel"));
  ClickInScrollArea(box);
  QAbstractItemView* view = box->view();
  if (!WaitFor([&] { return view->isVisible(); }, QStringLiteral("the database box opens"), 5000)) return;
  // A pacing pause: an open list takes no click within the double-click time.
  QTest::qWait(800);
  const QRect item = view->visualRect(box->model()->index(entry, 0));
  MoveTo(view->viewport(), item.center());
  // A pacing pause between pointing and clicking.
  QTest::qWait(100);
  Click(view->viewport(), Qt::LeftButton, {}, item.center());
  WaitFor([&] { return dock->GetLUTSize() == 2; }, QStringLiteral("the LUT is loaded"), 5000);
  if (!WaitFor([&] { return PreviewAt(w, &colour) && IsBlue(colour); },
               QStringLiteral("the preview turns blue (it shows %1)").arg(Describe(colour)), 30000))
    return;
  Shot(QStringLiteral("lut_applied"));
  QFile seen(Seen());
  if (seen.open(QIODevice::WriteOnly)) seen.write(Describe(colour).toUtf8());
  seen.close();

  WaitFor([&] { return !view->isVisible(); }, QStringLiteral("the database box closes"), 5000);
  // The closed list keeps the keyboard focus: a click on the picture takes
  // it back to the main window.
  Click(winlookup::Preview(w));
  if (!WaitFor([&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == &w; },
               QStringLiteral("the main window has the keyboard focus"), 5000))
    return;
  SaveProjectThroughShortcut(w, user, Project());
}

void SessionTwo(HDRMainWindow& w, CUser&) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the project opens"))) return;
  HDRPostProcessingDockWidget* dock = Dock(w);
  if (!Check(dock != nullptr, QStringLiteral("no post-processing dock"))) return;
  WaitFor([&] { return dock->GetLUTSize() == 2; }, QStringLiteral("the LUT is back"), 30000);
  Check(dock->IsLUTActive(), QStringLiteral("the reloaded LUT is switched off"));
  Check(dock->m_sLUTTitle == QStringLiteral("Swap"),
        QStringLiteral("the reloaded LUT is \"%1\"").arg(dock->m_sLUTTitle));
  QFile seen(Seen());
  const QString before = seen.open(QIODevice::ReadOnly) ? QString::fromUtf8(seen.readAll()) : QString();
  QColor colour;
  WaitFor([&] { return PreviewAt(w, &colour) && Describe(colour) == before; },
          QStringLiteral("the reopened preview matches (%1, before %2)").arg(Describe(colour), before), 30000);
  if (QWidget* welcome = VisibleTopLevel("HDRWelcomeWindow")) welcome->close();
  Shot(QStringLiteral("reopened"));
}

}  // namespace

// CTest: Program.ALUTFromTheDatabaseColoursThePreviewAndComesBackWithTheProject lut_database SESSIONS 2
VEXO_USER_PATH({QStringLiteral("lut_database"),
                [](int session) {
                  if (session != 1) return QStringList{Project()};
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x)
                      photo.setPixel(x, y, qRgb(200 + x * 40 / kW, 60, 30 + y * 30 / kH));
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  // The database folder holds one LUT: red and blue swapped.
                  const QString folder = HDRPostProcessingDockWidget::GetLUTDatabasePath();
                  QDir().mkpath(folder);
                  QFile cube(folder + QStringLiteral("Swap.cube"));
                  Check(cube.open(QIODevice::WriteOnly), QStringLiteral("the LUT could not be written"));
                  cube.write(
                      "TITLE \"Swap\"\nLUT_3D_SIZE 2\n0 0 0\n0 0 1\n0 1 0\n0 1 1\n1 0 0\n1 0 1\n1 1 0\n1 1 1\n");
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int session) {
                  if (session == 1) SessionOne(w, user);
                  else SessionTwo(w, user);
                },
                nullptr});
