// Clone-stamp corrections on the program as shipped, two starts in one home.
// Session 1 starts on a photo with a dark dust spot, opens the stencil
// painter from the post-processing dock, places a correction over the spot
// with the new-stencil button and a click, finishes, sees the spot filled in
// the result and saves the project by its shortcut; session 2 opens the
// project by its shortcut and finds the correction and the filled spot again.
#include <QAbstractButton>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <cmath>

#include <QPushButton>

#include "kit/collapsible.h"
#include "kit/opacity.h"
#include "kit/pushbutton.h"
#include "mainwindow/main_window.h"
#include "mainwindow/open_controller.h"
#include "mainwindow/post_processing_stage.h"
#include "mainwindow/project_controller.h"
#include "mainwindow/workspace.h"
#include "support/shown_work.h"
#include "postprocessing/panel_tools.h"
#include "postprocessing/pp_dock.h"
#include "program/user_driver.h"
#include "windows/stencil/stencil_painter.h"
#include "windows/stencil/stencil_view.h"
#include "gui/mainwindow/window_lookup.h"

namespace {

using namespace userpath;

constexpr int kW = 640, kH = 480;
const QPointF kSpot(0.55, 0.45);
constexpr double kSpotRadius = 10.0;

QString Photo() { return Work(QStringLiteral("dusty.png")); }
QString Project() { return Work(QStringLiteral("dusty.vexoProject")); }

// The red level at the spot's centre in the post-processing result (0..255).
int ResultAtSpot(HDRMainWindow& w) {
  int width = 0, height = 0;
  const uint16_t* image = shownwork::PostProcessingImage(w, &width, &height);
  if (!image || width < 1 || height < 1) return -1;
  const int x = int(kSpot.x() * width), y = int(kSpot.y() * height);
  return image[(size_t(y) * width + x) * 3] >> 8;
}

CStencilPainter* Painter(HDRMainWindow& w) {
  return qobject_cast<CStencilPainter*>(winlookup::ToolWindow(w, "stencil_painter_window"));
}

// The painter opens; the new-stencil button and a click on the spot place a
// correction whose preview fills the spot; Beenden closes the window.
CUser::Step PlaceStencil() {
  return [](QWidget* modal) {
    auto* painter = qobject_cast<CStencilPainter*>(modal);
    if (!Check(painter != nullptr,
               QStringLiteral("the stencil painter expected, got \"%1\" (%2)")
                   .arg(modal->objectName(), QLatin1String(modal->metaObject()->className())))) {
      modal->close();
      return;
    }
    WaitShown(modal);
    CStencilLabel* view = painter->m_pView;
    (void)QTest::qWaitFor([&] { return view->IsEditable(); }, 5000);
    Shot(QStringLiteral("painter_open"));
    Check(view->IsEditable(), QStringLiteral("the painter opened on a view too small to edit"));
    Check(painter->m_pNewGroup->title().contains(QLatin1String("( 0/500 )")),
          QStringLiteral("the new-stencil group reads \"%1\"").arg(painter->m_pNewGroup->title()));
    const QPoint spot = view->ToWidgetPos(kSpot).toPoint();
    MoveTo(view, spot);
    Click(painter->m_pNewButton);
    Check(painter->IsNewStencilMode(), QStringLiteral("the new-stencil button did not start new-stencil mode"));
    MoveTo(view, spot);
    Click(view, Qt::LeftButton, {}, spot);
    (void)QTest::qWaitFor([&] { return painter->GetStencilCount() > 0; }, 10000);
    if (!Check(painter->GetStencilCount() == 1,
               QStringLiteral("the click made %1 corrections").arg(painter->GetStencilCount())))
      return;
    const SStencil& s = painter->GetStencil(0);
    Check(std::abs(s.fPntDstPosRel.x() - kSpot.x()) < 0.01 && std::abs(s.fPntDstPosRel.y() - kSpot.y()) < 0.01,
          QStringLiteral("the correction sits at %1, %2").arg(s.fPntDstPosRel.x()).arg(s.fPntDstPosRel.y()));
    (void)QTest::qWaitFor([&] { return painter->GetStencil(0).bFindBestMatch; }, 10000);
    Check(s.bFindBestMatch, QStringLiteral("the engine found no source for the correction"));
    Check(painter->m_pNewGroup->title().contains(QLatin1String("( 1/500 )")),
          QStringLiteral("the new-stencil group reads \"%1\"").arg(painter->m_pNewGroup->title()));
    // The view shows the spot filled.
    auto redAtSpot = [&] { return view->grab().toImage().pixelColor(spot * view->devicePixelRatioF()).red(); };
    (void)QTest::qWaitFor([&] { return redAtSpot() > 80; }, 10000);
    const QColor atSpot = view->grab().toImage().pixelColor(spot * view->devicePixelRatioF());
    Check(atSpot.red() > 80, QStringLiteral("the view still shows the dark spot (red %1)").arg(atSpot.red()));
    Shot(QStringLiteral("painter_stencil"));
    ClickInScrollArea(painter->m_pFinishButton);
  };
}

void SessionOne(HDRMainWindow& w, CUser& user) {
  if (!WaitFor([&] { return SeriesOpen(w); }, QStringLiteral("the photo opens"))) return;
  auto* dock = dynamic_cast<HDRPostProcessingDockWidget*>(winlookup::PostProcessingDock(w));
  if (!Check(dock && dock->toolWindowPanels(), QStringLiteral("no post-processing dock"))) return;
  if (!dock->isVisible()) ClickToolButton(w, "postProcessingAct");
  if (!WaitFor([&] { return dock->isVisible(); }, QStringLiteral("the post-processing dock"))) return;
  CToolWindowPanels* tools = dock->toolWindowPanels();
  // The section shows once its tool-bar switch is on (off on a first start).
  if (!tools->m_pStencilCollapsible->isVisible()) {
    QPushButton* toggle = dock->toolbarButton("m_pToolbarStencilPainterButton");
    if (Check(toggle != nullptr && toggle->isVisible(),
              QStringLiteral("no tool-bar switch for the stencil section")))
      Click(toggle);
    if (!WaitFor([&] { return tools->m_pStencilCollapsible->isVisible(); },
                 QStringLiteral("the stencil section shows"), 5000))
      return;
  }
  if (!tools->m_pStencilCollapsible->IsOpened()) {
    Click(tools->m_pStencilCollapsible, Qt::LeftButton, {}, QPoint(20, 8));
    if (!WaitFor([&] { return tools->m_pStencilCollapsible->IsOpened(); },
                 QStringLiteral("the stencil section opens"), 5000))
      return;
  }
  QPushButton* open = tools->m_pStencilOpenButton;
  if (!Check(open->isEnabled(), QStringLiteral("the stencil-painter button is disabled"))) return;
  if (!WaitFor([&] { return ResultAtSpot(w) >= 0; }, QStringLiteral("a post-processing result"))) return;
  Check(ResultAtSpot(w) < 20,
        QStringLiteral("the result has no dark spot before the correction (red %1)").arg(ResultAtSpot(w)));
  Shot(QStringLiteral("before"));
  user.expect(QStringLiteral("stencil painter"), PlaceStencil());
  ClickInScrollArea(open);
  user.checkDone(QStringLiteral("the stencil-painter button"));
  WaitFor([&] { return ResultAtSpot(w) > 80; },
          QStringLiteral("the result shows the spot filled (red %1)").arg(ResultAtSpot(w)), 30000);
  Shot(QStringLiteral("after"));

  // The switch beside the painter's button leaves the corrections out of the
  // result and brings them back.
  GUI::CPushButton* active = tools->m_pStencilActiveButton;
  if (Check(active->isChecked(), QStringLiteral("the stencil switch is not on"))) {
    ClickInScrollArea(active);
    WaitFor([&] { return ResultAtSpot(w) >= 0 && ResultAtSpot(w) < 20; },
            QStringLiteral("switched off, the result shows the spot again (red %1)").arg(ResultAtSpot(w)), 30000);
    Shot(QStringLiteral("switched_off"));
    ClickInScrollArea(active);
    WaitFor([&] { return ResultAtSpot(w) > 80; },
            QStringLiteral("switched on, the result shows the spot filled (red %1)").arg(ResultAtSpot(w)), 30000);
  }

  SaveProjectThroughShortcut(w, user, Project());
}

void SessionTwo(HDRMainWindow& w, CUser& user) {
  if (!Check(QFileInfo(Project()).isFile(), QStringLiteral("the first session left no project"))) return;
  CStencilPainter* painter = Painter(w);
  if (!Check(painter != nullptr, QStringLiteral("no stencil painter"))) return;
  Check(painter->GetStencilCount() == 0, QStringLiteral("a fresh start holds corrections"));
  user.expect(QStringLiteral("project open dialog"), TypeFileName(Project()));
  PressShortcut(w, "openProjectAct");
  user.checkDone(QStringLiteral("the project open shortcut"));
  if (!WaitFor([&] { return SeriesOpen(w) && w.workspace().project().projectPath() == Project(); },
               QStringLiteral("the project opens")))
    return;
  if (Check(painter->GetStencilCount() == 1,
            QStringLiteral("the project brought %1 corrections back").arg(painter->GetStencilCount()))) {
    const SStencil& s = painter->GetStencil(0);
    Check(std::abs(s.fPntDstPosRel.x() - kSpot.x()) < 0.01 && std::abs(s.fPntDstPosRel.y() - kSpot.y()) < 0.01,
          QStringLiteral("the reloaded correction sits at %1, %2")
              .arg(s.fPntDstPosRel.x())
              .arg(s.fPntDstPosRel.y()));
  }
  WaitFor([&] { return ResultAtSpot(w) > 80; },
          QStringLiteral("the reopened result shows the spot filled (red %1)").arg(ResultAtSpot(w)), 30000);
  Shot(QStringLiteral("reopened"));
}

// CTest: Program.StencilCorrectionFillsADustSpotAndSurvivesTheProject stencil_painter SESSIONS 2
VEXO_USER_PATH({QStringLiteral("stencil_painter"),
                [](int session) {
                  if (session != 1) return QStringList();
                  QImage photo(kW, kH, QImage::Format_RGB32);
                  for (int y = 0; y < kH; ++y)
                    for (int x = 0; x < kW; ++x) {
                      const int v = 150 + ((x * 37 + y * 91) % 23) * 2;
                      const bool dust = std::hypot(x - kSpot.x() * kW, y - kSpot.y() * kH) <= kSpotRadius;
                      photo.setPixel(x, y, dust ? qRgb(4, 4, 4) : qRgb(v, v, v));
                    }
                  Check(photo.save(Photo(), "PNG"), QStringLiteral("the photo could not be written"));
                  return QStringList{Photo()};
                },
                [](HDRMainWindow& w, CUser& user, int session) {
                  if (session == 1) SessionOne(w, user);
                  else SessionTwo(w, user);
                },
                nullptr});

}  // namespace
